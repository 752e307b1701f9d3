/*
 * Turns the findings of the rules into calls on the collector. befund, meldeListe and meldeEinzeln
 * set the error flag and then go through melde, whose long form picks the host call by channel.
 * The short form takes form and ids from the context, so form and kennung must be set there first.
 * melde itself leaves the flag alone.
 */
#include "rules/core/Meldungen.h"

#include "primitives/Primitive.h"
#include "rules/core/Terme.h"

namespace pruvo {
namespace regeln {

void setzeFehler(RegelKontext& k) { *k.fehler = 1; }

void melde(RegelKontext& k, Vordruck const& form, Kanal kanal, RegelNr regel, long ergebnisId,
           Feld feld, long zeile) {
    switch (kanal) {
        case Kanal::L:
            // The rule id is dropped here, since meldeFehler sets its own. zeilenText limits the
            // row to 1 to 99 on this channel.
            meldeFehler(k.satz, k.jahrText, feld, zeilenText(static_cast<int>(zeile)), form.text,
                        ergebnisId, 0);
            return;
        case Kanal::S:
            k.ergebnis->addFehler(regel.alsRegelId(), PruefErgebnisId(ergebnisId), 0, feld,
                                  form.nummer, zeile, "");
            return;
        case Kanal::LD:
            k.ergebnis->addFehlerListe(regel.alsRegelId(), PruefErgebnisId(ergebnisId),
                                       FeldSchluesselListe(feld), 0, form.nummer, zeile, "");
            return;
    }
}

void melde(RegelKontext& k, Kanal kanal, Feld feld, int zeile) {
    melde(k, *k.form, kanal, k.kennung->regel, k.kennung->ergebnisId, feld, zeile);
}

void befund(RegelKontext& k, Kanal kanal, Gemeldet const& felder) {
    setzeFehler(k);
    // Null marks an unused slot and is skipped; the flag is set even if all four are null.
    for (Feld f : felder.f)
        if (f != nullptr) melde(k, kanal, f);
}

void befund(RegelKontext& k, Kanal kanal, Feld feld) {
    setzeFehler(k);
    melde(k, kanal, feld);
}

void meldeListe(RegelKontext& k, Feld feld, long ergebnisId) {
    setzeFehler(k);
    melde(k, *k.form, Kanal::L, RegelNr(), ergebnisId, feld, 1);
}

void meldeEinzeln(RegelKontext& k, char const* regelText, long ergebnisId, Feld feld) {
    setzeFehler(k);
    melde(k, *k.form, Kanal::S, RegelNr(regelText), ergebnisId, feld, 1);
}

}  // namespace regeln
}  // namespace pruvo
