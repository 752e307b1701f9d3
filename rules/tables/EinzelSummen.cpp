// Sum, difference and 6 % rules of the single fields 6012201 to 6013401, the first rules
// of every form in every year:
//   6012401 = 6012201 + 6012301, 6012402 = 6012401 (from 2007),
//   6012601 = 6012501 - 6012402, 6013202 beside a 6013201 of -0.01 or less, a positive
//   6013201 repeated in 6013202 (from 2007), 6013301 = 6012901 + 6013001 - 6013202,
//   6013401 = 6 % of 6013301 (zero for a negative 6013301), 6013201 = 6012701 - 6012801.
// In 2005 and 2006 a difference below 2.01 passes, from 2007 one below 0.001 (the 6 %
// value from 2007 in exact decimals to the cent).
#include "primitives/Primitive.h"
#include "primitives/Steuerwerte.h"
#include "primitives/Veranlagungsjahre.h"
#include "rules/core/Terme.h"
#include "rules/tables/EinzelRegeln.h"

namespace pruvo {
namespace tabellen {
namespace einzel {
namespace {

struct EinzelSummenRegel;
typedef void (*SummenPruefung)(TabellenKontext& k, EinzelSummenRegel const& r);

struct EinzelSummenRegel {
    long alteId;  // 2005 and 2006 (0: not checked in those years)
    long neueId;  // from 2007
    int vonJahr;
    int bisJahr;
    SummenPruefung pruefe;
    // Sum checks only: the added fields, the subtracted fields, the total.
    Feld plus[3];
    Feld minus[1];
    Feld summe;
};

// The total against its summands (checkSumme), row 1 only.
void summenCheck(TabellenKontext& k, EinzelSummenRegel const& r) {
    fuelle(k.liste1, r.plus);
    checkSumme(k.liste1, r.summe, k.satz, k.jahrText, k.form->text, k.fehler, r.alteId, r.neueId,
               false);
    k.liste1.clear();
}

// The total equal to one field, from 2007 only (checkSummeEinFeldAb2007), row 1 only.
void einFeldAb2007(TabellenKontext& k, EinzelSummenRegel const& r) {
    checkSummeEinFeldAb2007(r.plus[0], r.summe, k.satz, k.jahrText, k.form->text, k.fehler,
                            r.neueId, false);
}

// The total against the added fields minus the subtracted ones (checkSummeMitAbzug).
void mitAbzug(TabellenKontext& k, EinzelSummenRegel const& r) {
    fuelle(k.liste1, r.plus);
    fuelle(k.liste2, r.minus);
    checkSummeMitAbzug(k.liste1, k.liste2, r.summe, k.satz, k.jahrText, k.form->text, k.fehler,
                       r.alteId, r.neueId, false);
    k.liste1.clear();
    k.liste2.clear();
}

// 606425: a 6013202 must not stand beside a 6013201 of -0.01 or less (whole cents,
// truncated toward zero); reported on 6013202.
void regel606425(TabellenKontext& k, EinzelSummenRegel const& r) {
    if (isVorhanden(k, "6013201") && isVorhanden(k, "6013202")) {
        if (regeln::CT(getWertDouble(k, "6013201")) < 0) meldeListe(k, "6013202", r.neueId);
    }
}

// 607426: a positive 6013201 is repeated exactly in 6013202; reported on 6013201.
void regel607426(TabellenKontext& k, EinzelSummenRegel const& r) {
    if (!isFeldVorhanden(k, "6013201")) return;
    VemoNumber const n = getFeldZahl(k, "6013201");
    if (!(n > 0)) return;
    if (!isFeldVorhanden(k, "6013202") || !(getFeldZahl(k, "6013202") == n))
        meldeEinzeln(k, "Euer_607426", r.neueId, "6013201");
}

// 606426 (every year): a negative 6013301 leaves 6013401 at zero.
// 606440 (2005, 2006) / 607440 (from 2007): otherwise 6013401 is 6 % of 6013301; from
// 2007 the 6 % value is taken exactly, rounded to the cent and compared within 0,02.
// The branch follows the double value of 6013301 in every year.
long const ergebnisIdNegativeBasis = 606426;

void regel606426_606440_607440(TabellenKontext& k, EinzelSummenRegel const& r) {
    if (!(isVorhanden(k, "6013301") && isVorhanden(k, "6013401"))) return;
    double const basis = getWertDouble(k, "6013301");
    double const betrag = getWertDouble(k, "6013401");
    if (basis < 0.0) {
        if (!isGleich(betrag, 0.0)) meldeListe(k, "6013401", ergebnisIdNegativeBasis);
        return;
    }
    if (k.jahr < NEUE_SUMMENPRUEFUNG_AB) {
        if (!isGleichMax2(basis * ZINSSATZ, betrag)) meldeListe(k, "6013401", r.alteId);
        return;
    }
    VemoNumber anteil = getFeldZahl(k, "6013301") * VemoNumber(ZINSSATZ_DEZIMAL);
    VemoNumber const gemeldet = getFeldZahl(k, "6013401");
    if (!isGleichAufCent(anteil, gemeldet)) meldeListe(k, "6013401", r.neueId);
}

// 606450 (2005, 2006) / 607450 (from 2007): 6013201 = 6012701 - 6012801.
void regel606450_607450(TabellenKontext& k, EinzelSummenRegel const& r) {
    if (!isVorhanden(k, "6013201")) return;
    if (!(isVorhanden(k, "6012701") || isVorhanden(k, "6012801"))) return;
    double const differenz = getWertDouble(k, "6012701") - getWertDouble(k, "6012801");
    double const saldo = getWertDouble(k, "6013201");
    bool const gleich = k.jahr < NEUE_SUMMENPRUEFUNG_AB ? isGleichMax2(differenz, saldo)
                                                        : isGleich(differenz, saldo);
    if (!gleich) meldeListe(k, "6013201", ergebnisIdFuer(k.jahr, r.alteId, r.neueId));
}

// In the order in which they run within one form.
// clang-format off
EinzelSummenRegel const summenRegeln[] = {
    // old id, new id, from, to, check, added, subtracted, total
    {606410, 607410, 2005, OFFEN, summenCheck, {"6012201", "6012301"}, {}, "6012401"},
    {0, 607415, 2007, OFFEN, einFeldAb2007, {"6012401"}, {}, "6012402"},
    {606420, 607420, 2005, OFFEN, mitAbzug, {"6012501"}, {"6012402"}, "6012601"},
    {606425, 606425, 2005, OFFEN, regel606425, {}, {}, nullptr},
    {607426, 607426, 2007, OFFEN, regel607426, {}, {}, nullptr},
    {606430, 607430, 2005, OFFEN, mitAbzug, {"6012901", "6013001"}, {"6013202"}, "6013301"},
    {606440, 607440, 2005, OFFEN, regel606426_606440_607440, {}, {}, nullptr},
    {606450, 607450, 2005, OFFEN, regel606450_607450, {}, {}, nullptr},
};
// clang-format on

}  // namespace
}  // namespace einzel

void pruefeEinzelSummen(TabellenKontext& k) { einzel::pruefeZeilen(k, einzel::summenRegeln); }

std::vector<regeln::Zeilenangabe> einzelSummenAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (einzel::EinzelSummenRegel const& r : einzel::summenRegeln) {
        regeln::Zeilenangabe a{r.vonJahr, r.bisJahr, r.alteId, r.neueId, {}};
        fuelle(a.felder, r.plus);
        fuelle(a.felder, r.minus);
        if (r.summe) a.felder.push_back(r.summe);
        angaben.push_back(a);
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
