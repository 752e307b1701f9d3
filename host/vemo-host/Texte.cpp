/*
 * Converts between Latin-1 and UTF-8 and makes text printable, mostly through the host functions
 * of vemoutil/HostText.h; utf8NachLatin1 decodes by itself so that it can report which character
 * it refused.
 */
#include "Texte.h"

#include <cstdio>
#include <string_view>

#include "vemoutil/HostText.h"

namespace vemo {
namespace hostprogramm {

std::string latin1NachUtf8(std::string const& latin1) { return host::latin1NachUtf8(latin1); }

Latin1Text utf8NachLatin1(std::string const& utf8) {
    Latin1Text r;
    r.text.reserve(utf8.size());
    std::string_view const text(utf8);
    size_t i = 0;
    while (i < text.size()) {
        // Broken UTF-8 (overlong forms included, which are no way to spell a Latin-1 byte)
        // is told apart from a character that has no Latin-1 byte.
        size_t const laenge = host::utf8Laenge(text.substr(i));
        // Length 0 marks a broken sequence. The value reported lies above U+10FFFF, the last code
        // point, so it cannot be mistaken for a real character.
        if (laenge == 0) {
            r.ok = false;
            r.zeichen = 0xFFFFFFFFul;
            r.text.clear();
            return r;
        }
        // Masks off the length bits of the first byte, indexed by sequence length. For C3 A4, 0xC3
        // & 0x1F is 3, and 3 << 6 joined with 0x24 gives 0xE4.
        static unsigned char const erstesBitmuster[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        unsigned long cp = static_cast<unsigned char>(text[i]) & erstesBitmuster[laenge];
        for (size_t k = 1; k < laenge; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (cp == 0 || cp > 0xFF) {
            r.ok = false;
            r.zeichen = cp;
            r.text.clear();
            return r;
        }
        r.text.push_back(static_cast<char>(cp));
        i += laenge;
    }
    return r;
}

std::string fuerMenschLatin1(std::string const& latin1) {
    return host::latin1NachUtf8Escaped(latin1);
}

std::string fuerMenschUtf8(std::string const& utf8) { return host::utf8Escaped(utf8); }

std::string pfadFuerJson(std::string const& pfad) { return host::pfadFuerJson(pfad); }

std::string verbunden(std::initializer_list<std::string_view> teile) {
    size_t laenge = 0;
    for (std::string_view t : teile) laenge += t.size();
    std::string ergebnis;
    ergebnis.reserve(laenge);
    for (std::string_view t : teile) ergebnis += t;
    return ergebnis;
}

std::string codePunktName(unsigned long zeichen) {
    // Four digits are the minimum, not the limit: 0xE4 gives U+00E4 and 0x1F600 gives U+1F600.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04lX", zeichen);
    return buffer;
}

}  // namespace hostprogramm
}  // namespace vemo
