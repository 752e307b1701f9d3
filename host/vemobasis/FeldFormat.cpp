// The host's field-format classes: they keep their constructor arguments and give them back.
#include "vemo/feldformat.h"

#include <utility>

namespace vemo {
namespace vemobasis {

namespace {

std::vector<FeldFormatArgument> zahlArgumente(long laenge, std::string const& vorzeichen,
                                              long wert1, long wert2, long wert3, char kz1,
                                              char kz2) {
    return {FeldFormatArgument::ausZahl(laenge),  FeldFormatArgument::ausText(vorzeichen),
            FeldFormatArgument::ausZahl(wert1),   FeldFormatArgument::ausZahl(wert2),
            FeldFormatArgument::ausZahl(wert3),   FeldFormatArgument::ausZeichen(kz1),
            FeldFormatArgument::ausZeichen(kz2)};
}

}  // namespace

FeldFormatArgument FeldFormatArgument::ausZahl(long zahl) {
    FeldFormatArgument a;
    a.art = ZAHL;
    a.zahl = zahl;
    return a;
}

FeldFormatArgument FeldFormatArgument::ausText(std::string const& text) {
    FeldFormatArgument a;
    a.art = TEXT;
    a.text = text;
    return a;
}

FeldFormatArgument FeldFormatArgument::ausZeichen(char zeichen) {
    return ausText(std::string(1, zeichen));
}

FeldFormatArgument FeldFormatArgument::ausListe(std::vector<std::string> const& liste) {
    FeldFormatArgument a;
    a.art = TEXTLISTE;
    a.liste = liste;
    return a;
}

// ---------------------------------------------------------------------------

FeldFormat::FeldFormat(char t) : typ(t) {}
FeldFormat::~FeldFormat() {}
char FeldFormat::get() const { return typ; }

// ---------------------------------------------------------------------------

FeldFormatDatum::FeldFormatDatum(std::string const& f, char t) : FeldFormat(t), datumFormat(f) {}
FeldFormatDatum::~FeldFormatDatum() {}
std::string FeldFormatDatum::getKlassenName() const { return "FeldFormatDatum"; }
std::vector<FeldFormatArgument> FeldFormatDatum::getArgumente() const {
    return {FeldFormatArgument::ausText(datumFormat)};
}
std::string const& FeldFormatDatum::getDatumFormat() const { return datumFormat; }

FeldFormatDatumBereich::FeldFormatDatumBereich(std::string const& f, char t)
    : FeldFormat(t), datumFormat(f) {}
FeldFormatDatumBereich::~FeldFormatDatumBereich() {}
std::string FeldFormatDatumBereich::getKlassenName() const { return "FeldFormatDatumBereich"; }
std::vector<FeldFormatArgument> FeldFormatDatumBereich::getArgumente() const {
    return {FeldFormatArgument::ausText(datumFormat)};
}
std::string const& FeldFormatDatumBereich::getDatumFormat() const { return datumFormat; }

// ---------------------------------------------------------------------------

#define VEMO_ZAHL_FORMAT(KLASSE)                                                              \
    KLASSE::KLASSE(long l, std::string v, long w1, long w2, long w3, char k1, char k2, char t) \
        : FeldFormat(t), laenge(l), vorzeichen(std::move(v)), zahlWert1(w1), zahlWert2(w2),  \
          zahlWert3(w3), kennzeichen1(k1), kennzeichen2(k2) {}                               \
    KLASSE::~KLASSE() {}                                                                      \
    std::string KLASSE::getKlassenName() const { return #KLASSE; }                            \
    std::vector<FeldFormatArgument> KLASSE::getArgumente() const {                            \
        return zahlArgumente(laenge, vorzeichen, zahlWert1, zahlWert2, zahlWert3,             \
                             kennzeichen1, kennzeichen2);                                     \
    }                                                                                         \
    long KLASSE::getLaenge() const { return laenge; }                                         \
    std::string const& KLASSE::getVorzeichen() const { return vorzeichen; }                   \
    long KLASSE::getZahlWert1() const { return zahlWert1; }                                   \
    long KLASSE::getZahlWert2() const { return zahlWert2; }                                   \
    long KLASSE::getZahlWert3() const { return zahlWert3; }                                   \
    char KLASSE::getKennzeichen1() const { return kennzeichen1; }                             \
    char KLASSE::getKennzeichen2() const { return kennzeichen2; }

VEMO_ZAHL_FORMAT(FeldFormatZahl)
VEMO_ZAHL_FORMAT(FeldFormatGeldMitCent)
VEMO_ZAHL_FORMAT(FeldFormatGeldOhneCent)

#undef VEMO_ZAHL_FORMAT

// ---------------------------------------------------------------------------

FeldFormatJa::FeldFormatJa(std::string ja, char t) : FeldFormat(t), jaText(std::move(ja)) {}
FeldFormatJa::~FeldFormatJa() {}
std::string FeldFormatJa::getKlassenName() const { return "FeldFormatJa"; }
std::vector<FeldFormatArgument> FeldFormatJa::getArgumente() const {
    return {FeldFormatArgument::ausText(jaText)};
}
std::string const& FeldFormatJa::getJaText() const { return jaText; }

FeldFormatJaNein::FeldFormatJaNein(std::string ja, std::string nein, char t)
    : FeldFormat(t), jaText(std::move(ja)), neinText(std::move(nein)) {}
FeldFormatJaNein::~FeldFormatJaNein() {}
std::string FeldFormatJaNein::getKlassenName() const { return "FeldFormatJaNein"; }
std::vector<FeldFormatArgument> FeldFormatJaNein::getArgumente() const {
    return {FeldFormatArgument::ausText(jaText), FeldFormatArgument::ausText(neinText)};
}
std::string const& FeldFormatJaNein::getJaText() const { return jaText; }
std::string const& FeldFormatJaNein::getNeinText() const { return neinText; }

// ---------------------------------------------------------------------------

FeldFormatString::FeldFormatString(long l, std::string m, char t)
    : FeldFormat(t), laenge(l), muster(std::move(m)) {}
FeldFormatString::~FeldFormatString() {}
std::string FeldFormatString::getKlassenName() const { return "FeldFormatString"; }
std::vector<FeldFormatArgument> FeldFormatString::getArgumente() const {
    return {FeldFormatArgument::ausZahl(laenge), FeldFormatArgument::ausText(muster)};
}
long FeldFormatString::getLaenge() const { return laenge; }
std::string const& FeldFormatString::getMuster() const { return muster; }

FeldFormatEnumeration::FeldFormatEnumeration(std::set<std::string> w, char t)
    : FeldFormat(t), werte(std::move(w)) {}
FeldFormatEnumeration::~FeldFormatEnumeration() {}
std::string FeldFormatEnumeration::getKlassenName() const { return "FeldFormatEnumeration"; }
std::vector<FeldFormatArgument> FeldFormatEnumeration::getArgumente() const {
    return {FeldFormatArgument::ausListe(std::vector<std::string>(werte.begin(), werte.end()))};
}
std::set<std::string> const& FeldFormatEnumeration::getWerte() const { return werte; }

FeldFormatVordefiniert::FeldFormatVordefiniert(long l, std::string n, char t)
    : FeldFormat(t), laenge(l), name(std::move(n)) {}
FeldFormatVordefiniert::~FeldFormatVordefiniert() {}
std::string FeldFormatVordefiniert::getKlassenName() const { return "FeldFormatVordefiniert"; }
std::vector<FeldFormatArgument> FeldFormatVordefiniert::getArgumente() const {
    return {FeldFormatArgument::ausZahl(laenge), FeldFormatArgument::ausText(name)};
}
long FeldFormatVordefiniert::getLaenge() const { return laenge; }
std::string const& FeldFormatVordefiniert::getName() const { return name; }

}  // namespace vemobasis
}  // namespace vemo
