/*
 * Lists each rule under its result ids and runs a step only when its id is the year's.
 */
#include "rules/general/Verzeichnis.h"

namespace pruvo {
namespace regeln {

void RegelVerzeichnis::trageEin(Regel const& regel, RegelAufruf l, FelderAufruf f) {
    // Entries keep a pointer to the row, so the row must outlive the index.
    for (int i = 0; i < regel.kennungen.anzahl; ++i)
        liste.push_back(Eintrag{regel.kennungen.k[i].ergebnisId, &regel, l, f});
}

RegelVerzeichnis::Eintrag const* RegelVerzeichnis::finde(long ergebnisId) const {
    for (Eintrag const& e : liste)
        if (e.ergebnisId == ergebnisId) return &e;
    return nullptr;
}

void fuehreAus(RegelKontext& k, Schritt const& s) {
    int generation = 0;
    Kennung const* kennung = kennungFuer(*s.regel, k.jahr, &generation);
    if (kennung == nullptr || kennung->ergebnisId != s.ergebnisId) return;
    k.kennung = kennung;
    k.generation = generation;
    k.form = s.regel->bereich == Bereich::jeForm ? &k.aktuell : &k.form1;
    s.lauf(k, *s.regel);
    // Undoes form 1, so later readers see the current form.
    k.form = &k.aktuell;
}

}  // namespace regeln
}  // namespace pruvo
