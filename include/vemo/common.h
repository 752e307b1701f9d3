// Header code of the host that the plug-in compiles in: the hash map of the master-data
// tables, the hash function objects it uses and the base class of the master-data entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "vemo/export.h"

namespace vemo {
namespace common {

// Hash function objects of the host's maps. Only the specialisations below exist.
template <class T>
struct hash;

// An int hashes to itself.
template <>
struct hash<int> {
    std::size_t operator()(int wert) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(wert));
    }
};

// The text hash: h starts at 0; for each byte c, taken as a signed 8-bit number,
// h ^= c + (h << 6) + (h >> 2) + 0x9E3779B9, all in unsigned 32-bit arithmetic.
// The empty text gives 0.
template <>
struct hash<std::string> {
    static std::uint32_t text(char const* daten, std::size_t laenge) noexcept {
        std::uint32_t h = 0;
        for (std::size_t i = 0; i < laenge; ++i) {
            // The host hashes each byte as a signed char.
            // NOLINTNEXTLINE(bugprone-signed-char-misuse)
            std::int32_t c = static_cast<signed char>(daten[i]);
            std::uint32_t t = static_cast<std::uint32_t>(c) + (h << 6) + (h >> 2) + 0x9E3779B9u;
            h ^= t;
        }
        return h;
    }
    std::size_t operator()(std::string const& wert) const noexcept {
        return text(wert.data(), wert.size());
    }
};

// The host's hash map: an unordered map with a virtual destructor. Hash function objects
// are handed in at construction, as the standard map takes them.
template <class K, class V, class H = hash<K>, class E = std::equal_to<K>>
class VemoHashmap : public std::unordered_map<K, V, H, E> {
public:
    typedef std::unordered_map<K, V, H, E> Basis;
    using Basis::Basis;
    VemoHashmap() : Basis() {}
    VemoHashmap(VemoHashmap const&) = default;
    VemoHashmap(VemoHashmap&&) = default;
    VemoHashmap& operator=(VemoHashmap const&) = default;
    VemoHashmap& operator=(VemoHashmap&&) = default;
    virtual ~VemoHashmap() {}
};

}  // namespace common
}  // namespace vemo

// The base of the master-data entries. The constructor sets nummer to 0; leer is the
// derived class's to set (false until it does). Nothing in the plug-in reads either.
class VEMO_API VemoObject {
public:
    VemoObject() : nummer(0) {}
    VemoObject(VemoObject const&) = default;
    VemoObject& operator=(VemoObject const&) = default;
    virtual ~VemoObject() {}

    bool leer = false;
    int nummer;
};
