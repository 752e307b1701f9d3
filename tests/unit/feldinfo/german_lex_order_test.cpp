// The order of selection-list values: umlauts spelt out, A to Z without case, signed bytes.
#include <gtest/gtest.h>

#include <string>

#include "vemo/metainfo.h"

namespace {

using vemo::data::GermanLexOrderCompare;

// Both flags false means the texts are equivalent, so a set would keep only one of them.
struct Case {
    char const* name;
    // A std::string and not a char pointer, because some rows hold a NUL byte that has to count as
    // text.
    std::string a;
    std::string b;
    bool aVorB;  // a comes strictly before b
    bool bVorA;  // b comes strictly before a
};

// Umlauts are compared in spelt-out form: a-umlaut alone reads "ae", so it comes after "a" but
// before "af". Letters compare as lower case, which puts "_" (0x5F) before "a" (0x61). Other bytes
// above 0x7F count as negative: 0xE9 is -23 and sorts even before NUL, and 0xC9 is -55 and sorts
// before that.
TEST(GermanLexOrder, VergleichtWieVorgesehen) {
    // clang-format off
    Case const cases[] = {
        {"gleicher Text", "abc", "abc", false, false},
        {"leerer Text gegen sich", "", "", false, false},
        {"letzter Buchstabe", "abc", "abd", true, false},
        {"Praefix zuerst", "ab", "abc", true, false},
        {"leerer Text vor allem", "", "a", true, false},
        {"leerer Text vor NUL", "", std::string(1, '\0'), true, false},
        {"Gross und klein gleich", "ABC", "abc", false, false},
        {"Zebra nach apfel", "apfel", "Zebra", true, false},
        {"Ae trifft p", "\xc4" "pfel", "Apfel", true, false},
        {"ae trifft p klein", "\xe4" "pfel", "apfel", true, false},
        {"Mueller vor Muller", "M\xfc" "ller", "Muller", true, false},
        {"Aerger gleich aerger", "\xc4" "rger", "aerger", false, false},
        {"Oel gleich Oel ausgeschrieben", "\xd6" "l", "Oel", false, false},
        {"oe klein gleich OE", "\xf6", "OE", false, false},
        {"Ue gross gleich ue", "\xdc" "bel", "uebel", false, false},
        {"Strasse gleich Strasse", "Stra\xdf" "e", "Strasse", false, false},
        {"sz vor st", "\xdf", "st", true, false},
        {"sz nach sr", "sr", "\xdf", true, false},
        {"Unterstrich vor A", "_x", "Ax", true, false},
        {"e-acute vor a", "\xe9", "a", true, false},
        {"e-acute vor Ziffer", "\xe9", "0", true, false},
        {"e-acute vor Leerzeichen", "\xe9", " ", true, false},
        {"E-acute vor e-acute", "\xc9", "\xe9", true, false},
        {"e-acute vor NUL", "\xe9", std::string(1, '\0'), true, false},
        {"NUL vor Leerzeichen", std::string(1, '\0'), " ", true, false},
        {"NUL im Text zaehlt", std::string("a\0b", 3), "a", false, true},
        {"NUL im Text vor a", std::string("a\0b", 3), "aa", true, false},
        {"zurueckgehaltenes e", "\xe4", "a", false, true},
        {"zurueckgehaltenes e gegen af", "\xe4", "af", true, false},
        {"y mit Trema bleibt Byte", "\xff", "a", true, false},
    };
    // clang-format on
    GermanLexOrderCompare const vor;
    for (Case const& c : cases) {
        EXPECT_EQ(vor(c.a, c.b), c.aVorB) << c.name << ": a vor b";
        // The swapped call catches a comparison that is true both ways, which would break the
        // ordering a set relies on.
        EXPECT_EQ(vor(c.b, c.a), c.bVorA) << c.name << ": b vor a";
    }
}

// All three spellings compare as "mueller", so the second and third insert change nothing.
TEST(GermanLexOrder, MengeBehaeltNurDenErstenGleichwertigen) {
    vemo::data::AuswahlWerte werte;
    werte.insert(
        "M\xfc"
        "ller");
    werte.insert("Mueller");
    werte.insert(
        "M\xdc"
        "LLER");
    // Fatal, since begin() of an empty set must not be dereferenced.
    ASSERT_EQ(werte.size(), 1u);
    // The stored text keeps its own spelling; the spelt-out form serves only for comparing.
    EXPECT_EQ(*werte.begin(),
              "M\xfc"
              "ller");
}

// The a-umlaut word reads "aerger" and so falls between "abend" and "apfel".
TEST(GermanLexOrder, ReihenfolgeEinerMenge) {
    vemo::data::AuswahlWerte werte;
    // "\xe4" "rger" is split so that the hex escape ends before the "r".
    // NOLINTBEGIN(bugprone-suspicious-missing-comma)
    for (char const* w : {"Zebra",
                          "\xe4"
                          "rger",
                          "apfel", "_x", "\xe9", "Abend"})
        werte.insert(w);
    // NOLINTEND(bugprone-suspicious-missing-comma)
    std::string folge;
    // The bar follows each value, the last one included, so the expected text ends in one too.
    for (std::string const& w : werte) folge += w + "|";
    // e-acute (negative byte) first, then _ (0x5F), then a... by spelt-out form.
    EXPECT_EQ(folge,
              "\xe9|_x|Abend|\xe4"
              "rger|apfel|Zebra|");
}

}  // namespace
