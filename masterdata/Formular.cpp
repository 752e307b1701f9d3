/*
 * Implements a form and the two keys derived from it: a numeric one from year and sort id, and a
 * text one from year and form name. The key's equality tests both numbers, which its hash also
 * combines.
 */
#include "masterdata/Formular.h"

#include <sstream>

namespace pruvo {

FormularKey::FormularKey() : jahr(0), sortId(0) {}

FormularKey::FormularKey(std::int32_t j, std::uint32_t s) : jahr(j), sortId(s) {}

FormularKey::~FormularKey() {}

// Sort id 12 in 2008 gives 12 * 10000 + 2008 = 122008.
std::uint32_t FormularKey::berechneHashCode() const {
    // Unsigned 32-bit arithmetic, wrapping; the year taken by its bit pattern.
    return sortId * 10000u + static_cast<std::uint32_t>(jahr);
}

bool FormularKey::operator==(FormularKey const& other) const {
    return jahr == other.jahr && sortId == other.sortId;
}

std::ostream& operator<<(std::ostream& os, FormularKey const& key) {
    os << "FormularKey:={"
       << "Jahr=" << key.jahr << ", sortId=" << key.sortId << ", ";
    return schreibeHashStand(os, key);
}

Formular::Formular() : jahr(0), sortId(0) { leer = true; }

Formular::Formular(std::int32_t j, std::uint32_t s) : jahr(j), sortId(s) { leer = false; }

Formular::~Formular() {}

// The year plays no part here, so forms of different years with one sort id count as equal;
// FormularKey tells them apart.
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
