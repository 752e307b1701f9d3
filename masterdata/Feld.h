// One field of one year as the field table lists it, and its hash key.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "vemo/common.h"

namespace pruvo {

// The key of one field in one year: year text and field key. It is also the hash function
// object of the maps keyed by it; the hash of jahr#feldkennung is cached in the key on first
// use (also on a constant key), so a key must not be hashed from two threads at once.
class FeldJahrKey {
public:
    FeldJahrKey();
    FeldJahrKey(std::string const& jahr, std::string const& feldkennung);
    virtual ~FeldJahrKey();

    // The text hash of jahr + "#" + feldkennung, computed once.
    std::uint32_t hashCode() const;
    bool operator==(FeldJahrKey const& other) const;
    // As a hash function object: the argument's hashCode().
    std::size_t operator()(FeldJahrKey const& key) const;

    std::string jahr;
    std::string feldkennung;
    mutable bool hashCodeSet;
    mutable std::uint32_t hashCode_;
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

    std::string jahr;         // "2008"
    std::string feldkennung;  // "6000101"
    std::int32_t vordruckSortId = 0;  // set by whoever builds the field
};

}  // namespace pruvo
