// Computation of the sums and transfers into the computed fields of every EUER form.
#pragma once

#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Fills the computed fields of every EUER form through the value setters; the dialog flag
// is not read. Always returns 1. Called for the years 2005 to 2009 only. Catches nothing.
int berechneSummenEuer(bool dialog, vemo::data::VEMOSteuerFallBase* fall,
                       Veranlagungszeitraum const& vz);

}  // namespace pruvo
