#include "masterdata/Formular.h"

#include <ios>
#include <sstream>

namespace pruvo {

FormularKey::FormularKey() : jahr(0), sortId(0), hashCodeSet(false), hashCode_(0) {}

FormularKey::FormularKey(std::int32_t j, std::uint32_t s)
    : jahr(j), sortId(s), hashCodeSet(false), hashCode_(0) {}

FormularKey::~FormularKey() {}

std::uint32_t FormularKey::hashCode() const {
    if (!hashCodeSet) {
        // Unsigned 32-bit arithmetic, wrapping; the year taken by its bit pattern.
        hashCode_ = sortId * 10000u + static_cast<std::uint32_t>(jahr);
        hashCodeSet = true;
    }
    return hashCode_;
}

bool FormularKey::operator==(FormularKey const& other) const {
    return jahr == other.jahr && sortId == other.sortId;
}

std::size_t FormularKey::operator()(FormularKey const& key) const { return key.hashCode(); }

std::ostream& operator<<(std::ostream& os, FormularKey const& key) {
    os << "FormularKey:={" << "Jahr=" << key.jahr << ", sortId=" << key.sortId << ", hashCodeSet=";
    bool const gesetzt = key.hashCodeSet;
    os << std::boolalpha << gesetzt << ", hashCode=" << key.hashCode() << "}" << std::endl;
    return os;
}

Formular::Formular() : jahr(0), sortId(0) { leer = true; }

Formular::Formular(std::int32_t j, std::uint32_t s) : jahr(j), sortId(s) { leer = false; }

Formular::~Formular() {}

bool Formular::operator>(Formular const& other) const { return sortId > other.sortId; }
bool Formular::operator<(Formular const& other) const { return sortId < other.sortId; }
bool Formular::operator==(Formular const& other) const { return sortId == other.sortId; }

FormularKey Formular::getFormularKey() const { return FormularKey(jahr, sortId); }

std::string Formular::getStringKey() const {
    std::ostringstream text;
    text << jahr << "#" << vordruckName;
    return text.str();
}

}  // namespace pruvo
