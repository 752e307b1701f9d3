// The check run of one tax case of the income-surplus statement.
#pragma once

#include "vemo/logger.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// The logger of the check run ("pruvo.Pruvo"), or null. Fetched anew for every message.
vemo::logger::Logger* getLogger();

// Runs the whole check of one case: header check, formal normalisation, computations
// (2005 to 2009), logical rules, internal values and, for a case without findings, the
// order term and the tax numbers. Answers true when the header passed and no rule
// reported a finding.
//
// Publishes `fall` and `ergebnis` to the check primitives for the duration of the run
// only: when the run ends, normally or by an exception, both process-wide pointers are
// null again (one run at a time per process). The host owns both objects. The two
// trailing arguments are not read. Catches nothing: an exception of the host passes to
// the caller, with the findings and values written so far left in `ergebnis` and the
// case; the progress dialog (if opened) is still closed, a failure of that close being
// swallowed so as not to replace the exception, and the key record released.
bool plausipruefungEuer(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                        Veranlagungszeitraum const& vz, PruefErgebnis& ergebnis, int modus,
                        void* kontext);

}  // namespace pruvo
