// The host's own bodies of the value types that cross the boundary. The plug-in builds
// and keeps its own; these serve the host (vemo-host, its tax cases, the tests).
#include <climits>
#include <cstdio>
#include <string>

#include "vemo/exception.h"
#include "vemo/valuetypes.h"
#include "vemoutil/HostKonfiguration.h"
#include "vemoutil/HostText.h"

namespace text = vemo::host::text;

// ---- Unterfallart -----------------------------------------------------------------------

Unterfallart::Unterfallart() : code(-99) {}

Unterfallart::Unterfallart(int c) : code(c), name(std::to_string(c)) {}

Unterfallart::Unterfallart(char const* n) : code(-99), name(n ? n : "") {
    if (text::nurZiffern(name)) code = static_cast<int>(text::leseGanzzahl(name, INT_MIN, INT_MAX));
}

Unterfallart::~Unterfallart() {}

int Unterfallart::compare(Unterfallart const& other) const {
    if (code != -99 && other.code != -99) {
        if (code < other.code) return -1;
        return code == other.code ? 0 : 1;
    }
    std::string a = text::latin1Klein(name);
    std::string b = text::latin1Klein(other.name);
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// ---- Veranlagungszeitraum ---------------------------------------------------------------
//
// Twin body: plugin/Veranlagungszeitraum.cpp is the plug-in's body of the same interface
// (vemo/valuetypes.h), and both must behave alike. libvemobasis.so binds this one for the
// host (vemo-host and its libraries); libpruvo.so compiles in its own and does not export
// it, so the plug-in binds its own. The test and fuzz programs link both, and there the
// plug-in's copy in the program takes every call, the host library's own included: a test
// of this body must reach it in libvemobasis.so by name (tests/unit/core/zeitraum_test.cpp).

namespace {

long const FEHLER_FORMAT = 610001002;

void formatFehler(std::string const& meldung) {
    throw vemo::exception::InvalidFormatException(FEHLER_FORMAT, meldung);
}

// One more digit of the year, the period code or the day. A value text far longer than any real
// format would overflow the int; it stops at the largest int instead, as the plug-in's body does.
int weitereZiffer(int bisher, int ziffer) {
    if (bisher > (INT_MAX - ziffer) / 10) return INT_MAX;
    return bisher * 10 + ziffer;
}

}  // namespace

Veranlagungszeitraum::Veranlagungszeitraum()
    : art(5), jahr(0), zeitraum(0), tag(0), quartal(-1), ungueltig(0) {}

Veranlagungszeitraum::Veranlagungszeitraum(int zahl, char const* format)
    : art(-1), jahr(0), zeitraum(0), tag(0), quartal(-1), text(std::to_string(zahl)), ungueltig(0) {
    std::string f = format ? format : "";
    try {
        parseZeitraum(text::mitNullenVorn(text, static_cast<int>(f.size())), f.c_str());
    } catch (vemo::exception::InvalidFormatException const&) {
        ungueltig = 1;
    }
}

Veranlagungszeitraum::Veranlagungszeitraum(Veranlagungszeitraum const& o) = default;
Veranlagungszeitraum& Veranlagungszeitraum::operator=(Veranlagungszeitraum const& o) = default;
Veranlagungszeitraum::~Veranlagungszeitraum() {}

void Veranlagungszeitraum::parseZeitraum(std::string const& wert, char const* format) {
    std::string f = format ? format : "";
    if (wert.size() != f.size())
        formatFehler(
            "Ung\xfc"
            "ltige String L\xe4"
            "nge");
    for (std::size_t i = 0; i < f.size(); ++i) {
        char c = wert[i];
        char fz = f[i];
        if (fz == '-' || fz == '/' || fz == '\\') {
            if (c == fz) continue;
            formatFehler(
                "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. "
                "An Position " +
                std::to_string(i) + " wird das Trennzeichen " + std::string(1, fz) + " erwartet.");
        }
        if (c < '0' || c > '9') formatFehler("Zeitraum nicht numerisch.");
        int d = c - '0';
        if (fz == 'Y') {
            jahr = weitereZiffer(jahr, d);
        } else if (fz == 'M' || fz == 'Z') {
            zeitraum = weitereZiffer(zeitraum, d);
        } else if (fz == 'T') {
            tag = weitereZiffer(tag, d);
        } else {
            formatFehler(
                "Ung\xfc"
                "ltige Formatangabe: " +
                f + " Zeichen " + std::string(1, fz) + " nicht erlaubt in Formatangabe!");
        }
    }
    if (tag != 0) {
        art = 1;
        quartal = (zeitraum - 1) / 3 + 41;
    } else if (zeitraum == 0 || zeitraum == 19) {
        art = 0;
    } else if (zeitraum >= 41 && zeitraum <= 44) {
        art = 3;
        quartal = zeitraum;
    } else if (zeitraum >= 51 && zeitraum <= 54) {
        art = 6;
        quartal = zeitraum - 10;
    } else {
        art = 2;
        quartal = (zeitraum - 1) / 3 + 41;
    }
    if (jahr >= -999 && jahr <= 999) {
        if (jahr == 98 || jahr == 99) {
            jahr += 1900;
        } else {
            jahr += 2000;
        }
    }
}

// ---- FeldSchluessel, FeldSchluesselListe ------------------------------------------------

FeldSchluessel::~FeldSchluessel() {}

bool FeldSchluessel::operator==(FeldSchluessel const& o) const {
    int a = kontext == -1 ? 0 : kontext;
    int b = o.kontext == -1 ? 0 : o.kontext;
    return lfdNr == o.lfdNr && index == o.index && kennzahl == o.kennzahl && a == b;
}

bool FeldSchluessel::operator!=(FeldSchluessel const& o) const { return !(*this == o); }

FeldSchluesselListe::FeldSchluesselListe() {}

FeldSchluesselListe::FeldSchluesselListe(std::string const& t) { parseFeldSchluesselListe(t); }

FeldSchluesselListe::FeldSchluesselListe(char const* t) { parseFeldSchluesselListe(t); }

FeldSchluesselListe::FeldSchluesselListe(FeldSchluesselListe const& o) = default;
FeldSchluesselListe& FeldSchluesselListe::operator=(FeldSchluesselListe const& o) = default;
FeldSchluesselListe::~FeldSchluesselListe() {}

namespace {

// Appends one address per non-empty key text between ";", each as it stands.
void zerlege(std::string const& t, std::vector<FeldSchluessel>& liste) {
    std::size_t pos = 0;
    while (pos <= t.size()) {
        std::size_t ende = t.find(';', pos);
        if (ende == std::string::npos) ende = t.size();
        if (ende > pos) {
            FeldSchluessel f;
            f.kennzahl = t.substr(pos, ende - pos);
            liste.push_back(f);
        }
        pos = ende + 1;
    }
}

}  // namespace

void FeldSchluesselListe::parseFeldSchluesselListe(std::string const& t) {
    vemo::host::zaehleAufruf("FeldSchluesselListe::parseFeldSchluesselListe");
    zerlege(t, liste);
}

void FeldSchluesselListe::parseFeldSchluesselListe(char const* t) {
    vemo::host::zaehleAufruf("FeldSchluesselListe::parseFeldSchluesselListe");
    zerlege(std::string(t ? t : ""), liste);
}

// ---- Ids and identity -------------------------------------------------------------------

RegelId::RegelId() {}
RegelId::RegelId(int n) : id(n), text(std::to_string(n)) {}
RegelId::RegelId(std::string const& t) : text(t) {}

PruefErgebnisId::PruefErgebnisId() {}
PruefErgebnisId::PruefErgebnisId(long n) : text(std::to_string(n)), id(n) {}

Bedingung::~Bedingung() {}
SteuerNummer::~SteuerNummer() {}

SteuerId::SteuerId() {}
SteuerId::SteuerId(SteuerNummer const& nummer, std::string const& i2, std::string const& i3)
    : steuerNummer(nummer.wert), id2(i2), id3(i3) {}
SteuerId::SteuerId(SteuerId const& o) = default;
SteuerId& SteuerId::operator=(SteuerId const& o) = default;

SteuerFallId::SteuerFallId() {}
SteuerFallId::SteuerFallId(SteuerId const& id, Unterfallart const& ufa,
                           Veranlagungszeitraum const& vz)
    : steuerId(id), unterfallart(ufa), veranlagungszeitraum(vz) {}
SteuerFallId::SteuerFallId(SteuerFallId const& o) = default;
SteuerFallId& SteuerFallId::operator=(SteuerFallId const& o) = default;
SteuerFallId::~SteuerFallId() {}

VemoSafeInt& VemoSafeInt::operator=(VemoSafeInt const& o) {
    wert = o.wert;
    return *this;
}
VemoSafeInt::~VemoSafeInt() {}
