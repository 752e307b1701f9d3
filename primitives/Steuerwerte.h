// The tax constants of the rules and the computations, each stated once: the tolerances
// of the comparisons, the rate of the interest chain and the fixed amount.
#pragma once

namespace pruvo {

// Tolerances of the comparisons of doubles: a passes when b - t < a < b + t, both bounds
// strict (isGleich, isGleichMax2, isGleichMax5).
constexpr double TOLERANZ_CENT = 0.001;
constexpr double TOLERANZ_2 = 2.01;
constexpr double TOLERANZ_5 = 5.01;

// Tolerance of the exact comparison to the cent (isGleichAufCent), as a decimal text.
constexpr char TOLERANZ_AUF_CENT[] = "0,02";

// The interest chain: 6013401 is 6 % of 6013301. The rate as a double and, for the exact
// comparison, as a decimal text.
constexpr double ZINSSATZ = 0.06;
constexpr char ZINSSATZ_DEZIMAL[] = "0,06";

// The fixed amount of 2050 euros: the value of 6013701 beside a 6013501, and the threshold
// of 6003801 + 6003802 (600900) and of 6004303 (600901).
constexpr long long FESTBETRAG_EURO = 2050;

}  // namespace pruvo
