// Internal values 0100070 to 0100076 and the insertion of the tax numbers.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "checkrun/InterneWerte.h"
#include "gemeinsam/LeererSteuerFall.h"
#include "gemeinsam/Schreibvorgaenge.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/SteuerIdSatz.h"
#include "primitives/Zugriff.h"

namespace {

using vemo::host::Kopfdaten;
using vemo::host::MemorySteuerFall;
using vemo::host::RecordingPruefErgebnis;

using gemeinsam::Geschrieben;
using gemeinsam::vergleiche;

// Every write of the internal values goes to context 0.
std::vector<Geschrieben> geschrieben(MemorySteuerFall const& fall) {
    return gemeinsam::geschrieben(fall, true);
}

// Sets the internal values of a case built from the header and answers what was written.
class InterneWerteTest : public ::testing::Test {
protected:
    // Builds a new case for each call, so writes from an earlier call cannot show up in a later
    // comparison. The optional ordnungsText receives the text that setzeInterneWerte returns;
    // callers that pass nothing check the writes alone.
    std::vector<Geschrieben> setze(Kopfdaten const& kopf, std::string* ordnungsText = nullptr) {
        MemorySteuerFall fall(2009, 77, 1, kopf);
        RecordingPruefErgebnis ergebnis;
        // The primitives reach the case and the collector through this context, so it is set
        // before the first pruvo call that works on the case.
        pruvo::setzePruefKontext(&fall, &ergebnis);
        std::unique_ptr<SteuerIdSatz> const satz = pruvo::erzeugeSteuerIdSatz(&fall);
        std::string const text = pruvo::setzeInterneWerte(&fall, satz.get(), "2009");
        if (ordnungsText != nullptr) *ordnungsText = text;
        EXPECT_TRUE(ergebnis.getBefunde().empty());
        // The list goes back by value because the case it was read from ends with this function.
        return geschrieben(fall);
    }
};

// A text of n characters whose every position can be recognised.
std::string langerText(std::size_t n) {
    std::string t;
    // Stepping by 7 visits all 26 letters before one repeats, and i / 26 shifts each block of 26
    // by one letter: i = 0 gives A, i = 1 gives H, i = 26 gives B. Neighbouring characters always
    // differ, so a piece cut one position too early or too late fails the comparison.
    for (std::size_t i = 0; i < n; ++i) t += static_cast<char>('A' + (i * 7 + i / 26) % 26);
    return t;
}

// The order text is written to 0100070 even when it is empty, while texts 80 and 81 leave no write
// at all when empty.
TEST_F(InterneWerteTest, OrdnungstextImmerUndTexteNurGefuellt) {
    Kopfdaten kopf;
    // A start value other than the expected empty text, so the check below proves that the result
    // was really assigned.
    std::string ordnung = "?";
    vergleiche(setze(kopf, &ordnung), {{"0100070", 1, 1, ""}});
    EXPECT_EQ(ordnung, "");

    kopf.ordnungsText = "ORD1";
    kopf.text80 = "T80";
    // The single byte 0xE4 lies outside ASCII and must reach the case unchanged.
    kopf.text81 = "T81 \xe4";
    vergleiche(
        setze(kopf, &ordnung),
        {{"0100070", 1, 1, "ORD1"}, {"0100071", 1, 1, "T80"}, {"0100072", 1, 1, "T81 \xe4"}});
    EXPECT_EQ(ordnung, "ORD1");

    // With only text 80 emptied, 0100071 drops out and text 81 keeps its own field 0100072 instead
    // of moving up.
    kopf.text80 = "";
    vergleiche(setze(kopf), {{"0100070", 1, 1, "ORD1"}, {"0100072", 1, 1, "T81 \xe4"}});
}

// One text length and the lengths of its three pieces, which add up to the whole: 2000 = 999 + 999
// + 2.
struct LangtextFall {
    std::size_t laenge;
    std::size_t stueck73, stueck74, stueck75;  // lengths; 0 = not written
};

// The first two pieces hold at most 999 characters and the third takes all the rest without a
// limit of its own: 5000 gives 999, 999 and 3002. The lengths around 999 and 1998 show that a
// piece appears with its first character and not before.
TEST_F(InterneWerteTest, LangtextInDreiStuecken) {
    // clang-format off
    LangtextFall const faelle[] = {
        {0, 0, 0, 0},      {1, 1, 0, 0},      {998, 998, 0, 0},  {999, 999, 0, 0},
        {1000, 999, 1, 0}, {1001, 999, 2, 0}, {1997, 999, 998, 0}, {1998, 999, 999, 0},
        {1999, 999, 999, 1}, {2000, 999, 999, 2}, {3000, 999, 999, 1002}, {5000, 999, 999, 3002},
    };
    // clang-format on
    for (LangtextFall const& f : faelle) {
        SCOPED_TRACE("length " + std::to_string(f.laenge));
        Kopfdaten kopf;
        kopf.langText = langerText(f.laenge);
        // The header has no order text here, yet its empty write still comes first in every
        // expected list.
        std::vector<Geschrieben> soll = {{"0100070", 1, 1, ""}};
        if (f.stueck73) soll.push_back({"0100073", 1, 1, kopf.langText.substr(0, f.stueck73)});
        // Pieces start at the fixed offsets 999 and 1998. The length checks also guard substr,
        // which throws when the start lies beyond the end, as offset 999 would for a text of 998
        // characters.
        if (f.stueck74) soll.push_back({"0100074", 1, 1, kopf.langText.substr(999, f.stueck74)});
        if (f.stueck75) soll.push_back({"0100075", 1, 1, kopf.langText.substr(1998, f.stueck75)});
        vergleiche(setze(kopf), soll);
    }
}

// One combination of kind number, kind text and yes/no text with the value expected in 0100076.
struct JaNeinFall {
    char const* name;
    int artKennzahl;
    char const* artText;
    char const* jaNein;
    char const* erwartet;  // null: 0100076 not written
};

// The field is written only for kind number 1 together with kind text "2", and only for the exact
// texts "ja" (1) and "nein" (2). Other case, a trailing blank or a kind text such as "02"
// suppresses the write.
TEST_F(InterneWerteTest, JaNeinIn0100076) {
    // clang-format off
    JaNeinFall const faelle[] = {
        {"ja", 1, "2", "ja", "1"},
        {"nein", 1, "2", "nein", "2"},
        {"JA", 1, "2", "JA", nullptr},
        {"Nein", 1, "2", "Nein", nullptr},
        {"empty", 1, "2", "", nullptr},
        {"ja with blank", 1, "2", "ja ", nullptr},
        {"kind number 2", 2, "2", "ja", nullptr},
        {"kind number 0", 0, "2", "ja", nullptr},
        {"kind text 1", 1, "1", "ja", nullptr},
        {"kind text 02", 1, "02", "nein", nullptr},
        {"kind text empty", 1, "", "ja", nullptr},
    };
    // clang-format on
    for (JaNeinFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Kopfdaten kopf;
        kopf.artKennzahl = f.artKennzahl;
        kopf.artText = f.artText;
        kopf.jaNein = f.jaNein;
        std::vector<Geschrieben> soll = {{"0100070", 1, 1, ""}};
        // Unlike the other internal values, this one is addressed with form 0 and row 0.
        if (f.erwartet != nullptr) soll.push_back({"0100076", 0, 0, f.erwartet});
        vergleiche(setze(kopf), soll);
    }
}

// A tax case that is not a declaration case. Only what the internal values ask is answered.
class NurBasisFall : public gemeinsam::LeererSteuerFall {
public:
    // Records each write in call order and reports success; the third argument plays no part.
    bool setFeldWert(FeldSchluessel const& feld, std::string const& wert, bool) override {
        geschrieben.push_back({feld.kennzahl, feld.lfdNr, feld.index, wert});
        return true;
    }
    // These answers are all filled, and "2" with "ja" are the texts 0100076 asks for, so a run
    // that got past the order text would have something more to write.
    std::string getArtText() override { return "2"; }
    std::string getLangText() override { return "L"; }
    std::string getText80() override { return "T80"; }
    std::string getJaNein() override { return "ja"; }
    std::string getOrdnungsText() override { return "ORD"; }

    std::vector<Geschrieben> geschrieben;
};

// std::bad_cast is what a failed dynamic_cast to a reference throws. It arrives after the order
// text was stored, and that write is not taken back: the list holds 0100070 and nothing from the
// other texts.
TEST(InterneWerte, KeinErklaerungsfallWirftNach0100070) {
    NurBasisFall fall;
    RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&fall, &ergebnis);
    SteuerIdSatz satz = {};
    EXPECT_THROW(pruvo::setzeInterneWerte(&fall, &satz, "2009"), std::bad_cast);
    vergleiche(fall.geschrieben, {{"0100070", 1, 1, "ORD"}});
}

TEST(InterneWerte, FormatiereSteuernummer) {
    // The 0 at index 4 is dropped and the remaining twelve digits are grouped 4/3/5: 9198 0 113
    // 10010 becomes 9198/113/10010.
    EXPECT_EQ(pruvo::formatiereSteuernummer("9198011310010"), "9198/113/10010");
    // Only the first 13 characters are handed to the host.
    EXPECT_EQ(pruvo::formatiereSteuernummer("919801131001099"), "9198/113/10010");
    // Texts the host does not format come back as they are, at most 14 characters.
    EXPECT_EQ(pruvo::formatiereSteuernummer("12345"), "12345");
    EXPECT_EQ(pruvo::formatiereSteuernummer(""), "");
    // Thirteen digits alone are not enough: with a 1 at index 4 the text comes back without
    // slashes.
    EXPECT_EQ(pruvo::formatiereSteuernummer("9198111310010"), "9198111310010");
}

struct SteuernummerFall {
    char const* name;
    std::string steuernummer;
    bool eingefuegt;  // 6000012 written into every form
};

// Insertion is stricter than formatiereSteuernummer. The formatter cuts a longer text to 13
// characters and may still format it, whereas here 14 digits, a blank at either end or a letter
// keeps 6000012 from being written.
TEST(Steuernummern, NurBrauchbareNummern) {
    // clang-format off
    SteuernummerFall const faelle[] = {
        {"13 digits, 0 at index 4", "9198011310010", true},
        {"1 at index 4", "9198111310010", false},
        {"12 digits", "919801131001", false},
        {"14 digits", "91980113100100", false},
        {"letter among digits", "9198011A10010", false},
        {"blank before", " 9198011310010", false},
        {"blank after", "9198011310010 ", false},
        {"tab after 12 digits", "919801131001\t", false},
        {"13 blanks", std::string(13, ' '), false},
        {"empty", "", false},
    };
    // clang-format on
    for (SteuernummerFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Kopfdaten kopf;
        kopf.steuernummer = f.steuernummer;
        MemorySteuerFall fall(2009, 77, 2, kopf);
        RecordingPruefErgebnis ergebnis;
        pruvo::setzePruefKontext(&fall, &ergebnis);
        std::unique_ptr<SteuerIdSatz> const satz = pruvo::erzeugeSteuerIdSatz(&fall);
        pruvo::fuegeSteuernummernEin(&fall, satz.get(), "2009");
        // Stays empty for an unusable number, so the comparison then demands that no form received
        // a write.
        std::vector<Geschrieben> soll;
        if (f.eingefuegt) {
            soll = {{"6000012", 1, 1, "9198/113/10010"}, {"6000012", 2, 1, "9198/113/10010"}};
        }
        vergleiche(geschrieben(fall), soll);
        EXPECT_TRUE(ergebnis.getBefunde().empty());
    }
}

// The number is written per form, so a usable number with zero forms leaves no write.
TEST(Steuernummern, KeinFormularKeinWert) {
    Kopfdaten kopf;
    kopf.steuernummer = "9198011310010";
    MemorySteuerFall fall(2009, 77, 0, kopf);
    RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&fall, &ergebnis);
    SteuerIdSatz satz = {};
    pruvo::fuegeSteuernummernEin(&fall, &satz, "2009");
    EXPECT_TRUE(fall.getGeschrieben().empty());
}

// Form by form, 6000027 is filled from row 1 of 6000026 unless it already has an entry there; an
// empty text counts as an entry. This works independently of the header's tax number, which is one
// digit short here.
TEST(Steuernummern, Feld6000027AusFeld6000026) {
    Kopfdaten kopf;
    kopf.steuernummer = "919801131001";  // unusable: 6000012 stays
    MemorySteuerFall fall(2009, 77, 4, kopf);
    fall.fuelleFeldWert("6000026", 1, 1, "9198011310010");
    fall.fuelleFeldWert("6000026", 2, 1, "9198011310010");
    fall.fuelleFeldWert("6000027", 2, 1, "");  // has an entry: kept
    fall.fuelleFeldWert("6000026", 3, 1, "12345");  // not tested: copied as the host gives it
    fall.fuelleFeldWert("6000026", 4, 2, "9198011310010");  // row 2 does not count
    fall.fuelleFeldWert("6000027", 4, 2, "");
    RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&fall, &ergebnis);
    SteuerIdSatz satz = {};
    pruvo::fuegeSteuernummernEin(&fall, &satz, "2009");
    // Values placed with fuelleFeldWert are input and not writes, so 6000026 does not appear.
    // Forms 2 and 4 contribute nothing.
    vergleiche(geschrieben(fall),
               {{"6000027", 1, 1, "9198/113/10010"}, {"6000027", 3, 1, "12345"}});
}

// Both fields of form 1 are written before form 2 begins, 6000012 ahead of 6000027 in each.
TEST(Steuernummern, BeideFelderJeFormularInReihenfolge) {
    Kopfdaten kopf;
    kopf.steuernummer = "9198011310010";
    MemorySteuerFall fall(2008, 77, 2, kopf);
    fall.fuelleFeldWert("6000026", 1, 1, "A-12");
    // Fifteen digits are accepted here because 6000026 goes straight to the formatter, which uses
    // the first 13.
    fall.fuelleFeldWert("6000026", 2, 1, "919801131001099");
    RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&fall, &ergebnis);
    SteuerIdSatz satz = {};
    pruvo::fuegeSteuernummernEin(&fall, &satz, "2008");
    vergleiche(geschrieben(fall), {{"6000012", 1, 1, "9198/113/10010"},
                                   {"6000027", 1, 1, "A-12"},
                                   {"6000012", 2, 1, "9198/113/10010"},
                                   {"6000027", 2, 1, "9198/113/10010"}});
}

}  // namespace
