// Entry of the general-field rules of the EUER form.
#pragma once

#include "primitives/SteuerIdSatz.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// The general-field rules over every EUER form (two of them once, on form 1, before).
// Each finding stores 1 into *fehler. Catches nothing.
void pruefeAllgemeineRegeln(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                            Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler);

}  // namespace pruvo
