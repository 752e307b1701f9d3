// Bodies of the host's value types as this plug-in compiles them.
//
// Objects of these types cross the boundary in both directions, so the layout is the
// host's (include/vemo/valuetypes.h). The version script keeps these bodies local to the
// plug-in; members that are not defined here (the list's destructor and parser, the copy
// assignment of VemoSafeInt) are the host's.
#include <cstddef>

#include "vemo/exception.h"
#include "vemo/util.h"
#include "vemo/valuetypes.h"

using vemo::vemoutil::int2String;
using vemo::vemoutil::isNumeric;
using vemo::vemoutil::long2String;
using vemo::vemoutil::string2Int;
using vemo::vemoutil::tolower;

// ---------------------------------------------------------------------------
// Unterfallart
// ---------------------------------------------------------------------------

Unterfallart::Unterfallart() : code(-99), name() {}

Unterfallart::Unterfallart(int c) : code(c), name(int2String(c)) {}

Unterfallart::Unterfallart(char const* n) : code(-99), name(n != nullptr ? n : "") {
    if (isNumeric(name)) {
        code = string2Int(name);
    }
}

Unterfallart::~Unterfallart() {}

int Unterfallart::compare(Unterfallart const& other) const {
    if (code != -99 && other.code != -99) {
        if (code < other.code) return -1;
        return code == other.code ? 0 : 1;
    }
    // At least one code is unset: the names decide, without regard to case.
    std::string const a = tolower(name);
    std::string const b = tolower(other.name);
    std::size_t const n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char const ca = static_cast<unsigned char>(a[i]);
        unsigned char const cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// ---------------------------------------------------------------------------
// FeldSchluessel: kontext -1 and 0 name the same context.
// ---------------------------------------------------------------------------

FeldSchluessel::~FeldSchluessel() {}

bool FeldSchluessel::operator==(FeldSchluessel const& other) const {
    int const k1 = kontext == -1 ? 0 : kontext;
    int const k2 = other.kontext == -1 ? 0 : other.kontext;
    return lfdNr == other.lfdNr && index == other.index && kennzahl == other.kennzahl && k1 == k2;
}

bool FeldSchluessel::operator!=(FeldSchluessel const& other) const { return !(*this == other); }

// ---------------------------------------------------------------------------
// FeldSchluesselListe: the two parsing constructors. Should the host's parser throw, the
// addresses already appended are destroyed with the vector and the exception passes on.
// ---------------------------------------------------------------------------

FeldSchluesselListe::FeldSchluesselListe(std::string const& text) : liste() {
    parseFeldSchluesselListe(text);
}

FeldSchluesselListe::FeldSchluesselListe(char const* text) : liste() {
    parseFeldSchluesselListe(text);
}

// ---------------------------------------------------------------------------
// Rule id and result id
// ---------------------------------------------------------------------------

RegelId::RegelId() : id(0), text() {}

RegelId::RegelId(int n) : id(0), text(long2String(n)) { id = n; }

RegelId::RegelId(std::string const& t) : id(0), text(t) {}

PruefErgebnisId::PruefErgebnisId() : text(), id(0) {}

PruefErgebnisId::PruefErgebnisId(long n) : text(long2String(n)), id(n) {}

// ---------------------------------------------------------------------------
// Precondition, tax number, identity
// ---------------------------------------------------------------------------

Bedingung::~Bedingung() {}

SteuerNummer::~SteuerNummer() {}

SteuerId::SteuerId() : steuerNummer(), id2(), id3() {}

SteuerId::SteuerId(SteuerNummer const& nummer, std::string const& i2, std::string const& i3)
    : steuerNummer(nummer.wert), id2(i2), id3(i3) {}

SteuerId::SteuerId(SteuerId const& other)
    : steuerNummer(other.steuerNummer), id2(other.id2), id3(other.id3) {}

SteuerId& SteuerId::operator=(SteuerId const& other) {
    steuerNummer = other.steuerNummer;
    id2 = other.id2;
    id3 = other.id3;
    return *this;
}

SteuerFallId::SteuerFallId() : steuerId(), unterfallart(), veranlagungszeitraum() {}

SteuerFallId::SteuerFallId(SteuerId const& id, Unterfallart const& ufa,
                           Veranlagungszeitraum const& vz)
    : steuerId(id), unterfallart(ufa), veranlagungszeitraum(vz) {}

SteuerFallId::SteuerFallId(SteuerFallId const& other)
    : steuerId(other.steuerId),
      unterfallart(other.unterfallart),
      veranlagungszeitraum(other.veranlagungszeitraum) {}

SteuerFallId& SteuerFallId::operator=(SteuerFallId const& other) {
    steuerId = other.steuerId;
    unterfallart = other.unterfallart;
    veranlagungszeitraum = other.veranlagungszeitraum;
    return *this;
}

// Members are released in reverse order: the period's text, the case type's name, then
// id3, id2 and the tax number.
SteuerFallId::~SteuerFallId() {}

// ---------------------------------------------------------------------------
// The integer inside the host's decimal number; its assignment is the host's.
// ---------------------------------------------------------------------------

VemoSafeInt::~VemoSafeInt() {}

// ---------------------------------------------------------------------------
// The period parser's format exception (thrown by value, caught by reference).
// ---------------------------------------------------------------------------

namespace vemo {
namespace exception {

InvalidFormatException::InvalidFormatException(vemo_fehlercode code, std::string const& meldung)
    : VemoException(code, meldung) {}

InvalidFormatException::~InvalidFormatException() throw() {}

}  // namespace exception
}  // namespace vemo
