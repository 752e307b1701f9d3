// The host's exact decimal number: a signed 64-bit mantissa and 0 to 18 decimal places.
// Every result is exact or the operation throws VemoException; nothing wraps.
#include "vemo/number.h"

#include <climits>

#include "vemo/exception.h"
#include "vemoutil/HostKonfiguration.h"

namespace {

// Wide enough for every intermediate value here: a mantissa scaled up by 18 places stays below
// 10^37, and the product of two mantissas is at most 2^126. Overflow therefore has to be checked
// only once, when passend narrows the result.
typedef __int128 Gross;

long const FEHLER_ZAHL = 990000101;
int const MAX_SKALA = 18;

[[noreturn]] void zahlFehler(std::string const& was) {
    throw vemo::exception::VemoException(FEHLER_ZAHL, "VemoNumber: " + was);
}

// Callers pass 0 to 18; the result would overflow from n = 39 on.
Gross zehnHoch(int n) {
    Gross p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// The way back from 128 to 64 bits for the operators and for lies. The range is tested before the
// cast, so an oversized result throws instead of losing its upper bits.
long long passend(Gross g, char const* was) {
    if (g > LLONG_MAX || g < LLONG_MIN) zahlFehler(std::string(was) + " does not fit");
    return static_cast<long long>(g);
}

// Mantissa of a scaled to the scale s >= a.skala, exact (at most 18 + 19 digits).
Gross aufSkala(VemoNumber const& a, int s) {
    return static_cast<Gross>(a.mantisse.wert) * zehnHoch(s - a.skala);
}

// Compares at the larger of the two scales, so 1,5 (15 at scale 1) and 1,50 (150 at scale 2) both
// become 150 and are equal. Nothing is narrowed, so a comparison cannot throw for size.
int vergleiche(VemoNumber const& a, VemoNumber const& b) {
    int s = a.skala > b.skala ? a.skala : b.skala;
    Gross x = aufSkala(a, s), y = aufSkala(b, s);
    return x < y ? -1 : (x > y ? 1 : 0);
}

bool isZiffer(char z) { return z >= '0' && z <= '9'; }

// Reads an optional sign, digits and an optional comma with digits, up to the first
// other character. Zeros at the end of the fraction are given up only where the number
// would not fit otherwise.
void lies(std::string const& t, VemoSafeInt& mantisse, int& skala) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativ = t[i] == '-';
        ++i;
    }
    std::size_t ganzAnfang = i;
    while (i < t.size() && isZiffer(t[i])) ++i;
    std::size_t ganzEnde = i;
    // Without a comma the fraction stays empty and both marks equal ganzEnde, which gives scale 0.
    std::size_t bruchAnfang = i, bruchEnde = i;
    if (i < t.size() && t[i] == ',') {
        bruchAnfang = ++i;
        while (i < t.size() && isZiffer(t[i])) ++i;
        bruchEnde = i;
    }
    // With 1,5 followed by 18 more zeros there are 19 places; one zero goes and 18 remain. A
    // nonzero digit in the 19th place cannot be dropped and throws below.
    while (bruchEnde > bruchAnfang && bruchEnde - bruchAnfang > MAX_SKALA &&
           t[bruchEnde - 1] == '0')
        --bruchEnde;
    if (bruchEnde - bruchAnfang > MAX_SKALA)
        zahlFehler("more than 18 decimal places in \"" + t + "\"");
    // The magnitude of LLONG_MIN, one more than LLONG_MAX, so that the smallest mantissa can be
    // read. The same digits without a minus pass this limit and are turned down by passend.
    Gross const grenze = -static_cast<Gross>(LLONG_MIN);
    // The magnitude of the digits up to bruchEnde; false when it exceeds every mantissa.
    auto betrag = [&](Gross& wert) {
        wert = 0;
        for (std::size_t k = ganzAnfang; k < bruchEnde; ++k) {
            if (k == ganzEnde) continue;  // the comma
            wert = wert * 10 + (t[k] - '0');
            // Stopping at once also keeps wert within 128 bits, however many digits the text has.
            if (wert > grenze) return false;
        }
        return true;
    };
    Gross wert = 0;
    // Each round gives up one zero of the fraction and reads the digits again. For 10 with 18
    // zeros after the comma, the mantissa 10^19 is too large; with 17 zeros it is 10^18 and fits,
    // at scale 17.
    while (!betrag(wert)) {
        if (bruchEnde > bruchAnfang && t[bruchEnde - 1] == '0') {
            --bruchEnde;
        } else {
            zahlFehler("\"" + t + "\" does not fit");
        }
    }
    if (negativ) wert = -wert;
    mantisse.wert = passend(wert, "the number");
    skala = static_cast<int>(bruchEnde - bruchAnfang);
}

}  // namespace

VemoNumber::VemoNumber() : mantisse(0), skala(0) {}

VemoNumber::VemoNumber(long long ganzzahl) : mantisse(ganzzahl), skala(0) {}

// Text after the number is ignored: "12,50 EUR" gives mantissa 1250 at scale 2. A text without
// leading digits gives 0.
VemoNumber::VemoNumber(std::string const& t) : mantisse(0), skala(0) {
    vemo::host::zaehleAufruf("VemoNumber::VemoNumber");
    lies(t, mantisse, skala);
}

// A null pointer reads like an empty text and gives 0.
VemoNumber::VemoNumber(char const* t) : mantisse(0), skala(0) {
    vemo::host::zaehleAufruf("VemoNumber::VemoNumber");
    lies(std::string(t ? t : ""), mantisse, skala);
}

VemoNumber::VemoNumber(VemoNumber const& o) : mantisse(o.mantisse), skala(o.skala) {}

VemoNumber& VemoNumber::operator=(VemoNumber const& o) {
    mantisse = o.mantisse;
    skala = o.skala;
    return *this;
}

VemoNumber::~VemoNumber() {}

// The result keeps the larger scale, and zeros at its end are not trimmed: 1,5 + 0,25 is 150 + 25
// = 175 at scale 2.
VemoNumber VemoNumber::operator+(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator+");
    int s = skala > o.skala ? skala : o.skala;
    VemoNumber r;
    r.mantisse.wert = passend(aufSkala(*this, s) + aufSkala(o, s), "the sum");
    r.skala = s;
    return r;
}

VemoNumber VemoNumber::operator-(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator-");
    int s = skala > o.skala ? skala : o.skala;
    VemoNumber r;
    r.mantisse.wert = passend(aufSkala(*this, s) - aufSkala(o, s), "the difference");
    r.skala = s;
    return r;
}

VemoNumber VemoNumber::operator*(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator*");
    // The scales alone decide, before the values are looked at, so even a product that is zero or
    // ends in zeros throws here. 1,5 * 0,20 is 15 * 20 = 300 at scale 3.
    if (skala + o.skala > MAX_SKALA) zahlFehler("the product needs more than 18 decimal places");
    VemoNumber r;
    r.mantisse.wert = passend(
        static_cast<Gross>(mantisse.wert) * static_cast<Gross>(o.mantisse.wert), "the product");
    r.skala = skala + o.skala;
    return r;
}

// A whole factor adds no decimal places, so only the size of the mantissa can make this throw.
VemoNumber VemoNumber::operator*(long long faktor) const {
    vemo::host::zaehleAufruf("VemoNumber::operator*");
    VemoNumber r;
    r.mantisse.wert = passend(static_cast<Gross>(mantisse.wert) * faktor, "the product");
    r.skala = skala;
    return r;
}

// Counted as operator+, not under a name of its own. The sum is complete before the assignment, so
// *this keeps its old value when the addition throws.
VemoNumber& VemoNumber::operator+=(VemoNumber const& o) {
    *this = *this + o;
    return *this;
}

VemoNumber& VemoNumber::operator-=(VemoNumber const& o) {
    *this = *this - o;
    return *this;
}

// The comparisons call vergleiche directly instead of one another, so each use is counted once and
// under its own operator.
bool VemoNumber::operator==(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator==");
    return vergleiche(*this, o) == 0;
}
bool VemoNumber::operator!=(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator!=");
    return vergleiche(*this, o) != 0;
}
bool VemoNumber::operator<(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator<");
    return vergleiche(*this, o) < 0;
}
bool VemoNumber::operator>(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator>");
    return vergleiche(*this, o) > 0;
}
bool VemoNumber::operator<=(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator<=");
    return vergleiche(*this, o) <= 0;
}
bool VemoNumber::operator>=(VemoNumber const& o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator>=");
    return vergleiche(*this, o) >= 0;
}
// The whole number is wrapped by the constructor that does not count, so only the comparison shows
// up.
bool VemoNumber::operator==(long long o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator==");
    return vergleiche(*this, VemoNumber(o)) == 0;
}
bool VemoNumber::operator!=(long long o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator!=");
    return vergleiche(*this, VemoNumber(o)) != 0;
}
bool VemoNumber::operator<(long long o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator<");
    return vergleiche(*this, VemoNumber(o)) < 0;
}
bool VemoNumber::operator>(long long o) const {
    vemo::host::zaehleAufruf("VemoNumber::operator>");
    return vergleiche(*this, VemoNumber(o)) > 0;
}

// Writes exactly stellen places with a decimal comma; a negative stellen means none. With kuerzen,
// zeros at the end of the fraction go, and the comma too if nothing is left after it.
std::string VemoNumber::toString(int stellen, bool kuerzen, int rundungsModus) const {
    vemo::host::zaehleAufruf("VemoNumber::toString");
    if (stellen < 0) stellen = 0;
    bool negativ = mantisse.wert < 0;
    // Magnitude at the requested places; 128 bits hold 19 digits and 18 more places.
    unsigned __int128 betrag =
        negativ ? static_cast<unsigned __int128>(-static_cast<Gross>(mantisse.wert))
                : static_cast<unsigned __int128>(mantisse.wert);
    int s = skala;
    int zusatzNullen = 0;  // places beyond what 128 bits need to hold
    if (stellen >= s) {
        int mehr = stellen - s;
        // At most 18 places are multiplied in, the rest are appended as text. For scale 2 and
        // stellen 25, 23 places are missing: 18 by multiplication, 5 as zusatzNullen.
        int hier = mehr > MAX_SKALA ? MAX_SKALA : mehr;
        betrag *= static_cast<unsigned __int128>(zehnHoch(hier));
        zusatzNullen = mehr - hier;
    } else {
        unsigned __int128 teiler = static_cast<unsigned __int128>(zehnHoch(s - stellen));
        unsigned __int128 rest = betrag % teiler;
        betrag /= teiler;
        bool auf = false;
        // Rounding works on the magnitude, so it is symmetric about zero. For -2,345 at 2 places,
        // mode 1 cuts off to -2,34, mode 2 goes away from zero on any remainder to -2,35, and
        // every other mode rounds halves away from zero, also to -2,35.
        if (rundungsModus == 1) {
            auf = false;
        } else if (rundungsModus == 2) {
            auf = rest != 0;
        } else {
            auf = rest * 2 >= teiler;
        }
        // The carry needs no special care: 9,99 at one place is 99 with remainder 9, becomes 100
        // and prints as 10,0.
        if (auf) ++betrag;
    }
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(betrag % 10)));
        betrag /= 10;
    } while (betrag != 0);
    ziffern.append(static_cast<std::size_t>(zusatzNullen), '0');
    // Guarantees a digit before the comma: mantissa 5 at 2 places is "5", padded to "005", and
    // prints as 0,05.
    if (ziffern.size() < static_cast<std::size_t>(stellen) + 1)
        ziffern.insert(0, static_cast<std::size_t>(stellen) + 1 - ziffern.size(), '0');
    std::string ganz = ziffern.substr(0, ziffern.size() - static_cast<std::size_t>(stellen));
    std::string bruch = ziffern.substr(ziffern.size() - static_cast<std::size_t>(stellen));
    if (kuerzen) {
        while (!bruch.empty() && bruch.back() == '0') bruch.pop_back();
    }
    // Decided on the finished digits, so that -0,004 at 2 places prints as 0,00 without a minus.
    bool null = ganz.find_first_not_of('0') == std::string::npos &&
                bruch.find_first_not_of('0') == std::string::npos;
    std::string aus;
    if (negativ && !null) aus += '-';
    aus += ganz;
    if (!bruch.empty()) {
        aus += ',';
        aus += bruch;
    }
    return aus;
}
