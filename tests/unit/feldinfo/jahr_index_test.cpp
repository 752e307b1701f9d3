// The year index of the master data and its refusal of other years.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "masterdata/JahrIndex.h"

namespace {

TEST(JahrIndex, SechsJahreInFolge) {
    struct Case {
        char const* jahr;
        int index;
    } const cases[] = {{"2005", 0}, {"2006", 1}, {"2007", 2},
                       {"2008", 3}, {"2009", 4}, {"2010", 5}};
    for (Case const& c : cases) EXPECT_EQ(pruvo::getJahrIndex(c.jahr), c.index) << c.jahr;
}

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
            erwartet.append(jahr).append(ende);
            EXPECT_EQ(std::string(e.what()), erwartet) << jahr;
        }
    }
}

TEST(JahrIndex, NulNachDemJahrPasstNicht) {
    EXPECT_THROW(pruvo::getJahrIndex(std::string("2005\0", 5)), std::logic_error);
}

TEST(JahrIndex, LeererTextZweiLeerzeichen) {
    try {
        pruvo::getJahrIndex("");
        FAIL() << "kein Fehler";
    } catch (std::logic_error const& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Jahr:  wird nicht unterst\xfc"
                  "tzt!");
    }
}

}  // namespace
