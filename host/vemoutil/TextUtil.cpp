// Text utilities of the host. Each public function is an entry point of the plug-in and
// is counted; the work itself is done without counting.
#include <climits>
#include <string>

#include "vemo/util.h"
#include "vemoutil/HostKonfiguration.h"
#include "vemoutil/HostText.h"

namespace vemo {
namespace vemoutil {

using vemo::host::zaehleAufruf;
namespace text = vemo::host::text;

namespace {

bool isZiffer(char z) { return z >= '0' && z <= '9'; }
bool isBlank(char z) { return z == ' ' || z == '\t'; }

// A number as the formatters know it: an optional sign, then digits with an optional
// comma and further digits, or a comma and at least one digit.
bool isZahlText(std::string const& t) {
    // One pass with i: the sign, the digits before the comma, the comma, the digits behind it.
    // "12," and ",5" pass; "", "-" and "," fail for want of a digit.
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t vorne = 0;
    while (i < t.size() && isZiffer(t[i])) {
        ++i;
        ++vorne;
    }
    std::size_t hinten = 0;
    if (i < t.size() && t[i] == ',') {
        ++i;
        while (i < t.size() && isZiffer(t[i])) {
            ++i;
            ++hinten;
        }
    }
    // Stopping short of the end means a foreign character or a second comma, as in "1.5" or
    // "1,2,3".
    return i == t.size() && (vorne > 0 || hinten > 0);
}

// Blanks around dropped and a leading "+" removed, when the rest is a number; the text
// unchanged otherwise.
std::string normalisiereZahl(std::string const& t, bool nullVorKomma) {
    // The bounds close in on each other but never cross, so a text of blanks leaves an empty kern,
    // which isZahlText rejects.
    std::size_t a = 0, e = t.size();
    while (a < e && isBlank(t[a])) ++a;
    while (e > a && isBlank(t[e - 1])) --e;
    std::string kern = t.substr(a, e - a);
    if (!isZahlText(kern)) return t;
    // The plus must go before the comma is looked for: "+,5" becomes ",5" and only then "0,5". A
    // minus stays, and the zero goes in behind it: "-,5" gives "-0,5".
    if (!kern.empty() && kern[0] == '+') kern.erase(0, 1);
    if (nullVorKomma) {
        std::size_t p = (!kern.empty() && kern[0] == '-') ? 1 : 0;
        if (p < kern.size() && kern[p] == ',') kern.insert(p, 1, '0');
    }
    return kern;
}

}  // namespace

std::string int2String(int n) {
    zaehleAufruf("int2String");
    return std::to_string(n);
}

std::string long2String(long n) {
    zaehleAufruf("long2String");
    return std::to_string(n);
}

int string2Int(std::string const& t) {
    zaehleAufruf("string2Int");
    // The value is already held within the int range, so the cast loses nothing: "99999999999"
    // gives INT_MAX, "12abc" gives 12.
    return static_cast<int>(text::leseGanzzahl(t, INT_MIN, INT_MAX));
}

namespace {
long leseLong(std::string const& t) {
    return static_cast<long>(text::leseGanzzahl(t, LONG_MIN, LONG_MAX));
}
// Finishes a call that string2Long has already counted, hence pruefeInjektion and not
// zaehleAufruf, which would count it twice. When nothing is thrown, the caller still gets its
// number.
[[gnu::cold, gnu::noinline]] long string2LongAnDerGrenze(std::string const& t) {
    vemo::host::pruefeInjektion("string2Long");
    return leseLong(t);
}
// Every text but a short one of digits only.
[[gnu::cold, gnu::noinline]] long string2LongAllgemein(std::string const& t) {
    return static_cast<long>(text::leseGanzzahlAllgemein(t, LONG_MIN, LONG_MAX));
}
}  // namespace

// Two of these stand under every presence test of the plug-in (form and row text), so its
// usual path, a short text of digits, runs straight through.
long string2Long(std::string const& t) {
    if (vemo::host::zaehleAufrufBisGrenze()) return string2LongAnDerGrenze(t);
    long long wert;
    // wert may be read only after a true answer. Eight digits at most, so the value fits a long.
    if (__builtin_expect(text::kurzeZiffern(t.data(), t.size(), wert), 1))
        return static_cast<long>(wert);
    // Reached by the empty text (0), by signs, by nine or more characters and by digits with
    // something behind them.
    return string2LongAllgemein(t);
}

long long string2Int64(std::string const& t) {
    zaehleAufruf("string2Int64");
    return text::leseGanzzahl(t, LLONG_MIN, LLONG_MAX);
}

std::string formatNumeric(std::string const& t, int n) {
    zaehleAufruf("formatNumeric");
    return text::mitNullenVorn(t, n);
}

std::string formatNumericUnsigned(std::string const& t, int n) {
    zaehleAufruf("formatNumericUnsigned");
    return text::mitNullenVorn(t, n);
}

std::string formatNumeric(std::string const& t) {
    zaehleAufruf("formatNumeric");
    return normalisiereZahl(t, false);
}

std::string formatFloat(std::string const& t) {
    zaehleAufruf("formatFloat");
    return normalisiereZahl(t, true);
}

std::string trimLeadingZero(std::string const& t) {
    zaehleAufruf("trimLeadingZero");
    // A minus is stepped over, so that the zeros behind it are found.
    std::size_t p = (!t.empty() && t[0] == '-') ? 1 : 0;
    // ende stops at a zero that no digit follows, so one zero survives: "000" gives "0", "0,5"
    // stays. For "-007" p is 1 and ende reaches 3, so two characters go and "-7" is left.
    std::size_t ende = p;
    while (ende + 1 < t.size() && t[ende] == '0' && isZiffer(t[ende + 1])) ++ende;
    std::string aus = t;
    aus.erase(p, ende - p);
    return aus;
}

std::string formatRight(std::string const& t, int n, char fuell) {
    zaehleAufruf("formatRight");
    std::string aus = t;
    // n is tested before the cast, since a negative one would turn into a huge length. The filling
    // goes behind the text: "ab" with 4 and '.' gives "ab..".
    if (n > 0 && aus.size() < static_cast<std::size_t>(n)) {
        aus.append(static_cast<std::size_t>(n) - aus.size(), fuell);
    }
    return aus;
}

std::string removeSpecialChars(std::string const& t, char zeichen) {
    zaehleAufruf("removeSpecialChars");
    std::string aus;
    aus.reserve(t.size());
    for (char z : t) {
        if (z != zeichen) aus += z;
    }
    return aus;
}

std::string replacePattern(std::string const& t, std::string const& muster,
                           std::string const& ersatz) {
    zaehleAufruf("replacePattern");
    // An empty pattern is found at every position without moving pos on, so the loop would never
    // end.
    if (muster.empty()) return t;
    std::string aus;
    std::size_t pos = 0;
    for (;;) {
        std::size_t fund = t.find(muster, pos);
        if (fund == std::string::npos) break;
        aus.append(t, pos, fund - pos);
        aus += ersatz;
        // The search goes on in t behind the match, so inserted text is never searched again:
        // "aaa" with "aa" replaced by "b" gives "ba".
        pos = fund + muster.size();
    }
    aus.append(t, pos, std::string::npos);
    return aus;
}

std::string reverse(std::string const& t) {
    zaehleAufruf("reverse");
    return std::string(t.rbegin(), t.rend());
}

std::string toupper(std::string const& t) {
    zaehleAufruf("toupper");
    return text::latin1Gross(t);
}

std::string tolower(std::string const& t) {
    zaehleAufruf("tolower");
    return text::latin1Klein(t);
}

std::string trim(std::string const& t, std::string const& zeichen) {
    zaehleAufruf("trim");
    std::size_t a = t.find_first_not_of(zeichen);
    // Empty, or made up of zeichen alone; substr would throw on npos as its start. Past this point
    // the second search is sure to find something.
    if (a == std::string::npos) return std::string();
    std::size_t e = t.find_last_not_of(zeichen);
    return t.substr(a, e - a + 1);
}

std::string left(std::string const& t, std::string const& trenner) {
    zaehleAufruf("left");
    // The first separator decides: "a;b;c" gives "a" here and "b;c" from right. Without one, left
    // returns the whole text and right an empty one.
    std::size_t p = t.find(trenner);
    if (p == std::string::npos) return t;
    return t.substr(0, p);
}

std::string right(std::string const& t, std::string const& trenner) {
    zaehleAufruf("right");
    std::size_t p = t.find(trenner);
    if (p == std::string::npos) return std::string();
    return t.substr(p + trenner.size());
}

bool isNumeric(std::string const& t) {
    zaehleAufruf("isNumeric");
    // Signs, commas and blanks count as non-digits, so "-5" and "1,5" answer false although
    // formatNumeric takes them as numbers.
    return text::nurZiffern(t);
}

bool isOnlyDigits(std::string const& t) {
    zaehleAufruf("isOnlyDigits");
    return text::nurZiffern(t);
}

}  // namespace vemoutil
}  // namespace vemo
