// The exact column sums of 2010: the columns 6007245 to 6007250 against their totals
// 6007224 to 6007229, summed as exact decimals without tolerance. A filled column without
// its total is reported with the first id, a differing total with the second; rule id 0,
// single-field channel, row 1.
#include "rules/tables/RegelFamilien.h"

#include "vemo/number.h"

namespace pruvo {
namespace tabellen {
namespace {

struct ExakteSpalte {
    char const* spalte;  // rows 1 to 99
    char const* summe;   // row 1
    long idSummeFehlt;
    long idSummeAbweichend;
};

ExakteSpalte const exakteSpalten[] = {
    {"6007245", "6007224", 607861, 607862},
    {"6007246", "6007225", 607863, 607864},
    {"6007247", "6007226", 607865, 607866},
    {"6007248", "6007227", 607867, 607868},
    {"6007249", "6007228", 607869, 607870},
    {"6007250", "6007229", 607871, 607872},
};

long const letzteZeile = 99;

void melde(FamilienKontext& k, char const* feld, long ergebnisId) {
    *k.fehler = 1;
    k.ergebnis->addFehler(RegelId(0), PruefErgebnisId(ergebnisId), 0, feld, k.form, 1, "");
}

void pruefe(FamilienKontext& k, ExakteSpalte const& p) {
    vemo::data::VEMOSteuerFallBase& fall = *k.fall;

    if (spalteGefuellt(k, p.spalte) && !fall.isFeldVorhanden(p.summe, k.form, 1))
        melde(k, p.summe, p.idSummeFehlt);

    bool flag = false;
    VemoNumber summe;
    bool addiert = false;
    for (long z = 1; z <= letzteZeile; ++z) {
        if (!fall.isFeldVorhanden(p.spalte, k.form, z)) continue;
        summe = summe + fall.getFeldZahl(&flag, p.spalte, k.form, z);
        addiert = true;
    }
    if (!addiert || !fall.isFeldVorhanden(p.summe, k.form, 1)) return;
    VemoNumber const gesamt = fall.getFeldZahl(&flag, p.summe, k.form, 1);
    if (!(summe == gesamt)) melde(k, p.summe, p.idSummeAbweichend);
}

}  // namespace

void pruefeExakteSpaltensummen(FamilienKontext& k) {
    for (ExakteSpalte const& p : exakteSpalten) pruefe(k, p);
}

}  // namespace tabellen
}  // namespace pruvo
