// Test bench of the table rules: an in-memory case with the values of a test row, run
// through pruefeTabellenfelder, and the whole ordered list of findings as texts.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "gemeinsam/Eintrag.h"

namespace tstand {

// The text stored at (field, form, row); "" is an entry with the empty text.
using Wert = gemeinsam::Eintrag;

struct Fall {
    std::string name;
    int jahr;
    long formulare;
    std::vector<Wert> werte;
    std::vector<std::string> erwartet;
};

// A finding as text (gemeinsam::beschreibe): channel, rule (text/id), result (text/id),
// fields, context, form, row and text.
std::string befund(char const* kanal, int regel, long ergebnisId, char const* feld, long form,
                   long zeile);

// List channel through meldeFehler (rule id 1).
inline std::string L(long id, char const* feld, long form = 1, long zeile = 1) {
    return befund("list", 1, id, feld, form, zeile);
}
// Single-field channel with rule id 1.
inline std::string S(long id, char const* feld, long form = 1, long zeile = 1) {
    return befund("single", 1, id, feld, form, zeile);
}
// Single-field channel with rule id 0.
inline std::string S0(long id, char const* feld, long form = 1) {
    return befund("single", 0, id, feld, form, 1);
}

// Runs pruefeTabellenfelder on the case (error flag `fehlerVorher` on entry) and answers
// the findings in order. Checks that the flag is 1 when there are findings and unchanged
// otherwise.
std::vector<std::string> pruefe(Fall const& fall, int fehlerVorher = 0);
// The same, keeping only the findings whose result id is in `ids`.
std::vector<std::string> pruefeNur(Fall const& fall, std::set<long> const& ids);

// Walks the table and compares each row's whole list of findings.
void pruefeTabelle(std::vector<Fall> const& faelle);

}  // namespace tstand
