// Entry of the logical checks of the income-surplus statement.
#pragma once

#include "primitives/SteuerIdSatz.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Runs the general-field rules, then the table-field rules, then the single-field rules,
// each over every EUER form of the case. Each finding stores 1 into *fehler; nothing
// resets it. Returns what the single-field rules return, which nobody reads.
// Catches nothing.
int logischePruefungEuer(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                         Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler);

}  // namespace pruvo
