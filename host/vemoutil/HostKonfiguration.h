// Run configuration of the stand-in host and the counting of the plug-in's calls.
//
// vemo-host fills the configuration once, before it loads the plug-in, and then brackets
// every call into the plug-in (validate, the field-information service) with an armed
// scope. Every entry point of the host that the plug-in may call (tax case, result
// collector, field-meta service, dialog, logger, utilities, VemoNumber, VemoDate,
// FeldSchluesselListe parsing, VordruckId, ...) calls zaehleAufruf() first; those that the
// plug-in also calls from destructors (Logger::getInstance, isDebugAktiv, the destructor
// traces) call zaehleAufrufOhneFehler instead and are exempt. While armed,
// each such call is counted, from 1 for each file; the fault injection (--fail-at N,
// --fail-from N) makes the chosen calls throw vemo::exception::VemoException naming N.
//
// The host's own work never counts: code of the host that reaches another counted entry
// point runs inside an InternerAufruf scope. Such a scope must never be held while the
// host calls back into the plug-in (for example the field-meta service forwarding to the
// plug-in's field-information service), or the plug-in's calls would go uncounted.
//
// Single-threaded, like the whole host: one check run at a time.
#pragma once

#include <climits>
#include <set>
#include <string>

#include "vemo/export.h"

namespace vemo {
namespace host {

struct VEMO_API HostKonfiguration {
    bool log = false;  // --log (also set by --debug)
    bool debug = false;  // --debug: Logger::isDebugAktiv answers true
    bool noMessageboxes = false;  // --no-messageboxes: Einstellungen::basisNoMessageboxes
    std::set<std::string> ohneLogger;  // --no-logger CATEGORY: getInstance answers null
    long failAt = 0;  // --fail-at N: the N-th counted call throws; 0 = off
    long failFrom = 0;  // --fail-from N: every counted call from the N-th on throws; 0 = off
};

// Error code of the VemoException thrown by the fault injection.
constexpr long FEHLERCODE_INJEKTION = 990000001;

// The process-wide configuration. Loggers created before a change keep existing; set the
// configuration before the plug-in is loaded.
VEMO_API HostKonfiguration const& konfiguration();
VEMO_API void setzeKonfiguration(HostKonfiguration const& k);

// Counting of the plug-in's calls into the host.
VEMO_API void neueDatei();  // per file: counter back to 0 (arming is left as it is)
VEMO_API void scharfSchalten();  // from now on calls of the plug-in count
VEMO_API void entschaerfen();  // calls no longer count
VEMO_API bool isScharf();
VEMO_API long anzahlAufrufe();  // calls counted since the last neueDatei()

// The state of the counting, read by the inline entries below. Changed only through the
// operations above, ScharfGeschaltet and InternerAufruf; never written directly.
// While calls count, the count is held in bisGrenze as the number of calls still to come
// before the first one that the fault injection may choose, so that counting a call is one
// decrement in memory whose sign says whether the bound is reached. Every entry point
// decrements it, counting or not: while calls do not count (not armed, or inside the host's
// own work) the count waits in geparkt and bisGrenze runs down from LONG_MAX, so far from
// the bound that no run reaches it.
struct VEMO_API Zaehlstand {
    long bisGrenze = LONG_MAX;  // counting: grenze - 1 - the calls counted since neueDatei()
    long geparkt = LONG_MAX - 1;  // not counting: the same, kept aside
    long grenze = LONG_MAX;  // the first count at which the fault injection may throw
    bool scharf = false;
    int internTiefe = 0;
    bool zaehlt() const { return scharf && internTiefe == 0; }
    // Calls stop counting: the count is kept aside.
    void parke() {
        geparkt = bisGrenze;
        bisGrenze = LONG_MAX;
    }
    // Calls count again from the count kept aside.
    void hole() { bisGrenze = geparkt; }
};
VEMO_API extern Zaehlstand zaehlstand;

// The part of zaehleAufruf past the fault-injection bound: throws when the injection
// chooses the call.
VEMO_API void pruefeInjektion(char const* stelle);

// The count alone: counts the call and answers whether the fault injection may choose it.
// Without fault injection this is one decrement and a test of its sign. The host's most
// asked entry points (string2Long, isFeldVorhanden, getFeldWert: three under every presence
// test of the plug-in) call it themselves and, when it answers true, return through a
// separate function that calls pruefeInjektion and does the work, so that their usual path
// calls nothing and saves no register for a call that is almost never made.
inline bool zaehleAufrufBisGrenze() { return __builtin_expect(--zaehlstand.bisGrenze < 0, 0); }
// Called first by every host entry point. Counts the call when armed and outside the
// host's internal work, and throws VemoException(FEHLERCODE_INJEKTION, text naming N and
// `stelle`) when the fault injection chooses it. While an exception is already in flight
// (the call comes from a destructor during unwinding) the call is counted but never throws.
inline void zaehleAufruf(char const* stelle) {
    if (zaehleAufrufBisGrenze()) pruefeInjektion(stelle);
}
// For entry points that the plug-in calls from destructors (the logger's getInstance,
// isDebugAktiv and destructor traces, destructors of host objects): such a call is neither
// counted nor ever made to throw, since a throw there would end the process. So every
// counted call can be chosen by --fail-at, and replaying a run gives the same count.
inline void zaehleAufrufOhneFehler(char const*) {}

// Arms for the lifetime of the scope (vemo-host around validate and service calls).
class VEMO_API ScharfGeschaltet {
public:
    ScharfGeschaltet();
    ~ScharfGeschaltet();
    ScharfGeschaltet(ScharfGeschaltet const&) = delete;
    ScharfGeschaltet& operator=(ScharfGeschaltet const&) = delete;

private:
    bool vorher;
};

// The host's own work: calls made inside the scope do not count and never throw. Nests.
class VEMO_API InternerAufruf {
public:
    InternerAufruf() {
        if (zaehlstand.zaehlt()) zaehlstand.parke();
        ++zaehlstand.internTiefe;
    }
    ~InternerAufruf() {
        --zaehlstand.internTiefe;
        if (zaehlstand.zaehlt()) zaehlstand.hole();
    }
    InternerAufruf(InternerAufruf const&) = delete;
    InternerAufruf& operator=(InternerAufruf const&) = delete;
};

// Every category that the plug-in asked a logger for (Logger::getInstance, with or without
// --log, whether it got one or not) since the process started, so that vemo-host can warn of
// a --no-logger category that no request named.
VEMO_API std::set<std::string> erfragteLoggerKategorien();

// The progress dialog. A dialog is open from initDialog until closeDialog.
VEMO_API bool isDialogOffen();
// When a dialog is open: writes the warning and a line feed to standard error, closes the
// dialog (no count, no "dialog close" log line) and answers true. Otherwise answers false.
VEMO_API bool schliesseOffenenDialog(std::string const& warnung);

}  // namespace host
}  // namespace vemo
