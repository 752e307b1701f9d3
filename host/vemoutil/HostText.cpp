// Text helpers of the stand-in host for its own use.
#include "vemoutil/HostText.h"

#include <cstdio>
#include <limits>

namespace vemo {
namespace host {

namespace {

void haengeUtf8An(std::string& aus, unsigned char c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Appends "\xNN", the byte in two lower-case hex digits.
void haengeHexAn(std::string& aus, unsigned char c) {
    static char const ziffern[] = "0123456789abcdef";
    aus += "\\x";
    aus += ziffern[c >> 4];
    aus += ziffern[c & 0x0F];
}

// Appends the escape of a control character; false when c is none.
bool haengeEscapeAn(std::string& aus, unsigned char c, bool latin1) {
    switch (c) {
        case '\t': aus += "\\t"; return true;
        case '\n': aus += "\\n"; return true;
        case '\r': aus += "\\r"; return true;
        case '\\': aus += "\\\\"; return true;
        default: break;
    }
    if (c < 0x20 || c == 0x7F || (latin1 && c >= 0x80 && c <= 0x9F)) {
        haengeHexAn(aus, c);
        return true;
    }
    return false;
}

}  // namespace

std::string latin1NachUtf8(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 4);
    for (char z : text) haengeUtf8An(aus, static_cast<unsigned char>(z));
    return aus;
}

std::string latin1NachUtf8Escaped(std::string_view text) {
    std::string aus;
    aus.reserve(text.size() + text.size() / 4);
    for (char z : text) {
        unsigned char c = static_cast<unsigned char>(z);
        if (!haengeEscapeAn(aus, c, true)) haengeUtf8An(aus, c);
    }
    return aus;
}

std::size_t utf8Laenge(std::string_view text) {
    if (text.empty()) return 0;
    auto c = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char const erstes = c(0);
    if (erstes < 0x80) return 1;
    std::size_t laenge = 0;
    // The range of the second byte; the later ones are 0x80 to 0xBF.
    unsigned char von = 0x80, bis = 0xBF;
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        if (erstes == 0xE0) von = 0xA0;  // no overlong form
        if (erstes == 0xED) bis = 0x9F;  // no surrogate
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        if (erstes == 0xF0) von = 0x90;  // no overlong form
        if (erstes == 0xF4) bis = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < laenge || c(1) < von || c(1) > bis) return 0;
    for (std::size_t i = 2; i < laenge; ++i)
        if (c(i) < 0x80 || c(i) > 0xBF) return 0;
    return laenge;
}

namespace {

// Copies the text, escaping with `escape` each byte for which it answers true and each byte
// that is not part of a well-formed UTF-8 sequence ("\xNN").
template <class Escape>
std::string utf8MitEscapes(std::string_view text, Escape escape) {
    std::string aus;
    aus.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t const n = utf8Laenge(text.substr(i));
        unsigned char const c = static_cast<unsigned char>(text[i]);
        if (n == 0) {
            haengeHexAn(aus, c);
            ++i;
        } else if (n == 1 && escape(aus, c)) {
            ++i;
        } else {
            aus.append(text, i, n);
            i += n;
        }
    }
    return aus;
}

}  // namespace

std::string utf8Escaped(std::string_view text) {
    return utf8MitEscapes(
        text, [](std::string& aus, unsigned char c) { return haengeEscapeAn(aus, c, false); });
}

std::string pfadFuerJson(std::string_view pfad) {
    return utf8MitEscapes(pfad, [](std::string& aus, unsigned char c) {
        if (c != '\\') return false;
        aus += "\\\\";
        return true;
    });
}

namespace {
bool stderrFehler = false;
}  // namespace

void schreibeStderrText(std::string_view zeilen) {
    // What stands before it on standard output goes first, so that the order holds where
    // both streams go to one pipe. A failed write stays noted in ferror(stdout).
    std::fflush(stdout);
    // After a line that was lost, no other is tried: standard error would read on as if
    // nothing were missing (and the run's status says that something is).
    if (stderrFehler) return;
    if (std::fwrite(zeilen.data(), 1, zeilen.size(), stderr) != zeilen.size()) stderrFehler = true;
    if (std::fflush(stderr) != 0 || std::ferror(stderr)) stderrFehler = true;
}

void schreibeStderrZeile(std::string const& zeile) {
    std::string z = zeile;
    z += '\n';
    schreibeStderrText(z);
}

bool stderrFehlgeschlagen() { return stderrFehler; }

namespace text {

long long leseGanzzahlAllgemein(std::string_view text, long long min, long long max) {
    std::size_t i = 0;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }
    // Accumulated as a non-positive number so that the lowest value fits too.
    long long wert = 0;
    bool satt = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (satt) continue;
        int d = text[i] - '0';
        if (wert < (std::numeric_limits<long long>::min() + d) / 10) {
            satt = true;
            wert = std::numeric_limits<long long>::min();
            continue;
        }
        wert = wert * 10 - d;
    }
    if (negativ) {
        if (satt || wert < min) return min;
        return wert;
    }
    if (satt || wert < -max) return max;
    return -wert;
}

bool nurZiffern(std::string_view text) {
    if (text.empty()) return false;
    for (char z : text) {
        if (z < '0' || z > '9') return false;
    }
    return true;
}

namespace {

// The Latin-1 capitals: A to Z and 0xC0 to 0xDE without the multiplication sign 0xD7. Each
// small letter stands 0x20 above its capital (0xDF and 0xFF have no partner).
bool istGrossbuchstabe(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
}

// A copy of the text with every character replaced by umsetzen(character).
template <class Umsetzen>
std::string umgesetzt(std::string_view text, Umsetzen umsetzen) {
    std::string aus(text);
    for (char& z : aus) z = static_cast<char>(umsetzen(static_cast<unsigned char>(z)));
    return aus;
}

}  // namespace

std::string latin1Klein(std::string_view text) {
    return umgesetzt(text, [](int c) { return istGrossbuchstabe(c) ? c + 0x20 : c; });
}

std::string latin1Gross(std::string_view text) {
    return umgesetzt(text, [](int c) { return istGrossbuchstabe(c - 0x20) ? c - 0x20 : c; });
}

std::string mitNullenVorn(std::string_view text, int n) {
    std::string aus;
    if (n > 0 && text.size() < static_cast<std::size_t>(n)) {
        aus.assign(static_cast<std::size_t>(n) - text.size(), '0');
    }
    aus += text;
    return aus;
}

}  // namespace text
}  // namespace host
}  // namespace vemo
