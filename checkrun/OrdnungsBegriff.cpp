#include "checkrun/OrdnungsBegriff.h"

#include <cstring>

#include "vemo/util.h"

namespace pruvo {

namespace {

// Words cut out of a name before its letters are picked, applied strictly in this order:
// a later word that contains an earlier one never matches whole (the earlier one has
// already been replaced by a blank). Upper case, Latin-1; a word with an umlaut is two
// literals, so that the hex escape ends before the next letter: no comma is missing.
// clang-format off
// NOLINTBEGIN(bugprone-suspicious-missing-comma)
char const* const NAMENSWOERTER[] = {
    "& PARTNER",
    "& S\xd6" "HNE AG",
    "AKTIENGESELLSCHAFT",
    "ARBEITSGEMEINSCHAFT",
    "ARCHITEKTENGEMEINSCHAFT",
    "ARGE",
    "AUTOHAUS",
    "BAVARIA",
    "BAYERISCHE",
    "BGB-GESELLSCHAFT",
    "DR.",
    "DRES.",
    "ERBENGEMEINSCHAFT",
    "FIRMA",
    "FOND",
    "FONDS",
    "GBR",
    "GDBR",
    "GEBR.",
    "GEBR\xdc" "DER",
    "GEMEINDE",
    "GEMEINSCHAFT",
    "GMBH",
    "GMBH & CO KG",
    "HAUSGEMEINSCHAFT",
    "HAUSVERWALTUNG",
    "IMMOBILIENFOND",
    "IMMOBILIENGESELLSCHAFT",
    "KANZLEI",
    "KG",
    "KLINIKUM",
    "LABORGEMEINSCHAFT",
    "MARKT",
    "MIETPOOLGESELLSCHAFT",
    "MODERNISIERUNG",
    "NORDBAYERISCHE",
    "NORDDEUTSCHE",
    "OBJEKTGESELLSCHAFT",
    "RADIO",
    "SANIERUNG",
    "SANIERUNGSOBJEKT",
    "SOZIET\xc4" "T",
    "STADT",
    "STEUERBERATER",
    "STEUERBERATUNGSGESELLSCHAFT",
    "STUDIO",
    "S\xdc" "DBAYERISCHE",
    "S\xdc" "DDEUTSCHE",
    "S\xdc" "DMILCH",
    "TERRA",
    "TERRAPLAN",
    "THESAURUS",
    "UNI",
    "UNIVERSA",
    "UNIVERSAL",
    "VEREIN DER",
    "VEREIN F\xdc" "R",
    "VERLAG",
    "VERMIETUNGSPOOL",
    "VERM\xd6" "GENSVERWALTUNG",
    "VERWALTUNGSGESELLSCHAFT",
    "WOHNBAU",
    "WOHNUNGSEIGENT\xdc" "MERGEMEINSCHAFT",
    "WOHNUNGSEIGENT\xdc" "MER-GEMEINSCHAFT",
    "ZWECKBAU",
    "ZWECKVERBAND",
    "#END#",
};
// NOLINTEND(bugprone-suspicious-missing-comma)
// clang-format on
static_assert(sizeof(NAMENSWOERTER) / sizeof(NAMENSWOERTER[0]) == 67,
              "66 words and the end marker");

bool istKonsonant(char c) {
    return c != '\0' && std::strchr("BCDFGHJKLMNPQRSTVWXYZ", c) != nullptr;
}
bool istVokal(char c) { return c != '\0' && std::strchr("AEIOU", c) != nullptr; }

// Replaces the first occurrence of the word in t by one blank, again and again, until t
// no longer contains it, in one pass over t. The text is compacted in place: t[0, fertig)
// is the text already looked at, in which the word does not occur; the rest follows from
// t[rest]. Since the word has a fixed length, the first occurrence in the whole text is the
// one that ends first, so it suffices to test, after each character added to the looked-at
// part, whether the word ends there. A blank put in place of the word may complete an
// occurrence that begins before it (words with blanks), which the same test finds next.
void schneideAus(std::string& t, char const* wort) {
    std::size_t const laenge = std::strlen(wort);
    std::size_t fertig = 0;
    std::size_t rest = 0;
    char const letztes = wort[laenge - 1];
    while (rest < t.size()) {
        t[fertig++] = t[rest++];
        while (fertig >= laenge && t[fertig - 1] == letztes &&
               t.compare(fertig - laenge, laenge, wort, laenge) == 0) {
            fertig -= laenge;
            t[fertig++] = ' ';
        }
    }
    t.resize(fertig);
}

}  // namespace

std::string bildeNamenskuerzel(std::string const& name, int n) {
    using namespace vemo::vemoutil;
    std::size_t const laenge = n > 0 ? static_cast<std::size_t>(n) : 0;

    std::string t = toupper(name);
    for (char const* const* wort = NAMENSWOERTER; std::strcmp(*wort, "#END#") != 0; ++wort) {
        schneideAus(t, *wort);
    }
    t = removeSpecialChars(t, ' ');
    t = removeSpecialChars(t, '-');
    t = removeSpecialChars(t, '.');
    t = replacePattern(t, "SCH", "Y");

    std::string r;
    for (std::size_t i = 0; i < t.size() && r.size() < laenge; ++i) {
        if (istKonsonant(t[i])) r += t[i];
    }
    if (r.size() < laenge) {
        std::string const rueckwaerts = reverse(t);
        for (std::size_t i = 0; i < rueckwaerts.size() && r.size() < laenge; ++i) {
            if (istVokal(rueckwaerts[i])) r += rueckwaerts[i];
        }
    }
    return formatRight(r, n, 'X');
}

VEMOOrdnungsBegriff::~VEMOOrdnungsBegriff() {}

VEMOOrdnungsBegriffEuer::~VEMOOrdnungsBegriffEuer() {}

void VEMOOrdnungsBegriffEuer::bildeOrdnungsbegriff(vemo::data::VEMOSteuerFallBase* fall,
                                                   std::string const& ordnungsText,
                                                   Unterfallart const& ufa,
                                                   Veranlagungszeitraum const& vz) {
    std::string begriff = std::to_string(fall->getJahr());

    bool flag = true;
    std::string const name = fall->getFeldWert(&flag, "6000016", 1, 1);
    begriff += bildeNamenskuerzel(name, 4);

    flag = true;
    std::string const nummer = fall->getFeldWert(&flag, "6000013", 1, 1);
    begriff += vemo::vemoutil::formatNumeric(nummer, 2);

    begriff += ordnungsText;

    // The new identity: the order term as tax number, the case's own further texts.
    SteuerNummer steuerNummer;
    steuerNummer.wert = begriff;
    SteuerId const id(steuerNummer, fall->steuerFallId.steuerId.id2,
                      fall->steuerFallId.steuerId.id3);
    SteuerFallId const neueId(id, ufa, vz);
    fall->setSteuerFallId(neueId);

    FeldSchluessel feld;
    feld.kontext = 0;
    feld.kennzahl = "6000010";
    feld.index = 1;
    feld.lfdNr = 1;
    fall->setFeldWert(feld, begriff, true);
}

}  // namespace pruvo
