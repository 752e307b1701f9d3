// Test bench of the general-field rules: an in-memory case built from a sound base form of
// the year plus the changes of a test row, run through pruefeAllgemeineRegeln, and the
// whole ordered list of findings as texts.
#pragma once

#include <string>
#include <vector>

#include "gemeinsam/Eintrag.h"

namespace pruefstand {

// A change to the sound base: the text stored at (field, form, row); wert null removes the
// occurrence from the base.
using Wert = gemeinsam::Eintrag;

struct Fall {
    char const* name;
    int jahr;
    long formulare;
    std::vector<Wert> werte;
    std::vector<std::string> erwartet;
    char const* kennzeichen = "";
};

// A finding as text: result id, rule id text, channel, fields, form, row.
std::string befund(long ergebnisId, std::string const& regel, char const* kanal,
                   std::vector<std::string> const& felder, long form, long zeile);

// List channel through meldeFehler (rule id 1).
inline std::string L(long id, char const* feld, long form = 1, long zeile = 1) {
    return befund(id, "1", "list", {feld}, form, zeile);
}
// List entry called directly, with the rule's own rule id.
inline std::string LD(long id, char const* regel, char const* feld, long form = 1, long zeile = 1) {
    return befund(id, regel, "list", {feld}, form, zeile);
}
// Single-field entry with the rule's rule id.
inline std::string S(long id, char const* regel, char const* feld, long form = 1, long zeile = 1) {
    return befund(id, regel, "single", {feld}, form, zeile);
}

// The sound base of the year: every general rule of the year passes it, on every form.
std::vector<Wert> basis(int jahr, long formulare);

// Runs the general rules on the case and answers the findings in order. Checks that the
// error flag is 1 exactly when there are findings.
std::vector<std::string> pruefe(Fall const& fall);

// Walks the table and compares each row's whole list of findings.
void pruefeTabelle(std::vector<Fall> const& faelle);

}  // namespace pruefstand
