#include "rules/tables/TabellenRegeln.h"

#include "rules/tables/RegelFamilien.h"
#include "vemo/util.h"

namespace pruvo {
namespace tabellen {

FamilienKontext::FamilienKontext(vemo::data::VEMOSteuerFallBase* f, SteuerIdSatz* s,
                                 Veranlagungszeitraum const& vz, PruefErgebnis* e, int* fl)
    : fall(f),
      satz(s),
      ergebnis(e),
      fehler(fl),
      jahr(vemo::vemoutil::string2Int(vz.text)),
      jahrText(vz.text) {}

void setzeFormular(FamilienKontext& k, long form) {
    k.form = form;
    k.formText = vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(form), 5);
}

void setzeZeile(FamilienKontext& k, int zeile) {
    k.zeile = zeile;
    k.zeilenText = vemo::vemoutil::formatNumeric(vemo::vemoutil::int2String(zeile), 2);
}

bool spalteGefuellt(FamilienKontext& k, char const* spalte) {
    for (long zeile = 1; zeile <= 99; ++zeile)
        if (k.fall->isFeldVorhanden(spalte, k.form, zeile)) return true;
    return false;
}

namespace {

// The new result id of the total check of 6007071 changes with the year.
struct JahresId {
    int vonJahr;
    int bisJahr;
    long ergebnisId;
};
JahresId const ids6007071[] = {
    {2006, 2006, 606831},
    {2007, 2007, 607831},
    {2008, 2008, 607839},
    {2009, 9999, 607840},
};

long ergebnisId6007071(int jahr) {
    for (JahresId const& e : ids6007071)
        if (imJahr(e, jahr)) return e.ergebnisId;
    return 0;
}

// The first rows of a family step: the year gate and the function.
struct Schritt {
    int vonJahr;
    void (*pruefe)(FamilienKontext&);
};

// After the row loop, in this order. The exact column sums of 2010 run inside the column
// sums; the equality of 6017399 and 6003302 is the last rule of a form.
Schritt const tabellenSchritte[] = {
    {2006, pruefeSpaltensummen},
    {2006, pruefeSummenDerSummen},
    {2007, pruefeSalden},
    {2009, pruefeGleichheit6017399},
};

// The single-field families in their order. The presence pairs of 2010 are split in two
// around the links between form totals and table totals.
Schritt const einzelSchritte[] = {
    {0, pruefeEinzelSummen},
    {0, pruefeEinzelVergleiche},
    {2010, pruefeEinzelPaareVorVerknuepfung},
    {2010, pruefeEinzelVerknuepfungen},
    {2010, pruefeEinzelPaareNachVerknuepfung},
    {2010, pruefeEinzelSpaltenVollstaendigkeit},
    {2010, pruefeEinzelSummenVorhanden},
};

// Runs the steps whose first year the year has reached, in their order.
template <std::size_t N>
void fuehreAus(FamilienKontext& k, Schritt const (&schritte)[N]) {
    for (Schritt const& s : schritte)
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
    FamilienKontext k(fall, satz, vz, ergebnis, fehler);
    k.ergebnisId6007071 = ergebnisId6007071(k.jahr);

    long anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long n = 1; n <= anzahl; ++n) {
        setzeFormular(k, n);
        if (k.jahr < jahrDerZeilenregeln) continue;  // no table rule for 2005

        for (int z = ersteZeile; z <= letzteZeile; ++z) {
            setzeZeile(k, z);
            pruefeZeilenVollstaendigkeit(k);
        }
        setzeZeile(k, 1);

        fuehreAus(k, tabellenSchritte);
    }
}

int pruefeEinzelfelder(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                       Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler) {
    using namespace tabellen;
    FamilienKontext k(fall, satz, vz, ergebnis, fehler);

    long anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long n = 1; n <= anzahl; ++n) {
        setzeFormular(k, n);
        fuehreAus(k, einzelSchritte);
    }
    return 0;
}

}  // namespace pruvo
