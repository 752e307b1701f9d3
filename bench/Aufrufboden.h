// The floor under every presence test: calls of the same shape as the host's string2Long
// and isFeldVorhanden into a shared library of their own, with bodies that do nothing. The
// benchmark of the presence test makes six host calls a pair; this library lets the same
// six calls be timed without the host's work, on the machine at hand.
#pragma once

#include <string>

namespace boden {

// Like string2Long: answers the text's length.
long textLaenge(std::string const& text);

// Like the tax case's isFeldVorhanden, a virtual member.
class Fall {
public:
    virtual ~Fall();
    virtual bool isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr, long index);
};

Fall* neuerFall();

}  // namespace boden
