// The scan of a case file's text before the TOML parser sees it.
//
// The parser builds its tree recursively: a key or a table name of tens of thousands of
// dotted parts overflows the stack inside it, and the program would die without a word and
// without checking the files after this one. A case file needs three dotted parts at most
// ([[form]], a key, a row), so a deeper name is refused by its line; so is the form one
// beyond the most a case holds, before any form costs memory.
//
// The scan knows as much TOML as finding the keys needs: strings of all four kinds with
// their escapes, comments, arrays and inline tables (whose keys are checked too). It accepts
// every text that the parser accepts, and more; at the first thing that no TOML can hold it
// stops, because the parser stops there as well and reads nothing after it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "FallDatei.h"

namespace vemo {
namespace hostprogramm {

struct Vorpruefung {
    // What the parser must not see, in line order.
    std::vector<Meldung> ablehnungen;
    // Where the scan stopped: the size of the text when it read the text to its end; else
    // the offset of the first byte that no TOML can hold there, which the parser refuses.
    size_t halt = 0;
    bool bisZumEnde() const { return halt == textGroesse; }
    size_t textGroesse = 0;
    // The forms it counted, however they were written ([[form]], also with a quoted or
    // escaped name, or the elements of form = [...]), up to where it stopped.
    long formulare = 0;
};

// Never throws but std::bad_alloc.
Vorpruefung vorpruefen(std::string const& text);

}  // namespace hostprogramm
}  // namespace vemo
