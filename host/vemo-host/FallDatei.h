// Reading a case file (TOML) into the data of one tax case.
//
// The plug-in takes every value on trust, so everything that would give a false verdict is
// refused here with the line it stands on: a file that cannot be read or is no TOML, an
// unknown name, a value of the wrong TOML type, a key that is not seven digits, a row key
// other than 1 to 99 without leading zero, one occurrence given twice, a character outside
// Latin-1 or U+0000, a key or table name of more than three dotted parts (found before the
// parser sees the text) and more than 999 forms. The file is opened read-only and never
// written.
#pragma once

#include <string>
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

// A diagnostic at a line of a case file (lines count from 1; a fault of the whole file,
// such as one that cannot be opened, stands at line 1).
struct Meldung {
    long zeile = 1;
    std::string text;
};

// One value of the case: field key, form (1 to n in file order), row (1 for a plain value).
struct FallEintrag {
    std::string kennzahl;  // seven digits
    long formular = 1;
    long zeile = 1;
    std::string wert;            // Latin-1, without NUL
    long quellZeile = 1;         // line of the value in the file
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
    FallKopf kopf;
    long anzahlFormulare = 0;          // the number of [[form]] tables
    std::vector<long> formularZeilen;  // the line of each form table, form k at index k-1
    // Every value, ordered by form, then key, then row.
    std::vector<FallEintrag> eintraege;
};

struct FallLesung {
    FallDaten fall;
    // Empty when the file was read; otherwise every fault found, in line order.
    std::vector<Meldung> ablehnungen;
    bool ok() const { return ablehnungen.empty(); }
};

// Reads and parses the file. Never throws for a bad file; every fault is a refusal.
FallLesung leseFallDatei(std::string const& pfad);

// Parses the text of a case file (the name is used in the data only).
FallLesung leseFallText(std::string const& text, std::string const& pfad);

}  // namespace hostprogramm
}  // namespace vemo
