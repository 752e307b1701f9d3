/*
 * Checks one tax case in three stages, general rules, table fields and single fields, which share
 * the collector and the error flag. Only the last stage's return value reaches the caller; the
 * general stage reports through the collector and the flag alone.
 */
#include "rules/general/LogischePruefung.h"

#include "rules/general/RegelTerme.h"
#include "rules/tables/TabellenRegeln.h"

namespace pruvo {

int logischePruefungEuer(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                         Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler) {
    pruefeAllgemeineRegeln(fall, satz, vz, ergebnis, fehler);
    pruefeTabellenfelder(fall, satz, vz, ergebnis, fehler);
    return pruefeEinzelfelder(fall, satz, vz, ergebnis, fehler);
}

void pruefeAllgemeineRegeln(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                            Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis,
                            int* fehler) {
    using namespace regeln;
    RegelKontext k(fall, satz, vz, ergebnis, fehler);

    // Form 1, once, whatever the number of forms; its rules run from 2007.
    if (k.jahr >= 2007)
        for (Schritt const& s : schritteVorSchleife()) fuehreAus(k, s);

    // With a count of 0 the loop is skipped, although the form-1 steps above have already run.
    long anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long n = 1; n <= anzahl; ++n) {
        k.setzeFormular(n);
        for (Schritt const& s : schritteJeForm()) fuehreAus(k, s);
    }
}

}  // namespace pruvo
