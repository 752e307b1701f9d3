/*
 * Fills the computed fields of every EUER form in a tax case, running the single-field pass and
 * then the table pass that fits the year. The caller must already have made the case current with
 * setzePruefKontext, because nothing here does so.
 */
#include "computations/fields/SummenberechnungEuer.h"

#include <memory>
#include <string>

#include "primitives/SteuerIdSatz.h"
#include "computations/columns/Spaltensummen.h"
#include "computations/fields/Einzelfelder.h"
#include "vemo/logger.h"
#include "vemo/util.h"

namespace pruvo {

int berechneSummenEuer(bool, vemo::data::VEMOSteuerFallBase* fall, Veranlagungszeitraum const& vz) {
    int const jahr = vz.jahr;
    // One key record serves all forms; it is released even when a host exception leaves the loop.
    std::unique_ptr<SteuerIdSatz> const satz = erzeugeSteuerIdSatz(fall);
    std::string const jahrText = vemo::vemoutil::int2String(jahr);
    long const anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));

    // Form by form: the single fields first, so that they see the table totals of the form
    // as they were before its table computation.
    for (long form = 1; form <= anzahl; ++form) {
        // Form 1 becomes "00001".
        std::string const vordruck =
            vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(form), 5);
        berechneEinzelfelder(satz.get(), jahrText, vordruck);
        // Years before 2005 get no table computation.
        if (jahr == 2005) {
            berechneTabellenfelder2005(satz.get(), jahrText, vordruck);
        } else if (jahr >= 2006) {
            berechneTabellenfelder(satz.get(), jahrText, vordruck);
        }
    }

    // Reached even with zero forms.
    vemo::logger::Logger* const logger = getSummenberechnungLogger();
    if (logger != nullptr) {
        logger->meldung("Direda Devoveriravoz", 99,
                        "Ende: \xfc" "bertr\xe4" "ge und Summen einf\xfc" "gen E\xdc" "R", 99);
    }
    return 1;
}

}  // namespace pruvo
