// Fuzz target: the period parser of the plug-in (Veranlagungszeitraum::parseZeitraum and the
// constructor from a number and a format).
//
// The input is "FORMAT\nVALUE" (without a line feed, the whole input is the format and the value
// is empty); the first bytes of the value also give the number for the constructor.
// Asserted: the parser throws nothing but InvalidFormatException, and only where the value does
// not fit the format; a parsed year is the number of the Y digits (the largest int at most,
// two and three digits in the years 1998 to 2997);
// the constructor never throws and marks the period valid or invalid; the same input gives the
// same period twice.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "Invariante.h"
#include "vemo/exception.h"
#include "vemo/valuetypes.h"

// The period has twin bodies of one interface (vemo/valuetypes.h): the plug-in's,
// plugin/Veranlagungszeitraum.cpp, which libpruvo.so binds and does not export, and the
// host's, host/vemobasis/WertTypen.cpp, which libvemobasis.so binds for the host. This
// program links the plug-in's statically beside the host library, so both stand in one
// process and the program's copy takes every call; the loaded module hides that clash.
// AddressSanitizer is told not to report it, through the hook that it declares and calls
// under this name.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" char const* __asan_default_options() { return "detect_odr_violation=0"; }

namespace {

struct Ergebnis {
    bool geworfen = false;
    Veranlagungszeitraum vz;
};

Ergebnis parse(std::string const& wert, std::string const& format) {
    Ergebnis e;
    try {
        e.vz.parseZeitraum(wert, format.c_str());
    } catch (vemo::exception::InvalidFormatException const&) {
        e.geworfen = true;
    }
    return e;
}

bool gleich(Veranlagungszeitraum const& a, Veranlagungszeitraum const& b) {
    return a.art == b.art && a.jahr == b.jahr && a.zeitraum == b.zeitraum && a.tag == b.tag &&
           a.quartal == b.quartal && a.text == b.text && a.ungueltig == b.ungueltig;
}

bool istTrenner(char f) { return f == '-' || f == '/' || f == '\\'; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse) {
    std::string const eingabe(reinterpret_cast<char const*>(daten), groesse);
    std::string::size_type const lf = eingabe.find('\n');
    // The format reaches the parser as a C string.
    std::string format = eingabe.substr(0, lf);
    format = format.substr(0, std::strlen(format.c_str()));
    std::string const wert = lf == std::string::npos ? std::string() : eingabe.substr(lf + 1);

    Ergebnis const a = parse(wert, format);
    Ergebnis const b = parse(wert, format);
    FUZZ_INVARIANTE(a.geworfen == b.geworfen && gleich(a.vz, b.vz),
                    "the same period parsed twice differs");

    // Whether the value fits the format letter by letter.
    bool passt = wert.size() == format.size();
    long long jahr = 0;
    for (size_t i = 0; passt && i < format.size(); ++i) {
        char const f = format[i];
        char const c = wert[i];
        if (istTrenner(f)) {
            passt = c == f;
        } else if (c < '0' || c > '9' || (f != 'Y' && f != 'M' && f != 'Z' && f != 'T')) {
            passt = false;
        } else if (f == 'Y') {
            jahr = std::min<long long>(jahr * 10 + (c - '0'), INT_MAX);
        }
    }
    FUZZ_INVARIANTE(a.geworfen == !passt, "value '%s' against format '%s': %s", wert.c_str(),
                    format.c_str(),
                    a.geworfen ? "refused though it fits" : "accepted though it does not fit");
    if (!a.geworfen) {
        // Years of two and three digits belong to 2000 to 2999, but 98 and 99 to 1998 and 1999.
        if (jahr <= 999) jahr += jahr == 98 || jahr == 99 ? 1900 : 2000;
        FUZZ_INVARIANTE(a.vz.jahr == jahr, "year %d read from '%s', expected %lld", a.vz.jahr,
                        wert.c_str(), jahr);
        FUZZ_INVARIANTE(a.vz.art >= 0 && a.vz.art <= 6, "a parsed period has kind %d", a.vz.art);
    }

    int zahl = 0;
    std::memcpy(&zahl, wert.data(), std::min(wert.size(), sizeof zahl));
    Veranlagungszeitraum const vz(zahl, format.c_str());
    Veranlagungszeitraum const vz2(zahl, format.c_str());
    FUZZ_INVARIANTE(vz.ungueltig == 0 || vz.ungueltig == 1, "invalid flag %d", vz.ungueltig);
    FUZZ_INVARIANTE(gleich(vz, vz2), "the same period built twice differs");
    FUZZ_INVARIANTE(vz.text == std::to_string(zahl), "period text '%s' for %d", vz.text.c_str(),
                    zahl);
    return 0;
}
