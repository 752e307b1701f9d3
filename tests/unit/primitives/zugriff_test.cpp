// The bottom layer: presence and value reads, the two report channels and the setters.
#include <stdexcept>

#include "PrimitivUmgebung.h"

namespace pruvo {
namespace test {
namespace {

using vemo::host::Kanal;

// One report and the single finding the collector must receive for it.
struct Meldung {
    char const* name;
    char const* feld;
    char const* zeile;
    char const* vordruck;
    long ergebnisId;
    long lfdNr;
    long index;
};

// meldeFehler or meldeFehlerEinzelfeld.
typedef bool (*Melder)(SteuerIdSatz*, std::string const&, std::string const&, std::string const&,
                       std::string const&, long, int);

// Runs one table check against either reporter. `melde` and `kanal` must be passed as a matching
// pair, because nothing derives the channel from the function.
class Zugriff : public PrimitivTest {
protected:
    // Sends each report alone through `melde` and compares the finding on `kanal`.
    template <std::size_t N>
    void meldeEinzeln(Melder melde, Kanal kanal, Meldung const (&meldungen)[N]) {
        for (Meldung const& c : meldungen) {
            // The collector is emptied first so that the comparison covers this report alone; a
            // finding left from the previous row would count as a second one.
            ergebnis.leeren();
            EXPECT_TRUE(melde(&satz, "2007", c.feld, c.zeile, c.vordruck, c.ergebnisId, 0))
                << c.name;
            erwarteBefunde({{kanal, c.feld, c.lfdNr, c.index, c.ergebnisId}}, c.name);
        }
    }
};

TEST_F(Zugriff, PresenceKeepsAbsentEmptyAndZeroApartAndAddressesFormBeforeRow) {
    fuelle("6000101", "", 1, 1);
    fuelle("6000102", "0", 1, 1);
    // The fixture's `fuelle` takes the row before the form, so this is row 99 of form 1, the
    // address the case "row 99" asks for.
    fuelle("6007020", "5,00", 99, 1);
    fuelle("6000103", "1", 1, 2);
    fuelle("6007021", "7", 2, 1);  // form 1, row 2: must not answer for form 2, row 1

    struct Case {
        char const* name;
        char const* feld;
        char const* zeile;
        char const* vordruck;
        bool vorhanden;
        char const* frage;  // the host question asked
    };
    // clang-format off
    Case const cases[] = {
        {"absent", "6000100", "01", "00001", false, "6000100/1/1"},
        {"empty text is an entry", "6000101", "01", "00001", true, "6000101/1/1"},
        {"zero text is an entry", "6000102", "01", "00001", true, "6000102/1/1"},
        {"row 99", "6007020", "99", "00001", true, "6007020/1/99"},
        {"row 98 beside it", "6007020", "98", "00001", false, "6007020/1/98"},
        {"second form", "6000103", "01", "00002", true, "6000103/2/1"},
        {"first form of a second-form field", "6000103", "01", "00001", false, "6000103/1/1"},
        {"row and form not swapped", "6007021", "01", "00002", false, "6007021/2/1"},
        {"row and form in place", "6007021", "02", "00001", true, "6007021/1/2"},
    };
    // clang-format on
    for (Case const& c : cases) {
        // Drops the questions logged for the previous case, because the whole log is compared
        // below.
        vergiss();
        EXPECT_EQ(isWertVorhanden(c.feld, c.zeile, c.vordruck), c.vorhanden) << c.name;
        EXPECT_EQ(isVorhanden(&satz, "2007", c.feld, c.zeile, c.vordruck), c.vorhanden) << c.name;
        // Both functions take the row before the form but must ask the host in the order field,
        // form, row: ("6007020", "99", "00001") becomes "6007020/1/99". Each call may ask once,
        // hence two equal entries.
        EXPECT_EQ(fall.fragen, (std::vector<std::string>{c.frage, c.frage})) << c.name;
        // Presence has to be decided without reading the value, since a read answers "" for a
        // missing entry as well as for an empty one.
        EXPECT_TRUE(fall.lesungen.empty()) << c.name;
    }
}

// Row "03" and form "00002" reach the host as form 2, row 3, and the text comes back with its
// decimal comma. A caller that must tell a missing entry from an empty text has to ask for
// presence.
TEST_F(Zugriff, ValueReferenceIsTheHostsStoredText) {
    fuelle("6000101", "12,34", 3, 2);
    EXPECT_EQ(getWertRef("6000101", "03", "00002"), "12,34");
    EXPECT_EQ(getWertRef("6000101", "01", "00002"), "");  // the host's text for no entry
    EXPECT_EQ(fall.lesungen, (std::vector<std::string>{"6000101/2/3", "6000101/2/1"}));
}

TEST_F(Zugriff, ListChannelMapsUnknownFormAndRowToMinusOne) {
    // clang-format off
    Meldung const cases[] = {
        {"plain", "6000101", "01", "00001", 600035, 1, 1},
        {"row 99 of form 2", "6007020", "99", "00002", 600051, 2, 99},
        {"no field, no form, no row", "???????", "??", "?????", 600050, -1, -1},
        {"only the row unknown", "6000101", "??", "00002", 600010, 2, -1},
        {"only the form unknown", "6000101", "07", "?????", 600011, -1, 7},
        {"three question marks are no unknown row", "6000101", "???", "00001", 600012, 1, 0},
        {"form 10", "6000101", "01", "00010", 600013, 10, 1},
    };
    // clang-format on
    meldeEinzeln(meldeFehler, Kanal::liste, cases);
    EXPECT_EQ(fehler, 0) << "a report never touches the error flag";
}

// The semicolon separates field numbers, so one report naming two fields yields one finding that
// carries both, in the given order.
TEST_F(Zugriff, ListChannelParsesTheFieldText) {
    meldeFehler(&satz, "2007", "6012401;6012402", "01", "00001", 606700, 0);
    ASSERT_EQ(befunde().size(), 1u);
    EXPECT_EQ(befunde()[0].felder, (std::vector<std::string>{"6012401", "6012402"}));
}

TEST_F(Zugriff, SingleChannelConvertsTextsAsTheyStand) {
    // clang-format off
    Meldung const cases[] = {
        {"plain", "6012401", "01", "00001", 606401, 1, 1},
        {"row 99 of form 2", "6017020", "99", "00002", 607701, 2, 99},
        // No mapping here: the host reads no digit in "?????" and "??".
        {"question marks", "6012401", "??", "?????", 606402, 0, 0},
    };
    // clang-format on
    meldeEinzeln(meldeFehlerEinzelfeld, Kanal::einzeln, cases);
    EXPECT_EQ(fehler, 0);
}

// The writes are collected in call order and compared by position. Row "99" with form "00002" must
// be stored as form 2, row 99, although the setters take the row first.
TEST_F(Zugriff, SettersStoreTheValueUnderRowAndForm) {
    setzeWert(&satz, "2007", "6000101", "01", "00001", "EUER", "P", "12,50");
    setzeWert(&satz, "2007", "6007020", "99", "00002", "EUER", "%", "3");
    setzeWertErweitert(&satz, "2007", "0100070", "01", "00001", "ESt1A", "C", "X", "027", "0000",
                       "124", "X");
    setzeWertKurz(&satz, "2007", "6000102", "02", "00001", "EUER", "P", "", "027", "0000", "124",
                  "");
    auto const& w = fall.getGeschrieben();
    // This has to be an assertion: the loop below runs over the written entries and indexes
    // `erwartet` with the same counter, so a fifth entry would read past its end.
    ASSERT_EQ(w.size(), 4u);
    struct Erwartet {
        char const* feld;
        long lfdNr;
        long index;
        char const* wert;
    };
    Erwartet const erwartet[] = {{"6000101", 1, 1, "12,50"},
                                 {"6007020", 2, 99, "3"},
                                 {"0100070", 1, 1, "X"},
                                 {"6000102", 1, 2, ""}};
    for (std::size_t i = 0; i < w.size(); ++i) {
        SCOPED_TRACE(erwartet[i].feld);
        EXPECT_EQ(w[i].kontext, 0);
        EXPECT_EQ(w[i].kennzahl, erwartet[i].feld);
        EXPECT_EQ(w[i].lfdNr, erwartet[i].lfdNr);
        EXPECT_EQ(w[i].index, erwartet[i].index);
        EXPECT_EQ(w[i].wert, erwartet[i].wert);
    }
    ASSERT_NE(fall.findeWert("6007020", 2, 99), nullptr);
    EXPECT_EQ(*fall.findeWert("6007020", 2, 99), "3");
    EXPECT_EQ(fall.findeWert("6007020", 99, 2), nullptr);
    // An empty value is still an entry.
    EXPECT_TRUE(isWertVorhanden("6000102", "02", "00001"));
}

// Only the second case is filled, so a presence test still bound to the fixture's case would find
// no entry, and a report still bound to its collector would show up in `befunde()`.
TEST_F(Zugriff, TheDriverReplacesTheRunObjects) {
    FragenderSteuerFall zweiter(2008, 1);
    vemo::host::RecordingPruefErgebnis zweites;
    zweiter.fuelleFeldWert("6000101", 1, 1, "1");
    setzePruefKontext(&zweiter, &zweites);
    EXPECT_EQ(aktuellerSteuerFall, &zweiter);
    EXPECT_EQ(aktuellesPruefErgebnis, &zweites);
    EXPECT_TRUE(isWertVorhanden("6000101", "01", "00001"));
    meldeFehler(&satz, "2008", "6000101", "01", "00001", 600035, 0);
    EXPECT_EQ(zweites.getBefunde().size(), 1u);
    EXPECT_TRUE(befunde().empty());
    // The second pair are locals of this test, so the pointers go back to the fixture's objects
    // before that pair is destroyed.
    setzePruefKontext(&fall, &ergebnis);
}

// The run's context publishes its two objects for its lifetime and leaves both pointers null
// behind, whether its scope ends normally or by an exception, and whatever was published
// before it.
TEST_F(Zugriff, TheRunContextClearsBothPointersOnEveryExit) {
    for (bool const wirft : {false, true}) {
        SCOPED_TRACE(wirft ? "left by an exception" : "left normally");
        FragenderSteuerFall lauf(2008, 1);
        vemo::host::RecordingPruefErgebnis laufErgebnis;
        // Publishing the fixture's objects first makes the null checks meaningful: they show that
        // the pointers are cleared and not put back to their earlier values.
        setzePruefKontext(&fall, &ergebnis);
        try {
            // The context lives inside the try block so that its destructor has run before the
            // handler or the null checks below are reached.
            LaufKontext const laufKontext(&lauf, &laufErgebnis);
            EXPECT_EQ(aktuellerSteuerFall, &lauf);
            EXPECT_EQ(aktuellesPruefErgebnis, &laufErgebnis);
            if (wirft) throw std::runtime_error("host failure");
        } catch (std::runtime_error const&) {
            EXPECT_TRUE(wirft);
        }
        EXPECT_EQ(aktuellerSteuerFall, nullptr);
        EXPECT_EQ(aktuellesPruefErgebnis, nullptr);
    }
    setzePruefKontext(&fall, &ergebnis);
}

}  // namespace
}  // namespace test
}  // namespace pruvo
