// The exported functions through which the host drives the plug-in.
//
// Nothing is registered while the library is merely loaded: registration happens in
// vemo_plugin_initialize. The host may call the exports in any order and more than once.
// What each may throw, and the state a throw leaves, is stated in PruvoPlugin.h.
#include <cstring>
#include <list>
#include <string>

#include "plugin/PruvoPlugin.h"

#include "masterdata/feldinfo/FeldInfoRegistrierung.h"
#include "plugin/PruvoValidierungsService.h"
#include "primitives/Veranlagungsjahre.h"
#include "vemo/logger.h"
#include "vemo/plugin.h"

namespace {

char const PRODUKT_VERSION[] = "17, 4, 6, 64001";
char const FILE_VERSION[] = "2013, 3, 15, 0";
// The byte counts that the host's interface states for the two version exports.
static_assert(sizeof(PRODUKT_VERSION) == VEMO_PRODUKTVERSION_BYTES,
              "product version: 15 characters and NUL");
static_assert(sizeof(FILE_VERSION) == VEMO_FILEVERSION_BYTES,
              "file version: 14 characters and NUL");

int const PLUGIN_TYP = 1;
int const UNTERFALLART_EUER = 77;

// Entry and exit trace of an export, written only while the host logs debug output.
class ExportTrace {
public:
    explicit ExportTrace(char const* operation)
        : name(operation),
          logger(vemo::logger::Logger::getInstance("vemo.check.pruvo.PruvoPlugin")) {
        if (logger != nullptr && logger->isDebugAktiv()) logger->traceBeginn(name);
    }
    void ende() {
        if (logger != nullptr && logger->isDebugAktiv()) logger->traceEnde(name);
    }

private:
    char const* name;
    vemo::logger::Logger* logger;
};

Bedingung bedingung(int wert) {
    Bedingung b;
    b.wert = wert;
    return b;
}

}  // namespace

PRUVO_EXPORT void vemo_plugin_get_types(std::list<int>& types) {
    ExportTrace trace("PruvoPlugin::vemo_plugin_get_types");
    types.push_back(PLUGIN_TYP);
    trace.ende();
}

PRUVO_EXPORT bool vemo_plugin_initialize(VEMOPluginV1* plugin) {
    ExportTrace trace("PruvoPlugin::vemo_plugin_initialize");
    plugin->setProduktVersion(PRODUKT_VERSION);
    plugin->setFileVersion(FILE_VERSION);

    std::list<Veranlagungszeitraum> zeitraeume;
    for (int jahr = pruvo::ERSTES_REGISTRIERTES_JAHR; jahr <= pruvo::LETZTES_REGISTRIERTES_JAHR;
         ++jahr) {
        zeitraeume.push_back(Veranlagungszeitraum(jahr, "YYYY"));
    }
    UnterfallartZeitraeume unterfallarten;
    unterfallarten.insert(std::make_pair(Unterfallart(UNTERFALLART_EUER), zeitraeume));

    // The host copies the extension; the local objects go when this function returns.
    VEMOValidierungsServiceErweiterung erweiterung(unterfallarten);
    erweiterung.setServiceFactoryName("vemo_plugin_get_check_service");
    erweiterung.addVorbedingung(bedingung(3));
    erweiterung.addVorbedingung(bedingung(1));
    plugin->addErweiterung(erweiterung);

    trace.ende();
    return pruvo::feldinfo::registriereFeldInfoService(plugin);
}

PRUVO_EXPORT vemo::service::ValidierungsService* vemo_plugin_get_check_service() {
    ExportTrace trace("PruvoPlugin::vemo_plugin_get_check_service");
    vemo::service::ValidierungsService* service = pruvo::PruvoValidierungsService::getInstance();
    trace.ende();
    return service;
}

PRUVO_EXPORT void getVemoSharedLibProductversion(char* buffer) {
    std::memcpy(buffer, PRODUKT_VERSION, sizeof(PRODUKT_VERSION));
}

PRUVO_EXPORT void getVemoSharedLibFileversion(char* buffer) {
    std::memcpy(buffer, FILE_VERSION, sizeof(FILE_VERSION));
}
