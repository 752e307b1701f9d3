/*
 * Opens the plug-in library, runs its two entry points and hands out the services that its
 * extensions registered. laden fills `plugin`; later lookups walk its extensions, tell their kind
 * by dynamic_cast and match case type and year. A service comes from the factory its extension
 * names and is kept in `dienste` under that name, so extensions naming the same factory share it.
 * Field-information services are all fetched and registered with the host before one is handed
 * out. PluginAuskunftFuerFall answers the questions of one case file from these lookups.
 */
#include "PluginModul.h"

#include <dlfcn.h>
#include <unistd.h>

#include <exception>
#include <new>

#include "FallMeldungen.h"
#include "Texte.h"
#include "vemo/exception.h"
#include "vemo/feldformat.h"
#include "vemo/metainfo.h"
#include "vemobasis/UfaVzRegistrierung.h"

namespace vemo {
namespace hostprogramm {

std::string beschreibeAktuelleAusnahme() {
    // Handlers are tried from top to bottom, so the one that can report an error code stands
    // first.
    try {
        // Rethrows the exception being handled to find its type; with none in flight this would
        // call std::terminate.
        throw;
    } catch (vemo::exception::VemoException const& e) {
        return "VemoException " + std::to_string(e.getFehlercode()) + ": " +
               fuerMenschLatin1(e.getText());
    } catch (std::exception const& e) {
        return "std::exception: " + fuerMenschLatin1(e.what());
    } catch (...) {
        return "an exception of unknown type";
    }
}

PluginModul::PluginModul() {}

// The library stays open: the plug-in's services are destroyed by its own exit handlers.
PluginModul::~PluginModul() {}

std::string PluginModul::modulPfad() {
    std::string exe;
    std::vector<char> puffer(4096);
    // readlink cuts a long path without an error and writes no NUL. A result shorter than the
    // buffer is therefore complete, while one that fills it may be cut, and the read is repeated
    // with 8192 bytes, then 16384 and so on.
    for (;;) {
        ssize_t n = ::readlink("/proc/self/exe", puffer.data(), puffer.size());
        if (n < 0) return std::string();
        if (static_cast<size_t>(n) < puffer.size()) {
            exe.assign(puffer.data(), static_cast<size_t>(n));
            break;
        }
        puffer.resize(puffer.size() * 2);
    }
    // <prefix>/bin/vemo-host -> <prefix>/lib/libpruvo.so
    std::string::size_type schnitt = exe.rfind('/');
    // Two cuts at the last slash: /opt/x/bin/vemo-host gives /opt/x/bin, then /opt/x, and so
    // /opt/x/lib/libpruvo.so. For /bin/vemo-host the second cut leaves an empty base and the
    // result is /lib/libpruvo.so.
    if (schnitt == std::string::npos) return std::string();
    std::string binOrdner = exe.substr(0, schnitt);
    schnitt = binOrdner.rfind('/');
    std::string basis = schnitt == std::string::npos ? std::string() : binOrdner.substr(0, schnitt);
    return basis + "/lib/libpruvo.so";
}

// Each exit stores the stage reached in standJetzt and returns it. modulDatei is set before the
// library is opened, so pfad() also names a module that failed to load.
PluginModul::Stand PluginModul::laden(std::string const& datei, std::string& fehler) {
    if (datei.empty()) {
        modulDatei = modulPfad();
        // The path must be absolute, or dlopen would depend on the working directory or the search
        // path.
        if (modulDatei.empty() || modulDatei[0] != '/') {
            fehler = "cannot find the program's own path";
            return standJetzt = Stand::nichtGeladen;
        }
    } else {
        // dlopen searches the library path for a name without a slash.
        modulDatei = datei.find('/') == std::string::npos ? "./" + datei : datei;
    }
    // RTLD_NOW makes an unresolved function fail here, with a reason from dlerror, and not at its
    // first call in the middle of a check. RTLD_LOCAL keeps the plug-in's symbols from resolving
    // references of libraries loaded later.
    handle = ::dlopen(modulDatei.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        char const* grund = ::dlerror();
        fehler = "cannot load " + modulDatei + ": " + (grund ? grund : "unknown reason");
        return standJetzt = Stand::nichtGeladen;
    }
    // Both exports are looked up before either is called, so a library lacking one is turned down
    // before its registration begins. If both are missing, the message names
    // vemo_plugin_get_types.
    auto getTypes = reinterpret_cast<vemo_plugin_get_types_fn>(symbol("vemo_plugin_get_types"));
    auto initialize = reinterpret_cast<vemo_plugin_initialize_fn>(symbol("vemo_plugin_initialize"));
    if (!getTypes || !initialize) {
        fehler = modulDatei + " does not export " +
                 (getTypes ? "vemo_plugin_initialize" : "vemo_plugin_get_types");
        return standJetzt = Stand::nichtGeladen;
    }
    try {
        getTypes(typListe);
    } catch (...) {
        fehler = "vemo_plugin_get_types threw " + beschreibeAktuelleAusnahme();
        return standJetzt = Stand::initFehler;
    }
    try {
        // The plug-in fills the member `plugin` through this pointer. If it throws, antwortInit
        // stays false.
        antwortInit = initialize(&plugin);
    } catch (...) {
        fehler = "vemo_plugin_initialize threw " + beschreibeAktuelleAusnahme();
        return standJetzt = Stand::initFehler;
    }
    // What was registered up to here stays in `plugin`, and the plugin command still shows it
    // after this answer.
    if (!antwortInit) {
        fehler = "vemo_plugin_initialize answered false";
        return standJetzt = Stand::initFalsch;
    }
    return standJetzt = Stand::geladen;
}

void* PluginModul::symbol(std::string const& name) const {
    // With glibc a null handle means RTLD_DEFAULT, and dlsym would search the whole process
    // instead of the plug-in.
    if (!handle) return nullptr;
    return ::dlsym(handle, name.c_str());
}

// Builds a new list at each call. The pointers are borrowed from the extensions that `plugin`
// holds and must not be deleted.
std::vector<VEMOServiceErweiterung const*> PluginModul::serviceErweiterungen() const {
    std::vector<VEMOServiceErweiterung const*> liste;
    for (auto const& e : plugin.getErweiterungen())
        if (auto const* s = dynamic_cast<VEMOServiceErweiterung const*>(e.get()))
            liste.push_back(s);
    return liste;
}

namespace {

// The year must stand under the same case type: with 10 registered for 2020 and 11 for 2021,
// asking for 10 and 2021 gives false. The search goes on after an entry without the year, so a
// code listed twice is looked up in both entries.
bool hatFallartUndJahr(VEMOServiceErweiterung const& e, long long fallart, long long jahr) {
    for (auto const& eintrag : e.getUnterfallarten()) {
        if (eintrag.first.code != fallart) continue;
        for (auto const& vz : eintrag.second)
            if (vz.jahr == jahr) return true;
    }
    return false;
}

// Looks at the code alone, so an entry with an empty list of periods counts too.
bool hatFallart(VEMOServiceErweiterung const& e, long long fallart) {
    for (auto const& eintrag : e.getUnterfallarten())
        if (eintrag.first.code == fallart) return true;
    return false;
}

bool istValidierung(VEMOServiceErweiterung const& e) {
    return dynamic_cast<VEMOValidierungsServiceErweiterung const*>(&e) != nullptr;
}

bool istFeldInfo(VEMOServiceErweiterung const& e) {
    return dynamic_cast<VEMOFeldInfoDatenServiceErweiterung const*>(&e) != nullptr;
}

}  // namespace

bool PluginModul::istValidierungRegistriert(long long fallart, long long jahr) const {
    for (auto const* e : serviceErweiterungen())
        if (istValidierung(*e) && hatFallartUndJahr(*e, fallart, jahr)) return true;
    return false;
}

vemo::service::ValidierungsService* PluginModul::validierungsService(long long fallart,
                                                                     long long jahr,
                                                                     std::string& fehler) {
    for (auto const* e : serviceErweiterungen()) {
        // The first extension that fits decides. If its factory fails, the method returns null and
        // tries no later extension.
        if (!istValidierung(*e) || !hatFallartUndJahr(*e, fallart, jahr)) continue;
        auto factory =
            reinterpret_cast<vemo_plugin_get_check_service_fn>(symbol(e->getServiceFactoryName()));
        if (!factory) {
            fehler = "the plug-in does not export the factory " + e->getServiceFactoryName();
            return nullptr;
        }
        // `dienste` holds void pointers, so each must be cast back to the very type it was stored
        // as.
        auto gefunden = dienste.find(e->getServiceFactoryName());
        if (gefunden != dienste.end())
            return static_cast<vemo::service::ValidierungsService*>(gefunden->second);
        vemo::service::ValidierungsService* dienst = nullptr;
        try {
            dienst = factory();
        } catch (std::bad_alloc const&) {
            throw;  // the file's error, said as every exhaustion of memory is
        } catch (...) {
            fehler = "the factory " + e->getServiceFactoryName() + " threw " +
                     beschreibeAktuelleAusnahme();
            return nullptr;
        }
        // A null answer is not kept, so the next request calls the factory again.
        if (!dienst) {
            fehler = "the factory " + e->getServiceFactoryName() + " answered null";
            return nullptr;
        }
        dienste[e->getServiceFactoryName()] = dienst;
        return dienst;
    }
    fehler = "no validation service is registered for case type " + std::to_string(fallart) +
             " and year " + std::to_string(jahr);
    return nullptr;
}

namespace {

// Returns null with `fehler` set when the factory threw or answered null. The caller does the
// storing, so a failed call leaves no entry in `dienste`.
vemo::service::FeldInfoDatenService* rufeFeldInfoFactory(void* factory, std::string const& name,
                                                         std::string& fehler) {
    vemo::service::FeldInfoDatenService* dienst = nullptr;
    try {
        dienst = reinterpret_cast<vemo_feldinfo_service_fn>(factory)();
    } catch (std::bad_alloc const&) {
        throw;  // the file's error, said as every exhaustion of memory is
    } catch (...) {
        fehler = "the factory " + name + " threw " + beschreibeAktuelleAusnahme();
        return nullptr;
    }
    if (!dienst) fehler = "the factory " + name + " answered null";
    return dienst;
}

}  // namespace

bool PluginModul::feldInfoVorbereiten(std::string& fehler) {
    // Once the registration has gone through, later calls return at once and do not hand the
    // services to the host again.
    if (feldInfoBereit) return true;
    for (auto const* e : serviceErweiterungen()) {
        if (!istFeldInfo(*e)) continue;
        std::string const& name = e->getServiceFactoryName();
        void* dienst = nullptr;
        // Finds services that an earlier extension with the same factory name, or an earlier
        // attempt that failed further on, has already fetched.
        auto gefunden = dienste.find(name);
        if (gefunden != dienste.end()) {
            dienst = gefunden->second;
        } else {
            void* factory = symbol(name);
            if (!factory) {
                fehler = "the plug-in does not export the factory " + name;
                return false;
            }
            dienst = rufeFeldInfoFactory(factory, name, fehler);
            if (!dienst) return false;
            dienste[name] = dienst;
        }
        vemo::host::registriereFeldInfoDatenService(
            e->getUnterfallarten(), static_cast<vemo::service::FeldInfoDatenService*>(dienst));
    }
    // Set after the last extension, so a failure above leaves it false and the next call tries
    // again. A plug-in without field-information extensions also ends up here with true.
    feldInfoBereit = true;
    return true;
}

vemo::service::FeldInfoDatenService* PluginModul::feldInfoService(long long fallart, long long jahr,
                                                                  std::string& fehler) {
    // After success each field-information extension has its entry in `dienste`; the operator[]
    // below relies on that, since it would insert a null pointer for an unknown name.
    if (!feldInfoVorbereiten(fehler)) return nullptr;
    for (auto const* e : serviceErweiterungen())
        if (istFeldInfo(*e) && hatFallartUndJahr(*e, fallart, jahr))
            return static_cast<vemo::service::FeldInfoDatenService*>(
                dienste[e->getServiceFactoryName()]);
    fehler = ablehnungsText(Ablehnung::keineStammdaten, {"case type " + std::to_string(fallart) +
                                                         " and year " + std::to_string(jahr)});
    return nullptr;
}

vemo::service::FeldInfoDatenService* PluginModul::feldInfoServiceFuerFallart(long long fallart,
                                                                             std::string& fehler) {
    if (!feldInfoVorbereiten(fehler)) return nullptr;
    // Takes the first match in registration order, even if a later extension has the same case
    // type with other years.
    for (auto const* e : serviceErweiterungen())
        if (istFeldInfo(*e) && hatFallart(*e, fallart))
            return static_cast<vemo::service::FeldInfoDatenService*>(
                dienste[e->getServiceFactoryName()]);
    fehler = ablehnungsText(Ablehnung::keineStammdaten, {"case type " + std::to_string(fallart)});
    return nullptr;
}

// Asks about the case type passed in, not the member fallart, and ignores the years, so an unknown
// case type can be told from an unknown year.
bool PluginAuskunftFuerFall::fallartRegistriert(long long art) {
    for (auto const* e : plugin.serviceErweiterungen())
        if (istValidierung(*e) && hatFallart(*e, art)) return true;
    return false;
}

bool PluginAuskunftFuerFall::jahrRegistriert(long long art, long long j) {
    return plugin.istValidierungRegistriert(art, j);
}

// Separates two failures: services that cannot be obtained throw FeldInfoFehlt, while a case type
// and year without master data return the reason as text. An empty string means that `dienst` is
// set.
std::string PluginAuskunftFuerFall::stammdatenFehlen() {
    std::string fehler;
    if (!plugin.feldInfoVorbereiten(fehler)) throw FeldInfoFehlt{fehler};
    dienst = plugin.feldInfoService(fallart, jahr, fehler);
    return dienst ? std::string() : fehler;
}

bool PluginAuskunftFuerFall::feld(std::string const& kennzahl, Feld& feld) {
    // Fetches the service at the first question if stammdatenFehlen was not called before; the
    // FeldInfoFehlt it may throw passes through to the caller.
    if (!dienst && !stammdatenFehlen().empty()) return false;
    // Year and case type are registered by the validation extension, so they fit.
    Unterfallart const ufa(static_cast<int>(fallart));
    Veranlagungszeitraum const vz(static_cast<int>(jahr), "YYYY");
    FeldSchluessel adresse;
    adresse.kontext = 0;
    adresse.kennzahl = kennzahl;
    adresse.lfdNr = 1;
    adresse.index = 1;
    vemo::data::KennzahlMetaInformation meta;
    if (!dienst->getKennzahlMetaInformation(ufa, vz, adresse, meta)) return false;
    feld.letzteZeile = meta.getMaxMZI();
    auto const format = meta.getFormat();
    // A key may come without a format: the letter is then NUL, and the cast below gives null for a
    // null pointer. datumFormat is assigned for date formats alone and otherwise keeps the
    // caller's value.
    feld.formatBuchstabe = format ? format->get() : '\0';
    if (auto const* datum = dynamic_cast<vemo::vemobasis::FeldFormatDatum const*>(format.get()))
        feld.datumFormat = datum->getDatumFormat();
    return true;
}

}  // namespace hostprogramm
}  // namespace vemo
