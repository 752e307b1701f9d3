// Copying a field-metadata record into the host's metadata object, and the logger of the
// field-information service.
#pragma once

#include "masterdata/Kennzahl.h"
#include "vemo/logger.h"
#include "vemo/metainfo.h"

namespace pruvo {
namespace feldinfo {

// Hands the record's thirteen values to the host object through its setters, in a fixed
// order; the inserted-field code is set only for the marks ' ', 'P', 'J', 'E' and 'S'.
// Validates nothing and catches nothing: when a setter throws, the earlier ones have taken
// effect.
void uebertrageKennzahl(pruvo::Kennzahl const& kennzahl, vemo::data::KennzahlMetaInformation& meta);

// The host logger of the category "vemo.PLUGIN_NAMESPACE", or null while the host has none.
// Once the host has handed one over it is kept for the rest of the process.
vemo::logger::Logger* getFeldInfoLogger();

}  // namespace feldinfo
}  // namespace pruvo
