// Position of an assessment year among the years the master data serve.
#pragma once

#include <string>

namespace pruvo {

// The row of the year in the year-ordered master data, which hold the registered years in
// order: 0 for the first registered year ("2005") up to 5 for the last ("2010"). Only the
// years' four-digit texts themselves match: nothing is trimmed or read as a number.
// Throws std::logic_error("Jahr: " + jahr + " wird nicht unterst\xfc" "tzt!") for any other
// text; the field-information service lets it reach the host as its refusal of the year.
int getJahrIndex(std::string const& jahr);

}  // namespace pruvo
