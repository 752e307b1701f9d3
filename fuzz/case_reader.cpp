// Fuzz target: the case-file reader of vemo-host, from bytes to a tax case or a refusal.
//
// Asserted: the same text reads the same twice; a refusal names a line inside the text, in
// line order; an accepted case has only seven-digit keys, rows 1 to 99, forms 1 to n, at most
// 999 forms, texts without NUL, each occurrence once and in order; and the case written back
// as a case file reads back to the same case.
#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

#include "FallDatei.h"
#include "Invariante.h"
#include "TomlText.h"

using vemo::hostprogramm::FallDaten;
using vemo::hostprogramm::FallEintrag;
using vemo::hostprogramm::FallLesung;
using vemo::hostprogramm::leseFallText;

namespace {

// Ties a key written under [header] to the Kopfdaten member that holds its text. Comparing,
// checking for NUL and writing back all walk the same list of these pairs.
struct KopfText {
    char const* name;
    std::string vemo::host::Kopfdaten::*feld;
};

// A header text that has no row here is neither compared, nor searched for NUL, nor written back.
// artKennzahl is not a string, so gleicherKopf and alsFallDatei handle it on their own.
KopfText const kopfTexte[] = {
    {"vorsatz_art", &vemo::host::Kopfdaten::vorsatzArt},
    {"kennzeichen", &vemo::host::Kopfdaten::kennzeichen},
    {"steuernummer", &vemo::host::Kopfdaten::steuernummer},
    {"id2", &vemo::host::Kopfdaten::id2},
    {"id3", &vemo::host::Kopfdaten::id3},
    {"ordnungs_text", &vemo::host::Kopfdaten::ordnungsText},
    {"text80", &vemo::host::Kopfdaten::text80},
    {"text81", &vemo::host::Kopfdaten::text81},
    {"lang_text", &vemo::host::Kopfdaten::langText},
    {"art_text", &vemo::host::Kopfdaten::artText},
    {"ja_nein", &vemo::host::Kopfdaten::jaNein},
};

// The length test also keeps out the empty string, for which all_of alone would be true.
bool istKennzahl(std::string const& s) {
    return s.size() == 7 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The tuple holds references into e, so it must not outlive the entry. It compares by form, then
// key, then row: form 1, key 0000002, row 5 comes before form 1, key 0000010, row 1.
auto schluessel(FallEintrag const& e) { return std::tie(e.formular, e.kennzahl, e.zeile); }

// mitQuellZeile is true only for two readings of one text. A case written back has its entries on
// other lines, so there the source lines are left out.
bool gleicheEintraege(FallDaten const& a, FallDaten const& b, bool mitQuellZeile) {
    if (a.eintraege.size() != b.eintraege.size()) return false;
    for (size_t i = 0; i < a.eintraege.size(); ++i) {
        FallEintrag const& x = a.eintraege[i];
        FallEintrag const& y = b.eintraege[i];
        if (schluessel(x) != schluessel(y) || x.wert != y.wert ||
            x.zeilenTabelle != y.zeilenTabelle)
            return false;
        if (mitQuellZeile && x.quellZeile != y.quellZeile) return false;
    }
    return true;
}

bool gleicherKopf(vemo::host::Kopfdaten const& a, vemo::host::Kopfdaten const& b) {
    for (auto const& t : kopfTexte)
        if (a.*(t.feld) != b.*(t.feld)) return false;
    return a.artKennzahl == b.artKennzahl;
}

// size() covers the refusals that can be indexed, anzahl() the number reported. Both must agree
// before the loop, which uses a's indices on b.
bool gleicheLesung(FallLesung const& a, FallLesung const& b) {
    if (a.ablehnungen.size() != b.ablehnungen.size() ||
        a.ablehnungen.anzahl() != b.ablehnungen.anzahl())
        return false;
    for (size_t i = 0; i < a.ablehnungen.size(); ++i)
        if (a.ablehnungen[i].zeile != b.ablehnungen[i].zeile ||
            a.ablehnungen[i].text != b.ablehnungen[i].text)
            return false;
    FallDaten const& x = a.fall;
    FallDaten const& y = b.fall;
    return x.jahr == y.jahr && x.jahrZeile == y.jahrZeile && x.fallart == y.fallart &&
           x.fallartZeile == y.fallartZeile && x.anzahlFormulare == y.anzahlFormulare &&
           x.formularZeilen == y.formularZeilen && gleicherKopf(x.kopf, y.kopf) &&
           gleicheEintraege(x, y, true);
}

// The case as a case file: every header text, every form, every value in a table of rows
// or as a plain value, as it was given.
std::string alsFallDatei(FallDaten const& fall) {
    // The year and case type must come before [header], because TOML assigns every later key to
    // the table opened last.
    std::string s = "year = " + std::to_string(fall.jahr) + "\n";
    if (fall.fallartGegeben) s += "case_type = " + std::to_string(fall.fallart) + "\n";
    s += "[header]\n";
    for (auto const& t : kopfTexte)
        s += std::string(t.name) + " = " + fuzz::tomlText(fall.kopf.*(t.feld)) + "\n";
    s += "art_kennzahl = " + std::to_string(fall.kopf.artKennzahl) + "\n";
    // i runs through the entries once, across all forms. This needs them sorted by form and key:
    // an entry of an earlier form would stop the inner loop for good, and the rest would be
    // missing from the text.
    size_t i = 0;
    // A form without entries still gets its [[form]], so that the number of forms survives the
    // round trip.
    for (long k = 1; k <= fall.anzahlFormulare; ++k) {
        s += "[[form]]\n";
        while (i < fall.eintraege.size() && fall.eintraege[i].formular == k) {
            FallEintrag const& e = fall.eintraege[i];
            // A plain value is written without its row, which the caller has already checked to be
            // 1.
            if (!e.zeilenTabelle) {
                s += e.kennzahl + " = " + fuzz::tomlText(e.wert) + "\n";
                ++i;
                continue;
            }
            s += e.kennzahl + " = {";
            std::string const kennzahl = e.kennzahl;
            char const* trenner = " ";
            // All rows of a key go into one inline table, since TOML refuses a key defined twice.
            // Rows 1 and 3 of key 0000123 with the texts a and b become 0000123 = { 1 = "a", 3 =
            // "b" }.
            while (i < fall.eintraege.size() && fall.eintraege[i].formular == k &&
                   fall.eintraege[i].kennzahl == kennzahl && fall.eintraege[i].zeilenTabelle) {
                s += trenner + std::to_string(fall.eintraege[i].zeile) + " = " +
                     fuzz::tomlText(fall.eintraege[i].wert);
                trenner = ", ";
                ++i;
            }
            s += " }\n";
        }
    }
    return s;
}

}  // namespace

// Reads the input twice, then either checks the refusals and ends, or checks the accepted case and
// sends it through alsFallDatei and the reader again. The entry checks come before the writing,
// which relies on them.
extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse) {
    // Built with the length, so NUL bytes in the input reach the reader instead of ending the
    // text.
    std::string const text(reinterpret_cast<char const*>(daten), groesse);
    FallLesung const lesung = leseFallText(text, "fuzz.toml");
    FUZZ_INVARIANTE(gleicheLesung(lesung, leseFallText(text, "fuzz.toml")),
                    "the same text read twice gave two different results");
    // The last line needs no line feed: an empty text has one line, "a\nb" has two, and "a\n" also
    // has two.
    long const zeilen = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));

    if (!lesung.ok()) {
        long vorige = 1;
        for (auto const& m : lesung.ablehnungen) {
            FUZZ_INVARIANTE(m.zeile >= 1 && m.zeile <= zeilen,
                            "refusal at line %ld of a text of %ld lines: %s", m.zeile, zeilen,
                            m.text.c_str());
            // Equal lines pass, as one line may be refused for several reasons.
            FUZZ_INVARIANTE(m.zeile >= vorige, "refusals out of line order at line %ld", m.zeile);
            FUZZ_INVARIANTE(!m.text.empty(), "a refusal at line %ld says nothing", m.zeile);
            vorige = m.zeile;
        }
        return 0;
    }

    FallDaten const& fall = lesung.fall;
    FUZZ_INVARIANTE(fall.jahrGegeben, "a case without a year was accepted");
    FUZZ_INVARIANTE(fall.anzahlFormulare >= 0 && fall.anzahlFormulare <= 999,
                    "%ld forms were accepted", fall.anzahlFormulare);
    FUZZ_INVARIANTE(static_cast<long>(fall.formularZeilen.size()) == fall.anzahlFormulare,
                    "%zu form lines for %ld forms", fall.formularZeilen.size(),
                    fall.anzahlFormulare);
    for (long z : fall.formularZeilen)
        FUZZ_INVARIANTE(z >= 1 && z <= zeilen, "a form at line %ld of %ld", z, zeilen);
    for (auto const& t : kopfTexte)
        FUZZ_INVARIANTE((fall.kopf.*(t.feld)).find('\0') == std::string::npos, "NUL in header.%s",
                        t.name);
    for (size_t i = 0; i < fall.eintraege.size(); ++i) {
        FallEintrag const& e = fall.eintraege[i];
        FUZZ_INVARIANTE(istKennzahl(e.kennzahl), "key '%s' was accepted", e.kennzahl.c_str());
        FUZZ_INVARIANTE(e.zeile >= 1 && e.zeile <= 99, "row %ld of %s was accepted", e.zeile,
                        e.kennzahl.c_str());
        FUZZ_INVARIANTE(e.zeilenTabelle || e.zeile == 1, "plain value of %s at row %ld",
                        e.kennzahl.c_str(), e.zeile);
        FUZZ_INVARIANTE(e.formular >= 1 && e.formular <= fall.anzahlFormulare,
                        "%s at form %ld of %ld", e.kennzahl.c_str(), e.formular,
                        fall.anzahlFormulare);
        FUZZ_INVARIANTE(e.wert.find('\0') == std::string::npos, "NUL in the value of %s",
                        e.kennzahl.c_str());
        FUZZ_INVARIANTE(e.quellZeile >= 1 && e.quellZeile <= zeilen, "%s at line %ld of %ld",
                        e.kennzahl.c_str(), e.quellZeile, zeilen);
        // The strict comparison catches both faults at once: an entry out of order is greater than
        // its successor, and one given twice is equal to it. The first entry has no predecessor to
        // compare with.
        if (i > 0)
            FUZZ_INVARIANTE(schluessel(fall.eintraege[i - 1]) < schluessel(e),
                            "%s at form %ld row %ld is out of order or given twice",
                            e.kennzahl.c_str(), e.formular, e.zeile);
    }

    std::string const zurueck = alsFallDatei(fall);
    FallLesung const wieder = leseFallText(zurueck, "fuzz.toml");
    // The macro evaluates the message arguments only after the condition has failed, so front() is
    // not called on the empty list of an accepted case.
    FUZZ_INVARIANTE(wieder.ok(), "the case written back was refused at line %ld: %s\n%s",
                    wieder.ablehnungen.front().zeile, wieder.ablehnungen.front().text.c_str(),
                    zurueck.c_str());
    // Only content is compared. jahrZeile, fallartZeile, formularZeilen and quellZeile are
    // positions in a text, and the written text is laid out differently from the input.
    FUZZ_INVARIANTE(wieder.fall.jahr == fall.jahr && wieder.fall.fallart == fall.fallart &&
                        wieder.fall.anzahlFormulare == fall.anzahlFormulare &&
                        gleicherKopf(wieder.fall.kopf, fall.kopf) &&
                        gleicheEintraege(wieder.fall, fall, false),
                    "the case written back read back differently:\n%s", zurueck.c_str());
    return 0;
}
