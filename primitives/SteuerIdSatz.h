// The case key record: the three identification texts of a case in fixed-width fields.
// Built per run and handed as first argument to the normalisation, the rules, the
// computations and the check primitives, none of which reads its content.
#pragma once

#include <memory>
#include <string>

namespace vemo {
namespace data {
class VEMOSteuerFallBase;
}
}  // namespace vemo

struct SteuerIdSatz {
    char steuerNummer[14];  // offset 0: tax number and NUL (room for 13 characters)
    char id2[12];  // offset 14: second identification text and NUL
    char id3[12];  // offset 26: third identification text and NUL
    char kennzeichen;  // offset 38: "O" when built from a number
};
static_assert(sizeof(SteuerIdSatz) == 39, "the case key record has 39 bytes");

namespace pruvo {

// A new key record holding the three identification texts of the case's identity, each
// cut to the room of its field and terminated. The caller owns the record; it is released
// when the pointer goes. The mark byte is left 0. Exceptions of the host pass through.
std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatz(vemo::data::VEMOSteuerFallBase* fall);

// A new key record with the given tax number, the second and third texts of `satz` and
// the mark "O". The caller owns the record.
std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatzAusNummer(std::string const& steuerNummer,
                                                           SteuerIdSatz const& satz);

}  // namespace pruvo
