// The assessment years that bound the whole plug-in and its computations, and the year in
// which the sum checks change. Each is stated here once, and the master data, the year index
// and the benchmarks derive their years from them; a rule's own years stand on its row.
#pragma once

namespace pruvo {

// The years registered with the host for the validation of case type 77, both inclusive.
constexpr int ERSTES_REGISTRIERTES_JAHR = 2005;
constexpr int LETZTES_REGISTRIERTES_JAHR = 2010;

// The years in which the check run computes the sums and transfers the values into the
// computed fields before the rules run, both inclusive.
constexpr int ERSTES_BERECHNUNGSJAHR = ERSTES_REGISTRIERTES_JAHR;
constexpr int LETZTES_BERECHNUNGSJAHR = 2009;

// The first year after the computations: from it the check run fills no computed field, so
// the rules that stand in for the computations gate on it (the presence pairs and the links
// of form totals and table totals, a filled column without its total, the group totals
// with their parts, the exact column sums).
constexpr int ERSTES_JAHR_OHNE_BERECHNUNG = LETZTES_BERECHNUNGSJAHR + 1;

// The first year in which a case that passed gets its formatted tax numbers.
constexpr int STEUERNUMMERN_AB = ERSTES_REGISTRIERTES_JAHR;

// The sum checks within tolerances: from this year they report their new result ids and
// accept only a difference below 0.001; in the registered years before it they report the
// old ids and accept a difference below 2.01 (or 5.01, set per rule).
constexpr int NEUE_SUMMENPRUEFUNG_AB = 2007;

}  // namespace pruvo
