// Run configuration, counting and fault injection of the stand-in host.
#include "vemoutil/HostKonfiguration.h"

#include <climits>
#include <exception>

#include "vemo/exception.h"

namespace vemo {
namespace host {

namespace {

HostKonfiguration& aktuelleKonfiguration() {
    static HostKonfiguration k;
    return k;
}

// The counting step and the bound follow from the arming, the internal depth and the
// configuration.
void stelleZaehlungEin() {
    zaehlstand.schritt = zaehlstand.scharf && zaehlstand.internTiefe == 0 ? 1 : 0;
    HostKonfiguration const& k = aktuelleKonfiguration();
    long grenze = LONG_MAX;
    if (k.failAt > 0) grenze = k.failAt;
    if (k.failFrom > 0 && k.failFrom < grenze) grenze = k.failFrom;
    long const gezaehlt = anzahlAufrufe();
    zaehlstand.grenze = grenze;
    zaehlstand.bisGrenze = grenze - 1 - gezaehlt;
}

void setzeScharf(bool s) {
    zaehlstand.scharf = s;
    stelleZaehlungEin();
}

}  // namespace

Zaehlstand zaehlstand;

HostKonfiguration const& konfiguration() { return aktuelleKonfiguration(); }

void setzeKonfiguration(HostKonfiguration const& k) {
    aktuelleKonfiguration() = k;
    stelleZaehlungEin();
}

void neueDatei() { zaehlstand.bisGrenze = zaehlstand.grenze - 1; }
void scharfSchalten() { setzeScharf(true); }
void entschaerfen() { setzeScharf(false); }
bool isScharf() { return zaehlstand.scharf; }
long anzahlAufrufe() { return zaehlstand.grenze - 1 - zaehlstand.bisGrenze; }

void pruefeInjektion(char const* stelle) {
    // Only a call that was counted may be chosen.
    if (zaehlstand.schritt == 0) return;
    HostKonfiguration const& k = aktuelleKonfiguration();
    long const n = anzahlAufrufe();
    bool const gewaehlt = (k.failAt > 0 && n == k.failAt) || (k.failFrom > 0 && n >= k.failFrom);
    if (!gewaehlt) return;
    if (std::uncaught_exceptions() > 0) return;
    throw vemo::exception::VemoException(FEHLERCODE_INJEKTION,
                                         "injected fault at call " + std::to_string(n) +
                                             " of the plug-in into the host (" +
                                             std::string(stelle ? stelle : "") + ")");
}

ScharfGeschaltet::ScharfGeschaltet() : vorher(zaehlstand.scharf) { setzeScharf(true); }
ScharfGeschaltet::~ScharfGeschaltet() { setzeScharf(vorher); }

}  // namespace host
}  // namespace vemo
