// The one test bench of the rule tests: an in-memory case built from the sound base of
// the year plus the values of a test row, run through one rule entry (the general rules,
// the table rules or the single-field rules), and the whole ordered list of findings as
// one-line texts (gemeinsam::beschreibe), so that a failure shows every detail.
//
// Every form of a case starts from the sound base of its year for the entry, so the
// expected list holds only what the row's own values provoke: for the general rules a form
// with the required fields of the year and business income of 1000,00 (6000301, 6001201);
// the table and the single-field rules object to no field left empty, so their base is the
// empty form. A value OHNE leaves the field without entry (it removes the base value).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "gemeinsam/Eintrag.h"
#include "host/vemobasis/MemorySteuerFall.h"

namespace pruefstand {

// A value of a test row: the text stored at (field, form, row); OHNE: no entry.
using Wert = gemeinsam::Eintrag;
constexpr char const* OHNE = nullptr;

// The rule id of an expected finding: a number (its text the digits) or a text (a text
// of digits is that number, any other text carries the number 0).
struct Regel {
    Regel(int n);
    Regel(char const* t);
    std::string text;
    long nummer;
};

// The expected findings, one way each:
// L: the list channel through meldeFehler (rule id 1).
std::string L(long ergebnisId, char const* feld, long form = 1, long zeile = 1);
// LD: the list entry called directly, with the rule's own rule id.
std::string LD(long ergebnisId, Regel const& regel, char const* feld, long form = 1,
               long zeile = 1);
// S: the single-field entry addFehler, with the rule's own rule id.
std::string S(long ergebnisId, Regel const& regel, char const* feld, long form = 1, long zeile = 1);

struct Fall {
    std::string name;
    int jahr;
    std::vector<Wert> werte;
    std::vector<std::string> erwartet;
    long formulare = 1;
    char const* kennzeichen = "";  // the header's kind mark
};

// The rule entry a test runs.
enum class Regeln { allgemein, tabellen, einzel };
constexpr Regeln ALLGEMEIN = Regeln::allgemein;  // pruefeAllgemeineRegeln
constexpr Regeln TABELLEN = Regeln::tabellen;  // pruefeTabellenfelder
constexpr Regeln EINZEL = Regeln::einzel;  // pruefeEinzelfelder

// The sound base of the year for the entry, on one form.
std::vector<Wert> basis(Regeln regeln, int jahr);

// Puts the base of every form and the case's values into the in-memory case.
void fuelle(vemo::host::MemorySteuerFall& fall, Regeln regeln, Fall const& f);

// Runs the entry once on the case (error flag `fehlerVorher` on entry) and answers the
// findings in order. Checks that the flag is 1 after any finding and unchanged otherwise,
// that it was already 1 when each finding arrived, and that the rules wrote nothing.
std::vector<std::string> pruefe(Regeln regeln, Fall const& f, int fehlerVorher = 0);
// The same, keeping only the findings whose result id is in `ids`.
std::vector<std::string> pruefeNur(Regeln regeln, Fall const& f, std::set<long> const& ids);

// Compares the case's whole ordered list of findings with its expectation.
void pruefeFall(Regeln regeln, Fall const& f, int fehlerVorher = 0);
// The same for every row of the table.
void pruefeTabelle(Regeln regeln, std::vector<Fall> const& faelle);

}  // namespace pruefstand
