// The single-field computation pass of one EUER form: the computed single-row fields
// (group totals, copies between paired fields, the result line and the chain of derived
// values up to 6003801), filled at row 01 of the form before the logical rules run.
//
// Every block writes one field, only while that field (and the other fields of its target
// list) has no entry at row 01 and at least one operand has one: the pass fills gaps and
// never overwrites. Values pass from block to block only through the tax case, as the
// two-decimal text written by the host's double2String. Everything is asked, read and
// written through the check primitives on the tax case that the check run made current
// (setzePruefKontext); one run at a time.
#pragma once

#include <string>

#include "primitives/SteuerIdSatz.h"

namespace pruvo {

// Runs the blocks of the year (read from the year text with string2Int) in their fixed
// order on the form named by the five-digit form text. The key record is handed on to the
// primitives only. Reports nothing and always returns 1. Catches nothing: a host exception
// ends the pass, and what the earlier blocks stored stays in the tax case.
int berechneEinzelfelder(SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck);

}  // namespace pruvo
