// Bodies of the host's tax-case interfaces and its operations over a tax case.
#include "vemo/steuerfall.h"

#include <cstring>

#include "vemoutil/HostKonfiguration.h"

using vemo::host::InternerAufruf;
using vemo::host::zaehleAufruf;

// A null pointer becomes the empty name, since building a std::string from null is undefined. The
// name is copied, so the caller's text need not outlive the object.
VordruckId::VordruckId(char const* n) : name(n ? n : "") { zaehleAufruf("VordruckId::VordruckId"); }
VordruckId::VordruckId(std::string const& n) : name(n) { zaehleAufruf("VordruckId::VordruckId"); }
std::string const& VordruckId::getName() const {
    zaehleAufruf("VordruckId::getName");
    return name;
}

DatenLieferant::DatenLieferant() {}
DatenLieferant::~DatenLieferant() {}

FeldIterator::FeldIterator() : gueltig(0), aktuell(false) {}
FeldIterator::~FeldIterator() {}

namespace vemo {
namespace data {

VEMOSteuerFallBase::VEMOSteuerFallBase(SteuerFallId const& id) : steuerFallId(id) {}
VEMOSteuerFallBase::~VEMOSteuerFallBase() {}

VEMOErklSteuerFall::VEMOErklSteuerFall(SteuerFallId const& id) : VEMOSteuerFallBase(id) {}
VEMOErklSteuerFall::~VEMOErklSteuerFall() {}

}  // namespace data

namespace vemobasis {

namespace {

// The tax case's operations are not const; the aggregates only read through them.
SteuerFallFeldWerte& lesend(SteuerFallFeldWerte const& fall) {
    // Removes const so that the non-const reading operations can be called. Use the result for
    // reading only; writing through it would break the promise made to the caller.
    return const_cast<SteuerFallFeldWerte&>(fall);
}

}  // namespace

// Counts the list entries present at this form and row. A key listed twice counts twice.
unsigned long getAnzahl(SteuerFallFeldWerte const& fall, FeldSchluesselListe const& liste,
                        unsigned long lfdNr, unsigned long index) {
    zaehleAufruf("vemobasis::getAnzahl");
    // Lives from after this function's own count until the return, so it spans the tax-case calls
    // below, which a MemorySteuerFall counts as well.
    InternerAufruf intern;
    unsigned long n = 0;
    for (FeldSchluessel const& f : liste.liste) {
        if (lesend(fall).isFeldVorhanden(0, f.kennzahl, static_cast<long>(lfdNr),
                                         static_cast<long>(index)))
            ++n;
    }
    return n;
}

// Answers the length of the list without asking the case: three keys give 3 even if none is
// present, where getAnzahl would give 0.
unsigned long getAlle(SteuerFallFeldWerte const&, FeldSchluesselListe const& liste, unsigned long,
                      unsigned long) {
    zaehleAufruf("vemobasis::getAlle");
    return static_cast<unsigned long>(liste.liste.size());
}

// Smallest value among the fields present; if there are none, a default-constructed VemoNumber,
// which the caller cannot tell from a real result.
VemoNumber minimum(SteuerFallFeldWerte const& fall, FeldSchluesselListe const& liste,
                   unsigned long lfdNr, unsigned long index) {
    zaehleAufruf("vemobasis::minimum");
    InternerAufruf intern;
    bool gefunden = false;
    VemoNumber kleinste;
    for (FeldSchluessel const& f : liste.liste) {
        long l = static_cast<long>(lfdNr), i = static_cast<long>(index);
        // A missing occurrence reads as zero in a MemorySteuerFall, so without this skip the
        // values 5, 3 and a missing one would give 0 instead of 3.
        if (!lesend(fall).isFeldVorhanden(0, f.kennzahl, l, i)) continue;
        VemoNumber const& z = lesend(fall).getFeldZahl(nullptr, f.kennzahl, l, i);
        // The first value found is taken without comparing; otherwise the initial value of
        // kleinste would compete with the real ones.
        if (!gefunden || z < kleinste) kleinste = z;
        gefunden = true;
    }
    return kleinste;
}

// True when the sum field is present or there is nothing to sum; false as soon as one listed field
// is present in rows von to bis, both included, while the sum is missing. The sum is looked for in
// row 1 only, whatever the range. An empty list or von greater than bis gives true.
bool checkSummeNichtAngegeben(SteuerFallFeldWerte& fall, std::string const& kennzahl,
                              FeldSchluesselListe const& liste, long lfdNr, long von, long bis) {
    zaehleAufruf("vemobasis::checkSummeNichtAngegeben");
    InternerAufruf intern;
    if (fall.isFeldVorhanden(0, kennzahl, lfdNr, 1)) return true;
    for (long zeile = von; zeile <= bis; ++zeile) {
        for (FeldSchluessel const& f : liste.liste) {
            if (fall.isFeldVorhanden(0, f.kennzahl, lfdNr, zeile)) return false;
        }
    }
    return true;
}

}  // namespace vemobasis
}  // namespace vemo

// Writes at most 14 characters and a NUL, so out needs room for 15 bytes and must not overlap the
// input. A null input gives the empty text.
void Format_StNr(char const* steuerNummer, char* out) {
    zaehleAufruf("Format_StNr");
    if (!out) return;
    char const* s = steuerNummer ? steuerNummer : "";
    std::size_t n = std::strlen(s);
    bool ziffern = n == 13;
    for (std::size_t i = 0; ziffern && i < n; ++i) ziffern = s[i] >= '0' && s[i] <= '9';
    // The length check comes first through ziffern, so s[4] is read only in a text of 13 digits.
    // That fifth digit is dropped, and only a zero may be.
    if (ziffern && s[4] == '0') {
        // 9198 0 113 10010 -> 9198/113/10010
        std::memcpy(out, s, 4);
        out[4] = '/';
        std::memcpy(out + 5, s + 5, 3);
        out[8] = '/';
        std::memcpy(out + 9, s + 8, 5);
        out[14] = '\0';
        return;
    }
    // Anything else is copied unchanged up to 14 characters: an already formatted "9198/113/10010"
    // fits exactly, a longer text is cut.
    std::size_t k = n < 14 ? n : 14;
    std::memcpy(out, s, k);
    out[k] = '\0';
}
