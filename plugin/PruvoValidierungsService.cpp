/*
 * Holds the one validation service of the process and turns the yes-or-no result of the check run
 * into the host's status number. The object is built on demand, and the static pointer alone says
 * whether it exists. validate keeps no state of its own between runs: it passes its arguments to
 * plausipruefungEuer and writes debug traces around that call.
 */
#include "plugin/PruvoValidierungsService.h"

#include <cstdlib>

#include "checkrun/PlausipruefungEuer.h"

namespace pruvo {

PruvoValidierungsService* PruvoValidierungsService::instanz = nullptr;

PruvoValidierungsService::PruvoValidierungsService()
    : logger(vemo::logger::Logger::getInstance("pruvo.PruvoValidierungsService")) {}

PruvoValidierungsService::~PruvoValidierungsService() {}

PruvoValidierungsService* PruvoValidierungsService::getInstance() {
    static bool const ausgangRegistriert =
        (std::atexit(&PruvoValidierungsService::destroyInstance), true);
    (void)ausgangRegistriert;
    // If the constructor throws, the pointer stays null and the exit handler finds nothing to
    // delete.
    if (instanz == nullptr) {
        // Deleted by destroyInstance at process exit.
        instanz = new PruvoValidierungsService();
    }
    return instanz;
}

void PruvoValidierungsService::destroyInstance() {
    if (instanz != nullptr) {
        delete instanz;
        // Makes a second call harmless and lets getInstance build a new object.
        instanz = nullptr;
    }
}

int PruvoValidierungsService::validate(vemo::data::VEMOSteuerFallBase* fall,
                                       Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                       PruefErgebnis& ergebnis, int modus, void* kontext) {
    if (logger != nullptr && logger->isDebugAktiv()) logger->traceBeginn("VemoCheck.validate");
    if (plausipruefungEuer(fall, ufa, vz, ergebnis, modus, kontext)) {
        if (logger != nullptr && logger->isDebugAktiv()) {
            logger->traceEnde("Pruvo.validate erfolgreich");
        }
        return 0;
    }
    if (logger != nullptr && logger->isDebugAktiv()) {
        logger->traceEnde("Pruvo.validate nicht erfolgreich");
    }
    return 1;
}

}  // namespace pruvo
