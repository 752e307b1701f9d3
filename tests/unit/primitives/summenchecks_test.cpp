// Sum checks: the total in row 01 against the sum of the summands over row 1 or rows 1 to
// 99, with 2.01 and the old result id for 2005 and 2006 and 0.001 and the new id from 2007.
#include "PrimitivUmgebung.h"

#include <functional>

namespace pruvo {
namespace test {
namespace {

using vemo::host::Kanal;

// The two ids differ so that a finding shows which of the two year ranges produced it.
long const ALT = 606710;
long const NEU = 607710;

// T is the total, A and B are summands and M is subtracted. The helpers keep the run's flag and
// the recorded findings in step across the many checks within one test.
class SummenChecks : public PrimitivTest {
protected:
    static constexpr char const* T = "6007100";
    static constexpr char const* A = "6007101";
    static constexpr char const* B = "6007102";
    static constexpr char const* M = "6007103";

    // The run's flag must be 1 at each finding and stay 1 afterwards.
    void erwarte(std::vector<ErwarteterBefund> const& erwartet, std::string const& name) {
        // Besides the findings this checks the flag, which is 1 exactly when something was
        // expected. flagBeiMeldung holds the flag as it stood at the moment of each finding, so a
        // check that reports first and sets the flag afterwards fails here.
        erwarteBefunde(erwartet, name);
        EXPECT_EQ(fehler, erwartet.empty() ? 0 : 1) << name;
        for (int f : ergebnis.flagBeiMeldung) EXPECT_EQ(f, 1) << name << ": flag set first";
    }
    // Resets findings and flag but not the filled values. Those carry over from one case to the
    // next until fuelle replaces them.
    void neu() {
        ergebnis.leeren();
        ergebnis.flagBeiMeldung.clear();
        fehler = 0;
    }
};

// T = 100,00 in row 01, A = 60,00 in row 01, B = 39,00 in row 02.
TEST_F(SummenChecks, WorkedExampleAcrossTheYearsAndTheRowSwitch) {
    fuelle(T, "100,00", 1);
    fuelle(A, "60,00", 1);
    fuelle(B, "39,00", 2);
    FeldListe const summanden{A, B};
    struct Case {
        char const* jahr;
        // The id for 2005 and 2006. A 0 turns the check off for these two years and has no effect
        // from 2007 on.
        long alt;
        bool alleZeilen;
        long gemeldet;  // 0: no finding
    };
    // clang-format off
    Case const cases[] = {
        // Rows 1 and 2 count: 99 against 100.
        {"2007", ALT, true, NEU},
        {"2010", ALT, true, NEU},
        {"2006", ALT, true, 0},  // a difference of 1 lies within 2.01
        {"2005", ALT, true, 0},
        // Row 1 only: 60 against 100.
        {"2006", ALT, false, ALT},
        {"2005", ALT, false, ALT},
        {"2007", ALT, false, NEU},
        // Old id 0: 2005 and 2006 are not checked at all.
        {"2006", 0, false, 0},
        {"2005", 0, false, 0},
        {"2007", 0, false, NEU},
        // Before 2005 nothing is checked.
        {"2004", ALT, false, 0},
    };
    // clang-format on
    for (Case const& c : cases) {
        std::string const name = std::string(c.jahr) + (c.alleZeilen ? " all rows" : " row 1") +
                                 " old id " + std::to_string(c.alt);
        // Needed before each check: a finding or a flag left over from the previous case would be
        // counted for this one.
        neu();
        // Takes both ids and picks by year. With all rows the sum is 60 + 39 = 99 and 1 short of
        // the total, which is reported from 2007 but tolerated before; with row 1 only it is 40
        // short and reported under either tolerance.
        checkSumme(summanden, T, &satz, c.jahr, "00001", &fehler, c.alt, NEU, c.alleZeilen);
        if (c.gemeldet == 0)
            erwarte({}, name);
        else
            erwarte({{Kanal::liste, T, 1, 1, c.gemeldet}}, name);
    }
}

// Nothing is reported only while the difference is smaller than the tolerance. 10,00 - 7,99 is
// exactly 2,01 and reported, 10,00 - 8,00 is not. The same holds from 2007 on with 0,001 reported
// and 0,0005 accepted, whichever side is the larger.
TEST_F(SummenChecks, ToleranceBoundsAreStrict) {
    struct Case {
        char const* name;
        char const* jahr;
        char const* summe;
        char const* summand;
        bool gemeldet;
    };
    // clang-format off
    Case const cases[] = {
        {"2006: 10,00 against 7,99 lies on the bound", "2006", "10,00", "7,99", true},
        {"2006: 10,00 against 8,00", "2006", "10,00", "8,00", false},
        {"2006: 10,00 against 12,01 lies on the bound", "2006", "10,00", "12,01", true},
        {"2006: 10,00 against 12,00", "2006", "10,00", "12,00", false},
        {"2007: one cent", "2007", "100,00", "99,99", true},
        {"2007: equal", "2007", "100,00", "100,00", false},
        {"2007: a tenth of a cent on the bound", "2007", "0,00", "0,001", true},
        {"2007: total a tenth of a cent on the bound", "2007", "0,001", "0,00", true},
        {"2007: half a tenth of a cent", "2007", "0,0005", "0,00", false},
    };
    // clang-format on
    for (Case const& c : cases) {
        neu();
        // Total and summand are refilled in the same place, so each case replaces the pair of the
        // one before.
        fuelle(T, c.summe, 1);
        fuelle(A, c.summand, 1);
        checkSummeSpalte(A, T, &satz, c.jahr, "00001", &fehler, ALT, NEU, true);
        // Comparing the years as text is enough, since all of them have four digits.
        long const id = std::string(c.jahr) < "2007" ? ALT : NEU;
        if (c.gemeldet)
            erwarte({{Kanal::liste, T, 1, 1, id}}, c.name);
        else
            erwarte({}, c.name);
    }
}

// Form 1 and form 2 get different totals, so that reading the wrong form changes the outcome. On
// form 2 the 7,00 of row 99 stands against 5,00.
TEST_F(SummenChecks, Row99AndASecondForm) {
    fuelle(T, "5,00", 1, 2);
    fuelle(A, "7,00", 99, 2);
    fuelle(T, "7,00", 1, 1);  // form 1 would balance if its row 99 were read
    neu();
    checkSumme({A}, T, &satz, "2008", "00002", &fehler, ALT, NEU, true);
    erwarte({{Kanal::liste, T, 2, 1, NEU}}, "row 99 counts on form 2");
    neu();
    // With row 1 only, no summand has an entry. The check then stays silent even though the total
    // is 5,00; it does not compare the total with 0.
    checkSumme({A}, T, &satz, "2008", "00002", &fehler, ALT, NEU, false);
    erwarte({}, "row 1 only: row 99 is not looked at");
    neu();
    checkSumme({A}, T, &satz, "2008", "00001", &fehler, ALT, NEU, true);
    erwarte({}, "form 1 has no summand");
    // Has to follow the check above, which needs form 1 without any summand. Now 7,00 stands
    // against 7,00.
    fuelle(A, "7,00", 99, 1);
    neu();
    checkSumme({A}, T, &satz, "2008", "00001", &fehler, ALT, NEU, true);
    erwarte({}, "form 1 balances with its row 99");
}

// The two families differ in what a missing total means. The list check then compares nothing; the
// single check takes the total as 0,00, so the 50,00 in A is a finding. They also report through
// different channels, Kanal::liste and Kanal::einzeln.
TEST_F(SummenChecks, MissingTotalAndEmptyLists) {
    fuelle(A, "50,00", 1);
    struct Case {
        char const* name;
        // The cases call different functions with different arguments, so each one carries its
        // call. The call runs only in the loop, after neu has reset the state.
        std::function<void()> pruefung;
        std::vector<ErwarteterBefund> befunde;
    };
    // clang-format off
    std::vector<Case> const cases = {
        {"list check: no total, nothing checked",
         [&] { checkSumme({A}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true); }, {}},
        {"single check: no total counts 0,00",
         [&] { checkSummeEinzelfeld({A}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true); },
         {{Kanal::einzeln, T, 1, 1, NEU}}},
        {"single check 2006: 50 is outside 2.01 of 0",
         [&] { checkSummeEinzelfeld({A}, T, &satz, "2006", "00001", &fehler, ALT, NEU, false); },
         {{Kanal::einzeln, T, 1, 1, ALT}}},
        {"single check: nothing anywhere",
         [&] { checkSummeEinzelfeld({B}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true); },
         {}},
        {"list check: empty summand list",
         [&] { checkSumme({}, A, &satz, "2007", "00001", &fehler, ALT, NEU, true); }, {}},
        // A stands in as a total of 50,00: every row counts, the sum stays 0.
        {"single check: empty summand list, total compared with 0",
         [&] { checkSummeEinzelfeld({}, A, &satz, "2007", "00001", &fehler, ALT, NEU, true); },
         {{Kanal::einzeln, A, 1, 1, NEU}}},
        {"single check: empty summand list, no total",
         [&] { checkSummeEinzelfeld({}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true); },
         {}},
    };
    // clang-format on
    for (Case const& c : cases) {
        neu();
        c.pruefung();
        erwarte(c.befunde, c.name);
    }
    // Placed on form 2 because the cases above rely on T having no entry on form 1. An explicit
    // 0,00 against the sum 0 of an empty list is no finding.
    fuelle(T, "0,00", 1, 2);
    neu();
    checkSummeEinzelfeld({}, T, &satz, "2007", "00002", &fehler, ALT, NEU, true);
    erwarte({}, "single check: empty list, total 0,00");
}

// The sum is the plus fields minus the minus fields, here 80 - 30 = 50. With a total of 51 the
// difference 1 is a finding in 2007 but lies within 2,01 in 2006; with 53 the difference 3 is
// outside there too.
TEST_F(SummenChecks, PlusAndMinusListsAreCountedApart) {
    // T = 50, plus A = 80 in row 1, minus M = 30 in row 2 only.
    fuelle(T, "50,00", 1);
    fuelle(A, "80,00", 1);
    fuelle(M, "30,00", 2);
    struct Case {
        char const* name;
        char const* jahr;
        char const* summe;
        long gemeldet;
    };
    // clang-format off
    Case const cases[] = {
        {"balances", "2007", "50,00", 0},
        {"one unit off in 2007", "2007", "51,00", NEU},
        {"one unit off in 2006", "2006", "51,00", 0},
        {"three units off in 2006", "2006", "53,00", ALT},
    };
    // clang-format on
    for (Case const& c : cases) {
        fuelle(T, c.summe, 1);
        neu();
        checkSummeMitAbzug({A, B}, {M}, T, &satz, c.jahr, "00001", &fehler, ALT, NEU, true);
        if (c.gemeldet)
            erwarte({{Kanal::liste, T, 1, 1, c.gemeldet}}, c.name);
        else
            erwarte({}, c.name);
    }
    neu();
    // T still holds the 53,00 of the last case. M has its entry in row 2, which is not read now,
    // so nothing is subtracted from the 80,00.
    checkSummeMitAbzug({A, B}, {M}, T, &satz, "2007", "00001", &fehler, ALT, NEU, false);
    erwarte({{Kanal::liste, T, 1, 1, NEU}}, "row 1 only: 80 against 53");

    // Only the minus side counts: 0 - 30 against 0.
    fuelle(T, "0,00", 1, 2);
    fuelle(M, "30,00", 1, 2);
    neu();
    // A has no entry on this form. An entry on the minus side alone is enough for the comparison
    // to take place, and its sum is -30.
    checkSummeMitAbzug({A}, {M}, T, &satz, "2007", "00002", &fehler, ALT, NEU, false);
    erwarte({{Kanal::liste, T, 2, 1, NEU}}, "minus side alone");
    fuelle(T, "-30,00", 1, 2);
    neu();
    checkSummeMitAbzug({A}, {M}, T, &satz, "2007", "00002", &fehler, ALT, NEU, false);
    erwarte({}, "minus side alone, balanced");
}

// In these variants a missing total counts as 0: 10 - 10 against no total passes, 10 against no
// total is reported. The 2006 pair sits around the bound, since 10,00 - 8,00 is inside 2,01 and
// 10,00 - 7,99 is on it.
TEST_F(SummenChecks, PlusAndMinusSingleFieldVariants) {
    struct Case {
        char const* name;
        std::vector<std::pair<char const*, char const*>> werte;  // field, value at row 1
        char const* jahr;
        // Chooses the variant that takes only the new id and leaves 2006 unchecked.
        bool ab2007;
        // Written for form 1; the loop puts in the form that the case really uses.
        std::vector<ErwarteterBefund> befunde;
    };
    // clang-format off
    std::vector<Case> const cases = {
        {"all absent passes, 0 against 0", {}, "2007", false, {}},
        {"absent total, balanced sides", {{A, "10,00"}, {M, "10,00"}}, "2007", false, {}},
        {"absent total, plus side", {{A, "10,00"}}, "2007", false,
         {{Kanal::einzeln, T, 1, 1, NEU}}},
        {"2006 with 2.01", {{A, "10,00"}, {T, "8,00"}}, "2006", false, {}},
        {"2006 outside 2.01", {{A, "10,00"}, {T, "7,99"}}, "2006", false,
         {{Kanal::einzeln, T, 1, 1, ALT}}},
        {"from 2007 only: 2006 unchecked", {{A, "10,00"}}, "2006", true, {}},
        {"from 2007 only: 2007", {{A, "10,00"}}, "2007", true, {{Kanal::einzeln, T, 1, 1, NEU}}},
        {"from 2007 only: balanced", {{A, "10,00"}, {M, "4,00"}, {T, "6,00"}}, "2009", true, {}},
    };
    // clang-format on
    long vordruck = 0;
    for (Case const& c : cases) {
        // Each case on a fresh form of its own (the case has two; later forms are just as
        // addressable in memory).
        ++vordruck;
        // Large enough for any 64-bit long with sign and terminator. The format pads to five
        // digits, so form 1 becomes "00001".
        char text[24];
        std::snprintf(text, sizeof text, "%05ld", vordruck);
        for (auto const& w : c.werte) fuelle(w.first, w.second, 1, vordruck);
        neu();
        if (c.ab2007)
            checkSummeMitAbzugAb2007({A, B}, {M}, T, &satz, c.jahr, text, &fehler, NEU, true);
        else
            checkSummeMitAbzugEinzelfeld({A, B}, {M}, T, &satz, c.jahr, text, &fehler, ALT, NEU,
                                         true);
        // A copy, because the table is const and the form number of each finding has to be
        // replaced.
        std::vector<ErwarteterBefund> erwartet = c.befunde;
        for (auto& b : erwartet) b.lfdNr = vordruck;
        erwarte(erwartet, c.name);
    }
}

// These variants take no old id. B has no entry, so 60,00 stands against 100,00 and would be
// outside either tolerance; the silence in 2005 and 2006 comes from the year alone. The list
// variant and the one-field variant must agree.
TEST_F(SummenChecks, From2007VariantsSkip2005And2006) {
    fuelle(T, "100,00", 1);
    fuelle(A, "60,00", 1);
    for (char const* jahr : {"2005", "2006", "2007"}) {
        bool const geprueft = std::string(jahr) == "2007";
        std::vector<ErwarteterBefund> const erwartet =
            geprueft ? std::vector<ErwarteterBefund>{{Kanal::liste, T, 1, 1, NEU}}
                     : std::vector<ErwarteterBefund>{};
        neu();
        checkSummeAb2007({A, B}, T, &satz, jahr, "00001", &fehler, NEU, false);
        erwarte(erwartet, std::string("list from 2007, ") + jahr);
        neu();
        checkSummeEinFeldAb2007(A, T, &satz, jahr, "00001", &fehler, NEU, true);
        erwarte(erwartet, std::string("one field from 2007, ") + jahr);
    }
}

TEST_F(SummenChecks, TheFlagIsNeverReset) {
    fuelle(T, "10,00", 1);
    fuelle(A, "10,00", 1);
    // Set as if an earlier check had found something. The flag gathers the outcome of many checks,
    // so one that wrote 0 on success would wipe out that earlier finding.
    fehler = 1;
    checkSumme({A}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true);
    checkSummeEinzelfeld({A}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true);
    checkSummeMitAbzugEinzelfeld({A}, {}, T, &satz, "2007", "00001", &fehler, ALT, NEU, true);
    EXPECT_EQ(fehler, 1);
    // No check reported anything, so the 1 above can only be the value set at the start.
    EXPECT_TRUE(befunde().empty());
}

}  // namespace
}  // namespace test
}  // namespace pruvo
