// Amounts as the rules compare them: whole cents of a double value.
#pragma once

namespace pruvo {
namespace regeln {

// x in cents: x * 100.0 truncated toward zero. Computed in 64 bits, so an amount of up to
// twelve integer digits gives its exact truncated cents; beyond the 64-bit range the value
// saturates, and a value that is not a number gives 0.
long long CT(double x);

}  // namespace regeln
}  // namespace pruvo
