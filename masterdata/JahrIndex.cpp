#include "masterdata/JahrIndex.h"

#include <cstring>
#include <stdexcept>

namespace pruvo {

namespace {

// The years of the master data, in the order of their rows.
char const unterstuetzteJahre[6][5] = {"2005", "2006", "2007", "2008", "2009", "2010"};

}  // namespace

int getJahrIndex(std::string const& jahr) {
    for (int i = 0; i < 6; ++i) {
        if (jahr.size() == 4 && std::memcmp(jahr.data(), unterstuetzteJahre[i], 4) == 0) return i;
    }
    throw std::logic_error("Jahr: " + jahr +
                           " wird nicht unterst\xfc"
                           "tzt!");
}

}  // namespace pruvo
