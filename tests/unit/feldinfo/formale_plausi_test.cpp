// The formal normalisation on tax cases built in code, with the field-meta service of
// libvemobasis answering from the plug-in's field-information service.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

#include "checkrun/FormalePlausi.h"
#include "gemeinsam/FeldInfoAnmeldung.h"
#include "masterdata/feldinfo/FeldInfoServiceErweiterungImpl.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/UfaVzRegistrierung.h"

namespace {

// One value put into the tax case before the run; lfdNr is the form number and index the line.
struct Wert {
    char const* kennzahl;
    long lfdNr;
    long index;
    char const* wert;
};

// One expected write. It has the same layout as Wert but is compared by position, so the order of
// these entries matters.
struct Schrieb {
    char const* kennzahl;
    long lfdNr;
    long index;
    char const* wert;
};

// The service registration is process-wide, so it is made before each test and taken back
// afterwards; otherwise a test could pass on what an earlier one left behind.
class FormalePlausi : public ::testing::Test {
protected:
    void SetUp() override { gemeinsam::meldeFeldInfoDienstAn(); }
    void TearDown() override { vemo::host::entferneFeldInfoDatenServices(); }

    // Runs the normalisation and compares every write, in order, and the answer.
    void pruefe(char const* name, int jahr, std::vector<Wert> const& werte,
                std::vector<Schrieb> const& erwartet) {
        vemo::host::MemorySteuerFall fall(jahr, 77, 3);
        // Filling does not count as a write: rows with values but an empty expectation would fail
        // otherwise.
        for (Wert const& w : werte) fall.fuelleFeldWert(w.kennzahl, w.lfdNr, w.index, w.wert);
        Veranlagungszeitraum const vz(jahr, "YYYY");
        std::string const jahrText = std::to_string(jahr);
        // The answer is 0 whether or not something was rewritten, so the recorded writes alone
        // show what happened.
        EXPECT_EQ(pruvo::formalePlausipruefung(&fall, Unterfallart(77), vz, nullptr,
                                               jahrText.c_str(), ""),
                  0)
            << name;
        // A reference into fall, valid only as long as that local object lives.
        std::vector<vemo::host::Schreibvorgang> const& ist = fall.getGeschrieben();
        // Runs to the longer of the two lists so that missing and surplus writes both show. With
        // one expected and two actual writes, entry 0 is compared and entry 1 is reported as
        // "unerwartet".
        std::size_t const n = std::max(ist.size(), erwartet.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= ist.size()) {
                ADD_FAILURE() << name << " " << jahr << ": fehlt " << erwartet[i].kennzahl << "/"
                              << erwartet[i].lfdNr << "/" << erwartet[i].index << " = '"
                              << erwartet[i].wert << "'";
                // Skips the comparison below, which would index past the end of the shorter list.
                continue;
            }
            if (i >= erwartet.size()) {
                ADD_FAILURE() << name << " " << jahr << ": unerwartet " << ist[i].kennzahl << "/"
                              << ist[i].lfdNr << "/" << ist[i].index << " = '" << ist[i].wert
                              << "'";
                continue;
            }
            EXPECT_EQ(ist[i].kontext, 0) << name << " Schrieb " << i;
            EXPECT_EQ(ist[i].kennzahl, erwartet[i].kennzahl) << name << " Schrieb " << i;
            EXPECT_EQ(ist[i].lfdNr, erwartet[i].lfdNr) << name << " Schrieb " << i;
            EXPECT_EQ(ist[i].index, erwartet[i].index) << name << " Schrieb " << i;
            EXPECT_EQ(ist[i].wert, erwartet[i].wert) << name << " Schrieb " << i;
        }
    }
};

// 6000101 has the letter P (formatFloat), 6000013 the letter U (formatNumeric), 6000010
// the letter C with leading zeros kept, 6007301 a date (2005); 6000014 (2005) the letter O
// with leading zeros kept. None of them keeps leading zeros but C, O and the date.
TEST_F(FormalePlausi, ZahlenBis2007) {
    struct Case {
        char const* name;
        std::vector<Wert> werte;
        // Empty means that no write at all is allowed, not even one that repeats the same text.
        std::vector<Schrieb> erwartet;
    };
    // clang-format off
    Case const cases[] = {
        {"fuehrende Nullen", {{"6000101", 1, 1, "00123,50"}}, {{"6000101", 1, 1, "123,50"}}},
        {"Pluszeichen", {{"6000101", 1, 1, "+12,00"}}, {{"6000101", 1, 1, "12,00"}}},
        {"fuehrendes Komma", {{"6000101", 1, 1, ",50"}}, {{"6000101", 1, 1, "0,50"}}},
        {"Leerzeichen", {{"6000101", 1, 1, " 17 "}}, {{"6000101", 1, 1, "17"}}},
        {"Plus und Nullen, zwei Schritte", {{"6000101", 1, 1, "+007"}},
         {{"6000101", 1, 1, "007"}, {"6000101", 1, 1, "7"}}},
        {"minus mit Nullen", {{"6000101", 1, 1, "-00,50"}}, {{"6000101", 1, 1, "-0,50"}}},
        {"schon normal", {{"6000101", 1, 1, "12,50"}}, {}},
        {"leer", {{"6000101", 1, 1, ""}}, {}},
        {"Null bleibt", {{"6000101", 1, 1, "0"}}, {}},
        {"U mit Formatnumeric", {{"6000013", 1, 1, "+1"}}, {{"6000013", 1, 1, "1"}}},
        {"U ohne Null vor Komma", {{"6000013", 1, 1, ",5"}}, {}},
        {"Text C bleibt", {{"6000010", 1, 1, " 0042"}}, {}},
        {"Datum bleibt", {{"6007301", 1, 1, "001"}}, {}},
        {"O behaelt Nullen", {{"6000014", 1, 1, " 001234"}}, {{"6000014", 1, 1, "001234"}}},
        {"Zeile 2 eines Einzelfelds", {{"6000101", 1, 2, "+3"}}, {{"6000101", 1, 2, "3"}}},
        {"Formular 2 wie Formular 1", {{"6000101", 2, 1, "+5"}}, {{"6000101", 2, 1, "5"}}},
        {"unbekanntes Feld", {{"6999999", 1, 1, "+5"}}, {}},
        {"Reihenfolge Formular, Feld, Zeile",
         {{"6000101", 1, 2, "02"}, {"6000013", 1, 1, "+1"}, {"6000101", 1, 1, "01"}},
         {{"6000013", 1, 1, "1"}, {"6000101", 1, 1, "1"}, {"6000101", 1, 2, "2"}}},
    };
    // clang-format on
    for (Case const& c : cases) pruefe(c.name, 2005, c.werte, c.erwartet);
}

// Numbers are normalised up to 2007 and left as they are from 2008 on, even "+007" or "00".
TEST_F(FormalePlausi, JahreUmDieGrenze) {
    // 6000101 is P in every year; 6007013 is U in 2006 and % from 2007.
    pruefe("2006 P", 2006, {{"6000101", 1, 1, "+012"}},
           {{"6000101", 1, 1, "012"}, {"6000101", 1, 1, "12"}});
    // Two writes again: the blank goes first, then the leading zero.
    pruefe("2006 U", 2006, {{"6007013", 1, 1, " 05"}},
           {{"6007013", 1, 1, "05"}, {"6007013", 1, 1, "5"}});
    // Here dropping the blank and adding the zero before the comma end up in a single write.
    pruefe("2007", 2007, {{"6000101", 1, 1, " ,5"}}, {{"6000101", 1, 1, "0,5"}});
    pruefe("2008 nichts", 2008, {{"6000101", 1, 1, "+007"}, {"6000101", 1, 2, ",5"}}, {});
    pruefe("2009 nichts", 2009, {{"6000101", 1, 1, " 1 "}}, {});
    pruefe("2010 nichts", 2010, {{"6000101", 1, 1, "00"}}, {});
}

TEST_F(FormalePlausi, Personenkennzahl0200003) {
    // clang-format off
    std::vector<Wert> const werte = {
        {"0200003", 1, 1, "m\xfc" "ller"},
        {"0200003", 1, 2, "ABC"},
        {"0200003", 1, 12, "stra\xdf" "e \xe4\xf6"},
        {"0200003", 1, 13, "abc"},
        {"0200003", 2, 1, "x1"},
        {"0200003", 2, 12, ""},
        {"0200003", 3, 1, "abc"},
    };
    // clang-format on
    // clang-format off
    std::vector<Schrieb> const erwartet = {
        {"0200003", 1, 1, "M\xdc" "LLER"},
        {"0200003", 1, 2, "ABC"},
        {"0200003", 1, 12, "STRA\xdf" "E \xc4\xd6"},
        {"0200003", 2, 1, "X1"},
        {"0200003", 2, 12, ""},
    };
    // clang-format on
    for (int jahr : {2005, 2008, 2010}) pruefe("0200003", jahr, werte, erwartet);
}

TEST_F(FormalePlausi, OhneDienstFuerDieFallartNurGrossschreibung) {
    // Undoes the registration from SetUp; TearDown then removes once more, so removing with
    // nothing registered has to be harmless.
    vemo::host::entferneFeldInfoDatenServices();
    // Without field metadata the "+1" stays, as its letter is unknown, while the capitals for
    // 0200003 do not depend on the service.
    pruefe("kein Dienst", 2005, {{"0200003", 1, 1, "a"}, {"6000101", 1, 1, "+1"}},
           {{"0200003", 1, 1, "A"}});
}

}  // namespace
