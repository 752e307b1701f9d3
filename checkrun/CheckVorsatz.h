// The header check: the header's kind code against the case type and the year.
#pragma once

#include "vemo/logger.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// The logger of the header check ("check.Vorsatz"), or null. Fetched anew for each message.
vemo::logger::Logger* getVorsatzLogger();

// Reports at most one finding without field (rule id 0) into the collector and answers
// false when the header does not fit the case type; true when it passed. Never touches
// the rules' error flag. Catches nothing.
bool checkVorsatz(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                  Veranlagungszeitraum const& vz, PruefErgebnis& ergebnis);

}  // namespace pruvo
