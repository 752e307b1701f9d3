// Test surroundings of the check primitives: an in-memory tax case that also records the
// presence questions and value reads it is asked, a result collector that notes the
// error flag at each finding, and a fixture that publishes both to the primitives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "primitives/Primitive.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"

namespace pruvo {
namespace test {

// Records every presence question and value read as "key/form/row".
class FragenderSteuerFall : public vemo::host::MemorySteuerFall {
public:
    FragenderSteuerFall(long vz, long anzahlEuer) : MemorySteuerFall(vz, 77, anzahlEuer) {}

    using MemorySteuerFall::isFeldVorhanden;
    bool isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr,
                         long index) override {
        if (protokollieren) fragen.push_back(adresse(kennzahl, lfdNr, index));
        return MemorySteuerFall::isFeldVorhanden(kontext, kennzahl, lfdNr, index);
    }
    std::string const& getFeldWert(bool* flag, std::string const& kennzahl, long lfdNr,
                                   long index) override {
        if (protokollieren) lesungen.push_back(adresse(kennzahl, lfdNr, index));
        return MemorySteuerFall::getFeldWert(flag, kennzahl, lfdNr, index);
    }

    static std::string adresse(std::string const& kennzahl, long lfdNr, long index) {
        return kennzahl + "/" + std::to_string(lfdNr) + "/" + std::to_string(index);
    }

    bool protokollieren = true;
    std::vector<std::string> fragen;
    std::vector<std::string> lesungen;
};

// Notes the value of the run's error flag at the moment each finding arrives.
class FlagPruefErgebnis : public vemo::host::RecordingPruefErgebnis {
public:
    bool addFehlerListe(RegelId const& regel, PruefErgebnisId const& ergebnis,
                        FeldSchluesselListe const& felder, int kontext, long lfdNr, long index,
                        std::string const& text) override {
        flagBeiMeldung.push_back(flag != nullptr ? *flag : -1);
        return RecordingPruefErgebnis::addFehlerListe(regel, ergebnis, felder, kontext, lfdNr,
                                                      index, text);
    }
    bool addFehler(RegelId const& regel, PruefErgebnisId const& ergebnis, int kontext,
                   std::string const& kennzahl, long lfdNr, long index,
                   std::string const& text) override {
        flagBeiMeldung.push_back(flag != nullptr ? *flag : -1);
        return RecordingPruefErgebnis::addFehler(regel, ergebnis, kontext, kennzahl, lfdNr, index,
                                                 text);
    }

    int* flag = nullptr;
    std::vector<int> flagBeiMeldung;
};

// A finding as the tests expect it.
struct ErwarteterBefund {
    vemo::host::Kanal kanal;
    std::string feld;
    long lfdNr;  // form
    long index;  // row
    long ergebnisId;
};

// A tax case of two EUER forms in `jahr`, published to the primitives.
class PrimitivTest : public ::testing::Test {
protected:
    explicit PrimitivTest(long jahr = 2007) : fall(jahr, 2) {
        setzePruefKontext(&fall, &ergebnis);
        ergebnis.flag = &fehler;
    }

    void fuelle(std::string const& feld, std::string const& wert, long zeile = 1,
                long vordruck = 1) {
        fall.fuelleFeldWert(feld, vordruck, zeile, wert);
    }

    void vergiss() {
        fall.fragen.clear();
        fall.lesungen.clear();
    }

    std::vector<vemo::host::Befund> const& befunde() const { return ergebnis.getBefunde(); }

    // Compares the recorded findings, in order, with the expected ones; every finding of
    // the primitives carries rule id 1, context 0 and an empty text.
    void erwarteBefunde(std::vector<ErwarteterBefund> const& erwartet,
                        std::string const& fall_) const {
        auto const& ist = befunde();
        ASSERT_EQ(ist.size(), erwartet.size()) << fall_;
        for (std::size_t i = 0; i < ist.size(); ++i) {
            SCOPED_TRACE(fall_ + ", finding " + std::to_string(i));
            EXPECT_EQ(ist[i].kanal, erwartet[i].kanal);
            EXPECT_EQ(ist[i].regelId, 1);
            EXPECT_EQ(ist[i].regelText, "1");
            EXPECT_EQ(ist[i].ergebnisId, erwartet[i].ergebnisId);
            EXPECT_EQ(ist[i].ergebnisText, std::to_string(erwartet[i].ergebnisId));
            EXPECT_EQ(ist[i].felder, std::vector<std::string>{erwartet[i].feld});
            EXPECT_EQ(ist[i].kontext, 0);
            EXPECT_EQ(ist[i].lfdNr, erwartet[i].lfdNr);
            EXPECT_EQ(ist[i].index, erwartet[i].index);
            EXPECT_EQ(ist[i].text, "");
        }
    }

    FragenderSteuerFall fall;
    FlagPruefErgebnis ergebnis;
    int fehler = 0;
    SteuerIdSatz satz{};
};

}  // namespace test
}  // namespace pruvo
