// The rules over the multi-row table fields and over the single fields.
#pragma once

#include "primitives/SteuerIdSatz.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Both take the arguments of the logical-check entry, check every EUER form, store 1
// into *fehler on each finding and catch nothing.
void pruefeTabellenfelder(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                          Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler);
int pruefeEinzelfelder(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                       Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler);

}  // namespace pruvo
