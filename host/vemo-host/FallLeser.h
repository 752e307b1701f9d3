// The walk from the TOML tree of a case file into the data of its case (FallDaten): the
// names of the top level and of the header, the forms, their keys and rows, each value's
// type and characters. See FallDatei.h.
#pragma once

#include <toml++/toml.h>

#include "FallDatei.h"

namespace vemo {
namespace hostprogramm {

// Reads the tree into `lesung.fall`, adding every fault to `lesung.ablehnungen` in line
// order. Throws nothing but std::bad_alloc.
void lieseTomlBaum(toml::table const& wurzel, FallLesung& lesung);

}  // namespace hostprogramm
}  // namespace vemo
