// One field of one year as the field table lists it, and its hash key.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "masterdata/GemerkterHash.h"
#include "vemo/common.h"

namespace pruvo {

// The key of one field in one year: year text and field key. It is also the hash function
// object of the maps keyed by it; its hashCode(), the text hash of jahr + "#" + feldkennung,
// is cached in the key on first use (see GemerkterHash).
class FeldJahrKey : public GemerkterHash<FeldJahrKey> {
public:
    FeldJahrKey();
    FeldJahrKey(std::string const& jahr, std::string const& feldkennung);
    virtual ~FeldJahrKey();

    // The text hash of jahr + "#" + feldkennung, uncached.
    std::uint32_t berechneHashCode() const;
    bool operator==(FeldJahrKey const& other) const;

    std::string jahr;
    std::string feldkennung;
};

// Writes FeldJahrKey:={Jahr=..., Feldkennung=..., hashCodeSet=..., hashCode=...}, a line end,
// and flushes; leaves the stream writing truth values as words.
std::ostream& operator<<(std::ostream& os, FeldJahrKey const& key);

class Feld : public VemoObject {
public:
    Feld();  // leer
    Feld(std::string const& jahr, std::string const& feldkennung);
    virtual ~Feld();

    FeldJahrKey getFeldJahrKey() const;

    std::string jahr;  // "2008"
    std::string feldkennung;  // "6000101"
    std::int32_t vordruckSortId = 0;  // set by whoever builds the field
};

}  // namespace pruvo
