#include "computations/SummenberechnungEuer.h"

#include <memory>
#include <string>

#include "computations/columns/Spaltensummen.h"
#include "computations/fields/Einzelfelder.h"
#include "primitives/SteuerIdSatz.h"
#include "vemo/logger.h"
#include "vemo/util.h"

namespace pruvo {

int berechneSummenEuer(bool, vemo::data::VEMOSteuerFallBase* fall, Veranlagungszeitraum const& vz) {
    int const jahr = vz.jahr;
    std::unique_ptr<SteuerIdSatz> const satz = erzeugeSteuerIdSatz(fall);
    std::string const jahrText = vemo::vemoutil::int2String(jahr);
    long const anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));

    // Form by form: the table computation first, so that the total of the operating
    // expenses 6005301 of the single-field pass counts the table totals that the same run
    // transfers into 6001901, 6002001, 6002101, 6002201 and 6003101; rules 600610 to 600613
    // and 600597 compare that total with those members. The tables read nothing that the
    // single-field pass writes.
    for (long form = 1; form <= anzahl; ++form) {
        std::string const vordruck =
            vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(form), 5);
        if (jahr == 2005) {
            berechneTabellenfelder2005(satz.get(), jahrText, vordruck);
        } else if (jahr >= 2006) {
            berechneTabellenfelder(satz.get(), jahrText, vordruck);
        }
        berechneEinzelfelder(satz.get(), jahrText, vordruck);
    }

    vemo::logger::Logger* const logger = getSummenberechnungLogger();
    if (logger != nullptr) {
        logger->meldung("Direda Devoveriravoz", 99,
                        "Ende: \xfc"
                        "bertr\xe4"
                        "ge und Summen einf\xfc"
                        "gen E\xdc"
                        "R",
                        99);
    }
    return 1;
}

}  // namespace pruvo
