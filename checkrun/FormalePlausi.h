// Formal normalisation of the stored values before the computations and rules run.
#pragma once

#include "primitives/SteuerIdSatz.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Upper-cases 0200003 in forms 1 and 2, rows 1 to 12, and up to 2007 rewrites number-like
// values by their field format. Never reports; always answers 0. The key record and the
// header field are not read. Catches nothing.
int formalePlausipruefung(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                          Veranlagungszeitraum const& vz, SteuerIdSatz* satz, char const* jahrText,
                          char const* kopfText48);

}  // namespace pruvo
