// The check primitives: the one layer through which every rule and computation reads,
// sums, compares, reports and writes field values of the tax case of the run under way.
#pragma once

#include "primitives/Zugriff.h"
#include "primitives/Bedingungen.h"
#include "primitives/Summen.h"
#include "primitives/SummenChecks.h"
#include "primitives/WeitereOperationen.h"
