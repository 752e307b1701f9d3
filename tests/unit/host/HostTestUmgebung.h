// Common set-up of the host library tests: the shared HostTest fixture.
#pragma once

#include "gemeinsam/HostTest.h"
