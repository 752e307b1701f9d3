#include "masterdata/feldinfo/FeldInfoRegistrierung.h"

// Interim body while the master-data tables are not yet linked in; the full registration
// stands in FeldInfoRegistrierung.cpp.wip.
namespace pruvo {
namespace feldinfo {

bool registriereFeldInfoService(VEMOPluginV1*) { return true; }

void entferneBenachbarteDoppel(std::list<Veranlagungszeitraum>&) {}

}  // namespace feldinfo
}  // namespace pruvo
