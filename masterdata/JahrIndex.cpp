#include "masterdata/JahrIndex.h"

#include <cstring>
#include <stdexcept>

#include "masterdata/Stammdaten.h"

namespace pruvo {

int getJahrIndex(std::string const& jahr) {
    // The years are the rows of the year-ordered field metadata, which the build generates for
    // the registered years; their texts are zero-terminated four-digit years.
    KennzahlDatenVerzeichnis const* daten = getKennzahlDaten();
    for (int i = 0; i < daten->anzahl; ++i) {
        char const* text = daten->daten[i].jahrText;
        if (jahr.size() == strnlen(text, sizeof daten->daten[i].jahrText) &&
            std::memcmp(jahr.data(), text, jahr.size()) == 0)
            return i;
    }
    throw std::logic_error("Jahr: " + jahr +
                           " wird nicht unterst\xfc"
                           "tzt!");
}

}  // namespace pruvo
