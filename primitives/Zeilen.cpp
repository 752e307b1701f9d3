// Row texts of the check primitives.
#include "primitives/Zeilen.h"

#include <array>

#include "vemo/util.h"

namespace pruvo {

std::string zeilenTextAusZahl(int zeile) {
    return vemo::vemoutil::formatNumeric(vemo::vemoutil::int2String(zeile), 2);
}

std::string const& zeilenText(int zeile) {
    static std::array<std::string, 100> const texte = [] {
        // Built without the host, so that the first use asks the host nothing.
        std::array<std::string, 100> t;
        for (int i = 1; i < 100; ++i) {
            char const text[3] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10),
                                  '\0'};
            t[static_cast<std::size_t>(i)] = text;
        }
        return t;
    }();
    return texte[static_cast<std::size_t>(zeile)];
}

}  // namespace pruvo
