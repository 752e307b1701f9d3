// Fuzz target: VemoNumber's text constructor and toString, and the host's number conversions
// (string2Int, string2Long, string2Int64, string2Double, double2String, int2String).
//
// The first byte gives the places for toString (0 to 18), the second the shortening (bit 0)
// and the rounding mode (the rest, modulo 3); the bytes after them are the text.
// Asserted: a number read from a text has a scale of 0 to 18 and its toString reads back to the
// same number; rounded to fewer places it moves by less than one unit of the last place kept,
// toward zero in mode 1 and away from it in mode 2, and never reads "-0"; string2Int and
// string2Long are string2Int64 saturated to their types; int2String reads back; string2Double
// is finite and double2String writes no exponent, no point and no "-0".
#include "vemo/number.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "Invariante.h"
#include "vemo/exception.h"
#include "vemo/util.h"

namespace {

// A text that reads as zero with a minus sign in front: "-0", "-0,00".
bool istMinusNull(std::string const& s) {
    return !s.empty() && s[0] == '-' && s.find_first_not_of("0,", 1) == std::string::npos;
}

bool istNull(VemoNumber const& n) { return n == VemoNumber(); }
bool istNegativ(VemoNumber const& n) { return n < VemoNumber(); }

VemoNumber betrag(VemoNumber const& n) { return istNegativ(n) ? VemoNumber() - n : n; }

// |a| <= |b| when a is zero or has the sign of b, without negating either: the negation of the
// most negative number of a scale does not fit and throws.
bool nichtGroesserImBetrag(VemoNumber const& a, VemoNumber const& b) {
    return istNegativ(b) ? a >= b : a <= b;
}

// One unit of the last of `stellen` places: "1", "0,1", "0,01", ...
VemoNumber einheit(int stellen) {
    return VemoNumber(stellen == 0 ? std::string("1") : "0," + std::string(stellen - 1, '0') + "1");
}

void pruefeVemoNumber(std::string const& text, int stellen, bool kuerzen, int modus) {
    VemoNumber n;
    try {
        n = VemoNumber(text);
    } catch (vemo::exception::VemoException const&) {
        return;  // does not fit 64 bits and 18 places
    }
    FUZZ_INVARIANTE(n.skala >= 0 && n.skala <= 18, "scale %d from '%s'", n.skala, text.c_str());
    std::string const voll = n.toString(n.skala, false, 0);
    FUZZ_INVARIANTE(voll.find('.') == std::string::npos && !istMinusNull(voll),
                    "'%s' written as '%s'", text.c_str(), voll.c_str());
    FUZZ_INVARIANTE(VemoNumber(voll) == n, "'%s' written as '%s' reads back differently",
                    text.c_str(), voll.c_str());

    std::string const gerundet = n.toString(stellen, kuerzen, modus);
    FUZZ_INVARIANTE(!istMinusNull(gerundet), "'%s' at %d places is '%s'", text.c_str(), stellen,
                    gerundet.c_str());
    VemoNumber r;
    try {
        r = VemoNumber(gerundet);
    } catch (vemo::exception::VemoException const&) {
        FUZZ_INVARIANTE(false, "'%s' at %d places is '%s', which does not read back", text.c_str(),
                        stellen, gerundet.c_str());
    }
    if (stellen >= n.skala) {
        FUZZ_INVARIANTE(r == n, "'%s' at %d places is '%s'", text.c_str(), stellen,
                        gerundet.c_str());
        return;
    }
    VemoNumber const abstand = betrag(r - n);
    FUZZ_INVARIANTE(abstand < einheit(stellen), "'%s' at %d places, mode %d, is '%s'", text.c_str(),
                    stellen, modus, gerundet.c_str());
    if (!istNull(r))
        FUZZ_INVARIANTE(istNegativ(r) == istNegativ(n), "'%s' rounded to '%s' changes sign",
                        text.c_str(), gerundet.c_str());
    // With the sign kept (or r zero), the comparisons in magnitude need no negation.
    if (modus == 1)
        FUZZ_INVARIANTE(nichtGroesserImBetrag(r, n), "'%s' toward zero is '%s'", text.c_str(),
                        gerundet.c_str());
    if (modus == 2)
        FUZZ_INVARIANTE(istNull(r) ? istNull(n) : nichtGroesserImBetrag(n, r),
                        "'%s' away from zero is '%s'", text.c_str(), gerundet.c_str());
}

void pruefeUmwandlungen(std::string const& text, int stellen) {
    using namespace vemo::vemoutil;
    long long const l64 = string2Int64(text);
    int const i = string2Int(text);
    long long const gesaettigt = l64 < INT_MIN ? INT_MIN : l64 > INT_MAX ? INT_MAX : l64;
    FUZZ_INVARIANTE(i == gesaettigt, "string2Int('%s') is %d, string2Int64 %lld", text.c_str(), i,
                    l64);
    FUZZ_INVARIANTE(string2Long(text) == l64, "string2Long('%s') differs from string2Int64",
                    text.c_str());
    FUZZ_INVARIANTE(string2Int(int2String(i)) == i, "int2String(%d) reads back differently", i);
    FUZZ_INVARIANTE(string2Int64(long2String(static_cast<long>(l64))) == l64,
                    "long2String(%lld) reads back "
                    "differently",
                    l64);

    double const d = string2Double(text);
    FUZZ_INVARIANTE(std::isfinite(d), "string2Double('%s') is not finite", text.c_str());
    std::string const s = double2String(d, stellen);
    FUZZ_INVARIANTE(s.find_first_of(".eE") == std::string::npos && !istMinusNull(s) && !s.empty(),
                    "double2String(string2Double('%s'), %d) is '%s'", text.c_str(), stellen,
                    s.c_str());
    formatNumeric(text, stellen);
    formatNumeric(text);
    formatFloat(text);
    trimLeadingZero(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse) {
    if (groesse < 2) return 0;
    int const stellen = daten[0] % 19;
    bool const kuerzen = (daten[1] & 1) != 0;
    int const modus = (daten[1] >> 1) % 3;
    std::string const text(reinterpret_cast<char const*>(daten) + 2, groesse - 2);
    pruefeVemoNumber(text, stellen, kuerzen, modus);
    pruefeUmwandlungen(text, stellen);
    return 0;
}
