// What vemo-host asks of the plug-in's field information: the commands `field` and
// `forms`, and the check of a case file against the master data before `validate`.
//
// The master-data check reads the format of every key of the file from the plug-in's own
// metadata and refuses what the plug-in would misread or ignore: a key that the year does
// not have, a row beyond the field's last (both admitted with a warning under
// --allow-unknown; 0200003 is always admitted), a malformed number in a field with a
// number format, a text that is no date in a field with a date format.
//
// Calls made here are the host's own questions, not part of a check run: they are made
// with the fault injection disarmed. The services belong to the plug-in and are never
// deleted. Anything the plug-in throws may pass out of these functions; the caller reports
// it (for a case file: an error of that file, status 2).
#pragma once

#include <string>
#include <vector>

#include "Ausgabe.h"
#include "FallDatei.h"
#include "PluginModul.h"

namespace vemo {
namespace hostprogramm {

// Outcome of the master-data check of one case file.
struct StammdatenPruefung {
    // Written as "FILE:LINE: text" on standard error; any refusal means the case is not
    // checked and the file gives status 2.
    std::vector<Meldung> ablehnungen;
    // Written as "FILE:LINE: warning: text" on standard error; the case is still checked.
    std::vector<Meldung> warnungen;
};

// Checks the values of a case that was read without fault (`fall.eintraege` holds every
// value with its line; year and case type are registered by a validation extension).
// `plugin.feldInfoService(fall.fallart, fall.jahr, fehler)` gives the service to ask.
StammdatenPruefung pruefeGegenStammdaten(PluginModul& plugin, FallDaten const& fall,
                                         bool allowUnknown);

// vemo-host field [--json] [--form N] [--row N] YEAR KEY...
struct FeldAufruf {
    bool json = false;
    long formular = 1;     // --form, 1 unless given
    long zeile = 1;        // --row, 1 unless given
    long long fallart = 77;
    long long jahr = 0;    // YEAR as a number (the text was all digits)
    std::vector<std::string> kennzahlen;  // KEY... as given (UTF-8 from the command line)
};

// vemo-host forms [--json] YEAR
struct FormsAufruf {
    bool json = false;
    long long fallart = 77;
    long long jahr = 0;
};

// Each answers the exit status: 0, 1 (a key not found) or 2 (something could not be
// done). Results go through `ausgabe` (a JSON line each with --json), diagnostics to
// standard error through `ausgabe.meldung`.
int befehlField(PluginModul& plugin, FeldAufruf const& aufruf, Ausgabe& ausgabe);
int befehlForms(PluginModul& plugin, FormsAufruf const& aufruf, Ausgabe& ausgabe);

}  // namespace hostprogramm
}  // namespace vemo
