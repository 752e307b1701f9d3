// Registration of the field-information service with the host.
#pragma once

#include "vemo/plugin.h"

namespace pruvo {
namespace feldinfo {

// Registers the field-information extension (case types and years of the form table,
// no preconditions) under its factory name. Always answers true. Catches nothing.
bool registriereFeldInfoService(VEMOPluginV1* plugin);

}  // namespace feldinfo
}  // namespace pruvo
