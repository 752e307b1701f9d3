// What the single-field families share: the reads of one field at row 1 of the current
// form, the two ways a finding is reported, and the year choice of a rule whose result
// id changes in 2007.
//
// Every single field is read and reported at row 1 of the current form (k.form,
// k.formText). Two presence tests stand side by side on purpose: `vorhanden` asks through
// the check primitives (rules that read doubles), `existiert` asks the tax case directly
// (rules that read exact numbers or only presence). Both reports store 1 into *k.fehler
// before the collector is called. Nothing here catches: what the host throws passes on.
#pragma once

#include <cstddef>
#include <string>

#include "rules/tables/RegelFamilien.h"
#include "vemo/number.h"

namespace pruvo {
namespace tabellen {
namespace einzel {

// A field key literal of seven digits.
typedef char const* Feld;

// Upper bound of the years of a rule that runs in every year from its first.
constexpr int offen = 9999;

// The result id of a rule in the year: the old one for 2005 and 2006, the new one from
// 2007.
inline long ergebnisIdFuer(int jahr, long alteId, long neueId) {
    return jahr < 2007 ? alteId : neueId;
}

// Has an entry at row "01" (check primitive isVorhanden).
bool vorhanden(FamilienKontext& k, Feld feld);
// Value at row "01" as a double: 0.0 without entry or for an empty text.
double wert(FamilienKontext& k, Feld feld);
// Has an entry at row 1 (the tax case's isFeldVorhanden).
bool existiert(FamilienKontext& k, Feld feld);
// Some of the up to three fields has an entry at row 1 (existiert, in order, stopping at
// the first found); unused places are null.
bool einerExistiert(FamilienKontext& k, Feld const (&felder)[3]);
// Copy of the exact value at row 1; only asked of an occurrence just found present.
VemoNumber zahl(FamilienKontext& k, Feld feld);

// Error flag, then meldeFehler on the field at row "01" (rule id 1, list channel).
void meldeListe(FamilienKontext& k, Feld feld, long ergebnisId);
// Error flag, then the collector's addFehler on the field at row 1 with a rule id that
// carries only the given text (possibly empty).
void meldeEinzeln(FamilienKontext& k, char const* regelText, long ergebnisId, Feld feld);

// Runs every row of a rule table whose years hold the year, in table order; each row
// names the function that states its rule.
template <class Zeile, std::size_t N>
void pruefeZeilen(FamilienKontext& k, Zeile const (&zeilen)[N]) {
    for (Zeile const& z : zeilen)
        if (imJahr(z, k.jahr)) z.pruefe(k, z);
}

}  // namespace einzel
}  // namespace tabellen
}  // namespace pruvo
