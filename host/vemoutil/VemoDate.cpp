// The host's date: a calendar date with an optional time of day.
#include "vemo/date.h"

#include <cstdio>

#include "vemoutil/HostKonfiguration.h"

namespace {

bool isZiffer(char z) { return z >= '0' && z <= '9'; }

// The number of the digits at [pos, pos + n); -1 when one is no digit.
int leseZiffern(std::string const& t, std::size_t pos, std::size_t n) {
    int wert = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (!isZiffer(t[i])) return -1;
        wert = wert * 10 + (t[i] - '0');
    }
    return wert;
}

int tageImMonat(int jahr, int monat) {
    static int const tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool schalt = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    if (monat == 2 && schalt) return 29;
    return tage[monat - 1];
}

}  // namespace

VemoDate::VemoDate()
    : jahr(0), monat(0), tag(0), stunde(0), minute(0), sekunde(0), gueltig(false) {}

VemoDate::VemoDate(std::string const& t)
    : jahr(0), monat(0), tag(0), stunde(0), minute(0), sekunde(0), gueltig(false) {
    vemo::host::zaehleAufruf("VemoDate::VemoDate");
    if (t.size() != 10 && t.size() != 19) return;
    if (t[2] != '.' || t[5] != '.') return;
    int d = leseZiffern(t, 0, 2), m = leseZiffern(t, 3, 2), y = leseZiffern(t, 6, 4);
    int h = 0, mi = 0, s = 0;
    if (t.size() == 19) {
        if (t[10] != ' ' || t[13] != ':' || t[16] != ':') return;
        h = leseZiffern(t, 11, 2);
        mi = leseZiffern(t, 14, 2);
        s = leseZiffern(t, 17, 2);
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59) return;
    }
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > tageImMonat(y, m)) return;
    jahr = y;
    monat = m;
    tag = d;
    stunde = h;
    minute = mi;
    sekunde = s;
    gueltig = true;
}

VemoDate::VemoDate(VemoDate const& o) = default;
VemoDate& VemoDate::operator=(VemoDate const& o) = default;
VemoDate::~VemoDate() {}

bool VemoDate::isGueltig() const {
    vemo::host::zaehleAufruf("VemoDate::isGueltig");
    return gueltig;
}

std::string VemoDate::getFormatted(std::string const& format) const {
    vemo::host::zaehleAufruf("VemoDate::getFormatted");
    std::string aus;
    char puffer[16];
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            aus += format[i];
            continue;
        }
        char c = format[++i];
        int wert = -1, breite = 2;
        // clang-format off
        switch (c) {
            case 'Y': wert = jahr; breite = 4; break;
            case 'm': wert = monat; break;
            case 'd': wert = tag; break;
            case 'H': wert = stunde; break;
            case 'M': wert = minute; break;
            case 'S': wert = sekunde; break;
            case '%': aus += '%'; continue;
            default: aus += '%'; aus += c; continue;
        }
        // clang-format on
        if (!gueltig) wert = 0;
        std::snprintf(puffer, sizeof puffer, "%0*d", breite, wert);
        aus += puffer;
    }
    return aus;
}

bool VemoDate::operator<(VemoDate const& o) const {
    vemo::host::zaehleAufruf("VemoDate::operator<");
    if (!gueltig || !o.gueltig) return false;
    long long a =
        ((((jahr * 100LL + monat) * 100 + tag) * 100 + stunde) * 100 + minute) * 100 + sekunde;
    long long b =
        ((((o.jahr * 100LL + o.monat) * 100 + o.tag) * 100 + o.stunde) * 100 + o.minute) * 100 +
        o.sekunde;
    return a < b;
}
