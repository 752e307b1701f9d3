// The host's result collector interface.
#include "vemo/pruefergebnis.h"

PruefErgebnis::PruefErgebnis() {}
PruefErgebnis::~PruefErgebnis() {}
