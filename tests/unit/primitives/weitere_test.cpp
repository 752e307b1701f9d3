// Further check operations: text and code-list tests, presence checks that report, the
// maximum of four values, the output-file name and the checks on the host's aggregate.
#include "PrimitivUmgebung.h"

#include <dirent.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>

namespace pruvo {
namespace test {
namespace {

using vemo::host::Kanal;

// The first test accepts digits, space, point and minus and lets an empty text pass; the comma is
// refused. The second needs one digit anywhere. A failed test sets its code, 31 or 32, and a
// passed one leaves the 0 in place. The byte literal is split before its 1, because a hex escape
// would otherwise take that digit in.
TEST(Texttests, CharactersAndDigits) {
    struct Case {
        char const* text;
        bool zahlzeichen;
        bool ziffer;
    };
    // clang-format off
    Case const cases[] = {
        {"12.5-", true, true}, {"", true, false},    {" - . ", true, false},
        {"12,5", false, true}, {"1a", false, true},  {"abc", false, false},
        {"0", true, true},     {"\xe4" "1", false, true},
    };
    // clang-format on
    for (Case const& c : cases) {
        int code = 0;
        EXPECT_EQ(pruefeZahlzeichen(c.text, code), c.zahlzeichen) << '"' << c.text << '"';
        EXPECT_EQ(code, c.zahlzeichen ? 0 : 31) << '"' << c.text << '"';
        // Reset so that a 31 from the first test is not mistaken for a result of the second.
        code = 0;
        EXPECT_EQ(pruefeEnthaeltZiffer(c.text, code), c.ziffer) << '"' << c.text << '"';
        EXPECT_EQ(code, c.ziffer ? 0 : 32) << '"' << c.text << '"';
    }
    // The length 3 is needed because construction from a plain C string would end at the zero
    // byte. The literal is split because \02 would be read as a single octal escape.
    std::string mitNull(
        "1\0"
        "2",
        3);
    int code = 0;
    // The zero byte is not an accepted character. A scan that ended there would see only the 1 and
    // pass the text.
    EXPECT_FALSE(pruefeZahlzeichen(mitNull, code));
    EXPECT_EQ(code, 31);
}

TEST(Texttests, CodeLists) {
    std::set<long long> const a{31, 32, 34, 35, 37, 41, 42, 43, 44, 49, 51,
                                59, 61, 71, 72, 73, 74, 79, 81, 82, 91, 99};
    std::set<long long> const b{20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 92, 99};
    // Runs from below the smallest to above the largest code, so each gap in the lists is tested
    // as well as each member.
    for (long long s = -2; s <= 102; ++s) {
        EXPECT_EQ(istSchluesselAusListeA(s), a.count(s) == 1) << s;
        EXPECT_EQ(istSchluesselAusListeB(s), b.count(s) == 1) << s;
    }
    // Cut to 32 bits this number would be 31, which is in the list. The lookup must use the full
    // width.
    EXPECT_FALSE(istSchluesselAusListeA(31 + (1LL << 32)));
    EXPECT_FALSE(istSchluesselAusListeB(20 + (1LL << 32)));
}

class Weitere : public PrimitivTest {
protected:
    static constexpr char const* X = "6000101";
    static constexpr char const* Y = "6000102";
    static constexpr char const* Z = "6000103";
};

// For these operations an entry with an empty text counts as present, so Y is reported along with
// X. The return value of meldeWennVorhanden tells whether it reported.
TEST_F(Weitere, ReportingWhatIsPresent) {
    fuelle(X, "1");
    fuelle(Y, "");
    fuelle(X, "1", 5, 2);
    fuelle("6007020", "1", 1);
    fuelle("6007020", "2", 3);
    fuelle("6007010", "3", 2);
    fuelle("6007010", "4", 3);  // beyond its count of 2

    EXPECT_TRUE(meldeWennVorhanden(&satz, "2007", X, "01", "00001", 600001));
    EXPECT_FALSE(meldeWennVorhanden(&satz, "2007", Z, "01", "00001", 600002));
    erwarteBefunde({{Kanal::liste, X, 1, 1, 600001}}, "meldeWennVorhanden");

    ergebnis.leeren();
    meldeVorhandeneAusListe({X, Z, Y}, &satz, "2007", "01", "00001", 600003);
    erwarteBefunde({{Kanal::liste, X, 1, 1, 600003}, {Kanal::liste, Y, 1, 1, 600003}},
                   "meldeVorhandeneAusListe");

    ergebnis.leeren();
    // The keys come as one text separated by semicolons. Year, form and row are numbers here, with
    // the form before the id and the row last. Only X has an entry at form 2, row 5.
    meldeVorhandeneAusSchluesselListe(FeldSchluesselListe(std::string(X) + ";" + Z + ";" + Y),
                                      &satz, 2007, 2, 600004, 5);
    erwarteBefunde({{Kanal::liste, X, 2, 5, 600004}}, "meldeVorhandeneAusSchluesselListe");

    ergebnis.leeren();
    // Each key is paired with the last row to look at. The findings follow key order, not the
    // order written here, so 6007010 comes first, and its row 3 lies beyond the limit of 2.
    meldeVorhandeneInZeilen({{"6007020", 99}, {"6007010", 2}}, &satz, "2007", "00001", 600005);
    erwarteBefunde({{Kanal::liste, "6007010", 1, 2, 600005},
                    {Kanal::liste, "6007020", 1, 1, 600005},
                    {Kanal::liste, "6007020", 1, 3, 600005}},
                   "meldeVorhandeneInZeilen, in key order");
    EXPECT_EQ(fehler, 0);
}

// The result is the largest of a, b + d and c + d, with d the fourth value. The call also shortens
// the caller's list: the first three keys are taken off and the fourth stays at the front. For 1,
// 2, 4, 1, 100 the result is 4 + 1 = 5 and two keys remain.
TEST_F(Weitere, LargestOfFour) {
    struct Case {
        char const* name;
        // A nullptr puts the key into the list but fills no value, which then counts as 0.
        std::vector<char const*> werte;  // values of the keys 6000301.. in list order
        double groesster;
        std::size_t rest;
    };
    // clang-format off
    Case const cases[] = {
        {"a wins", {"9", "1", "2", "3"}, 9.0, 1},
        {"b + d wins", {"1", "5", "2", "3"}, 8.0, 1},
        {"c + d wins", {"1", "2", "4", "1"}, 5.0, 1},
        {"tie keeps a", {"5", "1", "2", "3"}, 5.0, 1},
        {"absent d", {"1", "2", "4", nullptr}, 4.0, 1},
        {"five keys: the fifth is ignored", {"1", "2", "4", "1", "100"}, 5.0, 2},
        {"only two keys", {"1", "2"}, 2.0, 0},
        {"no keys", {}, 0.0, 0},
    };
    // clang-format on
    int vordruck = 0;
    for (Case const& c : cases) {
        ++vordruck;
        FeldListe liste;
        for (std::size_t i = 0; i < c.werte.size(); ++i) {
            std::string const feld = "600030" + std::to_string(i + 1);
            liste.push_back(feld);
            if (c.werte[i] != nullptr) fuelle(feld, c.werte[i], 1, vordruck);
        }
        // Copied before the call, because the call removes keys from the list. With fewer than
        // four keys there is no fourth to look for, and the check below is skipped.
        std::string const vierter = liste.size() >= 4 ? *std::next(liste.begin(), 3) : "";
        char text[24];
        std::snprintf(text, sizeof text, "%05d", vordruck);
        EXPECT_EQ(groessterWertAusVier(liste, &satz, "2007", "01", text), c.groesster) << c.name;
        EXPECT_EQ(liste.size(), c.rest) << c.name;
        if (!vierter.empty()) {
            ASSERT_FALSE(liste.empty()) << c.name;
            EXPECT_EQ(liste.front(), vierter) << c.name;
        }
    }
}

// Returns a set so that two listings compare equal whatever order readdir delivers. The entries
// "." and ".." are included, and a directory that cannot be opened gives an empty set.
std::set<std::string> dateienIn(std::string const& verzeichnis) {
    std::set<std::string> namen;
    if (DIR* d = opendir(verzeichnis.c_str())) {
        while (dirent* e = readdir(d)) namen.insert(e->d_name);
        closedir(d);
    }
    return namen;
}

TEST(Ausgabedatei, NextNameIsBuiltAndDiscarded) {
    // A writable array, since mkdtemp replaces the X characters in place with the name it has
    // created.
    char muster[] = "/tmp/pruvo_ausgabe_XXXXXX";
    ASSERT_NE(mkdtemp(muster), nullptr);
    std::string const verzeichnis = muster;
    // The names cover a number with an extension, a name without a number, a number without an
    // extension, and a number too large for 64 bits.
    for (char const* name : {"3.out", "12.txt", "abc.def", "7", "99999999999999999999.x"})
        std::ofstream(verzeichnis + "/" + name) << "x";
    std::set<std::string> const vorher = dateienIn(verzeichnis);
    naechsteAusgabedatei(verzeichnis);
    EXPECT_EQ(dateienIn(verzeichnis), vorher) << "nothing is written";
    // A directory that does not exist must be survived as well.
    naechsteAusgabedatei(verzeichnis + "/gibt-es-nicht");
    leereOperation();
    // rmdir removes only an empty directory, so the files have to go first.
    for (std::string const& name : vorher)
        if (name != "." && name != "..") std::remove((verzeichnis + "/").append(name).c_str());
    rmdir(verzeichnis.c_str());
}

// A range check fails if a listed field has an entry in the given rows while the total is missing,
// and its finding names row 1. The one-row check names the row it was given. X in row 3 is
// therefore outside rows 1 to 2 and inside rows 1 to 3.
TEST_F(Weitere, AggregateChecksReportWithAnEmptyRuleText) {
    std::string const S = "6007100";
    fuelle(X, "1", 3);  // listed field at row 3 of form 1
    fuelle(Y, "1", 99);  // listed field at row 99 of form 1
    fuelle(S, "9", 1, 2);  // form 2 has its total
    fuelle(X, "1", 3, 2);
    FeldSchluesselListe const liste(std::string(X) + ";" + Y);

    struct Case {
        char const* name;
        std::function<bool()> pruefung;
        bool erfuellt;
        // Form and row expected in the finding; for a fulfilled case they stay 0 and are not
        // looked at.
        long lfdNr, index;
    };
    // clang-format off
    std::vector<Case> const cases = {
        {"rows 1 to 2: nothing listed there",
         [&] {
             return pruefeSummeNichtAngegeben(&fall, &ergebnis, 608001, &fehler, S, liste, 1, 1,
                                              2);
         },
         true, 0, 0},
        {"rows 1 to 3 without total",
         [&] {
             return pruefeSummeNichtAngegeben(&fall, &ergebnis, 608001, &fehler, S, liste, 1, 1,
                                              3);
         },
         false, 1, 1},
        {"total present on form 2",
         [&] {
             return pruefeSummeNichtAngegeben(&fall, &ergebnis, 608001, &fehler, S, liste, 2, 1,
                                              99);
         },
         true, 0, 0},
        {"all rows reach row 99",
         [&] {
             // Y has its only entry in row 99, so a range that ended earlier would miss it.
             return pruefeSummeNichtAngegebenAlleZeilen(&fall, &ergebnis, 608002, &fehler, S,
                                                        FeldSchluesselListe(Y), 1);
         },
         false, 1, 1},
        {"one row names that row",
         [&] {
             return pruefeSummeNichtAngegebenZeile(&fall, &ergebnis, 608003, &fehler, S, liste, 1,
                                                   3);
         },
         false, 1, 3},
        {"one row without entry",
         [&] {
             return pruefeSummeNichtAngegebenZeile(&fall, &ergebnis, 608003, &fehler, S, liste, 1,
                                                   4);
         },
         true, 0, 0},
        {"value present",
         [&] { return pruefeFeldWertVorhanden(&fall, &ergebnis, 608004, &fehler, X, 2, 3); },
         true, 0, 0},
        {"value missing at form 2 row 4",
         [&] { return pruefeFeldWertVorhanden(&fall, &ergebnis, 608004, &fehler, X, 2, 4); },
         false, 2, 4},
    };
    // clang-format on
    long ergebnisId = 0;
    for (Case const& c : cases) {
        // The cases share one set of results and one flag, so both are reset before each call.
        ergebnis.leeren();
        fehler = 0;
        EXPECT_EQ(c.pruefung(), c.erfuellt) << c.name;
        if (c.erfuellt) {
            EXPECT_TRUE(befunde().empty()) << c.name;
            EXPECT_EQ(fehler, 0) << c.name;
            continue;
        }
        EXPECT_EQ(fehler, 1) << c.name;
        // Ends the test if there is no finding, since the next line takes the first one.
        ASSERT_EQ(befunde().size(), 1u) << c.name;
        auto const& b = befunde()[0];
        EXPECT_EQ(b.kanal, Kanal::einzeln) << c.name;
        EXPECT_EQ(b.regelText, "") << c.name;
        EXPECT_EQ(b.regelId, 0) << c.name;
        ergebnisId = b.ergebnisId;
        // The text of the finding is the result id in decimal digits, for instance "608001", while
        // the rule text above stays empty and the rule id 0.
        EXPECT_EQ(b.ergebnisText, std::to_string(ergebnisId)) << c.name;
        EXPECT_EQ(b.kontext, 0) << c.name;
        EXPECT_EQ(b.lfdNr, c.lfdNr) << c.name;
        EXPECT_EQ(b.index, c.index) << c.name;
        EXPECT_EQ(b.text, "") << c.name;
    }
    // An empty text is no value.
    fuelle(Z, "", 1, 1);
    // The entry in Z has an empty text. This check asks for a value, so it fails, whereas the
    // reporting operations tested above treat such an entry as present.
    fehler = 0;
    ergebnis.leeren();
    EXPECT_FALSE(pruefeFeldWertVorhanden(&fall, &ergebnis, 608004, &fehler, Z, 1, 1));
    ASSERT_EQ(befunde().size(), 1u);
    EXPECT_EQ(befunde()[0].felder, std::vector<std::string>{Z});
    EXPECT_EQ(befunde()[0].ergebnisId, 608004);
}

}  // namespace
}  // namespace test
}  // namespace pruvo
