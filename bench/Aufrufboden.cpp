// Bodies that do nothing, in a shared library of their own (see Aufrufboden.h).
#include "Aufrufboden.h"

namespace boden {

long textLaenge(std::string const& text) { return static_cast<long>(text.size()); }

Fall::~Fall() {}

bool Fall::isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr, long index) {
    return kontext + static_cast<long>(kennzahl.size()) + lfdNr + index == 0;
}

Fall* neuerFall() { return new Fall(); }

}  // namespace boden
