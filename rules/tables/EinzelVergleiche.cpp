// Remainder, minimum, sign and equality rules of the single fields, the second group of
// every form: the remainder 6013801 = max(0, 6013501 - 6013601 - 6013701), the fixed
// 2050 in 6013701, 6013901 as the smaller of 6013401 and 6013801, 6013901 against
// 6003801 (2007 to 2009) or 6007102 (2010), the signs of 6012601 against 6012701 and
// 6012901, and 6012501 / 6012301 against the general fields 6006601 / 6006701.
#include "primitives/Primitive.h"
#include "primitives/Steuerwerte.h"
#include "primitives/Veranlagungsjahre.h"
#include "rules/tables/EinzelRegeln.h"

namespace pruvo {
namespace tabellen {
namespace einzel {
namespace {

struct VergleichsRegel;
typedef void (*VergleichsPruefung)(TabellenKontext& k, VergleichsRegel const& r);

struct VergleichsRegel {
    long alteId;  // 2005 and 2006
    long neueId;  // from 2007
    int vonJahr;
    int bisJahr;
    VergleichsPruefung pruefe;
    // Equality of two fields only: both compared, a reported, then b when meldeB.
    Feld a;
    Feld b;
    bool meldeB;
};

// 606460 (2005, 2006) / 607460 (from 2007): 6013801 is what is left of 6013501 after
// 6013601 and 6013701, never below 0.
void regel606460_607460(TabellenKontext& k, VergleichsRegel const& r) {
    if (!(isVorhanden(k, "6013501") || isVorhanden(k, "6013601") || isVorhanden(k, "6013701")))
        return;
    if (!isVorhanden(k, "6013801")) return;
    double const rest =
        (getWertDouble(k, "6013501") - getWertDouble(k, "6013601")) - getWertDouble(k, "6013701");
    double const soll = rest < 0.0 ? 0.0 : rest;
    double const ist = getWertDouble(k, "6013801");
    bool const gleich =
        k.jahr < NEUE_SUMMENPRUEFUNG_AB ? isGleichMax2(soll, ist) : isGleich(soll, ist);
    if (!gleich) meldeListe(k, "6013801", ergebnisIdFuer(k.jahr, r.alteId, r.neueId));
}

// 606461: beside a 6013501 the fixed amount 2050 stands in 6013701; a missing 6013701 is
// reported on 6013501, a different amount on 6013701.
double const festbetrag6013701 = static_cast<double>(FESTBETRAG_EURO);

void regel606461(TabellenKontext& k, VergleichsRegel const& r) {
    if (isVorhanden(k, "6013501") && !isVorhanden(k, "6013701")) {
        meldeListe(k, "6013501", r.neueId);
        return;
    }
    if (isVorhanden(k, "6013501") && isVorhanden(k, "6013701")) {
        if (!isGleich(getWertDouble(k, "6013701"), festbetrag6013701))
            meldeListe(k, "6013701", r.neueId);
    }
}

// 606470 (2005 only): 6013901 within 2.01 of the smaller of 6013401 and 6013801, or of
// the one of them that is present.
void regel606470(TabellenKontext& k, VergleichsRegel const& r) {
    if (!isVorhanden(k, "6013901")) return;
    if (!(isVorhanden(k, "6013401") || isVorhanden(k, "6013801"))) return;
    double kleinster;
    if (isVorhanden(k, "6013401") && isVorhanden(k, "6013801")) {
        double const p = getWertDouble(k, "6013401");
        double const q = getWertDouble(k, "6013801");
        kleinster = q > p ? p : q;
    } else if (isVorhanden(k, "6013401")) {
        kleinster = getWertDouble(k, "6013401");
    } else {
        kleinster = getWertDouble(k, "6013801");
    }
    if (!isGleichMax2(kleinster, getWertDouble(k, "6013901"))) meldeListe(k, "6013901", r.alteId);
}

// 606475 (from 2006, rule id text "Euer_606470"): 6013901 is exactly the host's minimum
// over 6013401 and 6013801.
void regel606475(TabellenKontext& k, VergleichsRegel const& r) {
    if (!isFeldVorhanden(k, "6013901")) return;
    if (!(isFeldVorhanden(k, "6013401") || isFeldVorhanden(k, "6013801"))) return;
    FeldSchluesselListe const liste("6013401;6013801");
    VemoNumber const kleinster =
        vemo::vemobasis::minimum(*k.fall, liste, static_cast<unsigned long>(k.form->nummer), 1);
    VemoNumber const ist = getFeldZahl(k, "6013901");
    if (!(kleinster == ist)) meldeEinzeln(k, "Euer_606470", r.alteId, "6013901");
}

// 606471 (2007 to 2009), 606476 (2010), 606600 and 606610 (from 2007): two fields that
// are both present hold the same amount within 0.001.
void gleicheFelder(TabellenKontext& k, VergleichsRegel const& r) {
    if (!(isVorhanden(k, r.a) && isVorhanden(k, r.b))) return;
    if (isGleich(getWertDouble(k, r.a), getWertDouble(k, r.b))) return;
    long const id = ergebnisIdFuer(k.jahr, r.alteId, r.neueId);
    meldeListe(k, r.a, id);
    if (r.meldeB) meldeListe(k, r.b, id);
}

// 606481 (from 2006): a 6012601 of 0 or more is repeated in 6012901.
void regel606481(TabellenKontext& k, VergleichsRegel const& r) {
    if (!isVorhanden(k, "6012601")) return;
    if (getWertDouble(k, "6012601") < 0.0) return;
    if (!isVorhanden(k, "6012901") ||
        !isGleich(getWertDouble(k, "6012901"), getWertDouble(k, "6012601")))
        meldeListe(k, "6012601", r.alteId);
}

// 606491 (from 2006): beside a negative 6012601, 6012901 holds 0 (exact).
void regel606491(TabellenKontext& k, VergleichsRegel const& r) {
    if (!(isFeldVorhanden(k, "6012601") && isFeldVorhanden(k, "6012901"))) return;
    VemoNumber const z1 = getFeldZahl(k, "6012601");
    VemoNumber const z2 = getFeldZahl(k, "6012901");
    if (z1 < 0 && !(z2 == 0)) meldeEinzeln(k, "", r.alteId, "6012901");
}

// 606492 (from 2006): a negative 6012601 needs 6012701; reported on the missing 6012701.
void regel606492(TabellenKontext& k, VergleichsRegel const& r) {
    if (!(isFeldVorhanden(k, "6012601") && !isFeldVorhanden(k, "6012701"))) return;
    if (getFeldZahl(k, "6012601") < 0) meldeEinzeln(k, "", r.alteId, "6012701");
}

// 606493 (from 2006): a negative 6012601 goes no further below 0 than 6012701 (exact).
void regel606493(TabellenKontext& k, VergleichsRegel const& r) {
    if (!(isFeldVorhanden(k, "6012601") && isFeldVorhanden(k, "6012701"))) return;
    VemoNumber const z1 = getFeldZahl(k, "6012601");
    VemoNumber const z2 = getFeldZahl(k, "6012701");
    if (z1 < 0 && (z1 * -1) > z2) meldeEinzeln(k, "", r.alteId, "6012601");
}

// In the order in which they run within one form.
// clang-format off
VergleichsRegel const vergleichsRegeln[] = {
    // old id new id  from  to     check               a          b          report b
    {606460,  607460, 2005, OFFEN, regel606460_607460, nullptr,   nullptr,   false},
    {606461,  606461, 2005, OFFEN, regel606461,        nullptr,   nullptr,   false},
    {606470,  606470, 2005, 2005,  regel606470,        nullptr,   nullptr,   false},
    {606475,  606475, 2006, OFFEN, regel606475,        nullptr,   nullptr,   false},
    {606471,  606471, 2007, 2009,  gleicheFelder,      "6013901", "6003801", true},
    {606476,  606476, 2010, OFFEN, gleicheFelder,      "6013901", "6007102", false},
    {606481,  606481, 2006, OFFEN, regel606481,        nullptr,   nullptr,   false},
    {606491,  606491, 2006, OFFEN, regel606491,        nullptr,   nullptr,   false},
    {606492,  606492, 2006, OFFEN, regel606492,        nullptr,   nullptr,   false},
    {606493,  606493, 2006, OFFEN, regel606493,        nullptr,   nullptr,   false},
    {606600,  606600, 2007, OFFEN, gleicheFelder,      "6012501", "6006601", true},
    {606610,  606610, 2007, OFFEN, gleicheFelder,      "6012301", "6006701", true},
};
// clang-format on

}  // namespace
}  // namespace einzel

void pruefeEinzelVergleiche(TabellenKontext& k) {
    einzel::pruefeZeilen(k, einzel::vergleichsRegeln);
}

std::vector<regeln::Zeilenangabe> einzelVergleichsAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (einzel::VergleichsRegel const& r : einzel::vergleichsRegeln) {
        regeln::Zeilenangabe a{r.vonJahr, r.bisJahr, r.alteId, r.neueId, {}};
        if (r.a) a.felder.push_back(r.a);
        if (r.b) a.felder.push_back(r.b);
        angaben.push_back(a);
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
