// The four commands of vemo-host: check (CheckBefehl.cpp), field and forms
// (FeldInfoBefehle.cpp), plugin (PluginBefehl.cpp). The command line is read in main.cpp;
// each command gets what was asked for, the loaded plug-in and the output, and answers
// its exit status. Results go through `ausgabe` (a JSON line each with --json),
// diagnostics to standard error through `ausgabe.meldung`. docs/changing.md lists the
// files that a new command touches.
#pragma once

#include <string>
#include <vector>

#include "Ausgabe.h"
#include "PluginModul.h"

namespace vemo {
namespace hostprogramm {

// The commands, in the order of the usage. main.cpp switches over this enumeration without
// a `default` (its name, description and usage, its options, what it reads from the command
// line, its dispatch), so that -Wswitch names every switch a new command is missing from.
// The values run from 0 without a gap: main.cpp finds every command by counting up from 0
// to the first value that has no name.
enum class Befehl { check, field, forms, plugin };

// vemo-host check [--json] [--quiet] [--allow-unknown] ... FILE...; the run configuration
// (--log, --fail-at, ...) is already set in the host's configuration.
struct CheckAufruf {
    bool json = false;
    bool leise = false;  // --quiet: only the files that did not pass, and the summary
    bool allowUnknown = false;
    std::vector<std::string> dateien;
};

// vemo-host field [--json] [--form N] [--row N] YEAR KEY...
struct FeldAufruf {
    bool json = false;
    long formular = 1;  // --form, 1 unless given
    long zeile = 1;  // --row, 1 unless given
    long long fallart = 77;
    long long jahr = 0;
    std::vector<std::string> kennzahlen;  // KEY... as given (UTF-8 from the command line)
};

// vemo-host forms [--json] YEAR
struct FormsAufruf {
    bool json = false;
    long long fallart = 77;
    long long jahr = 0;
};

// Checks each file in argument order with a new tax case and a new result collector:
// ok when every case passed, befunde for findings, fehler when a file was refused or
// could not be checked.
Status befehlCheck(PluginModul& plugin, CheckAufruf const& aufruf, Ausgabe& ausgabe);

// The field information of each key: befunde when a key was not found, fehler when the
// year is not registered or the plug-in threw.
Status befehlField(PluginModul& plugin, FeldAufruf const& aufruf, Ausgabe& ausgabe);

// The forms of the year in their sort order: fehler when the year is not registered or
// the plug-in threw.
Status befehlForms(PluginModul& plugin, FormsAufruf const& aufruf, Ausgabe& ausgabe);

// What the registration handed the host: fehler when the initialisation answered false or
// a version function is missing or threw.
Status befehlPlugin(PluginModul& plugin, bool json, Ausgabe& ausgabe);

// The two version texts that the plug-in's version functions write; empty for one that is
// missing or threw.
struct PluginVersionen {
    std::string produkt;
    std::string datei;
};
PluginVersionen pluginVersionen(PluginModul const& plugin);

}  // namespace hostprogramm
}  // namespace vemo
