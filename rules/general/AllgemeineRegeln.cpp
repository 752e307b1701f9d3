// The reporting order of the general-field rules, the index of all their rows, and the
// form-1 block that runs once per call before the form loop.
#include <stdexcept>

#include "rules/general/AllgemeineRegeln.h"

#include "primitives/Primitive.h"
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

namespace pruvo {
namespace regeln {

namespace {

// The order in which the rules run, and report, in each pass of the form loop. A rule
// whose id changes with the year stands at each of its ids; 600573 runs at two places.
// clang-format off
long const REIHENFOLGE_JE_FORM[] = {
    600035, 600011, 600013, 600014, 600008, 600018, 600019, 600021, 600022, 600023, 600024,
    600025, 600009, 600010, 600042, 600043, 600210, 600240, 600250, 600251, 600253, 600260,
    600270, 600271, 600530, 600540, 600545, 600550, 600555, 600560, 600561, 600573, 600574,
    600575, 600572, 600573, 600580, 600590, 600591, 600595, 600596, 600597, 600600, 600601,
    600602, 600603, 600604, 600610, 600611, 600612, 600613, 600614, 600620, 600621, 600622,
    600630, 600631, 600636, 600638, 600632, 600635, 600639, 600640, 600641, 600642, 600643,
    600646, 600647, 600644, 600645, 600810, 600820, 600840, 600860, 600870, 600878, 600880,
    600881, 600882, 600883, 600890, 600891, 600892, 600899, 600895, 600897, 600896, 600898,
    600893, 600894, 600861, 600871, 600872, 600873, 600874, 600862, 600875, 600900, 600901,
    602010, 602020, 602021, 604010, 604020, 604030, 604040, 606010, 606020, 606030, 606040,
    606110, 606120, 606130, 606210, 606220, 606230, 606240, 606310, 606320, 606330, 606340,
    606350, 606360, 606400,
};
// clang-format on

// Form 1, once per call before the loop (from 2007, as the rows' years say).
long const REIHENFOLGE_VOR_SCHLEIFE[] = {600050, 600051};

// --- the form-1 block ------------------------------------------------------------------

// 600050: form 1 must state the kind of the statement (6000019).
// clang-format off
PflichtRegel const pflichtVorblock[] = {
    // result id   years        scope         channel  field      EX?     reported
    {id(600050),   2007, OFFEN, VOR_SCHLEIFE, L,       "6000019", ohneEX, "???????"},
};
// clang-format on

// The table fields of form 1 that a statement of kind "2" must leave at zero, with the
// last row each is checked in (from row 1).
struct TabellenFeld {
    Feld feld;
    int bisZeile;
};
// clang-format off
TabellenFeld const TABELLE_600051[] = {
    {"6007020", 99}, {"6007021", 1}, {"6007040", 99}, {"6007041", 1}, {"6007060", 99},
    {"6007061", 1},  {"6007120", 99}, {"6007121", 1}, {"6007140", 99}, {"6007141", 1},
};
// clang-format on

// 600051: with 6000019 = "2" no table field of the list may hold a whole number other than
// 0. The first offending row reports 6000019 (row 01), then every offending row itself.
void regel600051(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000019") || getWertText(k, "6000019") != "2") return;
    bool gemeldet = false;
    for (TabellenFeld const& t : TABELLE_600051) {
        for (int zeile = 1; zeile <= t.bisZeile; ++zeile) {
            if (!isVorhanden(k, t.feld, zeile) || LONG(getWertText(k, t.feld, zeile)) == 0)
                continue;
            setzeFehler(k);
            if (!gemeldet) {
                melde(k, r.kanal, r.gemeldet.f[0]);
                gemeldet = true;
            }
            melde(k, r.kanal, t.feld, zeile);
        }
    }
}

// clang-format off
EigeneRegel const eigeneVorblock[] = {
    // result id   years        scope         channel  rule         reported first
    {id(600051),   2007, OFFEN, VOR_SCHLEIFE, L,       regel600051, {"6000019"}},
};
// clang-format on

std::vector<Schritt> baueSchritte(std::vector<long> const& reihenfolge) {
    RegelVerzeichnis const& v = regelVerzeichnis();
    std::vector<Schritt> schritte;
    for (long ergebnisId : reihenfolge) {
        RegelVerzeichnis::Eintrag const* e = v.finde(ergebnisId);
        if (e != nullptr) schritte.push_back(Schritt{ergebnisId, e->regel, e->lauf});
    }
    return schritte;
}

}  // namespace

void trageRegelnVorblockEin(RegelVerzeichnis& v) {
    v.trageEin(pflichtVorblock);
    v.trageEin(eigeneVorblock);
}

RegelVerzeichnis const& regelVerzeichnis() {
    static RegelVerzeichnis const verzeichnis = [] {
        RegelVerzeichnis v;
        trageRegelnVorblockEin(v);
        trageRegelnKopfEin(v);
        trageRegelnFelderEin(v);
        trageRegelnSummenEin(v);
        trageRegelnGruppenEin(v);
        trageRegelnAbschlussEin(v);
        return v;
    }();
    return verzeichnis;
}

std::vector<long> const& reihenfolgeJeForm() {
    static std::vector<long> const liste(std::begin(REIHENFOLGE_JE_FORM),
                                         std::end(REIHENFOLGE_JE_FORM));
    return liste;
}

std::vector<long> const& reihenfolgeVorSchleife() {
    static std::vector<long> const liste(std::begin(REIHENFOLGE_VOR_SCHLEIFE),
                                         std::end(REIHENFOLGE_VOR_SCHLEIFE));
    return liste;
}

std::vector<Schritt> const& schritteJeForm() {
    static std::vector<Schritt> const schritte = baueSchritte(reihenfolgeJeForm());
    return schritte;
}

std::vector<Schritt> const& schritteVorSchleife() {
    static std::vector<Schritt> const schritte = baueSchritte(reihenfolgeVorSchleife());
    return schritte;
}

}  // namespace regeln

void pruefeAllgemeineRegeln(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                            Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler) {
    using namespace regeln;
    RegelKontext k(fall, satz, vz.jahr, vz.text, ergebnis, fehler);

    // Form 1, once, whatever the number of forms; its rows hold from 2007.
    for (Schritt const& s : schritteVorSchleife()) fuehreAus(k, s);

    long anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long n = 1; n <= anzahl; ++n) {
        k.setzeFormular(n);
        for (Schritt const& s : schritteJeForm()) fuehreAus(k, s);
    }
}

}  // namespace pruvo
