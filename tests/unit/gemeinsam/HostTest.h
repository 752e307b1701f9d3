// Common set-up of the tests that use the stand-in host's switches: every test starts with
// the default configuration, disarmed, with a fresh call counter and no open dialog, and
// leaves it so.
#pragma once

#include <gtest/gtest.h>

#include "vemoutil/HostKonfiguration.h"

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }

    static void zuruecksetzen() {
        vemo::host::setzeKonfiguration(vemo::host::HostKonfiguration());
        vemo::host::entschaerfen();
        vemo::host::neueDatei();
        vemo::host::schliesseOffenenDialog("");
    }
};
