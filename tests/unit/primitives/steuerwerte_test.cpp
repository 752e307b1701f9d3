// The tax constants that are stated in two forms, a double and a decimal text, say the
// same amount in both: 6 % for the interest chain.
#include <gtest/gtest.h>

#include "primitives/Steuerwerte.h"
#include "vemo/number.h"

namespace {

TEST(Steuerwerte, ZinssatzInBeidenFormen) {
    EXPECT_TRUE(VemoNumber(pruvo::ZINSSATZ_DEZIMAL) * 100 == 6);
    EXPECT_DOUBLE_EQ(6.0, pruvo::ZINSSATZ * 100.0);
    EXPECT_DOUBLE_EQ(6.0 / 100.0, pruvo::ZINSSATZ);
}

}  // namespace
