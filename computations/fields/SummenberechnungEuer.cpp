#include "computations/fields/SummenberechnungEuer.h"

namespace pruvo {

// The computations are not built yet: nothing is filled.
int berechneSummenEuer(bool, vemo::data::VEMOSteuerFallBase*, Veranlagungszeitraum const&) {
    return 1;
}

}  // namespace pruvo
