// The years of a rule row (or of a step of rows): its first and its last year, both
// inclusive. The one convention for the end: a row that holds in every year from its first
// one ends in OFFEN, never in the last registered year, so that it goes on when a year is
// added; a literal last year means that the row ends there, whatever years follow.
#pragma once

#include "primitives/Veranlagungsjahre.h"

namespace pruvo {
namespace regeln {

// The last year of a row without an end year: past every year that can be registered.
constexpr int OFFEN = 9999;
static_assert(OFFEN > LETZTES_REGISTRIERTES_JAHR, "an open row holds in every registered year");

// True when the row's years vonJahr to bisJahr hold the year.
template <class Zeile>
bool imJahr(Zeile const& z, int jahr) {
    return jahr >= z.vonJahr && jahr <= z.bisJahr;
}

// The result id of a rule in the year: the old one before NEUE_SUMMENPRUEFUNG_AB (2005 and
// 2006), the new one from it.
inline long ergebnisIdFuer(int jahr, long alteId, long neueId) {
    return jahr < NEUE_SUMMENPRUEFUNG_AB ? alteId : neueId;
}

}  // namespace regeln
}  // namespace pruvo
