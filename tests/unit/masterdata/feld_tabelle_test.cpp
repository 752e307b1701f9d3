// The field table: which form of a year holds a field.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/FeldTabelle.h"
#include "tests/unit/masterdata/ProtokollHilfe.h"
#include "vemo/metainfo.h"

namespace {

// A field key with the sort id of its form. One lookup returns such pairs and another takes them
// as input.
typedef std::list<std::pair<std::string, unsigned long>> Paare;

Veranlagungszeitraum jahr(int j) { return Veranlagungszeitraum(j, "YYYY"); }

// Only the sort id varies. The form is given as 2007 and named "X" whatever year a test asks for,
// and the lookups still answer by their own year argument and this sort id.
vemo::common::Formular formular(unsigned long sortId) {
    unsigned long const z1 = 1, z2 = 0;
    return vemo::common::Formular(jahr(2007), Unterfallart(77), "X", sortId, z1, z2);
}

}  // namespace

// Results follow the order of the set, not the order in which the keys are written: "6013901",
// "0100070" comes back with "0100070" first. Keys are compared whole, so a trailing blank or a
// missing last digit finds nothing. Unknown keys are skipped without disturbing the others, and a
// year outside 2005 to 2010 gives an empty result, not an exception.
TEST(FeldTabelle, SortIdsOfKeysInSetOrder) {
    pruvo::FeldTabelle tabelle;
    struct Case {
        int jahr;
        std::set<std::string> keys;
        Paare erwartet;
    } const cases[] = {
        // clang-format off
        {2005, {"0100070"}, {{"0100070", 77001}}},
        {2005, {"6013901", "0100070"}, {{"0100070", 77001}, {"6013901", 77002}}},
        {2005, {"6017399"}, {}},
        {2010, {"6017399"}, {{"6017399", 77002}}},
        {2009, {"6017399", "6007802", "9999999"}, {{"6007802", 77002}, {"6017399", 77002}}},
        {2004, {"0100070"}, {}},
        {2011, {"6000101"}, {}},
        {2005, {}, {}},
        {2005, {"0100070 "}, {}},
        {2005, {"010007"}, {}},
    };
    // clang-format on
    for (Case const& c : cases) {
        EXPECT_EQ(c.erwartet, tabelle.findVordruckSortIdByFeldkennung(jahr(c.jahr), c.keys))
            << c.jahr;
    }
}

TEST(FeldTabelle, IndexHoldsTheSixYearsWithOneRecordPerKey) {
    pruvo::FeldTabelle tabelle;
    std::set<std::string> keys = {"0100070"};
    // The lookups for 2004 and 2011 come before the index is counted, to show that asking for a
    // missing year does not insert an empty entry for it.
    tabelle.findVordruckSortIdByFeldkennung(jahr(2004), keys);
    tabelle.findFelderByJahrAndVordruckIndex(jahr(2011), formular(77002));
    pruvo::FelderByJahrMap const& index = pruvo::FeldTabelle::getFelderByJahr();
    ASSERT_EQ(6u, index.size());
    struct Case {
        int jahr;
        std::size_t anzahl;
    } const cases[] = {{2005, 202}, {2006, 319}, {2007, 326},
                       {2008, 290}, {2009, 303}, {2010, 291}};
    for (Case const& c : cases) {
        auto it = index.find(c.jahr);
        // Dereferencing the end iterator would be undefined, so a missing year ends the test here.
        ASSERT_NE(index.end(), it) << c.jahr;
        EXPECT_EQ(c.anzahl, it->second.size()) << c.jahr;
        for (auto const& e : it->second) {
            ASSERT_EQ(1u, e.second.size()) << e.first;
            // The key prefix decides the form: "0100070" starts with "01000" and belongs to 77001,
            // while "6000101" belongs to 77002.
            int const erwartet = e.first.compare(0, 5, "01000") == 0 ? 77001 : 77002;
            EXPECT_EQ(erwartet, e.second.front()->vordruckSortId) << e.first;
        }
    }
}

TEST(FeldTabelle, ASecondTableListsNoRecordTwiceAndDestructionKeepsTheIndex) {
    { pruvo::FeldTabelle erste; }
    // The index is static and shared by the tables. Constructing this second one after the first
    // is gone must neither append its records again, which would make the list for "6000101"
    // longer than 1, nor find the index emptied.
    pruvo::FeldTabelle zweite;
    EXPECT_EQ(6u, pruvo::FeldTabelle::getFelderByJahr().size());
    EXPECT_EQ(
        1u,
        pruvo::FeldTabelle::getFelderByJahr().find(2007)->second.find("6000101")->second.size());
    std::set<std::string> keys = {"6000101"};
    EXPECT_EQ((Paare{{"6000101", 77002}}),
              zweite.findVordruckSortIdByFeldkennung(jahr(2007), keys));
}

TEST(FeldTabelle, FieldsOfAForm) {
    pruvo::FeldTabelle tabelle;
    std::vector<std::string> est1a =
        tabelle.findFelderByJahrAndVordruckIndex(jahr(2007), formular(77001));
    // Sorted before comparing, so that the test does not depend on the order in which the table
    // returns the fields.
    std::sort(est1a.begin(), est1a.end());
    EXPECT_EQ((std::vector<std::string>{"0100070", "0100071", "0100072", "0100073", "0100074",
                                        "0100075", "0100076"}),
              est1a);
    std::vector<std::string> euer =
        tabelle.findFelderByJahrAndVordruckIndex(jahr(2007), formular(77002));
    // Together with the 7 fields of the other form this makes 326, the number of keys the index
    // test expects for 2007.
    EXPECT_EQ(319u, euer.size());
    EXPECT_NE(euer.end(), std::find(euer.begin(), euer.end(), "6000019"));
    EXPECT_EQ(euer.end(), std::find(euer.begin(), euer.end(), "6000014"));
    EXPECT_TRUE(tabelle.findFelderByJahrAndVordruckIndex(jahr(2007), formular(77003)).empty());
    EXPECT_TRUE(tabelle.findFelderByJahrAndVordruckIndex(jahr(2004), formular(77002)).empty());
}

TEST(FeldTabelle, FieldsByKeyAndSortId) {
    pruvo::FeldTabelle tabelle;
    // Key and sort id must both match. This field exists in 2005, but under 77001, so the pair
    // with 77002 finds nothing.
    EXPECT_TRUE(tabelle.findFelderByFeldkennungen(jahr(2005), Paare{{"0100070", 77002}}).empty());
    // The same pair twice yields one entry, because the result is a map keyed by year and field.
    // The year in that key is text, "2005", and not a number.
    pruvo::FeldByKeyMap felder = tabelle.findFelderByFeldkennungen(
        jahr(2005), Paare{{"0100070", 77001}, {"0100070", 77001}});
    ASSERT_EQ(1u, felder.size());
    auto it = felder.find(pruvo::FeldJahrKey("2005", "0100070"));
    ASSERT_NE(felder.end(), it);
    EXPECT_EQ("2005", it->second.jahr);
    EXPECT_EQ("0100070", it->second.feldkennung);
    EXPECT_EQ(77001, it->second.vordruckSortId);
    EXPECT_FALSE(it->second.leer);
    EXPECT_TRUE(tabelle.findFelderByFeldkennungen(jahr(2011), Paare{{"6000101", 77002}}).empty());
    // Pairs without a match are left out quietly: of these three, two are found.
    EXPECT_EQ(2u,
              tabelle
                  .findFelderByFeldkennungen(
                      jahr(2009), Paare{{"6000101", 77002}, {"6017399", 77002}, {"6000014", 77002}})
                  .size());
}

TEST(FeldTabelle, Traces) {
    std::vector<std::string> zeilen;
    {
        stammdatentest::Protokoll protokoll;
        {
            pruvo::FeldTabelle tabelle;
            tabelle.findVordruckSortIdByFeldkennung(jahr(2005), std::set<std::string>());
            tabelle.findFelderByJahrAndVordruckIndex(jahr(2005), formular(77001));
            // This call leaves no lines in the expected trace, unlike the two before it, which
            // write a beginning and an end even for an empty key set.
            tabelle.findFelderByFeldkennungen(jahr(2005), Paare{{"0100070", 77001}});
        }
        // Read after the table's block has ended, so that the destructor lines are included.
        zeilen = protokoll.zeilen("vemodata.vemo.master.data.impl.FeldTabelle");
    }
    EXPECT_EQ((std::vector<std::string>{
                  "traceKonstruktorBeginn|FeldTabelle()", "traceKonstruktorEnde|FeldTabelle()",
                  "traceBeginn|findVordruckSortIdByFeldkennung",
                  "traceEnde|findVordruckSortIdByFeldkennung",
                  "traceBeginn|findFelderByJahrAndVordruckIndex",
                  "traceEnde|findFelderByJahrAndVordruckIndex",
                  "traceDestruktorBeginn|FeldTabelle()", "traceDestruktorEnde|FeldTabelle()"}),
              zeilen);
}

TEST(FeldTabelle, NoTracesWithoutDebugOutput) {
    // With debug off, construction, a successful lookup and destruction leave nothing for this
    // logger.
    stammdatentest::Protokoll protokoll(false);
    {
        pruvo::FeldTabelle tabelle;
        tabelle.findVordruckSortIdByFeldkennung(jahr(2005), std::set<std::string>{"0100070"});
    }
    EXPECT_TRUE(protokoll.zeilen("vemodata.vemo.master.data.impl.FeldTabelle").empty());
}
