#include "Texte.h"

#include <cstdio>

#include "vemoutil/HostText.h"

namespace vemo {
namespace hostprogramm {

std::string latin1NachUtf8(std::string const& latin1) { return host::latin1NachUtf8(latin1); }

Latin1Text utf8NachLatin1(std::string const& utf8) {
    Latin1Text r;
    r.text.reserve(utf8.size());
    size_t i = 0;
    auto kaputt = [&r]() {
        r.ok = false;
        r.zeichen = 0xFFFFFFFFul;
        r.text.clear();
        return r;
    };
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        unsigned long cp = 0;
        size_t laenge = 0;
        if (c < 0x80) {
            cp = c;
            laenge = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            laenge = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            laenge = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            laenge = 4;
        } else {
            return kaputt();
        }
        if (i + laenge > utf8.size()) return kaputt();
        for (size_t k = 1; k < laenge; ++k) {
            unsigned char f = static_cast<unsigned char>(utf8[i + k]);
            if ((f & 0xC0) != 0x80) return kaputt();
            cp = (cp << 6) | (f & 0x3F);
        }
        // Overlong forms are broken UTF-8, not a way to spell a Latin-1 byte.
        if ((laenge == 2 && cp < 0x80) || (laenge == 3 && cp < 0x800) ||
            (laenge == 4 && cp < 0x10000))
            return kaputt();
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
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04lX", zeichen);
    return buffer;
}

}  // namespace hostprogramm
}  // namespace vemo
