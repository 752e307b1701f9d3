// Late steps of the check run that copy header data and tax numbers into the case.
#pragma once

#include <string>

#include "primitives/SteuerIdSatz.h"
#include "vemo/steuerfall.h"

namespace pruvo {

// Copies the header data that the host keeps outside the form into the internal fields
// 0100070 to 0100076 of "ESt1A" and answers the case's order text (written into 0100070
// even when empty). The long text is split at 999 and 1998 characters over 0100073 to
// 0100075. Throws std::bad_cast when the case is not a declaration case
// (vemo::data::VEMOErklSteuerFall); 0100070 is written by then. Exceptions of the host
// pass through.
std::string setzeInterneWerte(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                              std::string const& jahrText);

// Writes the display form of the case's tax number into 6000012 of every EUER form, when
// it is 13 digits with "0" at index 4, and the display form of 6000026 into a 6000027
// that has no entry.
void fuegeSteuernummernEin(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                           std::string const& jahrText);

// The host's display form of (the first 13 characters of) a tax number, such as
// "9198/113/10010" for "9198011310010".
std::string formatiereSteuernummer(std::string const& text);

}  // namespace pruvo
