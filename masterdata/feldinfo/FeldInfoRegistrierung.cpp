#include "masterdata/feldinfo/FeldInfoRegistrierung.h"

namespace pruvo {
namespace feldinfo {

bool registriereFeldInfoService(VEMOPluginV1*) { return true; }

}  // namespace feldinfo
}  // namespace pruvo
