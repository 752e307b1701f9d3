// Sums over lists and the comparisons within fixed tolerances. Every bound is strict:
// a difference equal to the tolerance is outside.
#include "PrimitivUmgebung.h"

#include <climits>
#include <limits>

namespace pruvo {
namespace test {
namespace {

// Comparing anything with this value gives false, so a check of the form lower < a && a < upper
// fails for it on either side.
double const nan = std::numeric_limits<double>::quiet_NaN();

// The cases on the 0.001 bound put a 0 on one side, because there the bound minus the tolerance is
// exactly 0 and no binary rounding can move the case inside. With b = 0.001 the lower bound is 0,
// and a = 0 is not above it.
TEST(Toleranz, DoubleComparisonsAreStrictOnBothSides) {
    struct Case {
        char const* name;
        // The double comparisons share one signature, so a single table can run all of them. The
        // number in each case name is the tolerance of the function beside it.
        bool (*vergleich)(double, double);
        double a, b;
        bool gleich;
    };
    // clang-format off
    Case const cases[] = {
        {"0.001: equal", isGleich, 1.0, 1.0, true},
        {"0.001: a 0, b 0.001 lies on the lower bound", isGleich, 0.0, 0.001, false},
        {"0.001: a 0.001, b 0 lies on the upper bound", isGleich, 0.001, 0.0, false},
        {"0.001: half a tenth of a cent below", isGleich, 100.0, 100.0005, true},
        {"0.001: half a tenth of a cent above", isGleich, 100.0005, 100.0, true},
        {"0.001: one cent", isGleich, 100.0, 100.01, false},
        {"0.001: a not a number", isGleich, nan, 1.0, false},
        {"0.001: b not a number", isGleich, 1.0, nan, false},
        {"2.01: b 12.0", isGleichMax2, 10.0, 12.0, true},
        {"2.01: b 12.01 gives a lower bound of exactly 10", isGleichMax2, 10.0, 12.01, false},
        {"2.01: b 7.99 gives an upper bound of exactly 10", isGleichMax2, 10.0, 7.99, false},
        {"2.01: b 8.0", isGleichMax2, 10.0, 8.0, true},
        {"2.01: a 0, b 2.01", isGleichMax2, 0.0, 2.01, false},
        {"2.01: a 2.01, b 0", isGleichMax2, 2.01, 0.0, false},
        {"2.01: a 2.0, b 0", isGleichMax2, 2.0, 0.0, true},
        {"2.01: not a number", isGleichMax2, nan, nan, false},
        {"5.01: a 0, b 5", isGleichMax5, 0.0, 5.0, true},
        {"5.01: a 0, b -5", isGleichMax5, 0.0, -5.0, true},
        {"5.01: a 0, b 5.01", isGleichMax5, 0.0, 5.01, false},
        {"5.01: a 5.01, b 0", isGleichMax5, 5.01, 0.0, false},
        {"5.01: a 10, b 15.02", isGleichMax5, 10.0, 15.02, false},
        {"5.01: a 10, b 15", isGleichMax5, 10.0, 15.0, true},
        {"5.01: not a number", isGleichMax5, 1.0, nan, false},
    };
    // clang-format on
    for (Case const& c : cases) EXPECT_EQ(c.vergleich(c.a, c.b), c.gleich) << c.name;
}

// The comparison has a side effect: it rounds its first argument to cents in the caller's
// variable. Each case therefore checks both the verdict and what a holds afterwards. The band is
// strict at 0,02, so one cent apart passes and two cents apart fail.
TEST(Toleranz, CentComparisonRoundsTheCallersNumberFirst) {
    struct Case {
        char const* name;
        char const* a;
        char const* b;
        bool gleich;
        char const* aDanach;
    };
    // clang-format off
    Case const cases[] = {
        {"two cents below", "1,00", "1,02", false, "1,00"},
        {"one cent below", "1,00", "1,01", true, "1,00"},
        {"two cents above", "1,04", "1,02", false, "1,04"},
        {"one cent above", "1,03", "1,02", true, "1,03"},
        // Unrounded, 1,005 would lie on the bound 1,025 - 0,02; rounded half away from zero
        // it is 1,01 and inside.
        {"rounded up into the band", "1,005", "1,025", true, "1,01"},
        // Unrounded, 1,004 would lie inside 1,00 .. 1,04; rounded it is 1,00, on the bound.
        {"rounded down onto the bound", "1,004", "1,02", false, "1,00"},
        {"negative rounded away from zero", "-0,005", "0,00", true, "-0,01"},
    };
    // clang-format on
    for (Case const& c : cases) {
        // Built anew for each case and not const, because the call below changes it. The second
        // operand is const and keeps its third decimal, such as 1,025.
        VemoNumber a(c.a);
        VemoNumber const b(c.b);
        EXPECT_EQ(isGleichAufCent(a, b), c.gleich) << c.name;
        // Compares the full value, so a third decimal left in a would show here. The failure text
        // prints four places for the same reason.
        EXPECT_TRUE(a == VemoNumber(c.aDanach)) << c.name << ": a is " << a.toString(4, false, 0);
        EXPECT_EQ(a.toString(2, false, 0), c.aDanach) << c.name;
    }
}

// The first table accepts a when b is a rounded up or rounded down to a whole number. So 2,5
// matches both 3 and 2, yet not 2,5 itself, since b is not rounded. Negative numbers mirror this:
// -2,5 matches -3 and -2.
TEST(Toleranz, DecimalAndWholeNumberComparisons) {
    struct Gerundet {
        char const* a;
        char const* b;
        bool gleich;
    };
    // clang-format off
    Gerundet const gerundet[] = {
        {"2,5", "3", true},  {"2,5", "2", true},   {"2,5", "2,5", false}, {"2,5", "4", false},
        {"-2,5", "-3", true}, {"-2,5", "-2", true}, {"-2,5", "-4", false}, {"2,0", "2", true},
    };
    // clang-format on
    for (auto const& c : gerundet)
        EXPECT_EQ(isGleichGerundet(VemoNumber(c.a), VemoNumber(c.b)), c.gleich)
            << c.a << " ~ " << c.b;

    // The difference has to stay below 6 in both directions: 10 against 15,99 is 5,99 apart and
    // passes, while 16 and 4 are exactly 6 away and fail.
    struct Unter6 {
        char const* a;
        char const* b;
        bool gleich;
    };
    // clang-format off
    Unter6 const unter6[] = {
        {"10", "15,99", true}, {"10", "16", false}, {"10", "4", false},
        {"10", "4,01", true},  {"0", "-5,99", true},
    };
    // clang-format on
    for (auto const& c : unter6)
        EXPECT_EQ(isGleichUnter6Zahl(VemoNumber(c.a), VemoNumber(c.b)), c.gleich)
            << c.a << " ~ " << c.b;

    // For whole numbers the limits 5 and 2 belong to the band. The pairs at the ends of the range
    // guard the arithmetic: LLONG_MAX - LLONG_MIN does not fit into a long long, and neither does
    // LLONG_MAX + 5, so a plain subtraction or a shifted bound would overflow.
    struct Ganz {
        long long a, b;
        // Both limits are tried on the same pair. A difference of 2 satisfies both, 3 to 5 only
        // the wider one, 6 neither.
        bool max5, max2;
    };
    // clang-format off
    Ganz const ganz[] = {
        {0, 2, true, true},          {0, 3, true, false},         {-3, 0, true, false},
        {0, 5, true, false},         {0, 6, false, false},        {6, 0, false, false},
        {0, -5, true, false},        {LLONG_MIN, LLONG_MAX, false, false},
        {LLONG_MAX, LLONG_MAX - 5, true, false}, {LLONG_MIN, LLONG_MIN + 2, true, true},
    };
    // clang-format on
    for (auto const& c : ganz) {
        EXPECT_EQ(isGleichMax5Int64(c.a, c.b), c.max5) << c.a << " ~ " << c.b;
        EXPECT_EQ(isGleichMax2Int64(c.a, c.b), c.max2) << c.a << " ~ " << c.b;
    }
}

// A = 1,50, B = 2,25, C (a value with an empty text), F = 2 at row 1 of form 1; T a target.
class Summen : public PrimitivTest {
protected:
    // fuelle takes key, text, row and form, with row and form defaulting to 1. vergiss comes last
    // so that a test starts with the values in place but with no readings recorded.
    Summen() {
        fuelle(A, "1,50");
        fuelle(B, "2,25");
        fuelle(C, "");
        fuelle(F, "2");
        vergiss();
    }
    static constexpr char const* A = "6000201";
    static constexpr char const* B = "6000202";
    static constexpr char const* C = "6000203";
    static constexpr char const* F = "6000204";
    static constexpr char const* T = "6000200";
    static constexpr char const* Z = "6000209";  // never filled
};

// The amounts are multiples of a quarter, which a double holds exactly, so EXPECT_EQ needs no
// tolerance. A missing entry and an empty text both add nothing, a key listed twice counts twice
// (1,50 + 1,50 = 3), and form 2 does not see the values of form 1.
TEST_F(Summen, PlainSumsAddInListOrderFromZero) {
    EXPECT_EQ(summe({A, B, Z, C}, "01", &satz, "2007", "00001"), 3.75);
    EXPECT_EQ(summe({Z, C}, "01", &satz, "2007", "00001"), 0.0);
    EXPECT_EQ(summe({}, "01", &satz, "2007", "00001"), 0.0);
    EXPECT_EQ(summe({A, A}, "01", &satz, "2007", "00001"), 3.0);
    EXPECT_EQ(summe({A, B}, "01", &satz, "2007", "00002"), 0.0);
    EXPECT_EQ(summeListe({A, B}, &satz, "2007", "01", "00001"), 3.75);
    fuelle(A, "7", 1, 2);
    fuelle(B, "5,9", 1, 2);
    // 7 and 5,9 give 12: the fraction is cut off, where rounding would give 13. Z has no entry and
    // adds 0.
    EXPECT_EQ(summeInt64({A, B, Z}, &satz, "2007", "01", "00002"), 12);
}

// The condition is that no target has an entry and at least one source has one. An entry with an
// empty text, such as C, already blocks as a target. If the condition fails, the result is 0 and
// no value may be read.
TEST_F(Summen, ConditionalSumsReadNoValueWhenTheConditionFails) {
    struct Case {
        char const* name;
        FeldListe ziele;
        FeldListe quellen;
        // Also serves as the mark for the condition: 0.0 means that it fails. A new case whose
        // condition holds must therefore have a sum other than 0.
        double summe;
        // The first source minus all later ones, so the order of the list matters: 1,50 - 2,25 =
        // -0,75, but 2,25 - 1,50 = 0,75. A single source is returned unchanged.
        double differenz;
    };
    // clang-format off
    Case const cases[] = {
        {"targets empty", {T, Z}, {A, B}, 3.75, -0.75},
        {"no targets", {}, {B, A}, 3.75, 0.75},
        {"one source", {T}, {B}, 2.25, 2.25},
        {"a target with an empty entry", {T, C}, {A, B}, 0.0, 0.0},
        {"a target with a value", {A}, {B}, 0.0, 0.0},
        {"sources without entry", {T}, {Z, Z}, 0.0, 0.0},
        {"no sources", {T}, {}, 0.0, 0.0},
    };
    // clang-format on
    for (Case const& c : cases) {
        bool const bedingung = c.summe != 0.0;
        // Drops the readings of the previous call; otherwise the check on fall.lesungen would see
        // those as well.
        vergiss();
        EXPECT_EQ(summeWennZieleLeer(c.ziele, "01", c.quellen, "01", &satz, "2007", "00001"),
                  c.summe)
            << c.name;
        // Readings must exist exactly when the condition holds. Testing whether an entry is
        // present does not count as a reading.
        EXPECT_EQ(fall.lesungen.empty(), !bedingung) << c.name;
        vergiss();
        EXPECT_EQ(differenzWennZieleLeer(c.ziele, "01", c.quellen, "01", &satz, "2007", "00001"),
                  c.differenz)
            << c.name;
        EXPECT_EQ(fall.lesungen.empty(), !bedingung) << c.name;
    }
    // ((10 - 3) - 2), left to right.
    fuelle("6000301", "10,00");
    // Grouped from the right, the same list would give 10 - (3 - 2) = 9 in place of 5.
    fuelle("6000302", "3,00");
    fuelle("6000303", "2,00");
    EXPECT_EQ(differenzWennZieleLeer({T}, "01", {"6000301", "6000302", "6000303"}, "01", &satz,
                                     "2007", "00001"),
              5.0);
    // Targets and sources at their own rows.
    fuelle(T, "1", 2);
    // T now has an entry in row 2 only. Asked for row "02" the target is taken and the result is
    // 0; asked for row "01" it is free and A gives 1,50.
    EXPECT_EQ(summeWennZieleLeer({T}, "02", {A}, "01", &satz, "2007", "00001"), 0.0);
    EXPECT_EQ(summeWennZieleLeer({T}, "01", {A}, "01", &satz, "2007", "00001"), 1.5);
}

// The reverse condition: the sum is formed only if the targets have an entry, and an empty text is
// enough for that. The first call has to run before T is filled. An empty target list does not
// block, so B alone gives 2,25.
TEST_F(Summen, SumWhenTotalPresent) {
    EXPECT_EQ(summeWennSummeVorhanden({T}, "01", {A, B}, "01", &satz, "2007", "00001"), 0.0);
    fuelle(T, "");
    EXPECT_EQ(summeWennSummeVorhanden({T}, "01", {A, B}, "01", &satz, "2007", "00001"), 3.75);
    EXPECT_EQ(summeWennSummeVorhanden({T}, "01", {Z}, "01", &satz, "2007", "00001"), 0.0);
    EXPECT_EQ(summeWennSummeVorhanden({}, "01", {Z, B}, "01", &satz, "2007", "00001"), 2.25);
}

TEST_F(Summen, WeightedAndIntegerSums) {
    // (1,50 + 2,25) * 2, the factor being read from the field F.
    EXPECT_EQ(summeMalFeldWennZieleLeer({T}, "01", {A, B}, "01", F, &satz, "2007", "00001"), 7.5);
    EXPECT_EQ(summeMalFeldWennZieleLeer({A}, "01", {A, B}, "01", F, &satz, "2007", "00001"), 0.0);
    EXPECT_EQ(summeMalFaktorWennZieleLeer({T}, "01", {A, B}, "01", 3.0, &satz, "2007", "00001"),
              11.25);
    // A source without a weight of its own counts once: 1,50 * 2 + 2,25 = 5,25.
    EXPECT_EQ(gewichteteSummeWennZieleLeer({T}, "01", {A, B}, "01", {2.0}, &satz, "2007", "00001"),
              5.25);
    // Weights pair with sources by position, 1,50 * 2 + 2,25 * 4 = 12; the surplus third weight is
    // ignored.
    EXPECT_EQ(gewichteteSummeWennZieleLeer({T}, "01", {A, B}, "01", {2.0, 4.0, 8.0}, &satz, "2007",
                                           "00001"),
              12.0);
    EXPECT_EQ(gewichteteFeldSummeWennZieleLeer(0, {T}, {A, B}, {F}, "01", &satz, "2007", "00001"),
              5.25);
    // A weight field that is listed but has no entry counts 0, unlike a weight missing from the
    // list, which counts 1. So B drops out and 1,50 * 2 = 3 remains.
    EXPECT_EQ(
        gewichteteFeldSummeWennZieleLeer(0, {T}, {A, B}, {F, Z}, "01", &satz, "2007", "00001"),
        3.0);

    // The whole-number variants work on form 2, apart from the decimal amounts on form 1. F gets
    // different values in rows 1 and 5 so that the result shows which row the weight came from.
    fuelle(A, "7", 1, 2);
    fuelle(B, "5", 1, 2);
    fuelle(F, "3", 1, 2);
    fuelle(F, "4", 5, 2);
    EXPECT_EQ(summeWennZieleLeerInt64({T}, "01", {A, B}, "01", &satz, "2007", "00002"), 12);
    EXPECT_EQ(differenzWennZieleLeerInt64({T}, "01", {A, B}, "01", &satz, "2007", "00002"), 2);
    EXPECT_EQ(differenzWennZieleLeerInt64({F}, "01", {A, B}, "01", &satz, "2007", "00002"), 0);
    // 7 * 3 + 5 = 26: here too the source without a weight counts once.
    EXPECT_EQ(
        gewichteteSummeWennZieleLeerInt64({T}, "01", {A, B}, "01", {3}, &satz, "2007", "00002"),
        26);
    // The weights have a row of their own: F in row 5 is 4, so 7 * 4 + 5 = 33. With row 1 it would
    // be 26.
    EXPECT_EQ(gewichteteFeldSummeWennZieleLeerInt64({T}, "01", {A, B}, "01", {F}, "05", &satz,
                                                    "2007", "00002"),
              33);
    EXPECT_EQ(gewichteteFeldSummeWennZieleLeerInt64({T}, "01", {A, B}, "01", {F, F}, "01", &satz,
                                                    "2007", "00002"),
              36);
}

// Both row limits are inclusive and only rows of the requested form count: 1,25 + 2,50 + 3,00 =
// 6,75, while the empty row 51 adds nothing and the 100 on form 2 stays out.
TEST_F(Summen, ColumnSumsOverRowsWithEntry) {
    std::string const S = "6007020";
    fuelle(S, "1,25", 1);
    fuelle(S, "2,50", 50);
    fuelle(S, "", 51);
    fuelle(S, "3,00", 99);
    fuelle(S, "100", 1, 2);
    EXPECT_EQ(spaltensumme(&satz, S, "2007", 1, 99, "00001"), 6.75);
    EXPECT_EQ(spaltensumme(&satz, S, "2007", 2, 98, "00001"), 2.5);
    EXPECT_EQ(spaltensumme(&satz, S, "2007", 99, 99, "00001"), 3.0);
    // A first row beyond the last one is an empty range and gives 0.
    EXPECT_EQ(spaltensumme(&satz, S, "2007", 5, 4, "00001"), 0.0);
    EXPECT_EQ(spaltensumme(&satz, S, "2007", 1, 99, "00002"), 100.0);
    EXPECT_EQ(spaltensummeInt64(&satz, S, "2007", 1, 99, "00001"), 6);
    // Form comes before row in this call: form 1, row 99 holds 3,00, and form 2, row 1 holds 100.
    EXPECT_EQ(getWertDoubleNr(&satz, "2007", S, 1, 99), 3.0);
    EXPECT_EQ(getWertDoubleNr(&satz, "2007", S, 2, 1), 100.0);
    EXPECT_EQ(getWertDoubleNr(&satz, "2007", S, 1, 2), 0.0);
}

// The last two arguments are the form and n, the last row to add up. The result is false only if a
// total and summands exist and differ.
TEST_F(Summen, ColumnCheckAgainstTheTotalOfRowOne) {
    std::string const S = "6007100";
    std::string const R = "6007101";
    // Without n, without total or without summands there is nothing to compare.
    EXPECT_TRUE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 1, 0));
    fuelle(R, "4,00", 1);
    EXPECT_TRUE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 1, 2));
    fuelle(S, "", 1);  // an empty text is no value
    EXPECT_TRUE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 1, 2));
    fuelle(S, "10,00", 1);
    fuelle(R, "6,00", 2);
    EXPECT_TRUE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 1, 2));
    // With n = 1 only the 4,00 of row 1 counts against 10,00; the 6,00 that balances it lies in
    // row 2.
    EXPECT_FALSE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 1, 1));
    EXPECT_TRUE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 2, 2));
    // Exact: 0,1 + 0,2 is 0,3.
    fuelle(S, "0,3", 1, 2);
    fuelle(R, "0,1", 1, 2);
    // Row 2 stays empty on this form, so a gap between the summands must not end the sum.
    fuelle(R, "0,2", 3, 2);
    EXPECT_TRUE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 2, 3));
    fuelle(S, "0,31", 1, 2);
    EXPECT_FALSE(pruefeSpaltensumme(&fall, &satz, "2007", S, R, 2, 3));
}

// The amount is (Q - D1) * G * factor, with D2 subtracted too in the second function. Form 1 holds
// one input set in row 1 and the same in row 5, so each function finds an empty target. Form 2
// holds the cases that must write nothing: 10 - 10 = 0 and (10 - 11) * 1 * 0,5 = -0,5.
TEST_F(Summen, SharesAreWrittenOnlyWhenPositiveIntoAnEmptyTarget) {
    std::string const Q = "6000401", D1 = "6000402", D2 = "6000403", G = "6000404";
    std::string const Ziel = "6000400";
    fuelle(Q, "100,00");
    fuelle(D1, "20,00");
    fuelle(D2, "30,00");
    fuelle(G, "0,5");
    fuelle(Q, "100,00", 5);
    fuelle(D1, "20,00", 5);
    fuelle(D2, "30,00", 5);
    fuelle(G, "0,5", 5);
    fuelle(Q, "10,00", 1, 2);
    fuelle(D1, "10,00", 1, 2);
    fuelle(Q, "10,00", 3, 2);
    fuelle(D1, "11,00", 3, 2);
    fuelle(G, "1", 3, 2);
    fuelle(Q, "5,00", 4, 2);
    fuelle(Ziel, "", 4, 2);

    // The order of the cases matters: the third repeats the first and expects no write because the
    // first has filled the target.
    struct Case {
        char const* name;
        bool zweiAbzuege;
        char const* zeile;
        char const* vordruck;
        char const* geschrieben;  // nullptr: nothing written
    };
    // clang-format off
    Case const cases[] = {
        {"(100 - 20) * 0,5 * 0,5", false, "01", "00001", "20,00"},
        {"(100 - 20 - 30) * 0,5 * 0,5", true, "05", "00001", "12,50"},
        {"the same target again, now filled", false, "01", "00001", nullptr},
        {"zero", false, "01", "00002", nullptr},
        {"negative", false, "03", "00002", nullptr},
        {"target already has an entry", false, "04", "00002", nullptr},
        {"no source", false, "02", "00001", nullptr},
    };
    // clang-format on
    for (Case const& c : cases) {
        // Clears the record of writes only. The values written stay in the case, which the
        // repeated case relies on.
        fall.loescheGeschrieben();
        if (c.zweiAbzuege)
            berechneAnteilZweiAbzuege(Ziel, Q, D1, G, D2, 0.5, c.zeile, &satz, "2007", c.vordruck);
        else
            berechneAnteil(Ziel, Q, D1, G, 0.5, c.zeile, &satz, "2007", c.vordruck);
        auto const& w = fall.getGeschrieben();
        if (c.geschrieben == nullptr) {
            EXPECT_TRUE(w.empty()) << c.name;
            continue;
        }
        // Stops the test here if the count is wrong, because the lines below access w[0].
        ASSERT_EQ(w.size(), 1u) << c.name;
        EXPECT_EQ(w[0].kennzahl, Ziel) << c.name;
        EXPECT_EQ(w[0].wert, c.geschrieben) << c.name;
        EXPECT_EQ(w[0].index, std::stol(c.zeile)) << c.name;
        EXPECT_EQ(w[0].lfdNr, std::stol(c.vordruck)) << c.name;
    }
}

}  // namespace
}  // namespace test
}  // namespace pruvo
