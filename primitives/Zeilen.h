// Row texts of the check primitives (internal to the primitives).
#pragma once

#include <string>

namespace pruvo {

// "01" ... "99" for the rows of a table, built with the host's formatters (int2String,
// then formatNumeric to two digits); any other number as those formatters make it.
std::string zeilenTextAusZahl(int zeile);

// The row text of a table row 1 to 99 from a table built once, without asking the host;
// the reference stays valid for the whole process. Rows outside 1 to 99 are not allowed.
std::string const& zeilenText(int zeile);

}  // namespace pruvo
