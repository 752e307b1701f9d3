// The assessment period and its parser.
//
// A period is built from a number and a format of letters (Y year, M/Z period code,
// T day, and the separators - / \). A number that does not fit its format does not throw:
// the period is marked invalid. The parser itself throws InvalidFormatException with the
// code 610001002 at the first mismatch.
//
// Twin body: host/vemobasis/WertTypen.cpp is the host's body of the same interface
// (vemo/valuetypes.h), and both must behave alike. libpruvo.so compiles this one in and
// does not export it (plugin/pruvo.map), so the plug-in binds its own, whatever the host
// brings; the host binds its own in libvemobasis.so. The test and fuzz programs link both,
// and there this copy, in the program itself, takes every call, the host library's own
// included (fuzz/period.cpp therefore turns off AddressSanitizer's one-definition check).
#include <climits>
#include <cstring>

#include "vemo/exception.h"
#include "vemo/util.h"
#include "vemo/valuetypes.h"

namespace {

vemo::exception::vemo_fehlercode const FEHLER_ZEITRAUMFORMAT = 610001002;

// One more digit of the year, the period code or the day. A value text far longer than any real
// format would overflow the int; it stops at the largest int instead.
int weitereZiffer(int bisher, int ziffer) {
    if (bisher > (INT_MAX - ziffer) / 10) return INT_MAX;
    return bisher * 10 + ziffer;
}

bool istTrennzeichen(char f) { return f == '-' || f == '/' || f == '\\'; }

}  // namespace

Veranlagungszeitraum::Veranlagungszeitraum()
    : art(5), jahr(0), zeitraum(0), tag(0), quartal(-1), text(), ungueltig(0) {}

Veranlagungszeitraum::Veranlagungszeitraum(int zahl, char const* format)
    : art(-1),
      jahr(0),
      zeitraum(0),
      tag(0),
      quartal(-1),
      text(vemo::vemoutil::int2String(zahl)),
      ungueltig(0) {
    char const* const f = format != nullptr ? format : "";
    std::string const wert = vemo::vemoutil::formatNumeric(text, static_cast<int>(std::strlen(f)));
    try {
        parseZeitraum(wert, f);
    } catch (vemo::exception::InvalidFormatException const&) {
        // The parts read so far stay as they are; kind and quarter keep -1.
        ungueltig = 1;
    }
}

Veranlagungszeitraum::Veranlagungszeitraum(Veranlagungszeitraum const& other)
    : art(other.art),
      jahr(other.jahr),
      zeitraum(other.zeitraum),
      tag(other.tag),
      quartal(other.quartal),
      text(other.text),
      ungueltig(other.ungueltig) {}

Veranlagungszeitraum& Veranlagungszeitraum::operator=(Veranlagungszeitraum const& other) {
    art = other.art;
    jahr = other.jahr;
    zeitraum = other.zeitraum;
    tag = other.tag;
    quartal = other.quartal;
    text = other.text;
    ungueltig = other.ungueltig;
    return *this;
}

Veranlagungszeitraum::~Veranlagungszeitraum() {}

void Veranlagungszeitraum::parseZeitraum(std::string const& wert, char const* format) {
    using vemo::exception::InvalidFormatException;
    std::string const fmt = format != nullptr ? format : "";

    if (wert.size() != fmt.size()) {
        throw InvalidFormatException(FEHLER_ZEITRAUMFORMAT,
                                     "Ung\xfc"
                                     "ltige String L\xe4"
                                     "nge");
    }

    for (std::size_t i = 0; i < fmt.size(); ++i) {
        char const c = wert[i];
        char const f = fmt[i];
        if (istTrennzeichen(f)) {
            if (c == f) continue;
            throw InvalidFormatException(
                FEHLER_ZEITRAUMFORMAT,
                "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position " +
                    vemo::vemoutil::long2String(static_cast<long>(i)) + " wird das Trennzeichen " +
                    std::string(1, f) + " erwartet.");
        }
        // The digit test comes before the test of the format letter.
        if (c < '0' || c > '9') {
            throw InvalidFormatException(FEHLER_ZEITRAUMFORMAT, "Zeitraum nicht numerisch.");
        }
        int const d = c - '0';
        switch (f) {
            case 'Y': jahr = weitereZiffer(jahr, d); break;
            case 'M':
            case 'Z': zeitraum = weitereZiffer(zeitraum, d); break;
            case 'T': tag = weitereZiffer(tag, d); break;
            default:
                throw InvalidFormatException(FEHLER_ZEITRAUMFORMAT,
                                             "Ung\xfc"
                                             "ltige Formatangabe: " +
                                                 fmt + " Zeichen " + std::string(1, f) +
                                                 " nicht erlaubt in Formatangabe!");
        }
    }

    // Kind of the period and its quarter, tested in this order.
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

    // Two-digit and three-digit years belong to the years 2000 to 2999, but 98 and 99 to
    // the last century.
    if (jahr >= -999 && jahr <= 999) {
        if (jahr == 98 || jahr == 99) {
            jahr += 1900;
        } else {
            jahr += 2000;
        }
    }
}
