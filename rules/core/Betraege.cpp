#include "rules/core/Betraege.h"

#include <cmath>

namespace pruvo {
namespace regeln {

long long CT(double x) {
    // The cents as the rules state them: x * 100.0 truncated toward zero. The rules were
    // written for a 32-bit result; the host admits amounts of twelve integer digits, whose
    // cents need 64 bits. Every amount within the 32-bit range gives the same cents.
    double cent = x * 100.0;
    if (std::isnan(cent)) return 0;
    if (cent >= 9223372036854775807.0) return 9223372036854775807LL;
    if (cent <= -9223372036854775808.0) return -9223372036854775807LL - 1;
    return static_cast<long long>(cent);
}

}  // namespace regeln
}  // namespace pruvo
