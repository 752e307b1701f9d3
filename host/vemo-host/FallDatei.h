// A case file (TOML): reading it into the data of one tax case, and the refusals and
// warnings that a case file can get.
//
// The plug-in takes every value on trust, so everything that would give a false verdict is
// refused here with the line it stands on. Three steps, each in a file of its own:
//  - the scan of the text before the TOML parser (FallVorpruefung.h): what would cost the
//    parser its stack or its memory before the reader could refuse it;
//  - the parser and the walk from its tree into the case (FallLeser.h; leseFallDatei and
//    leseFallText below): names, TOML types, keys, rows and characters;
//  - the checks against what the plug-in registered and its master data (pruefeGegenPlugin
//    below).
// Every refusal, its kind and its text, is written once, in the table of FallMeldungen.h;
// docs/case-file.md documents them, and the tests hold the two together. The file is opened
// read-only and never written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "vemobasis/MemorySteuerFall.h"

namespace vemo {
namespace hostprogramm {

// Largest case file read.
constexpr long long maxFallDateiGroesse = 16LL * 1024 * 1024;
// Most forms of a case.
constexpr long maxFormulare = 999;
// Most dotted parts of a key or a table name: a case file needs three ([[form]], a key, a
// row); the TOML parser would overflow its stack on tens of thousands.
constexpr int maxSchluesselTeile = 3;

// A diagnostic at a line of a case file (lines count from 1). A fault of the whole file,
// such as one that cannot be opened, stands at line 1 and is marked `ganzeDatei`: it is
// shown as "FILE: text", without a line.
struct Meldung {
    long zeile = 1;
    std::string text;
    bool ganzeDatei = false;
};

// Orders diagnostics by their line; those of one line keep the order they were found in.
inline void nachZeileOrdnen(std::vector<Meldung>& meldungen) {
    std::stable_sort(meldungen.begin(), meldungen.end(),
                     [](Meldung const& a, Meldung const& b) { return a.zeile < b.zeile; });
}

// The refusals of a file that are shown (on standard error and in its JSON object); the
// others are counted.
constexpr size_t maxGezeigteAblehnungen = 50;

// The refusals of one file in line order, those of one line in the order they were found.
// Only the first maxGezeigteAblehnungen are kept with their text, the ones shown; every
// other is counted. So a file of a million faulty lines costs no more than its text.
class Ablehnungen {
public:
    // Adds a refusal at its place by line; when it falls behind the ones kept, or pushes the
    // last of them out, one is counted instead.
    void hinzufuegen(Meldung m) {
        ++gefunden;
        size_t const stelle = static_cast<size_t>(
            std::upper_bound(gezeigt.begin(), gezeigt.end(), m.zeile,
                             [](long zeile, Meldung const& k) { return zeile < k.zeile; }) -
            gezeigt.begin());
        if (stelle == maxGezeigteAblehnungen) return;
        if (gezeigt.size() == maxGezeigteAblehnungen) gezeigt.pop_back();
        gezeigt.insert(gezeigt.begin() + static_cast<std::ptrdiff_t>(stelle), std::move(m));
    }
    // Every refusal found, kept or counted.
    size_t anzahl() const { return gefunden; }
    // The kept ones, in line order.
    size_t size() const { return gezeigt.size(); }
    bool empty() const { return gefunden == 0; }
    Meldung const& operator[](size_t i) const { return gezeigt[i]; }
    Meldung const& front() const { return gezeigt.front(); }
    std::vector<Meldung>::const_iterator begin() const { return gezeigt.begin(); }
    std::vector<Meldung>::const_iterator end() const { return gezeigt.end(); }

private:
    std::vector<Meldung> gezeigt;
    size_t gefunden = 0;
};

// One value of the case: field key, form (1 to n in file order), row (1 for a plain value).
struct FallEintrag {
    std::string kennzahl;  // seven digits
    long formular = 1;
    long zeile = 1;
    std::string wert;  // Latin-1, without NUL
    long quellZeile = 1;  // line of the value in the file
    bool zeilenTabelle = false;  // given in a table of rows ({ 1 = "..." }), not as a plain value
};

// The header of the case; every text Latin-1. The file names the texts up to jaNein; the
// others stay empty.
typedef vemo::host::Kopfdaten FallKopf;

struct FallDaten {
    std::string datei;  // the path as given on the command line
    long long jahr = 0;
    long jahrZeile = 1;
    bool jahrGegeben = false;
    long long fallart = 77;  // 77 when left out
    long fallartZeile = 1;
    bool fallartGegeben = false;
    bool jahrGueltig = true;  // false when 'year' is given, but not as an integer
    bool fallartGueltig = true;  // the same for 'case_type'
    FallKopf kopf;
    long anzahlFormulare = 0;  // the number of [[form]] tables
    std::vector<long> formularZeilen;  // the line of each form table, form k at index k-1
    // Every value, ordered by form, then key, then row.
    std::vector<FallEintrag> eintraege;
};

struct FallLesung {
    FallDaten fall;
    // Empty when the file was read; otherwise every fault found, in line order (the first
    // ones kept, the rest counted).
    Ablehnungen ablehnungen;
    // Faults that do not stop the case (--allow-unknown), in line order.
    std::vector<Meldung> warnungen;
    // The text was TOML: `fall` holds what could be read of it, also when refused.
    bool gelesen = false;
    bool ok() const { return ablehnungen.empty(); }
};

// Reads and parses the file. Never throws for a bad file; every fault is a refusal.
FallLesung leseFallDatei(std::string const& pfad);

// Parses the text of a case file (the name is used in the data only).
FallLesung leseFallText(std::string const& text, std::string const& pfad);

// What the check of a case file needs to know from the plug-in; vemo-host answers it from
// the registration and the field-information service. It may throw whatever the plug-in
// throws; pruefeGegenPlugin lets it pass.
class PluginAuskunft {
public:
    virtual ~PluginAuskunft() {}
    // Whether a validation extension registered the case type (for any year), and the year.
    virtual bool fallartRegistriert(long long fallart) = 0;
    virtual bool jahrRegistriert(long long fallart, long long jahr) = 0;
    // For a registered year: empty when its master data can be asked, else why not.
    virtual std::string stammdatenFehlen() = 0;

    // The master data of a key of the case's year at form 1, row 1.
    struct Feld {
        unsigned int letzteZeile = 1;  // the field's last row (1 for a single field)
        char formatBuchstabe = 0;  // the letter of its format, 0 when it has none
        std::string datumFormat;  // "TT.MM.JJJJ", "TT.MM." for a date format, else empty
    };
    // False when the year (registered) does not have the key.
    virtual bool feld(std::string const& kennzahl, Feld& feld) = 0;
};

// The refusals and warnings that need the plug-in, added to `lesung` in line order, for a
// text that was TOML with a year: a year or case type that the plug-in did not register;
// for a registered one, every value against the master data of its year.
void pruefeGegenPlugin(FallLesung& lesung, PluginAuskunft& plugin, bool allowUnknown);

// The key that the check run reads outside the master data; always admitted.
constexpr char const* personenKennzahl = "0200003";

// The refusals of a field key and of a row, which `field` gives for a key of its command line
// in the words of `check`; each empty when the key or the row is sound.
// A field key (UTF-8, as given) that is not seven digits.
std::string kennzahlFehler(std::string const& kennzahl);
// A row key of a seven-digit field key that is not "1" to "99" without leading zero.
std::string zeilenSchluesselFehler(std::string const& zeilenText, std::string const& kennzahl);
// A row outside 1 to the field's last row (`letzteZeile`, 0 read as 1).
std::string zeilenFehler(long zeile, std::string const& kennzahl, unsigned int letzteZeile);

}  // namespace hostprogramm
}  // namespace vemo
