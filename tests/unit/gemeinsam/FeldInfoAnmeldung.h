// The module's field information service as the host knows it in the tests: registered
// alone, for case type 77 and the years 2005 to 2010.
#pragma once

#include <list>
#include <map>
#include <utility>

#include "masterdata/feldinfo/FeldInfoServiceErweiterungImpl.h"
#include "vemobasis/UfaVzRegistrierung.h"

namespace gemeinsam {

// Removes every registered service, then registers the module's one.
inline void meldeFeldInfoDienstAn() {
    vemo::host::entferneFeldInfoDatenServices();
    std::list<Veranlagungszeitraum> jahre;
    for (int j = 2005; j <= 2010; ++j) jahre.push_back(Veranlagungszeitraum(j, "YYYY"));
    vemo::host::FeldInfoZeitraeume zeitraeume;
    zeitraeume.insert(std::make_pair(Unterfallart(77), jahre));
    vemo::host::registriereFeldInfoDatenService(zeitraeume,
                                                PLUGIN_NAMESPACE_get_feldinfo_service_instance());
}

}  // namespace gemeinsam
