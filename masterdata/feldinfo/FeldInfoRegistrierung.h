// Registration of the field-information service with the host.
#pragma once

#include <list>

#include "vemo/plugin.h"
#include "vemo/valuetypes.h"

namespace pruvo {
namespace feldinfo {

// Registers the field-information extension (case types and years of the form table,
// no preconditions) under its factory name. Always answers true. Catches nothing. Builds
// no service object: the host does that through the factory when it needs the service.
bool registriereFeldInfoService(VEMOPluginV1* plugin);

// Removes, in place, each period that counts as the same as the last period kept before
// it: equal year, quarter code and period code, and a day not after the kept one's. The
// first period is always kept and the order does not change.
void entferneBenachbarteDoppel(std::list<Veranlagungszeitraum>& zeitraeume);

}  // namespace feldinfo
}  // namespace pruvo
