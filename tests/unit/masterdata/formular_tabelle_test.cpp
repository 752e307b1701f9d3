// The form table: case types, supported periods and the forms of a year.
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "masterdata/FormularTabelle.h"
#include "tests/unit/masterdata/ProtokollHilfe.h"

namespace {

Veranlagungszeitraum jahr(int j) { return Veranlagungszeitraum(j, "YYYY"); }

// Takes the values that differ between forms. Case type 77, the additional numbers 1 and 0 and the
// cleared leer flag are expected of every form checked here.
void erwarteForm(pruvo::Formular const& f, int jahr, char const* name, unsigned sortId) {
    EXPECT_EQ(jahr, f.jahr);
    EXPECT_EQ(name, f.vordruckName);
    EXPECT_EQ(sortId, f.sortId);
    EXPECT_EQ(77, f.unterfallart);
    EXPECT_EQ(1u, f.zusatz1);
    EXPECT_EQ(0u, f.zusatz2);
    EXPECT_FALSE(f.leer);
}

// A lookup by sort id that finds nothing returns a form with zeros and an empty name instead of
// throwing, so callers have to recognise it by these values.
void erwarteDefault(pruvo::Formular const& f) {
    EXPECT_EQ(0, f.jahr);
    EXPECT_EQ(0u, f.sortId);
    EXPECT_EQ("", f.vordruckName);
    EXPECT_EQ(0, f.unterfallart);
    EXPECT_EQ(0u, f.zusatz1);
    EXPECT_EQ(0u, f.zusatz2);
}

}  // namespace

TEST(FormularTabelle, CaseTypesAndPeriods) {
    pruvo::FormularTabelle tabelle;
    std::set<Unterfallart> ufas = tabelle.sammleUnterfallarten();
    ASSERT_EQ(1u, ufas.size());
    EXPECT_EQ(77, ufas.begin()->code);

    // The period list has one entry for each form of a year. Two forms in each of six years give
    // twelve entries, every year twice.
    std::list<Veranlagungszeitraum> zeitraeume =
        tabelle.getSupportedVeranlagungszeitraeume(Unterfallart(77));
    std::vector<int> jahre;
    for (Veranlagungszeitraum const& vz : zeitraeume) {
        jahre.push_back(vz.jahr);
        EXPECT_EQ(0, vz.ungueltig) << vz.jahr;
        EXPECT_EQ(std::to_string(vz.jahr), vz.text);
    }
    EXPECT_EQ(
        (std::vector<int>{2005, 2005, 2006, 2006, 2007, 2007, 2008, 2008, 2009, 2009, 2010, 2010}),
        jahre);
    // std::unique removes neighbouring duplicates only. It is enough here because the list just
    // checked is ascending.
    jahre.erase(std::unique(jahre.begin(), jahre.end()), jahre.end());
    EXPECT_EQ((std::vector<int>{2005, 2006, 2007, 2008, 2009, 2010}), jahre);

    EXPECT_TRUE(tabelle.getSupportedVeranlagungszeitraeume(Unterfallart(12)).empty());
    EXPECT_TRUE(tabelle.checkByUnterfallArt(Unterfallart(77)));
    EXPECT_FALSE(tabelle.checkByUnterfallArt(Unterfallart(12)));
    // A case type built from the text "77" must equal the one built from the number.
    EXPECT_TRUE(tabelle.checkByUnterfallArt(Unterfallart("77")));
}

TEST(FormularTabelle, FormsOfAYear) {
    pruvo::FormularTabelle tabelle;
    std::vector<pruvo::Formular> formen =
        tabelle.findByJahrAndUnterfallArt(jahr(2007), Unterfallart(77));
    // The size is asserted before the two elements are indexed. Their order is part of the
    // expectation: 77001 comes before 77002.
    ASSERT_EQ(2u, formen.size());
    erwarteForm(formen[0], 2007, "ESt1A", 77001);
    erwarteForm(formen[1], 2007, "EUER", 77002);
    // An unknown year and an unknown case type both give an empty vector. The check functions
    // below report the same cases as false.
    EXPECT_TRUE(tabelle.findByJahrAndUnterfallArt(jahr(2004), Unterfallart(77)).empty());
    EXPECT_TRUE(tabelle.findByJahrAndUnterfallArt(jahr(2011), Unterfallart(77)).empty());
    EXPECT_TRUE(tabelle.findByJahrAndUnterfallArt(jahr(2007), Unterfallart(12)).empty());
    EXPECT_TRUE(tabelle.checkByJahrAndUnterfallArt(jahr(2010), Unterfallart(77)));
    EXPECT_FALSE(tabelle.checkByJahrAndUnterfallArt(jahr(2011), Unterfallart(77)));
    EXPECT_FALSE(tabelle.checkByJahrAndUnterfallArt(jahr(2005), Unterfallart(78)));
}

TEST(FormularTabelle, FormByYearAndSortId) {
    pruvo::FormularTabelle tabelle;
    erwarteForm(tabelle.findByJahrAndSortId(jahr(2009), 77002), 2009, "EUER", 77002);
    erwarteForm(tabelle.findByJahrAndSortId(jahr(2005), 77001), 2005, "ESt1A", 77001);
    erwarteDefault(tabelle.findByJahrAndSortId(jahr(2009), 77003));
    erwarteDefault(tabelle.findByJahrAndSortId(jahr(2011), 77002));
    // Adds 2 to the power of 32, so the low 32 bits still read 77002. The lookup must compare the
    // full width, or a cut-off value would wrongly match. The shift needs an unsigned long of 64
    // bits.
    erwarteDefault(tabelle.findByJahrAndSortId(jahr(2009), 77002ul + (1ul << 32)));
    EXPECT_EQ("EUER", tabelle.findVordruckNameByJahrAndSortId(jahr(2009), 77002));
    // With no form for the sort id the name is empty, just as in the default form above.
    EXPECT_EQ("", tabelle.findVordruckNameByJahrAndSortId(jahr(2009), 77003));
    EXPECT_EQ("", tabelle.findVordruckNameByJahrAndSortId(jahr(2011), 77002));
}

TEST(FormularTabelle, InvalidPeriodIsLookedUpByItsYear) {
    pruvo::FormularTabelle tabelle;
    Veranlagungszeitraum vz(2008, "YYYY");
    // The flag is set after construction and the year stays 2008. The lookup goes by the year and
    // still returns both forms.
    vz.ungueltig = 1;
    EXPECT_EQ(2u, tabelle.findByJahrAndUnterfallArt(vz, Unterfallart(77)).size());
}

TEST(FormularTabelle, ObjectsAreIndependent) {
    pruvo::FormularTabelle erste;
    {
        // The second table is created, used and destroyed while the first is alive. The first must
        // answer as before afterwards, so destruction may not take away data it needs.
        pruvo::FormularTabelle zweite;
        EXPECT_EQ(2u, zweite.findByJahrAndUnterfallArt(jahr(2006), Unterfallart(77)).size());
    }
    EXPECT_EQ(2u, erste.findByJahrAndUnterfallArt(jahr(2006), Unterfallart(77)).size());
    EXPECT_EQ("ESt1A", erste.findVordruckNameByJahrAndSortId(jahr(2010), 77001));
}

TEST(FormularTabelle, Traces) {
    std::vector<std::string> zeilen;
    {
        stammdatentest::Protokoll protokoll;
        {
            pruvo::FormularTabelle tabelle;
            // Adds no line to the expected trace, which goes straight from the constructor to the
            // next call.
            tabelle.sammleUnterfallarten();
            // Produces nested traces: the name lookup goes through findByJahrAndSortId, whose two
            // lines lie between its own.
            tabelle.findVordruckNameByJahrAndSortId(jahr(2009), 77002);
            // Case type 12 is unknown, yet the call writes its end line as well as its beginning.
            tabelle.checkByUnterfallArt(Unterfallart(12));
            tabelle.getSupportedVeranlagungszeitraeume(Unterfallart(77));
            tabelle.checkByJahrAndUnterfallArt(jahr(2005), Unterfallart(77));
            tabelle.findByJahrAndUnterfallArt(jahr(2005), Unterfallart(77));
        }
        // The table's block has closed by now, so the destructor lines are the last two.
        zeilen = protokoll.zeilen("vemodata.vemo.master.data.impl.FormularTabelle");
    }
    EXPECT_EQ(
        (std::vector<std::string>{
            "traceKonstruktorBeginn|FormularTabelle()", "traceKonstruktorEnde|FormularTabelle()",
            "traceBeginn|findVordruckNameByJahrAndSortId", "traceBeginn|findByJahrAndSortId",
            "traceEnde|findByJahrAndSortId", "traceEnde|findVordruckNameByJahrAndSortId",
            "traceBeginn|checkByUnterfallArt()", "traceEnde|checkByUnterfallArt()",
            "traceBeginn|getSupportedVeranlagungszeitraeume()",
            "traceEnde|getSupportedVeranlagungszeitraeume()",
            "traceBeginn|checkByJahrAndUnterfallArt", "traceEnde|checkByJahrAndUnterfallArt",
            "traceBeginn|findByJahrAndUnterfallArt", "traceEnde|findByJahrAndUnterfallArt",
            "traceDestruktorBeginn|FormularTabelle()", "traceDestruktorEnde|FormularTabelle()"}),
        zeilen);
}
