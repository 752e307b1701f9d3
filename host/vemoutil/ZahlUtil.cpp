// Conversions between texts and doubles, and rounding, of the host.
//
// A double is written from the shortest decimal digits that read back as the same
// double; rounding works on those digits, half away from zero, so that 60.015 rounds to
// 60.02 as a person reading the value expects.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "vemo/util.h"
#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace {

bool isZiffer(char z) { return z >= '0' && z <= '9'; }

// |v| * 10^n rounded half away from zero, as decimal digits without leading zeros
// ("0" for zero). v is finite.
std::string gerundeteZiffern(double v, int n) {
    char puffer[64];
    std::to_chars_result r =
        std::to_chars(puffer, puffer + sizeof puffer, std::fabs(v), std::chars_format::scientific);
    std::string text(puffer, r.ptr);
    std::size_t e = text.find('e');
    std::string ziffern;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') ziffern += text[i];
    }
    int exponent = std::stoi(text.substr(e + 1));
    long k = static_cast<long>(exponent) - static_cast<long>(ziffern.size()) + 1 + n;
    std::string ergebnis;
    if (k >= 0) {
        ergebnis = ziffern + std::string(static_cast<std::size_t>(k), '0');
    } else {
        long behalten = static_cast<long>(ziffern.size()) + k;
        bool aufrunden = false;
        if (behalten >= 0 && static_cast<std::size_t>(behalten) < ziffern.size()) {
            aufrunden = ziffern[static_cast<std::size_t>(behalten)] >= '5';
        }
        ergebnis = behalten > 0 ? ziffern.substr(0, static_cast<std::size_t>(behalten)) : "0";
        if (aufrunden) {
            std::size_t i = ergebnis.size();
            for (;;) {
                if (i == 0) {
                    ergebnis.insert(ergebnis.begin(), '1');
                    break;
                }
                --i;
                if (ergebnis[i] == '9') {
                    ergebnis[i] = '0';
                } else {
                    ++ergebnis[i];
                    break;
                }
            }
        }
    }
    std::size_t erste = ergebnis.find_first_not_of('0');
    if (erste == std::string::npos) return "0";
    return ergebnis.substr(erste);
}

// Amounts as the case holds them ("48200,00", "-12,5"): at most 15 digits in all, read as a
// whole number m and divided by 10^k for k digits after the comma. Both are exact doubles and
// the division rounds once, to the nearest, so the answer is the double nearest to the
// decimal value, as from_chars gives it. False for a text with more digits.
bool leseKurz(std::string const& t, double& aus) {
    static double const ZEHNER[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    std::size_t const n = t.size();
    bool negativ = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        negativ = t[i] == '-';
        ++i;
    }
    unsigned long long m = 0;
    int ziffern = 0, nachKomma = 0;
    for (; i < n && isZiffer(t[i]); ++i, ++ziffern) m = m * 10 + static_cast<unsigned>(t[i] - '0');
    if (i < n && t[i] == ',') {
        for (++i; i < n && isZiffer(t[i]); ++i, ++ziffern, ++nachKomma)
            m = m * 10 + static_cast<unsigned>(t[i] - '0');
    }
    if (ziffern > 15) return false;
    double const wert = static_cast<double>(m) / ZEHNER[nachKomma];
    aus = wert == 0.0 ? 0.0 : negativ ? -wert : wert;
    return true;
}

double leseDouble(std::string const& t) {
    double kurz;
    if (leseKurz(t, kurz)) return kurz;
    std::size_t i = 0;
    bool negativ = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negativ = t[i] == '-';
        ++i;
    }
    std::string fest;
    std::size_t ziffern = 0;
    while (i < t.size() && isZiffer(t[i])) {
        fest += t[i++];
        ++ziffern;
    }
    if (i < t.size() && t[i] == ',') {
        std::string bruch;
        ++i;
        while (i < t.size() && isZiffer(t[i])) {
            bruch += t[i++];
            ++ziffern;
        }
        if (!bruch.empty()) {
            if (fest.empty()) fest = "0";
            fest += '.';
            fest += bruch;
        }
    }
    if (ziffern == 0) return 0.0;
    double wert = 0.0;
    std::from_chars_result r =
        std::from_chars(fest.data(), fest.data() + fest.size(), wert, std::chars_format::fixed);
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the doubles: a whole part other than zero is too large (the largest
        // double), else the value is too small (zero).
        std::string ganz = fest.substr(0, fest.find('.'));
        wert = ganz.find_first_not_of('0') == std::string::npos ? 0.0 : DBL_MAX;
    }
    if (wert == 0.0) return 0.0;
    return negativ ? -wert : wert;
}

}  // namespace

namespace vemoutil {

double string2Double(std::string const& t) {
    vemo::host::zaehleAufruf("string2Double");
    return leseDouble(t);
}

std::string double2String(double wert, int n) {
    vemo::host::zaehleAufruf("double2String");
    if (n < 0) n = 0;
    if (!std::isfinite(wert)) wert = 0.0;
    std::string ziffern = gerundeteZiffern(wert, n);
    bool null = ziffern == "0";
    if (ziffern.size() < static_cast<std::size_t>(n) + 1) {
        ziffern.insert(0, static_cast<std::size_t>(n) + 1 - ziffern.size(), '0');
    }
    std::string aus;
    if (wert < 0 && !null) aus += '-';
    aus.append(ziffern, 0, ziffern.size() - static_cast<std::size_t>(n));
    if (n > 0) {
        aus += ',';
        aus.append(ziffern, ziffern.size() - static_cast<std::size_t>(n), std::string::npos);
    }
    return aus;
}

}  // namespace vemoutil

namespace math {

double round(double wert, int n) {
    vemo::host::zaehleAufruf("math::round");
    if (!std::isfinite(wert) || wert == 0.0) return wert == 0.0 ? 0.0 : wert;
    std::string ziffern = gerundeteZiffern(wert, n);
    if (ziffern == "0") return 0.0;
    std::string text = ziffern + "e" + std::to_string(-n);
    double ergebnis = 0.0;
    std::from_chars_result r = std::from_chars(text.data(), text.data() + text.size(), ergebnis,
                                               std::chars_format::scientific);
    if (r.ec == std::errc::result_out_of_range) ergebnis = DBL_MAX;
    return wert < 0 ? -ergebnis : ergebnis;
}

}  // namespace math
}  // namespace vemo
