// The report operations of the rules. Each finding stores 1 into the error flag before
// the collector is called; the flag is never cleared here.
#pragma once

#include "rules/core/RegelKontext.h"

namespace pruvo {
namespace regeln {

// The channel of a finding.
enum class Kanal {
    L,  // meldeFehler: list entry with rule id 1, row and form as texts
    S,  // PruefErgebnis::addFehler with the row's rule id, form and row as numbers
    LD  // PruefErgebnis::addFehlerListe with the row's rule id and a list of one key
};
constexpr Kanal L = Kanal::L;
constexpr Kanal S = Kanal::S;
constexpr Kanal LD = Kanal::LD;

// The reported fields of a row, in the order of their reports (up to four).
struct Gemeldet {
    Feld f[4] = {nullptr, nullptr, nullptr, nullptr};
};

void setzeFehler(RegelKontext& k);

// One finding on `feld` with form, channel, rule id, result id and row given.
void melde(RegelKontext& k, Vordruck const& form, Kanal kanal, RegelNr regel, long ergebnisId,
           Feld feld, long zeile);
// One finding on `feld` at the context's form and the row, with the running rule's ids.
void melde(RegelKontext& k, Kanal kanal, Feld feld, int zeile = 1);

// setzeFehler, then one finding on each reported field in order (row 1), with the
// running rule's ids.
void befund(RegelKontext& k, Kanal kanal, Gemeldet const& felder);
void befund(RegelKontext& k, Kanal kanal, Feld feld);

// setzeFehler, then one finding on the field at row 1 of the context's form: through
// meldeFehler (rule id 1), or through addFehler with a rule id that carries only the
// given text (possibly empty).
void meldeListe(RegelKontext& k, Feld feld, long ergebnisId);
void meldeEinzeln(RegelKontext& k, char const* regelText, long ergebnisId, Feld feld);

}  // namespace regeln
}  // namespace pruvo
