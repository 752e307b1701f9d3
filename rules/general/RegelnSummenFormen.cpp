/*
 * Each overload interprets one row type: it asks for presence first, compares values only for
 * fields that are given, and passes a finding on through befund or melde.
 */
#include "rules/general/RegelnSummenFormen.h"

namespace pruvo {
namespace regeln {

void pruefe(RegelKontext& k, GenaueSummenRegel const& r) {
    if (!P(k, r.summe)) return;
    bool teilVorhanden = r.test == TeilTest::anzahl ? COUNT(k, r.anzahl) != 0 : ANY(k, r.teile);
    if (!teilVorhanden) return;
    bool ungleich;
    if (r.vergleich == Vergleich::wertZuSumme) {
        VemoNumber wert = N(k, r.summe);
        ungleich = wert != NSUM(k, r.teile);
    } else {
        VemoNumber summe = NSUM(k, r.teile);
        ungleich = summe != N(k, r.summe);
    }
    if (ungleich) befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, ZeilenGruppenRegel const& r) {
    for (int zeile = 1; zeile <= 99; ++zeile) {
        int anzahl = 0;
        for (Feld feld : r.felder)
            if (P(k, feld, zeile)) ++anzahl;
        // Counts 0 and 3 pass. A row with two of its three fields gives one finding, and the loop
        // still goes on to the later rows.
        if (anzahl == 1 || anzahl == 2) {
            setzeFehler(k);
            melde(k, r.kanal, "???????", zeile);
        }
    }
}

void pruefe(RegelKontext& k, CentGrenzeRegel const& r) {
    // The presence test comes first, so a missing field is not read; cents equal to the limit
    // already count.
    if (P(k, r.feld) && CT(D(k, r.feld)) >= r.grenze) befund(k, r.kanal, r.feld);
}

}  // namespace regeln
}  // namespace pruvo
