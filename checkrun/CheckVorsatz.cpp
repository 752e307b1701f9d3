#include "checkrun/CheckVorsatz.h"

#include "vemo/util.h"

namespace pruvo {

namespace {

char const* const TITEL = "Direda Devoveriravoz";

void meldeVorsatz(char const* text) {
    vemo::logger::Logger* logger = getVorsatzLogger();
    if (logger != nullptr) logger->meldung(TITEL, 99, text, 99);
}

// One rule of the header: case type u, year y and kind code k of the header.
struct VorsatzRegel {
    long ergebnisId;
    bool (*trifft)(int u, int y, int k);
};

// The rules in the order in which they are tried; the first that applies is reported.
// Only the rule for case type 77 can apply to the cases this plug-in is registered for.
VorsatzRegel const VORSATZ_REGELN[] = {
    // 10065: income tax 2002 knows the kinds 1 to 8.
    {10065, [](int u, int y, int k) { return y == 2002 && u == 10 && (k < 1 || k > 8); }},
    // 10066: income tax from 2003 knows the kinds 1 and 4.
    {10066, [](int u, int y, int k) { return y >= 2003 && u == 10 && k != 1 && k != 4; }},
    // 10070: case types 20 and 21 know the kinds 1 and 4 in every year.
    {10070, [](int u, int, int k) { return (u == 20 || u == 21) && k != 1 && k != 4; }},
    // 10071: case type 50 knows only the kind 1.
    {10071, [](int u, int, int k) { return u == 50 && k != 1; }},
    // 10072: the income-surplus statement (77) knows only the kind 1.
    {10072, [](int u, int, int k) { return u == 77 && k != 1; }},
};

// 4: an income tax case (10) without the main form "ESt1A".
long const ERGEBNIS_OHNE_EST1A = 4;

}  // namespace

vemo::logger::Logger* getVorsatzLogger() {
    return vemo::logger::Logger::getInstance("check.Vorsatz");
}

bool checkVorsatz(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                  Veranlagungszeitraum const& vz, PruefErgebnis& ergebnis) {
    meldeVorsatz("Begin checkVorsatz");

    int const u = ufa.code;
    int const y = vz.jahr;
    int const k = vemo::vemoutil::string2Int(fall->getVorsatzArt());

    long gemeldet = 0;
    for (VorsatzRegel const& regel : VORSATZ_REGELN) {
        if (regel.trifft(u, y, k)) {
            gemeldet = regel.ergebnisId;
            break;
        }
    }
    if (gemeldet == 0 && u == 10 && !fall->isVordruckVorhanden(VordruckId("ESt1A"), 0)) {
        gemeldet = ERGEBNIS_OHNE_EST1A;
    }
    if (gemeldet != 0) {
        ergebnis.addFehlerAllgemein(RegelId(0), PruefErgebnisId(gemeldet), "");
    }

    meldeVorsatz("Ende checkVorsatz");
    if (gemeldet != 0) meldeVorsatz("Fehler im Vorsatz");
    return gemeldet == 0;
}

}  // namespace pruvo
