// One form of one year as the form table lists it, its hash key and its text key.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "masterdata/GemerkterHash.h"
#include "vemo/common.h"

namespace pruvo {

// The key of one form in one year; also the hash function object of the maps keyed by it.
// Its hashCode(), sortId * 10000 + jahr in unsigned 32-bit arithmetic, is cached on first use
// (see GemerkterHash).
class FormularKey : public GemerkterHash<FormularKey> {
public:
    FormularKey();
    FormularKey(std::int32_t jahr, std::uint32_t sortId);
    virtual ~FormularKey();

    // sortId * 10000 + jahr, uncached.
    std::uint32_t berechneHashCode() const;
    bool operator==(FormularKey const& other) const;

    std::int32_t jahr;
    std::uint32_t sortId;
};

// Writes FormularKey:={Jahr=..., sortId=..., hashCodeSet=..., hashCode=...}, a line end, and
// flushes; leaves the stream writing truth values as words.
std::ostream& operator<<(std::ostream& os, FormularKey const& key);

// The hash function object of the text-keyed form map: the host's text hash.
struct StringKey {
    std::size_t operator()(std::string const& text) const noexcept {
        return vemo::common::hash<std::string>()(text);
    }
};

class Formular : public VemoObject {
public:
    Formular();  // leer
    Formular(std::int32_t jahr, std::uint32_t sortId);
    virtual ~Formular();

    // Compare the sort ids only.
    virtual bool operator>(Formular const& other) const;
    virtual bool operator<(Formular const& other) const;
    virtual bool operator==(Formular const& other) const;

    FormularKey getFormularKey() const;
    // jahr, "#", vordruckName: "2008#EUER".
    std::string getStringKey() const;

    std::int32_t jahr;
    std::uint32_t sortId;
    std::string vordruckName;
    // Set by the form table from its row.
    std::int32_t unterfallart = 0;
    std::uint32_t zusatz1 = 0;
    std::uint32_t zusatz2 = 0;
};

}  // namespace pruvo
