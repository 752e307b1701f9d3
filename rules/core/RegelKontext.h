// The values one call of a rule entry holds, shared by the general rules and the table
// rules: the borrowed tax case, key record, result collector and error flag, the year,
// and the form the running rule reads and names.
//
// Ownership: the context borrows the tax case, the key record, the result collector and the
// error flag from the caller for one call; it owns its texts. Nothing here catches an
// exception: what the host throws passes to the caller.
#pragma once

#include <sstream>
#include <string>

#include "primitives/SteuerIdSatz.h"
#include "rules/core/Kennungen.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"

namespace pruvo {
namespace regeln {

// A field key literal of seven digits, or "???????" for a finding that names no field.
typedef char const* Feld;

// One EUER form of the case: its number and its text of five digits ("00001").
struct Vordruck {
    long nummer;
    std::string text;
};

class RegelKontext {
public:
    // The general rules take the year from the period's year, the table rules from its
    // text; jahrText is the period's text.
    RegelKontext(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz, int jahr,
                 std::string const& jahrText, PruefErgebnis* ergebnis, int* fehler);
    RegelKontext(RegelKontext const&) = delete;
    RegelKontext& operator=(RegelKontext const&) = delete;

    // Makes form n the pass of the loop (its text filled to five digits).
    void setzeFormular(long n);

    vemo::data::VEMOSteuerFallBase* fall;
    SteuerIdSatz* satz;  // passed to the primitives, never read
    PruefErgebnis* ergebnis;  // for the findings with a rule id of their own
    int* fehler;  // the driver's error flag; rules only ever store 1
    int jahr;
    std::string jahrText;  // the period's text, handed to every primitive
    Vordruck const form1;  // {1, "00001"}
    Vordruck aktuell;  // the pass of the loop
    Vordruck const* form;  // what the running rule reads and names
    std::string wertText;  // the value text last read by getWertText
    std::stringstream strom;  // one for the whole call (600555)

    // Set by the frame of the general rules for the running rule.
    Kennung const* kennung = nullptr;
    int generation = 0;
};

}  // namespace regeln
}  // namespace pruvo
