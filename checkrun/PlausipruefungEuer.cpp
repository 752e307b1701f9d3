/*
 * Takes one tax case through header check, normalisation, sums and logical rules, then writes
 * derived values back into it. The steps share the case object, so each one sees what earlier ones
 * stored there, and their order matters. A failed header check ends the run at once, while a rule
 * finding only clears a flag that holds back the order term and the tax numbers.
 */
#include "checkrun/PlausipruefungEuer.h"

#include <cstring>
#include <memory>
#include <string>

#include "checkrun/CheckVorsatz.h"
#include "checkrun/DBEndsV.h"
#include "checkrun/FormalePlausi.h"
#include "checkrun/Fortschritt.h"
#include "checkrun/InterneWerte.h"
#include "checkrun/OrdnungsBegriff.h"
#include "computations/SummenberechnungEuer.h"
#include "primitives/SteuerIdSatz.h"
#include "primitives/Veranlagungsjahre.h"
#include "primitives/Zugriff.h"
#include "rules/LogischePruefung.h"
#include "vemo/util.h"

namespace pruvo {

namespace {

char const* const TITEL = "Zadeza DIV";

void melde(char const* text) {
    vemo::logger::Logger* logger = getLogger();
    if (logger != nullptr) logger->meldung(TITEL, 99, text, 99);
}

}  // namespace

vemo::logger::Logger* getLogger() { return vemo::logger::Logger::getInstance("pruvo.Pruvo"); }

bool plausipruefungEuer(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                        Veranlagungszeitraum const& vz, PruefErgebnis& ergebnis, int /*modus*/,
                        void* /*kontext*/) {
    melde("Check Vorsatz");

    std::string const jahrText = vz.text;
    // The primitives reach this run's case and collector until the run ends, and nothing
    // after it.
    LaufKontext const kontext(fall, &ergebnis);
    // The year text and its NUL, for the formal normalisation; terminated however long
    // the period's text is.
    char jahrPuffer[5] = {};
    // At most four characters are copied and the fifth byte keeps its initial zero: "2005" fills
    // indexes 0 to 3. A longer text is cut here, whereas the number below is parsed from the whole
    // text.
    std::strncpy(jahrPuffer, vz.text.c_str(), sizeof(jahrPuffer) - 1);
    int const jahr = vemo::vemoutil::string2Int(vz.text);

    vemo::vemoutil::Einstellungen const einstellungen;
    // When the settings forbid message boxes this object stays unopened, and its later calls
    // return without reaching the host, so no step has to test for it.
    Fortschritt dialog;
    if (!einstellungen.basisNoMessageboxes()) {
        melde("Initialisiere Dialog");
        dialog.oeffne();
        melde("Initialisiere Dialog beendet");
    }

    melde("Transformiere VEMOErklSteuerFall in DBEndsV");
    DBEndsV kopf;
    transformiereSteuerfall(fall, &kopf);
    melde("Transformierung beendet");

    // Leaves before normalisation, sums or internal values touch the case.
    if (!checkVorsatz(fall, ufa, vz, ergebnis)) {
        dialog.schliesse();
        return false;
    }

    std::unique_ptr<SteuerIdSatz> const satz = erzeugeSteuerIdSatz(fall);

    dialog.zeige(5, "Status :",
                 "Grundangaben gepr\xfc"
                 "ft. Pr\xfc"
                 "fung auf doppelte Angaben ...");
    melde("Grundangaben wurden geprueft");

    dialog.zeige(25, "Status:",
                 "Formale Pr\xfc"
                 "fung ...");
    melde("Pruefung auf formale Plausibilitaet");

    // Must precede sums and rules, which are to read the rewritten values. The result is dropped
    // because it is 0 in every case.
    formalePlausipruefung(fall, ufa, vz, satz.get(), jahrPuffer, kopf.kopfText48);
    int bestanden = 1;
    melde("Pruefung auf formale Plausibilitaet: Fehlerfrei beendet.");

    dialog.zeige(55, "Status:",
                 "Logische Pr\xfc"
                 "fung Anlage E\xdc"
                 "R ...");

    // Sums come before the rules, since some rules compare computed totals with their members.
    if (jahr >= ERSTES_BERECHNUNGSJAHR && jahr <= LETZTES_BERECHNUNGSJAHR) {
        berechneSummenEuer(dialog.istOffen(), fall, vz);
    }

    int fehler = 0;
    melde(
        "Start Pr\xfc"
        "fung E\xdc"
        "R");
    logischePruefungEuer(fall, satz.get(), vz, &ergebnis, &fehler);
    // Exactly 1 counts as failed; the preset 0 means passed.
    if (fehler == 1) bestanden = 0;
    melde(
        "Ende Pr\xfc"
        "fung E\xdc"
        "R");

    dialog.zeige(80, "Status", "Setzen interner Daten ...");
    melde("Setzen von internen Werten");

    // Runs even after findings; the returned text becomes the tail of the order term below.
    std::string const ordnungsText = setzeInterneWerte(fall, satz.get(), jahrText);

    bool const ergebnisOk = bestanden == 1;

    // A case identified by an order term gets it only when it passed.
    if (std::strcmp(kopf.kennzeichen, "O") == 0 && bestanden == 1) {
        std::unique_ptr<VEMOOrdnungsBegriff> const begriff =
            std::make_unique<VEMOOrdnungsBegriffEuer>();
        begriff->bildeOrdnungsbegriff(fall, ordnungsText, ufa, vz);
    }

    // Follows the order term, which replaces the case's tax number. For 2006 and the name
    // "MUELLER" that starts "2006MLLR", so the digits-only test then leaves 6000012 unwritten.
    if (bestanden == 1 && jahr >= STEUERNUMMERN_AB) {
        melde(
            "Start: Steuernummern einf\xfc"
            "gen E\xdc"
            "R");
        fuegeSteuernummernEin(fall, satz.get(), jahrText);
        melde(
            "Ende: Steuernummern einf\xfc"
            "gen E\xdc"
            "R");
    }

    melde(
        "Plausibilitaetspruefung E\xdc"
        "R beendet  - Fehler koennen ausgewertet werden");
    dialog.schliesse();
    return ergebnisOk;
}

}  // namespace pruvo
