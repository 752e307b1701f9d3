/*
 * Sets up the values one call shares and turns a year into a rule's valid ids. Both form records
 * start at form 1.
 */
#include "rules/core/RegelKontext.h"

#include "rules/core/Regel.h"
#include "vemo/util.h"

namespace pruvo {
namespace regeln {

RegelKontext::RegelKontext(vemo::data::VEMOSteuerFallBase* f, SteuerIdSatz* s, int j,
                           std::string const& jt, PruefErgebnis* e, int* fl)
    : fall(f),
      satz(s),
      ergebnis(e),
      fehler(fl),
      jahr(j),
      jahrText(jt),
      form1{1, "00001"},
      aktuell{1, "00001"},
      form(&aktuell),
      strom(std::ios::in | std::ios::out) {}

// Changes aktuell in place, so form, which points to it from construction, shows the new number
// and text without being reset.
void RegelKontext::setzeFormular(long n) {
    aktuell.nummer = n;
    aktuell.text = vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(n), 5);
}

RegelId RegelNr::alsRegelId() const {
    if (text != nullptr) return RegelId(std::string(text));
    return RegelId(nummer);
}

Kennung const* kennungFuer(Regel const& regel, int jahr, int* generation) {
    if (!imJahr(regel, jahr) || regel.kennungen.anzahl < 1) return nullptr;
    int g = 0;
    // The last match wins, so abJahr must rise: with entries 0 and 2007, year 2006 gives index 0
    // and 2007 gives index 1.
    for (int i = 1; i < regel.kennungen.anzahl; ++i)
        if (regel.kennungen.k[i].abJahr <= jahr) g = i;
    if (generation != nullptr) *generation = g;
    return &regel.kennungen.k[g];
}

}  // namespace regeln
}  // namespace pruvo
