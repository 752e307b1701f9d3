// The plug-in's exports with C linkage, as the host looks them up by name.
//
// What each export may throw, and the state it leaves behind. None of them catches
// anything: an exception of the host (its logger, its registration classes) or of an
// allocation reaches the caller as it was raised. The host calls the exports from one
// thread.
#pragma once

#include <list>

#include "vemo/plugin.h"

#define PRUVO_EXPORT extern "C" __attribute__((visibility("default")))

// Appends the plug-in type 1 at the end of `types`; entries already there stay.
// Throws std::bad_alloc when the list cannot grow, and whatever the host's logger throws
// for the debug traces. On a throw the list either is as it was (the append failed or the
// entry trace threw) or already ends in 1 (the exit trace threw).
PRUVO_EXPORT void vemo_plugin_get_types(std::list<int>& types);

// Sets the version texts and registers the validation service (case type 77, 2005 to
// 2010, preconditions 3 and 1), then the field-information service; answers the latter's
// result, which is always true. The host copies what it keeps.
// Throws whatever the host's version setters, registration classes or logger throw, and
// std::bad_alloc. The registration is not undone on a throw: `plugin` may be left with
// the version texts only, or with them and the validation extension but without the
// field-information extension. A host that catches the exception must treat the plug-in
// as not registered and discard `plugin` (the stand-in host gives up with status 2).
// Called again, it repeats the whole registration on `plugin`.
PRUVO_EXPORT bool vemo_plugin_initialize(VEMOPluginV1* plugin);

// The process-wide validation service; the plug-in keeps ownership, the host never
// deletes it. Its first call creates the service and may throw std::bad_alloc, or what
// the host's logger throws while the service fetches its logger; then no service exists
// and the next call tries again. Any call may throw what the host's logger throws for the
// debug traces; the service, once created, stays.
// The service's validate hands every exception of the host back to its caller: the check
// run ends there, the findings and values written so far stay in the collector and the
// case, the progress dialog is closed and the run's case and collector are no longer
// reachable from the plug-in.
PRUVO_EXPORT vemo::service::ValidierungsService* vemo_plugin_get_check_service();

// "17, 4, 6, 64001" and its NUL: VEMO_PRODUKTVERSION_BYTES (16) bytes and nothing beyond.
// Never throws and calls nothing in the host.
PRUVO_EXPORT void getVemoSharedLibProductversion(char* buffer);
// "2013, 3, 15, 0" and its NUL: VEMO_FILEVERSION_BYTES (15) bytes and nothing beyond.
// Never throws and calls nothing in the host.
PRUVO_EXPORT void getVemoSharedLibFileversion(char* buffer);
