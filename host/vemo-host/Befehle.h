// The commands `check` and `plugin` of vemo-host. (`field` and `forms`: FeldInfoBefehle.h.)
#pragma once

#include <string>
#include <vector>

#include "Ausgabe.h"
#include "PluginModul.h"

namespace vemo {
namespace hostprogramm {

// vemo-host check [--json] [--allow-unknown] ... FILE...; the run configuration (--log,
// --fail-at, ...) is already set in the host's configuration.
struct CheckAufruf {
    bool json = false;
    bool allowUnknown = false;
    std::vector<std::string> dateien;
};

// Checks each file in argument order with a new tax case and a new result collector.
// Answers 0 when every case passed, 1 for findings, 2 when something could not be done.
int befehlCheck(PluginModul& plugin, CheckAufruf const& aufruf, Ausgabe& ausgabe);

// Shows what the registration handed the host. Answers 0, or 2 when the initialisation
// answered false or a version function is missing or threw.
int befehlPlugin(PluginModul& plugin, bool json, Ausgabe& ausgabe);

}  // namespace hostprogramm
}  // namespace vemo
