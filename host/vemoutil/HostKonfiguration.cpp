// Run configuration, counting and fault injection of the stand-in host.
#include "vemoutil/HostKonfiguration.h"

#include <exception>

#include "vemo/exception.h"

namespace vemo {
namespace host {

namespace {

HostKonfiguration& aktuelleKonfiguration() {
    static HostKonfiguration k;
    return k;
}

bool scharf = false;
long zaehler = 0;
int internTiefe = 0;

// Counts the call; answers true when the fault injection chooses it.
bool zaehle() {
    if (!scharf || internTiefe > 0) return false;
    ++zaehler;
    HostKonfiguration const& k = aktuelleKonfiguration();
    if (k.failAt > 0 && zaehler == k.failAt) return true;
    if (k.failFrom > 0 && zaehler >= k.failFrom) return true;
    return false;
}

}  // namespace

HostKonfiguration const& konfiguration() { return aktuelleKonfiguration(); }

void setzeKonfiguration(HostKonfiguration const& k) { aktuelleKonfiguration() = k; }

void neueDatei() { zaehler = 0; }
void scharfSchalten() { scharf = true; }
void entschaerfen() { scharf = false; }
bool isScharf() { return scharf; }
long anzahlAufrufe() { return zaehler; }

void zaehleAufruf(char const* stelle) {
    if (!zaehle()) return;
    if (std::uncaught_exceptions() > 0) return;
    throw vemo::exception::VemoException(
        FEHLERCODE_INJEKTION, "injected fault at call " + std::to_string(zaehler) +
                                  " of the plug-in into the host (" +
                                  std::string(stelle ? stelle : "") + ")");
}

void zaehleAufrufOhneFehler(char const*) {}

ScharfGeschaltet::ScharfGeschaltet() : vorher(scharf) { scharf = true; }
ScharfGeschaltet::~ScharfGeschaltet() { scharf = vorher; }

InternerAufruf::InternerAufruf() { ++internTiefe; }
InternerAufruf::~InternerAufruf() { --internTiefe; }

}  // namespace host
}  // namespace vemo
