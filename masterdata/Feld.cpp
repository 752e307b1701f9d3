/*
 * Builds, compares, hashes and prints the key of a field in a year. Equality and hash both draw on
 * the same two texts, so equal keys hash alike.
 */
#include "masterdata/Feld.h"

namespace pruvo {

FeldJahrKey::FeldJahrKey() {}

FeldJahrKey::FeldJahrKey(std::string const& j, std::string const& f) : jahr(j), feldkennung(f) {}

FeldJahrKey::~FeldJahrKey() {}

std::uint32_t FeldJahrKey::berechneHashCode() const {
    // Without the "#", year "2008" with key "16" and year "20081" with key "6" would join to the
    // same text.
    std::string const text = jahr + "#" + feldkennung;
    return vemo::common::hash<std::string>::text(text.data(), text.size());
}

bool FeldJahrKey::operator==(FeldJahrKey const& other) const {
    return jahr == other.jahr && feldkennung == other.feldkennung;
}

std::ostream& operator<<(std::ostream& os, FeldJahrKey const& key) {
    os << "FeldJahrKey:={"
       << "Jahr=" << key.jahr << ", Feldkennung=" << key.feldkennung << ", ";
    return schreibeHashStand(os, key);
}

Feld::Feld() { leer = true; }

Feld::Feld(std::string const& j, std::string const& f) : jahr(j), feldkennung(f) { leer = false; }

Feld::~Feld() {}

FeldJahrKey Feld::getFeldJahrKey() const { return FeldJahrKey(jahr, feldkennung); }

}  // namespace pruvo
