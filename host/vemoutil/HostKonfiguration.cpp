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

// The count kept, whether calls count or not.
long stand() { return zaehlstand.zaehlt() ? zaehlstand.bisGrenze : zaehlstand.geparkt; }

// The bound follows from the configuration; the count is kept over a change of the bound
// or of the arming. `aendere` makes the change.
template <class Aenderung>
void stelleZaehlungEin(Aenderung aendere) {
    long const gezaehlt = anzahlAufrufe();
    aendere();
    HostKonfiguration const& k = aktuelleKonfiguration();
    long grenze = LONG_MAX;
    if (k.failAt > 0) grenze = k.failAt;
    if (k.failFrom > 0 && k.failFrom < grenze) grenze = k.failFrom;
    zaehlstand.grenze = grenze;
    zaehlstand.geparkt = grenze - 1 - gezaehlt;
    if (zaehlstand.zaehlt())
        zaehlstand.hole();
    else
        zaehlstand.bisGrenze = LONG_MAX;
}

void setzeScharf(bool s) {
    stelleZaehlungEin([s] { zaehlstand.scharf = s; });
}

}  // namespace

Zaehlstand zaehlstand;

HostKonfiguration const& konfiguration() { return aktuelleKonfiguration(); }

void setzeKonfiguration(HostKonfiguration const& k) {
    stelleZaehlungEin([&k] { aktuelleKonfiguration() = k; });
}

void neueDatei() {
    zaehlstand.geparkt = zaehlstand.grenze - 1;
    if (zaehlstand.zaehlt()) zaehlstand.hole();
}
void scharfSchalten() { setzeScharf(true); }
void entschaerfen() { setzeScharf(false); }
bool isScharf() { return zaehlstand.scharf; }
long anzahlAufrufe() { return zaehlstand.grenze - 1 - stand(); }

void pruefeInjektion(char const* stelle) {
    // Only a call that was counted may be chosen.
    if (!zaehlstand.zaehlt()) return;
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
