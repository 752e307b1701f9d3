// The cached hash that the master-data map keys share, and their use as hash function object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ios>
#include <ostream>

namespace pruvo {

// Base of a map key class Key that computes its hash with `std::uint32_t berechneHashCode()
// const`. The hash is computed on first use and kept in the key (also on a constant key, and
// copied with it), so a key must not be hashed from two threads at once. A key object also
// serves as the hash function object of the maps keyed by it.
template <class Key>
class GemerkterHash {
public:
    // The key's hash, computed once.
    std::uint32_t hashCode() const {
        if (!hashCodeSet) {
            hashCode_ = static_cast<Key const&>(*this).berechneHashCode();
            hashCodeSet = true;
        }
        return hashCode_;
    }

    // As a hash function object: the argument's hashCode() (which fills the argument's cache).
    std::size_t operator()(Key const& key) const { return key.hashCode(); }

    mutable bool hashCodeSet = false;
    mutable std::uint32_t hashCode_ = 0;

protected:
    ~GemerkterHash() = default;
};

// Ends a key's printed form: "hashCodeSet=" with the cache state before this call, then
// ", hashCode=", the hash (computing it if need be), "}", a line end, and a flush. Leaves the
// stream writing truth values as words.
template <class Key>
std::ostream& schreibeHashStand(std::ostream& os, GemerkterHash<Key> const& key) {
    bool const gesetzt = key.hashCodeSet;
    os << "hashCodeSet=" << std::boolalpha << gesetzt << ", hashCode=" << key.hashCode() << "}"
       << std::endl;
    return os;
}

}  // namespace pruvo
