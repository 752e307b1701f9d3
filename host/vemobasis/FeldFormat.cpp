// The host's field-format classes: they keep their constructor arguments and give them back.
#include "vemo/feldformat.h"

#include <utility>

namespace vemo {
namespace vemobasis {

// Keeps the settings of field formats and hands them out again in a uniform shape. A format object
// takes its values in the constructor and returns them singly through getters or together through
// getArgumente. The factory functions of FeldFormatArgument build the elements of that list: they
// set the tag art and fill the one member that goes with it, so a reader must look at art first.
// The list follows the order of the constructor parameters but leaves out the last one, the type
// character, which the base class keeps and get returns.
FeldFormatArgument FeldFormatArgument::ausZahl(long zahl) {
    FeldFormatArgument a;
    a.art = ZAHL;
    a.zahl = zahl;
    return a;
}

// Takes its own copy of the text; ausZeichen passes a temporary here, so a mere reference would
// dangle.
FeldFormatArgument FeldFormatArgument::ausText(std::string const& text) {
    FeldFormatArgument a;
    a.art = TEXT;
    a.text = text;
    return a;
}

// A character has no tag of its own: it travels as TEXT of length 1, and a reader cannot tell it
// from a one-letter string.
FeldFormatArgument FeldFormatArgument::ausZeichen(char zeichen) {
    // The parentheses matter: with braces, 1 and zeichen would be read as two characters. A zero
    // character still gives a text of length 1, not an empty one.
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

FeldFormatDatumBasis::FeldFormatDatumBasis(std::string const& f, char t)
    : FeldFormat(t), datumFormat(f) {}
FeldFormatDatumBasis::~FeldFormatDatumBasis() {}
// The list is built anew on each call and belongs to the caller, while getDatumFormat returns a
// reference that is valid only as long as this object.
std::vector<FeldFormatArgument> FeldFormatDatumBasis::getArgumente() const {
    return {FeldFormatArgument::ausText(datumFormat)};
}
std::string const& FeldFormatDatumBasis::getDatumFormat() const { return datumFormat; }

// The name is a literal, so renaming the class does not change what callers receive.
std::string FeldFormatDatum::getKlassenName() const { return "FeldFormatDatum"; }
std::string FeldFormatDatumBereich::getKlassenName() const { return "FeldFormatDatumBereich"; }

// ---------------------------------------------------------------------------

FeldFormatZahlBasis::FeldFormatZahlBasis(long l, std::string v, long w1, long w2, long w3, char k1,
                                         char k2, char t)
    : FeldFormat(t),
      laenge(l),
      vorzeichen(std::move(v)),
      zahlWert1(w1),
      zahlWert2(w2),
      zahlWert3(w3),
      kennzeichen1(k1),
      kennzeichen2(k2) {}
FeldFormatZahlBasis::~FeldFormatZahlBasis() {}
// Seven elements whose position alone gives their meaning: three of the four numbers stand side by
// side with the same tag, and so do the two characters. A change to the constructor's order must
// be repeated here.
std::vector<FeldFormatArgument> FeldFormatZahlBasis::getArgumente() const {
    return {
        FeldFormatArgument::ausZahl(laenge),         FeldFormatArgument::ausText(vorzeichen),
        FeldFormatArgument::ausZahl(zahlWert1),      FeldFormatArgument::ausZahl(zahlWert2),
        FeldFormatArgument::ausZahl(zahlWert3),      FeldFormatArgument::ausZeichen(kennzeichen1),
        FeldFormatArgument::ausZeichen(kennzeichen2)};
}
long FeldFormatZahlBasis::getLaenge() const { return laenge; }
std::string const& FeldFormatZahlBasis::getVorzeichen() const { return vorzeichen; }
long FeldFormatZahlBasis::getZahlWert1() const { return zahlWert1; }
long FeldFormatZahlBasis::getZahlWert2() const { return zahlWert2; }
long FeldFormatZahlBasis::getZahlWert3() const { return zahlWert3; }
char FeldFormatZahlBasis::getKennzeichen1() const { return kennzeichen1; }
char FeldFormatZahlBasis::getKennzeichen2() const { return kennzeichen2; }

std::string FeldFormatZahl::getKlassenName() const { return "FeldFormatZahl"; }
std::string FeldFormatGeldMitCent::getKlassenName() const { return "FeldFormatGeldMitCent"; }
std::string FeldFormatGeldOhneCent::getKlassenName() const { return "FeldFormatGeldOhneCent"; }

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
// Both elements are TEXT, so only the order, jaText before neinText, tells them apart.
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
// FeldFormatVordefiniert yields the same shape, a number and then a text; getKlassenName is needed
// to tell the two lists apart.
std::vector<FeldFormatArgument> FeldFormatString::getArgumente() const {
    return {FeldFormatArgument::ausZahl(laenge), FeldFormatArgument::ausText(muster)};
}
long FeldFormatString::getLaenge() const { return laenge; }
std::string const& FeldFormatString::getMuster() const { return muster; }

FeldFormatEnumeration::FeldFormatEnumeration(std::set<std::string> w, char t)
    : FeldFormat(t), werte(std::move(w)) {}
FeldFormatEnumeration::~FeldFormatEnumeration() {}
std::string FeldFormatEnumeration::getKlassenName() const { return "FeldFormatEnumeration"; }
// Gives one TEXTLISTE element for the whole set, not one element per value; an empty set still
// gives one element, with an empty list. The set sorts and drops duplicates, so "b", "A", "b"
// comes back as "A", "b".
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
