// The scan of a case file's text before the TOML parser sees it.
//
// The parser builds its tree recursively, and all of it: a key or a table name of tens of
// thousands of dotted parts, or a value nested a few hundred deep, overflows the stack inside
// it, and 16 MiB of small arrays or inline tables take hundreds of megabytes before the reader
// could refuse them. A case file needs little of TOML: three dotted parts at most ([[form]], a
// key, a row), no array but its forms, and nothing nested deeper than a form's table of rows
// (form = [{ 6007031 = { 1 = "..." } }]). So the scan refuses by its line a deeper name, any
// other array, any deeper value, and the form one beyond the most a case holds, however the
// forms are written ([[form]], a quoted or escaped name, the elements of form = [...]).
//
// The scan knows as much TOML as that needs: strings of all four kinds with their escapes,
// comments, arrays and inline tables (whose keys are checked too). It reads the text from where
// the parser reads it (after a byte-order mark) and accepts every text that the parser accepts,
// and more; at the first thing that no TOML can hold it stops, because the parser stops there
// as well and reads nothing after it. The fuzz target `scan` holds it against the parser.
#pragma once

#include <cstddef>
#include <string>

#include "FallDatei.h"

namespace vemo {
namespace hostprogramm {

struct Vorpruefung {
    // What the parser must not see, in line order (the first ones kept, the rest counted).
    Ablehnungen ablehnungen;
    // Where the scan stopped: the size of the text when it read the text to its end; else
    // the offset of the first byte that no TOML can hold there, which the parser refuses.
    size_t halt = 0;
    bool bisZumEnde() const { return halt == textGroesse; }
    size_t textGroesse = 0;
    // The line of the byte at `halt` (of the end, when it read the text to its end).
    long haltZeile = 1;
    // The forms it counted, however they were written ([[form]], also with a quoted or
    // escaped name, or the elements of form = [...]), up to where it stopped.
    long formulare = 0;
};

// Never throws but std::bad_alloc.
Vorpruefung vorpruefen(std::string const& text);

// The refusal of form maxFormulare + 1, at the line where it begins.
std::string zuVieleFormulareText();

}  // namespace hostprogramm
}  // namespace vemo
