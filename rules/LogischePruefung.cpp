/*
 * Runs three groups of rules over one tax case in a fixed order with a shared collector and error
 * flag; an exception in one group skips the rest.
 */
#include "rules/LogischePruefung.h"

#include "rules/general/AllgemeineRegeln.h"
#include "rules/tables/TabellenRegeln.h"

namespace pruvo {

int logischePruefungEuer(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                         Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler) {
    pruefeAllgemeineRegeln(fall, satz, vz, ergebnis, fehler);
    pruefeTabellenfelder(fall, satz, vz, ergebnis, fehler);
    return pruefeEinzelfelder(fall, satz, vz, ergebnis, fehler);
}

}  // namespace pruvo
