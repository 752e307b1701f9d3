// Test surroundings of the check primitives: an in-memory tax case that also records the
// presence questions and value reads it is asked, and a fixture that publishes it with the
// shared recording collector (gemeinsam/Pruefstand.h) to the primitives.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gemeinsam/Pruefstand.h"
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
    explicit PrimitivTest(long jahr = 2007) : fall(jahr, 2), kontext(&fall, &ergebnis) {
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
        std::vector<std::string> soll;
        soll.reserve(erwartet.size());
        for (ErwarteterBefund const& b : erwartet)
            soll.push_back(gemeinsam::erwarteterBefund(vemo::host::kanalName(b.kanal), "1", 1,
                                                       b.ergebnisId, b.feld, b.lfdNr, b.index));
        EXPECT_TRUE(gemeinsam::gleicheBefunde(soll, gemeinsam::beschreibe(ergebnis))) << fall_;
    }

    FragenderSteuerFall fall;
    gemeinsam::FlagErgebnis ergebnis;
    gemeinsam::PruefKontext kontext;  // after the case and the collector it publishes
    int fehler = 0;
    SteuerIdSatz satz{};
};

}  // namespace test
}  // namespace pruvo
