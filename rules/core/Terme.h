// The presence and value terms of the rules. Each is named for the call it makes, since
// the order of the calls into the host is part of what a rule does: isVorhanden,
// getWertText and getWertDouble go through the check primitives (field, row and form as
// texts); isFeldVorhanden and getFeldZahl ask the tax case directly (form and row as
// numbers). Every field is read at the context's form, row 1 unless a row is given.
#pragma once

#include <string>

#include "rules/core/RegelKontext.h"
#include "vemo/number.h"

namespace pruvo {
namespace regeln {

// The row text of row r: "01" to "99".
std::string zeilenText(int zeile);

// Has an entry (check primitive isVorhanden).
bool isVorhanden(RegelKontext& k, Feld feld, int zeile = 1);
// The value text (check primitive getWertText), kept in k.wertText.
std::string const& getWertText(RegelKontext& k, Feld feld, int zeile = 1);
// The value as a double (check primitive getWertDouble): 0.0 without entry or when empty.
double getWertDouble(RegelKontext& k, Feld feld, int zeile = 1);
// Has an entry (the tax case's isFeldVorhanden).
bool isFeldVorhanden(RegelKontext& k, Feld feld, long zeile = 1);
// Copy of the exact value (the tax case's getFeldZahl); zero without entry.
VemoNumber getFeldZahl(RegelKontext& k, Feld feld, long zeile = 1);

// x in cents: x * 100.0 truncated toward zero. Computed in 64 bits, so an amount of up to
// twelve integer digits gives its exact truncated cents; beyond the 64-bit range the value
// saturates, and a value that is not a number gives 0.
long long CT(double x);

}  // namespace regeln
}  // namespace pruvo
