#include "rules/tables/TabellenRegeln.h"

namespace pruvo {

// The table- and single-field rules are not built yet: they find nothing.
void pruefeTabellenfelder(vemo::data::VEMOSteuerFallBase*, SteuerIdSatz*,
                          Veranlagungszeitraum const&, PruefErgebnis*, int*) {}

int pruefeEinzelfelder(vemo::data::VEMOSteuerFallBase*, SteuerIdSatz*,
                       Veranlagungszeitraum const&, PruefErgebnis*, int*) {
    return 0;
}

}  // namespace pruvo
