// The loaded check plug-in: its library, what its registration handed the host, its
// services, and the answers that the check of a case file needs from it
// (PluginAuskunftFuerFall: the registered years and the master data of a key).
//
// The library is <prefix>/lib/libpruvo.so beside the program's <prefix>/bin folder (in the
// build tree and in an installed tree alike), found from /proc/self/exe, never through a
// search path or the working directory; `vemo-host --plugin PATH` names another. It is opened
// with RTLD_NOW | RTLD_LOCAL and never closed: the plug-in's services and the host's
// loggers live until the process has ended. vemo_plugin_get_types and then
// vemo_plugin_initialize are called once, at loading; each service is obtained from the
// factory registered for it when it is first needed and kept. The services belong to the
// plug-in; the host never deletes them.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FallDatei.h"
#include "vemo/feldinfo.h"
#include "vemo/plugin.h"

namespace vemo {
namespace hostprogramm {

class PluginModul {
public:
    // How far loading went.
    enum class Stand {
        nichtGeladen,  // the library could not be opened, or an export is missing
        initFehler,  // vemo_plugin_get_types or vemo_plugin_initialize threw
        initFalsch,  // vemo_plugin_initialize answered false
        geladen
    };

    PluginModul();
    ~PluginModul();
    PluginModul(PluginModul const&) = delete;
    PluginModul& operator=(PluginModul const&) = delete;

    // Absolute path of the plug-in library, derived from the program's own path.
    static std::string modulPfad();

    // Opens the library at `datei` (modulPfad() when empty; a name without a folder is
    // taken in the working directory, never searched for), calls vemo_plugin_get_types
    // and vemo_plugin_initialize. On failure `fehler` says why.
    Stand laden(std::string const& datei, std::string& fehler);

    Stand stand() const { return standJetzt; }
    std::string const& pfad() const { return modulDatei; }
    std::list<int> const& typen() const { return typListe; }
    bool initialisierungsAntwort() const { return antwortInit; }
    VEMOPluginV1 const& registrierung() const { return plugin; }

    // The address of an export, or null.
    void* symbol(std::string const& name) const;

    // Every registered service extension, in the order added (other extensions are skipped).
    std::vector<VEMOServiceErweiterung const*> serviceErweiterungen() const;

    // Whether a validation extension registered the case type and year.
    bool istValidierungRegistriert(long long fallart, long long jahr) const;

    // The validation service of the extension that registered the case type and year.
    // Null (and `fehler` says why) when none registered them, the factory is missing,
    // threw or answered null.
    vemo::service::ValidierungsService* validierungsService(long long fallart, long long jahr,
                                                            std::string& fehler);

    // Obtains the services of every field-information extension (once) and hands them to
    // libvemobasis, which answers getUfaVzDatenService from them. False (and `fehler`)
    // when a factory is missing, threw or answered null.
    bool feldInfoVorbereiten(std::string& fehler);

    // The field-information service registered for the case type and the year; null when
    // none is (`fehler` says why).
    vemo::service::FeldInfoDatenService* feldInfoService(long long fallart, long long jahr,
                                                         std::string& fehler);
    // The field-information service of the first field-information extension that
    // registered the case type, whatever its years (to ask it about any year).
    vemo::service::FeldInfoDatenService* feldInfoServiceFuerFallart(long long fallart,
                                                                    std::string& fehler);

private:
    Stand standJetzt = Stand::nichtGeladen;
    std::string modulDatei;
    void* handle = nullptr;
    std::list<int> typListe;
    bool antwortInit = false;
    VEMOPluginV1 plugin;
    std::map<std::string, void*> dienste;  // by factory name
    bool feldInfoBereit = false;
};

// Thrown by PluginAuskunftFuerFall when the plug-in's field-information services cannot be
// obtained (a factory is missing, threw or answered null): the file cannot be checked.
struct FeldInfoFehlt {
    std::string text;
};

// What the check of a case file asks of the plug-in, for the case's case type and year:
// the registration of its validation extensions and the master data of its
// field-information service at form 1, row 1. These are the host's own questions, not
// part of a check run: the caller asks them with the fault injection disarmed.
class PluginAuskunftFuerFall : public PluginAuskunft {
public:
    PluginAuskunftFuerFall(PluginModul& modul, long long art, long long j)
        : plugin(modul), fallart(art), jahr(j) {}
    bool fallartRegistriert(long long fallart) override;
    bool jahrRegistriert(long long fallart, long long jahr) override;
    std::string stammdatenFehlen() override;
    bool feld(std::string const& kennzahl, Feld& feld) override;

private:
    PluginModul& plugin;
    long long fallart;
    long long jahr;
    vemo::service::FeldInfoDatenService* dienst = nullptr;
};

// "kind: text" of the exception in flight, for error messages: VemoException with its
// code, then std::exception, then anything. The text (Latin-1) comes out as UTF-8 with
// control characters escaped. Call only inside a catch block.
std::string beschreibeAktuelleAusnahme();

}  // namespace hostprogramm
}  // namespace vemo
