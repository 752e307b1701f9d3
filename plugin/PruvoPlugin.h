// The plug-in's exports with C linkage, as the host looks them up by name.
#pragma once

#include <list>

#include "vemo/plugin.h"

#define PRUVO_EXPORT extern "C" __attribute__((visibility("default")))

// Appends the plug-in type 1.
PRUVO_EXPORT void vemo_plugin_get_types(std::list<int>& types);
// Sets the version texts and registers the validation service (case type 77, 2005 to
// 2010, preconditions 3 and 1), then the field-information service; answers the latter's
// result. The host copies what it keeps.
PRUVO_EXPORT bool vemo_plugin_initialize(VEMOPluginV1* plugin);
// The process-wide validation service; the plug-in keeps ownership.
PRUVO_EXPORT vemo::service::ValidierungsService* vemo_plugin_get_check_service();
// "17, 4, 6, 64001" and its NUL: 16 bytes.
PRUVO_EXPORT void getVemoSharedLibProductversion(char* buffer);
// "2013, 3, 15, 0" and its NUL: 15 bytes.
PRUVO_EXPORT void getVemoSharedLibFileversion(char* buffer);
