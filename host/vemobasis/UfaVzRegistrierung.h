// Host-internal: which field-information service serves which case type and year.
//
// The host program hands libvemobasis the field-information services that plug-ins
// registered; getUfaVzDatenService answers from them. The services belong to the plug-ins
// and are never deleted here. Not part of the interface a plug-in sees.
#pragma once

#include <list>
#include <map>

#include "vemo/export.h"
#include "vemo/feldinfo.h"
#include "vemo/valuetypes.h"

namespace vemo {
namespace host {

typedef std::map<Unterfallart, std::list<Veranlagungszeitraum>> FeldInfoZeitraeume;

// The service serves every listed case type in the years of its periods. An earlier
// registration of the same case type and year stays in force.
VEMO_API void registriereFeldInfoDatenService(FeldInfoZeitraeume const& zeitraeume,
                                              vemo::service::FeldInfoDatenService* dienst);

// Forgets every registration (for tests).
VEMO_API void entferneFeldInfoDatenServices();

// The service registered for the case type (codes, or names without regard to case, as
// Unterfallart::compare has it) and the period's year; null when there is none.
VEMO_API vemo::service::FeldInfoDatenService* findeFeldInfoDatenService(
    Unterfallart const& ufa, Veranlagungszeitraum const& vz);

}  // namespace host
}  // namespace vemo
