// The check primitives: the layer through which the rules and computations read, sum,
// compare, report and write field values of the tax case of the run under way, with
// fields, rows and forms given as texts.
//
// Some rules go to the host directly, as their definitions say: those that read exact
// decimals (getFeldZahl), ask presence by form and row number (isFeldVorhanden), report
// with a rule id of their own (addFehler, addFehlerListe), count fields (getAnzahl,
// getAlle) or ask for a form or the identification kind. They do so through the rule core
// (rules/core/Terme.h, rules/core/Meldungen.h) and the general rules' terms
// (rules/general/Terme.h), which name each such call.
#pragma once

#include "primitives/Bedingungen.h"
#include "primitives/Summen.h"
#include "primitives/SummenChecks.h"
#include "primitives/WeitereOperationen.h"
#include "primitives/Zugriff.h"
