// Position of an assessment year among the years the master data serve.
#pragma once

#include <string>

namespace pruvo {

// 0 for "2005" up to 5 for "2010": the row of the year in the year-ordered master data.
// Only the six four-digit texts themselves match: nothing is trimmed or read as a number.
// Throws std::logic_error("Jahr: " + jahr + " wird nicht unterst\xfc" "tzt!") for any other
// text; the field-information service lets it reach the host as its refusal of the year.
int getJahrIndex(std::string const& jahr);

}  // namespace pruvo
