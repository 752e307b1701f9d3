// What the single-field families share beyond the rule core: the presence test of one of
// up to three fields and the walk over a table of rule rows.
//
// Every single field is read and reported at row 1 of the current form. Two presence
// tests stand side by side on purpose: isVorhanden asks through the check primitives
// (rules that read doubles), isFeldVorhanden asks the tax case directly (rules that read
// exact numbers or only presence). Both reports store 1 into *k.fehler before the
// collector is called. Nothing here catches: what the host throws passes on.
#pragma once

#include <cstddef>
#include <string>

#include "rules/core/Jahre.h"
#include "rules/core/Meldungen.h"
#include "rules/core/Terme.h"
#include "rules/tables/RegelFamilien.h"
#include "vemo/number.h"

namespace pruvo {
namespace tabellen {
namespace einzel {

using regeln::ergebnisIdFuer;

// Some of the up to three fields has an entry at row 1 (isFeldVorhanden, in order,
// stopping at the first found); unused places are null.
bool einerExistiert(TabellenKontext& k, Feld const (&felder)[3]);

// Runs every row of a rule table whose years hold the year, in table order; each row
// names the function that states its rule.
template <class Zeile, std::size_t N>
void pruefeZeilen(TabellenKontext& k, Zeile const (&zeilen)[N]) {
    for (Zeile const& z : zeilen)
        if (imJahr(z, k.jahr)) z.pruefe(k, z);
}

}  // namespace einzel
}  // namespace tabellen
}  // namespace pruvo
