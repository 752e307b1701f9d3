// Text helpers of the stand-in host for its own use. None of them is counted as a call of
// the plug-in, none depends on the locale. Texts are Latin-1 unless said otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "vemo/export.h"

namespace vemo {
namespace host {

// Latin-1 to UTF-8, byte for byte.
VEMO_API std::string latin1NachUtf8(std::string_view text);
// Latin-1 to UTF-8 with control characters escaped: "\t", "\n", "\r", "\\" for a
// backslash, "\xNN" for every other byte below 0x20, 0x7f and 0x80 to 0x9f.
VEMO_API std::string latin1NachUtf8Escaped(std::string_view text);
// The same escaping on a text meant to be UTF-8 (file names, arguments): bytes below 0x20,
// 0x7f and the backslash are escaped, and so is every byte that is not part of a well-formed
// UTF-8 sequence ("\xNN"). The result is UTF-8, and the bytes can be read back from it.
VEMO_API std::string utf8Escaped(std::string_view text);
// A file name for a JSON text, which must be UTF-8: each backslash doubled ("\\") and each
// byte that is not part of a well-formed UTF-8 sequence written "\xNN" (two lower-case hex
// digits); every other byte stays as it is (JSON escapes the control characters itself).
// So distinct names stay distinct, a UTF-8 name without a backslash is unchanged, and the
// bytes are read back by taking "\\" as a backslash and "\xNN" as the byte NN.
VEMO_API std::string pfadFuerJson(std::string_view pfad);
// The length of the well-formed UTF-8 sequence at the start of the text (1 to 4), or 0 when
// the text is empty or does not start with one. Well-formed: the shortest form of a code
// point up to U+10FFFF that is no surrogate.
VEMO_API std::size_t utf8Laenge(std::string_view text);

// One line on standard error: the fields joined by tabs, each already in its final form,
// and a line feed, written with one call after standard output has been flushed (so that
// both streams keep their order on one pipe).
VEMO_API void schreibeStderrZeile(std::string const& zeile);
// The same for text that holds its line ends already; allocates nothing, so that a line
// built in advance can be written when memory has run out.
VEMO_API void schreibeStderrText(std::string_view zeilen);
// True once a line of schreibeStderrZeile could not be written whole (standard error closed,
// a full device): the program then ends with status 2, as for standard output. After such
// a line no other is written, so that what standard error holds has no gap in it.
VEMO_API bool stderrFehlgeschlagen();

namespace text {

// The bodies of the public utilities, without counting.

// The whole number at the start of the text (an optional sign, then digits; nothing read
// gives 0), held within min and max.
VEMO_API long long leseGanzzahlAllgemein(std::string_view text, long long min, long long max);
namespace detail {
// The value of two digit characters by the number (c0 - '0') + 256 * (c1 - '0') taken modulo
// 2^16, for the numbers below 0x0A0A; -1 where one of the two is not a digit. Each
// library that reads digits holds its own copy (hidden), so that it is read without
// indirection.
struct ZweiZiffern {
    signed char wert[0x0A0A];
};
constexpr ZweiZiffern bildeZweiZiffern() {
    ZweiZiffern t{};
    for (int i = 0; i < 0x0A0A; ++i) {
        int const erste = i & 0xFF, zweite = i >> 8;
        t.wert[i] = static_cast<signed char>(erste < 10 && zweite < 10 ? erste * 10 + zweite : -1);
    }
    return t;
}
[[gnu::visibility("hidden")]] inline constexpr ZweiZiffern zweiZiffern = bildeZweiZiffern();

// The value of the two characters at p, or -1 when one of them is not a digit. A character
// below '0' in the first place borrows from the second, which leaves the first one's number
// at 10 or more, where the table says -1.
inline int zweiZiffernBei(char const* p) {
    unsigned const x = static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8;
    unsigned const i = (x - 0x3030u) & 0xFFFFu;
    return i < 0x0A0Au ? zweiZiffern.wert[i] : -1;
}
}  // namespace detail

// The value of a text of 1 to 8 characters when every one is a digit. The characters are
// taken without a loop over the length, so that texts of changing lengths (rows "01", forms
// "00001") cost no mispredicted loop exit.
inline bool kurzeZiffern(char const* p, std::size_t n, long long& wert) {
    // Rows ("01" to "99") and forms ("00001" to "00999") first, each on a path without a
    // taken branch: a row by the table of digit pairs; a form of 1 to 9 by its last digit
    // behind four zeros, a later one by the table and its last digit behind two zeros.
    // Their lengths alternate in a pattern that a predictor learns.
    if (__builtin_expect(n == 2, 1)) {
        int const v = detail::zweiZiffernBei(p);
        wert = v;
        return __builtin_expect(v >= 0, 1);
    }
    if (__builtin_expect(n == 5, 1)) {
        std::uint32_t x;
        std::memcpy(&x, p, 4);
#if __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
        x = __builtin_bswap32(x);
#endif
        unsigned const letzte = static_cast<unsigned char>(p[4]) - unsigned('0');
        if (__builtin_expect(x == 0x30303030u && letzte <= 9, 1)) {
            wert = letzte;  // forms 1 to 9
            return true;
        }
        if ((x & 0xFFFFu) == 0x3030u) {
            int const v = detail::zweiZiffernBei(p + 2);
            if (v >= 0 && letzte <= 9) {
                wert = v * 10 + static_cast<int>(letzte);
                return true;
            }
        }
        // Any other five characters, the first four at once: each byte is a digit when its
        // high half is 3 and stays 3 after adding 6; then pairs of digits, then the pair of
        // pairs.
        bool const schlecht = ((x & 0xF0F0F0F0u) != 0x30303030u) |
                              (((x + 0x06060606u) & 0xF0F0F0F0u) != 0x30303030u) | (letzte > 9);
        x -= 0x30303030u;
        x = (x * 10 + (x >> 8)) & 0x00FF00FFu;
        x = (x * 100 + (x >> 16)) & 0xFFFFu;
        wert = static_cast<long long>(x) * 10 + letzte;
        return !schlecht;
    }
    unsigned long long w = 0;
    unsigned schlecht = 0;
    auto ziffer = [&](char z) {
        unsigned const d = static_cast<unsigned char>(z) - unsigned('0');
        schlecht |= d > 9;
        w = w * 10 + d;
    };
    // The other lengths from 1 to 8 (2 and 5 never enter, but longer texts pass their steps).
    switch (n) {
        case 8: ziffer(p[n - 8]); [[fallthrough]];
        case 7: ziffer(p[n - 7]); [[fallthrough]];
        case 6: ziffer(p[n - 6]); [[fallthrough]];
        case 5: ziffer(p[n - 5]); [[fallthrough]];
        case 4: ziffer(p[n - 4]); [[fallthrough]];
        case 3: ziffer(p[n - 3]); [[fallthrough]];
        case 2: ziffer(p[n - 2]); [[fallthrough]];
        case 1: ziffer(p[n - 1]); break;
        default: return false;
    }
    wert = static_cast<long long>(w);
    return schlecht == 0;
}

// The same as leseGanzzahlAllgemein; a text of 1 to 8 digits only (rows, forms, years) is
// read here directly.
inline long long leseGanzzahl(std::string_view text, long long min, long long max) {
    long long wert;
    if (kurzeZiffern(text.data(), text.size(), wert)) return wert > max ? max : wert;
    return leseGanzzahlAllgemein(text, min, max);
}

VEMO_API bool nurZiffern(std::string_view text);  // not empty, digits only
VEMO_API std::string latin1Klein(std::string_view text);
VEMO_API std::string latin1Gross(std::string_view text);
VEMO_API std::string mitNullenVorn(std::string_view text, int n);

}  // namespace text
}  // namespace host
}  // namespace vemo
