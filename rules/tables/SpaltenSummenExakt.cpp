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
    long idSummeFehlt;
    long idSummeAbweichend;
    char const* spalte;  // rows 1 to 99
    char const* summe;  // row 1
};

// clang-format off
ExakteSpalte const exakteSpalten[] = {
    // total missing total differing column     total
    {607861,         607862,         "6007245", "6007224"},
    {607863,         607864,         "6007246", "6007225"},
    {607865,         607866,         "6007247", "6007226"},
    {607867,         607868,         "6007248", "6007227"},
    {607869,         607870,         "6007249", "6007228"},
    {607871,         607872,         "6007250", "6007229"},
};
// clang-format on

long const letzteZeile = 99;

// The findings of this family carry the rule id 0.
void meldeMitRegel0(TabellenKontext& k, char const* feld, long ergebnisId) {
    regeln::setzeFehler(k);
    regeln::melde(k, *k.form, regeln::S, regeln::RegelNr(0), ergebnisId, feld, 1);
}

void pruefe(TabellenKontext& k, ExakteSpalte const& p) {
    if (spalteGefuellt(k, p.spalte) && !isFeldVorhanden(k, p.summe))
        meldeMitRegel0(k, p.summe, p.idSummeFehlt);

    VemoNumber summe;
    bool addiert = false;
    for (long z = 1; z <= letzteZeile; ++z) {
        if (!isFeldVorhanden(k, p.spalte, z)) continue;
        summe = summe + getFeldZahl(k, p.spalte, z);
        addiert = true;
    }
    if (!addiert || !isFeldVorhanden(k, p.summe)) return;
    VemoNumber const gesamt = getFeldZahl(k, p.summe);
    if (!(summe == gesamt)) meldeMitRegel0(k, p.summe, p.idSummeAbweichend);
}

}  // namespace

void pruefeExakteSpaltensummen(TabellenKontext& k) {
    for (ExakteSpalte const& p : exakteSpalten) pruefe(k, p);
}

// From the first year without computations, in which the column sums call them.
std::vector<regeln::Zeilenangabe> exakteSpaltenAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (ExakteSpalte const& p : exakteSpalten) {
        angaben.push_back({ERSTES_JAHR_OHNE_BERECHNUNG,
                           OFFEN,
                           p.idSummeFehlt,
                           p.idSummeFehlt,
                           {p.spalte, p.summe}});
        angaben.push_back({ERSTES_JAHR_OHNE_BERECHNUNG,
                           OFFEN,
                           p.idSummeAbweichend,
                           p.idSummeAbweichend,
                           {p.spalte, p.summe}});
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
