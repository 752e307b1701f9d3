// The year index of the master data and its refusal of other years.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "masterdata/JahrIndex.h"
#include "primitives/Veranlagungsjahre.h"

namespace {

// Each registered year in order, and no year on either side of them.
TEST(JahrIndex, DieRegistriertenJahreInFolge) {
    // The index counts from 0 at the first registered year, so it can be computed here from the
    // constants alone.
    for (int jahr = pruvo::ERSTES_REGISTRIERTES_JAHR; jahr <= pruvo::LETZTES_REGISTRIERTES_JAHR;
         ++jahr)
        EXPECT_EQ(pruvo::getJahrIndex(std::to_string(jahr)),
                  jahr - pruvo::ERSTES_REGISTRIERTES_JAHR)
            << jahr;
    EXPECT_THROW(pruvo::getJahrIndex(std::to_string(pruvo::ERSTES_REGISTRIERTES_JAHR - 1)),
                 std::logic_error);
    EXPECT_THROW(pruvo::getJahrIndex(std::to_string(pruvo::LETZTES_REGISTRIERTES_JAHR + 1)),
                 std::logic_error);
}

// The whole text must equal a registered year: blanks, extra zeros or a letter O in place of a
// zero are not tolerated or converted.
TEST(JahrIndex, AndereTexteMitMeldung) {
    std::string const ende =
        " wird nicht unterst\xfc"
        "tzt!";
    std::string const cases[] = {"2004",  "2011",  "205", "02005", "2005x",
                                 " 2005", "2005 ", "",    "0",     "20O5"};
    for (std::string const& jahr : cases) {
        try {
            pruvo::getJahrIndex(jahr);
            ADD_FAILURE() << "kein Fehler fuer '" << jahr << "'";
        } catch (std::logic_error const& e) {
            std::string erwartet = "Jahr: ";
            // The refused text goes into the message unchanged, so " 2005" gives two blanks after
            // the colon.
            erwartet.append(jahr).append(ende);
            EXPECT_EQ(std::string(e.what()), erwartet) << jahr;
        }
    }
}

TEST(JahrIndex, NulNachDemJahrPasstNicht) {
    // The explicit length keeps the fifth character, a NUL; a comparison that stopped there would
    // wrongly accept the text as 2005.
    EXPECT_THROW(pruvo::getJahrIndex(std::string("2005\0", 5)), std::logic_error);
}

TEST(JahrIndex, LeererTextZweiLeerzeichen) {
    try {
        pruvo::getJahrIndex("");
        // Ends the test at once if no exception came.
        FAIL() << "kein Fehler";
    } catch (std::logic_error const& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Jahr:  wird nicht unterst\xfc"
                  "tzt!");
    }
}

}  // namespace
