#include "rules/tables/TabellenRegeln.h"

#include "rules/tables/RegelFamilien.h"
#include "vemo/util.h"

namespace pruvo {
namespace tabellen {

TabellenKontext::TabellenKontext(vemo::data::VEMOSteuerFallBase* f, SteuerIdSatz* s,
                                 Veranlagungszeitraum const& vz, PruefErgebnis* e, int* fl)
    : RegelKontext(f, s, vemo::vemoutil::string2Int(vz.text), vz.text, e, fl) {}

void TabellenKontext::setzeZeile(int z) {
    zeile = z;
    zeilenText = vemo::vemoutil::formatNumeric(vemo::vemoutil::int2String(z), 2);
}

bool spalteGefuellt(TabellenKontext& k, char const* spalte) {
    for (long zeile = 1; zeile <= 99; ++zeile)
        if (isFeldVorhanden(k, spalte, zeile)) return true;
    return false;
}

namespace {

// The new result id of the total check of 6007071 changes with the year.
struct JahresId {
    long ergebnisId;
    int vonJahr;
    int bisJahr;
};
// clang-format off
JahresId const ids6007071[] = {
    // result from  to
    {606831,  2006, 2006},
    {607831,  2007, 2007},
    {607839,  2008, 2008},
    {607840,  2009, OFFEN},
};
// clang-format on

long ergebnisId6007071(int jahr) {
    for (JahresId const& e : ids6007071)
        if (imJahr(e, jahr)) return e.ergebnisId;
    return 0;
}

// The first rows of a family step: the year gate and the function.
struct FamilienSchritt {
    int vonJahr;
    void (*pruefe)(TabellenKontext&);
};

// After the row loop, in this order. The exact column sums of 2010 run inside the column
// sums; the equality of 6017399 and 6003302 is the last rule of a form.
// clang-format off
FamilienSchritt const tabellenSchritte[] = {
    {2006, pruefeSpaltensummen},
    {2006, pruefeSummenDerSummen},
    {2007, pruefeSalden},
    {2009, pruefeGleichheit6017399},
};
// clang-format on

// The single-field families in their order. The families that stand in for the computations
// run from the first year without them (2010); their presence pairs are split in two around
// the links between form totals and table totals.
// clang-format off
FamilienSchritt const einzelSchritte[] = {
    {0,                           pruefeEinzelSummen},
    {0,                           pruefeEinzelVergleiche},
    {ERSTES_JAHR_OHNE_BERECHNUNG, pruefeEinzelPaareVorVerknuepfung},
    {ERSTES_JAHR_OHNE_BERECHNUNG, pruefeEinzelVerknuepfungen},
    {ERSTES_JAHR_OHNE_BERECHNUNG, pruefeEinzelPaareNachVerknuepfung},
    {ERSTES_JAHR_OHNE_BERECHNUNG, pruefeEinzelSpaltenVollstaendigkeit},
    {ERSTES_JAHR_OHNE_BERECHNUNG, pruefeEinzelSummenVorhanden},
};
// clang-format on

// Runs the steps whose first year the year has reached, in their order.
template <std::size_t N>
void fuehreAus(TabellenKontext& k, FamilienSchritt const (&schritte)[N]) {
    for (FamilienSchritt const& s : schritte)
        if (k.jahr >= s.vonJahr) s.pruefe(k);
}

int const ersteZeile = 1;
int const letzteZeile = 99;
int const jahrDerZeilenregeln = 2006;

}  // namespace
}  // namespace tabellen

void pruefeTabellenfelder(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                          Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler) {
    using namespace tabellen;
    TabellenKontext k(fall, satz, vz, ergebnis, fehler);
    k.ergebnisId6007071 = ergebnisId6007071(k.jahr);

    long anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long n = 1; n <= anzahl; ++n) {
        k.setzeFormular(n);
        if (k.jahr < jahrDerZeilenregeln) continue;  // no table rule for 2005

        for (int z = ersteZeile; z <= letzteZeile; ++z) {
            k.setzeZeile(z);
            pruefeZeilenVollstaendigkeit(k);
        }
        k.setzeZeile(1);

        fuehreAus(k, tabellenSchritte);
    }
}

int pruefeEinzelfelder(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                       Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler) {
    using namespace tabellen;
    TabellenKontext k(fall, satz, vz, ergebnis, fehler);

    long anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long n = 1; n <= anzahl; ++n) {
        k.setzeFormular(n);
        fuehreAus(k, einzelSchritte);
    }
    return 0;
}

}  // namespace pruvo
