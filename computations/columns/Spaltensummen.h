// The table computations of one EUER form: the column totals of the multi-row table
// fields, the group totals built from them and the transfer of totals into the general
// fields; and the logger of the sum computation.
//
// Every value is asked, read and written through the check primitives on the tax case
// that the check run made current (setzePruefKontext); one run at a time. A field is
// written only while it has no entry at row 01 of the form and a source has one; nothing
// is reported. Nothing is caught: a host exception passes to the caller, and what was
// written before stays in the tax case.
#pragma once

#include <string>

#include "primitives/SteuerIdSatz.h"
#include "vemo/logger.h"

namespace pruvo {

// Column totals for the year 2005 (rows 1 to 99, two decimals) and the transfer of four
// of them into the general fields 6001901, 6002001, 6002101 and 6002201. The key record
// and the year text are handed on only; the year is not examined. Always returns 1.
int berechneTabellenfelder2005(SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck);

// Column totals from 2006 (rows 1 to 99; whole numbers in 2006, two decimals later), then
// the group totals and their transfer into the general fields. The year is read from the
// year text ("2007"); the form text has five digits ("00001"). Always returns 1.
int berechneTabellenfelder(SteuerIdSatz* satz, std::string const& jahr,
                           std::string const& vordruck);

// The logger of category "qxchk98.SummenberechnungEUER", asked of the host on first use
// and kept for the process once the host has one; null while the host has none (then
// every call asks again). The host owns the logger; never delete it.
vemo::logger::Logger* getSummenberechnungLogger();

}  // namespace pruvo
