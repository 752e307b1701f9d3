#include "checkrun/FormalePlausi.h"

namespace pruvo {

int formalePlausipruefung(vemo::data::VEMOSteuerFallBase*, Unterfallart const&,
                          Veranlagungszeitraum const&, SteuerIdSatz*, char const*, char const*) {
    return 0;
}

}  // namespace pruvo
