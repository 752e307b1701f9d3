#include "masterdata/Feld.h"

#include <ios>

namespace pruvo {

FeldJahrKey::FeldJahrKey() : hashCodeSet(false), hashCode_(0) {}

FeldJahrKey::FeldJahrKey(std::string const& j, std::string const& f)
    : jahr(j), feldkennung(f), hashCodeSet(false), hashCode_(0) {}

FeldJahrKey::~FeldJahrKey() {}

std::uint32_t FeldJahrKey::hashCode() const {
    if (!hashCodeSet) {
        std::string const text = jahr + "#" + feldkennung;
        hashCode_ = vemo::common::hash<std::string>::text(text.data(), text.size());
        hashCodeSet = true;
    }
    return hashCode_;
}

bool FeldJahrKey::operator==(FeldJahrKey const& other) const {
    return jahr == other.jahr && feldkennung == other.feldkennung;
}

std::size_t FeldJahrKey::operator()(FeldJahrKey const& key) const { return key.hashCode(); }

std::ostream& operator<<(std::ostream& os, FeldJahrKey const& key) {
    os << "FeldJahrKey:={" << "Jahr=" << key.jahr << ", Feldkennung=" << key.feldkennung
       << ", hashCodeSet=";
    bool const gesetzt = key.hashCodeSet;
    os << std::boolalpha << gesetzt << ", hashCode=" << key.hashCode() << "}" << std::endl;
    return os;
}

Feld::Feld() { leer = true; }

Feld::Feld(std::string const& j, std::string const& f) : jahr(j), feldkennung(f) { leer = false; }

Feld::~Feld() {}

FeldJahrKey Feld::getFeldJahrKey() const { return FeldJahrKey(jahr, feldkennung); }

}  // namespace pruvo
