// Presence tests, list conditions and value getters: results, and which host questions
// are asked in which order (the stopping rules and the halves that are always asked).
#include "PrimitivUmgebung.h"

#include <cmath>
#include <functional>

namespace pruvo {
namespace test {
namespace {

using vemo::host::Kanal;
typedef std::vector<std::string> Fragen;

// X has a value, Y an empty entry, Z nothing; all at row 1 of form 1. X also at row 1 of
// form 2. W has an entry at row 2 only.
class Bedingungen : public PrimitivTest {
protected:
    // Filled through fuelle(feld, wert, zeile, vordruck), so the last two numbers are row and then
    // form. The recordings are cleared at the end, so a test starts with empty ones.
    Bedingungen() {
        fuelle("6000101", "5");  // X
        fuelle("6000102", "");  // Y
        fuelle("6000101", "5", 1, 2);
        fuelle("6000104", "1", 2, 1);  // W
        vergiss();
    }
    static constexpr char const* X = "6000101";
    static constexpr char const* Y = "6000102";
    static constexpr char const* Z = "6000103";
    static constexpr char const* W = "6000104";
    // Takes the row before the form, while the recorded address has the form first: a(W, 2) gives
    // "6000104/1/2".
    static std::string a(char const* feld, int zeile = 1, int vordruck = 1) {
        return FragenderSteuerFall::adresse(feld, vordruck, zeile);
    }
};

// The getters return 0 or an empty text for an absent field as well as for an empty entry; the
// number of value reads is what tells the two apart here.
TEST_F(Bedingungen, ValueGettersKeepAbsentEmptyAndZeroApart) {
    fuelle("6000110", "0");
    fuelle("6000111", "0,00");
    fuelle("6000112", "12,34");
    fuelle("6000113", "-1,5");
    fuelle("6000114", "12,7");
    fuelle("6000115", "9000000000");
    // The integer getters cut towards zero: 12,7 gives 12 and -1,5 gives -1. A value too large for
    // int is held at the upper limit, so 9000000000 becomes 2147483647 in getWertInt but stays
    // whole in getWertInt64.
    struct Case {
        char const* feld;
        double alsDouble;
        long long alsInt64;
        int alsInt;
        char const* alsText;
        int lesungenDouble;  // value reads of getWertDouble
    };
    // clang-format off
    Case const cases[] = {
        {Z, 0.0, 0, 0, "", 0},  // absent: no value read at all
        {Y, 0.0, 0, 0, "", 1},  // empty entry
        {"6000110", 0.0, 0, 0, "0", 1},
        {"6000111", 0.0, 0, 0, "0,00", 1},
        {"6000112", 12.34, 12, 12, "12,34", 1},
        {"6000113", -1.5, -1, -1, "-1,5", 1},
        {"6000114", 12.7, 12, 12, "12,7", 1},
        {"6000115", 9000000000.0, 9000000000LL, 2147483647, "9000000000", 1},
    };
    // clang-format on
    for (Case const& c : cases) {
        vergiss();
        EXPECT_EQ(getWertDouble(&satz, "2007", c.feld, "01", "00001"), c.alsDouble) << c.feld;
        // Has to be checked before the integer getters run, since the expected number covers
        // getWertDouble alone.
        EXPECT_EQ(fall.lesungen.size(), static_cast<std::size_t>(c.lesungenDouble)) << c.feld;
        EXPECT_EQ(getWertInt64(&satz, "2007", c.feld, "01", "00001"), c.alsInt64) << c.feld;
        EXPECT_EQ(getWertInt(&satz, "2007", c.feld, "01", "00001"), c.alsInt) << c.feld;
        // Cleared again so that the questions and reads below belong to getWertText alone.
        vergiss();
        EXPECT_EQ(getWertText(&satz, "2007", c.feld, "01", "00001"), c.alsText) << c.feld;
        // The text is read without a presence test, also for an absent field.
        EXPECT_TRUE(fall.fragen.empty()) << c.feld;
        // Exactly one read at the address asked for. This holds for Z too, where getWertDouble
        // reads nothing.
        EXPECT_EQ(fall.lesungen, Fragen{a(c.feld)}) << c.feld;
    }
}

// The return value says whether an entry exists, which the plain getters cannot express. Callers
// may therefore preset a default: it survives when the result is false.
TEST_F(Bedingungen, ReadersLeaveTheOutParameterAloneWithoutEntry) {
    fuelle("6000112", "12,34");
    // Start values that no conversion of an absent or empty field yields, so an unwanted write of
    // 0 or "" would show.
    std::string text = "vorher";
    double d = -7.0;
    long long l = -7;
    int i = -7;
    EXPECT_FALSE(leseWertText(&satz, "2007", Z, "01", "00001", text));
    EXPECT_FALSE(leseWertDouble(&satz, "2007", Z, "01", "00001", d));
    EXPECT_FALSE(leseWertInt64(&satz, "2007", Z, "01", "00001", l));
    EXPECT_FALSE(leseWertInt(&satz, "2007", Z, "01", "00001", i));
    EXPECT_EQ(text, "vorher");
    EXPECT_EQ(d, -7.0);
    EXPECT_EQ(l, -7);
    EXPECT_EQ(i, -7);

    // An empty entry is an entry: the readers return true and overwrite. The variables still hold
    // "vorher" and -7 from above, so the empty text and the zeros below prove that a write took
    // place.
    EXPECT_TRUE(leseWertText(&satz, "2007", Y, "01", "00001", text));
    EXPECT_TRUE(leseWertDouble(&satz, "2007", Y, "01", "00001", d));
    EXPECT_TRUE(leseWertInt64(&satz, "2007", Y, "01", "00001", l));
    EXPECT_TRUE(leseWertInt(&satz, "2007", Y, "01", "00001", i));
    EXPECT_EQ(text, "");
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(i, 0);

    EXPECT_TRUE(leseWertDouble(&satz, "2007", "6000112", "01", "00001", d));
    EXPECT_TRUE(leseWertInt64(&satz, "2007", "6000112", "01", "00001", l));
    EXPECT_TRUE(leseWertText(&satz, "2007", "6000112", "01", "00001", text));
    EXPECT_EQ(d, 12.34);
    EXPECT_EQ(l, 12);
    EXPECT_EQ(text, "12,34");
}

// Status 1 looks for present fields and status 0 for absent ones; any other status tried here, 2
// or -1, matches neither. einerVorhanden stops at the first match, alleVorhanden at the first
// mismatch. With {X, Z} and status 1, the first asks X and is done, while the second asks X, goes
// on to Z and fails there.
TEST_F(Bedingungen, OneAndAllWithTheirStoppingRules) {
    struct Case {
        char const* name;
        FeldListe liste;
        int status;
        bool einer;
        Fragen fragenEiner;
        bool alle;
        Fragen fragenAlle;
    };
    // clang-format off
    Case const cases[] = {
        {"empty, 1", {}, 1, false, {}, true, {}},
        {"empty, 0", {}, 0, false, {}, true, {}},
        {"empty, 2", {}, 2, false, {}, true, {}},
        {"X Z, 1", {X, Z}, 1, true, {a(X)}, false, {a(X), a(Z)}},
        {"Z X, 1", {Z, X}, 1, true, {a(Z), a(X)}, false, {a(Z)}},
        {"X Y, 1 (empty entry counts)", {X, Y}, 1, true, {a(X)}, true, {a(X), a(Y)}},
        {"X Y, 0", {X, Y}, 0, false, {a(X), a(Y)}, false, {a(X)}},
        {"Z Z, 0 (key twice)", {Z, Z}, 0, true, {a(Z)}, true, {a(Z), a(Z)}},
        {"X Z, 0", {X, Z}, 0, true, {a(X), a(Z)}, false, {a(X)}},
        {"X, 2", {X}, 2, false, {a(X)}, false, {a(X)}},
        {"Z, 2", {Z}, 2, false, {a(Z)}, false, {a(Z)}},
        {"Z, -1", {Z}, -1, false, {a(Z)}, false, {a(Z)}},
    };
    // clang-format on
    for (Case const& c : cases) {
        vergiss();
        EXPECT_EQ(einerVorhanden(c.liste, &satz, "2007", "01", "00001", c.status), c.einer)
            << c.name;
        EXPECT_EQ(fall.fragen, c.fragenEiner) << c.name;
        // Both functions have their own expected questions, so those of einerVorhanden must go
        // first.
        vergiss();
        EXPECT_EQ(alleVorhanden(c.liste, &satz, "2007", "01", "00001", c.status), c.alle) << c.name;
        EXPECT_EQ(fall.fragen, c.fragenAlle) << c.name;
        // The decision rests on presence alone, which is why the empty entry Y counts like a
        // filled one.
        EXPECT_TRUE(fall.lesungen.empty()) << c.name;
    }
}

// The first list is evaluated, then the second, even when the first has settled the result. Within
// a half the stopping rule of its list still holds: for target {Z} and sources {Z, Y, X} the
// questions are Z, Z, Y, and X is not asked because Y already counts as a source.
TEST_F(Bedingungen, CombinedConditionsAlwaysAskBothHalvesFirstListFirst) {
    enum Art { zieleLeer, summeUnd, summeOder };
    struct Case {
        char const* name;
        Art art;
        FeldListe erste;
        char const* zeileErste;
        FeldListe zweite;
        char const* zeileZweite;
        bool erwartet;
        Fragen fragen;
    };
    // clang-format off
    Case const cases[] = {
        {"target filled, source asked anyway", zieleLeer, {X}, "01", {X}, "01", false,
         {a(X), a(X)}},
        {"no targets: the sources decide", zieleLeer, {}, "01", {X}, "01", true, {a(X)}},
        {"no targets, no sources", zieleLeer, {}, "01", {}, "01", false, {}},
        {"empty target, later source", zieleLeer, {Z}, "01", {Z, Y, X}, "01", true,
         {a(Z), a(Z), a(Y)}},
        {"target at its own row", zieleLeer, {W}, "01", {W}, "02", true, {a(W, 1), a(W, 2)}},
        {"target filled at its row", zieleLeer, {W}, "02", {W}, "01", false,
         {a(W, 2), a(W, 1)}},
        {"total and summand", summeUnd, {X}, "01", {Z, Y}, "01", true, {a(X), a(Z), a(Y)}},
        {"total missing, summand asked anyway", summeUnd, {Z}, "01", {X}, "01", false,
         {a(Z), a(X)}},
        {"summand missing", summeUnd, {X}, "01", {Z}, "01", false, {a(X), a(Z)}},
        {"total decides, summand asked anyway", summeOder, {X}, "01", {Z}, "01", true,
         {a(X), a(Z)}},
        {"no totals is always true", summeOder, {}, "01", {}, "01", true, {}},
        {"summand alone", summeOder, {Z}, "01", {X}, "01", true, {a(Z), a(X)}},
        {"neither", summeOder, {Z}, "01", {Z}, "01", false, {a(Z), a(Z)}},
    };
    // clang-format on
    for (Case const& c : cases) {
        vergiss();
        bool ist = false;
        switch (c.art) {
            case zieleLeer:
                ist = zieleLeerQuelleVorhanden(c.erste, c.zeileErste, c.zweite, c.zeileZweite,
                                               &satz, "2007", "00001");
                break;
            case summeUnd:
                ist = summeUndSummandVorhanden(c.erste, c.zeileErste, c.zweite, c.zeileZweite,
                                               &satz, "2007", "00001");
                break;
            case summeOder:
                ist = summeOderSummandVorhanden(c.erste, c.zeileErste, c.zweite, c.zeileZweite,
                                                &satz, "2007", "00001");
                break;
        }
        // The result is compared before the questions, but both are checked for a case, since a
        // right result could also come from a shortened evaluation.
        EXPECT_EQ(ist, c.erwartet) << c.name;
        EXPECT_EQ(fall.fragen, c.fragen) << c.name;
    }
    // The single-field form follows the same rule as the lists: target absent and source present.
    vergiss();
    EXPECT_TRUE(zielLeerQuelleVorhanden(Z, "01", X, "01", &satz, "2007", "00001"));
    // The empty entry in Y makes the target count as filled.
    EXPECT_FALSE(zielLeerQuelleVorhanden(Y, "01", X, "01", &satz, "2007", "00001"));
    // Form 3 has no entries, so the target is empty there, but the source is missing as well.
    EXPECT_FALSE(zielLeerQuelleVorhanden(Z, "01", X, "01", &satz, "2007", "00003"));
    // Target and source may be the same key at different rows: on form 2, X has an entry at row 1
    // and none at row 2.
    EXPECT_TRUE(zielLeerQuelleVorhanden(X, "02", X, "01", &satz, "2007", "00002"));
}

// Mode 1 asks for all fields of a list and mode 2 for one of them; status has the meaning it has
// in the list conditions. The unknown modes 0 and 3 give false without asking the host.
TEST_F(Bedingungen, ModesAndJoiningsOfLists) {
    struct Case {
        char const* name;
        FeldListe liste;
        int modus;
        int status;
        bool erwartet;
        std::size_t fragen;
    };
    // clang-format off
    Case const cases[] = {
        {"all present", {X, Y}, 1, 1, true, 2},
        {"one present", {Z, X}, 2, 1, true, 2},
        {"all absent", {Z}, 1, 0, true, 1},
        {"mode 0 asks nothing", {X}, 0, 1, false, 0},
        {"mode 3 asks nothing", {X}, 3, 1, false, 0},
    };
    // clang-format on
    for (Case const& c : cases) {
        vergiss();
        EXPECT_EQ(listeVorhanden(c.liste, c.modus, c.status, &satz, "2007", "01", "00001"),
                  c.erwartet)
            << c.name;
        EXPECT_EQ(fall.fragen.size(), c.fragen) << c.name;
    }

    struct Verknuepfung {
        int art;
        bool beideWahr, ersteWahr, keineWahr;
    };
    // Joining 1 is "and", joining 2 is "or". The other numbers, 0 and 3, give false even when both
    // lists hold.
    Verknuepfung const joins[] = {{1, true, false, false},
                                  {2, true, true, false},
                                  {0, false, false, false},
                                  {3, false, false, false}};
    FeldListe const wahr{X};
    FeldListe const falsch{Z};
    for (Verknuepfung const& v : joins) {
        SCOPED_TRACE("joining " + std::to_string(v.art));
        vergiss();
        // The numbers after a row are mode and status. The second list uses mode 2, which for a
        // list of one field gives the same result as mode 1.
        EXPECT_EQ(
            verknuepfeListen(wahr, "01", 1, 1, v.art, wahr, "01", 2, 1, &satz, "2007", "00001"),
            v.beideWahr);
        EXPECT_EQ(
            verknuepfeListen(wahr, "01", 1, 1, v.art, falsch, "01", 2, 1, &satz, "2007", "00001"),
            v.ersteWahr);
        // The second list now stands at row 2, so the two recorded addresses differ and their
        // order can be checked. Under "and" the first failure would already decide, yet the second
        // list is still asked.
        vergiss();
        EXPECT_EQ(
            verknuepfeListen(falsch, "01", 1, 1, v.art, falsch, "02", 2, 1, &satz, "2007", "00001"),
            v.keineWahr);
        // Both lists are asked, each at its own row, whatever the joining.
        EXPECT_EQ(fall.fragen, (Fragen{a(Z, 1), a(Z, 2)}));
    }

    vergiss();
    EXPECT_TRUE(alleVorhandenKeinerVorhanden({X, Y}, {Z}, &satz, "2007", "01", "00001"));
    // Y in the second list has an empty entry, which is enough to break "none present".
    EXPECT_FALSE(alleVorhandenKeinerVorhanden({X}, {Z, Y}, &satz, "2007", "01", "00001"));
    vergiss();
    // The first list fails here, and Z is asked a second time for the second list all the same.
    EXPECT_FALSE(alleVorhandenKeinerVorhanden({Z}, {Z}, &satz, "2007", "01", "00001"));
    EXPECT_EQ(fall.fragen, (Fragen{a(Z), a(Z)}));
    // Both halves hold for empty lists: nothing is missing and nothing is present.
    EXPECT_TRUE(alleVorhandenKeinerVorhanden({}, {}, &satz, "2007", "01", "00001"));
}

// Counts present entries of the list, not different keys, so {X, X} is enough. The search ends at
// the second hit: {X, Y, Z} takes two questions, while {Z, X, Z, Y} has its second hit in last
// place and takes four.
TEST_F(Bedingungen, SeveralPresentStopsAtTheSecond) {
    struct Case {
        char const* name;
        FeldListe liste;
        bool erwartet;
        std::size_t fragen;
    };
    // clang-format off
    Case const cases[] = {
        {"two of three", {X, Y, Z}, true, 2},
        {"one of two", {X, Z}, false, 2},
        {"empty", {}, false, 0},
        {"a key twice", {X, X}, true, 2},
        {"second at the end", {Z, X, Z, Y}, true, 4},
    };
    // clang-format on
    for (Case const& c : cases) {
        vergiss();
        EXPECT_EQ(mehrereVorhanden(c.liste, &satz, "2007", "01", "00001"), c.erwartet) << c.name;
        EXPECT_EQ(fall.fragen.size(), c.fragen) << c.name;
    }
    EXPECT_TRUE(genauEinerVorhanden(X, Z, &satz, "2007", "01", "00001"));
    // The empty entry in Y is the one that counts.
    EXPECT_TRUE(genauEinerVorhanden(Z, Y, &satz, "2007", "01", "00001"));
    EXPECT_FALSE(genauEinerVorhanden(X, Y, &satz, "2007", "01", "00001"));
    EXPECT_FALSE(genauEinerVorhanden(Z, Z, &satz, "2007", "01", "00001"));
    EXPECT_TRUE(isVorhandenGleich(X, &satz, "2007", "01", "00001", 1));
    EXPECT_TRUE(isVorhandenGleich(Z, &satz, "2007", "01", "00001", 0));
    EXPECT_FALSE(isVorhandenGleich(Y, &satz, "2007", "01", "00001", 0));
    // Status 2 matches neither present nor absent, as in the list conditions.
    EXPECT_FALSE(isVorhandenGleich(X, &satz, "2007", "01", "00001", 2));
}

// The column has entries at rows 1 to 3 and an empty one at row 99 of form 1; rows 4 to 98 and the
// whole of form 2 are without entries. Both bounds of a range belong to it.
TEST_F(Bedingungen, RowRangesAndTables) {
    std::string const T = "6007020";
    fuelle(T, "1", 1);
    fuelle(T, "2", 2);
    fuelle(T, "3", 3);
    fuelle(T, "", 99);
    fuelle("6007021", "4", 2);  // beyond its count of one row

    struct Case {
        char const* name;
        int von, bis;
        bool einer, alle;
    };
    // clang-format off
    Case const cases[] = {
        {"all rows", 1, 99, true, false},  {"rows 1 to 3", 1, 3, true, true},
        {"rows 4 to 98", 4, 98, false, false}, {"row 99 (empty entry)", 99, 99, true, true},
        {"empty range", 5, 4, false, true},
    };
    // clang-format on
    for (Case const& c : cases) {
        EXPECT_EQ(einerVorhandenInZeilen(&satz, "2007", T, c.von, c.bis, "00001"), c.einer)
            << c.name;
        EXPECT_EQ(alleVorhandenInZeilen(&satz, "2007", T, c.von, c.bis, "00001"), c.alle) << c.name;
    }
    vergiss();
    EXPECT_TRUE(einerVorhandenInZeilen(&satz, "2007", T, 50, 99, "00001"));
    // 99 - 50 + 1 = 50 questions. ASSERT rather than EXPECT, because front() and back() below need
    // a vector that is not empty.
    ASSERT_EQ(fall.fragen.size(), 50u) << "rows 50 to 99 ascending, stopping at 99";
    EXPECT_EQ(fall.fragen.front(), a("6007020", 50));
    EXPECT_EQ(fall.fragen.back(), a("6007020", 99));
    EXPECT_FALSE(einerVorhandenInZeilen(&satz, "2007", T, 1, 99, "00002"));

    // The map gives the number of rows to search per key, counted from row 1. The entry of 6007021
    // is at row 2 and its count is 1, so the table appears empty.
    FeldZeilenMap nurZeile1{{"6007021", 1}, {"6007041", 1}};
    EXPECT_TRUE(keinerVorhandenInTabelle(nurZeile1, &satz, "2007", "00001"));
    EXPECT_FALSE(einerVorhandenInTabelle(nurZeile1, &satz, "2007", "00001"));
    // With a count of 99 the entries of 6007020 are reached, and one hit in a single column
    // decides for the whole table.
    FeldZeilenMap mitSpalte{{"6007041", 1}, {"6007020", 99}};
    EXPECT_FALSE(keinerVorhandenInTabelle(mitSpalte, &satz, "2007", "00001"));
    EXPECT_TRUE(einerVorhandenInTabelle(mitSpalte, &satz, "2007", "00001"));
    EXPECT_TRUE(keinerVorhandenInTabelle(mitSpalte, &satz, "2007", "00002"));
    EXPECT_TRUE(keinerVorhandenInTabelle({}, &satz, "2007", "00001"));
}

// A rule returns true exactly when it has reported. Its findings go to the channel "liste" with
// the id passed in, and they take row and form from the texts: row "01" of form "00002" is
// expected as form 2, index 1.
TEST_F(Bedingungen, PresenceRulesReportWithTheirRowAndFormAndNoFlag) {
    struct Case {
        char const* name;
        std::function<bool()> regel;
        bool gemeldet;
        std::vector<ErwarteterBefund> befunde;
    };
    // clang-format off
    std::vector<Case> const cases = {
        {"present is reported",
         [&] { return pruefeNichtVorhanden(X, &satz, "2007", "01", "00002", 600901); }, true,
         {{Kanal::liste, X, 2, 1, 600901}}},
        {"empty entry is present",
         [&] { return pruefeNichtVorhanden(Y, &satz, "2007", "01", "00001", 600901); }, true,
         {{Kanal::liste, Y, 1, 1, 600901}}},
        {"absent",
         [&] { return pruefeNichtVorhanden(Z, &satz, "2007", "01", "00001", 600901); }, false,
         {}},
        {"field without partner",
         [&] { return pruefeFeldOhnePartner(X, Z, &satz, "2007", "01", "00001", 600902); },
         true, {{Kanal::liste, X, 1, 1, 600902}}},
        {"field with partner",
         [&] { return pruefeFeldOhnePartner(X, Y, &satz, "2007", "01", "00001", 600902); },
         false, {}},
        {"no field",
         [&] { return pruefeFeldOhnePartner(Z, X, &satz, "2007", "01", "00001", 600902); },
         false, {}},
        {"fields without partners, first reported",
         [&] {
             // The rule needs all fields present and no partner present. It reports once, for the
             // first field of the list, here Y, although its entry is empty.
             return pruefeFelderOhnePartner({Y, X}, {Z, Z}, &satz, "2007", "01", "00001",
                                            600903);
         },
         true, {{Kanal::liste, Y, 1, 1, 600903}}},
        {"one field missing",
         [&] {
             // An empty partner list raises no objection; it is the missing Z that keeps the rule
             // silent.
             return pruefeFelderOhnePartner({X, Z}, {}, &satz, "2007", "01", "00001", 600903);
         },
         false, {}},
        {"a partner present",
         [&] {
             // The empty entry Y counts as a partner.
             return pruefeFelderOhnePartner({X}, {Z, Y}, &satz, "2007", "01", "00001", 600903);
         },
         false, {}},
        {"empty list reports nothing",
         [&] { return pruefeFelderOhnePartner({}, {Z}, &satz, "2007", "01", "00001", 600903); },
         false, {}},
        {"neither of two partners",
         [&] {
             return pruefeFeldOhneZweiPartner(X, Z, "6000105", &satz, "2007", "01", "00001",
                                              600904);
         },
         true, {{Kanal::liste, X, 1, 1, 600904}}},
        {"second partner present",
         [&] {
             return pruefeFeldOhneZweiPartner(X, Z, Y, &satz, "2007", "01", "00001", 600904);
         },
         false, {}},
        {"C texts",
         [&] {
             // W is given at row "02", so the expected finding has form 1 and index 2;
             // ErwarteterBefund lists the form first.
             return pruefeFeldOhneZweiPartnerC("6000104", Z, "6000105", &satz, "2007", "02",
                                               "00001", 600905);
         },
         true, {{Kanal::liste, W, 1, 2, 600905}}},
        {"exclusion reports both",
         [&] {
             // Both fields are reported in argument order, each under its own id: X with 600906, Y
             // with 600907.
             return pruefeAusschluss(X, Y, &satz, "2007", "01", "00001", 600906, 600907);
         },
         true, {{Kanal::liste, X, 1, 1, 600906}, {Kanal::liste, Y, 1, 1, 600907}}},
        {"exclusion with one absent",
         [&] {
             return pruefeAusschluss(X, Z, &satz, "2007", "01", "00001", 600906, 600907);
         },
         false, {}},
    };
    // clang-format on
    for (Case const& c : cases) {
        // Findings pile up in the shared collector, so it is emptied before the next rule runs.
        ergebnis.leeren();
        EXPECT_EQ(c.regel(), c.gemeldet) << c.name;
        erwarteBefunde(c.befunde, c.name);
    }
    // The collector's flag points to fehler, which is still 0 after all the rules above, including
    // those that reported.
    EXPECT_EQ(fehler, 0);
}

// The number is the index of the last text, not a count: 2 takes three texts and 0 takes one.
// Literals and std::string may be mixed.
TEST_F(Bedingungen, FillingAListReplacesItsContent) {
    FeldListe liste{"alt"};
    fuelleListe(liste, 2, "6000101", std::string("6000102"), "6000103");
    EXPECT_EQ(liste, (FeldListe{"6000101", "6000102", "6000103"}));
    fuelleListe(liste, 0, "6000104");
    EXPECT_EQ(liste, (FeldListe{"6000104"}));
    // Texts beyond n + 1 are not taken; fewer texts than n + 1 are all taken.
    fuelleListe(liste, 0, "6000101", "6000102");
    EXPECT_EQ(liste, (FeldListe{"6000101"}));
    // Index 5 would allow six texts, but one is given, and the list is not padded.
    fuelleListe(liste, 5, "6000101");
    EXPECT_EQ(liste, (FeldListe{"6000101"}));
}

}  // namespace
}  // namespace test
}  // namespace pruvo
