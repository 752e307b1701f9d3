// The check run driven through the validation service, on in-memory cases, and its
// progress dialog.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "checkrun/Fortschritt.h"
#include "checkrun/PlausipruefungEuer.h"
#include "gemeinsam/Schreibvorgaenge.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "host/vemoutil/HostKonfiguration.h"
#include "plugin/PruvoValidierungsService.h"
#include "primitives/Zugriff.h"
#include "vemo/exception.h"
#include "vemo/util.h"

namespace {

using vemo::host::Kopfdaten;
using vemo::host::MemorySteuerFall;
using vemo::host::RecordingPruefErgebnis;

using Wert = gemeinsam::Geschrieben;
using gemeinsam::geschrieben;
using gemeinsam::vergleiche;

// The dialog is allowed unless a test says otherwise.
class LaufTest : public ::testing::Test {
protected:
    void SetUp() override { vorher = vemo::host::konfiguration(); }
    void TearDown() override { vemo::host::setzeKonfiguration(vorher); }
    void ohneDialog() {
        vemo::host::HostKonfiguration k = vorher;
        k.noMessageboxes = true;
        vemo::host::setzeKonfiguration(k);
    }
    int pruefe(MemorySteuerFall& fall, RecordingPruefErgebnis& ergebnis) {
        return pruvo::PruvoValidierungsService::getInstance()->validate(
            &fall, Unterfallart(77), Veranlagungszeitraum(static_cast<int>(fall.getJahr()), "YYYY"),
            ergebnis, 0, nullptr);
    }
    vemo::host::HostKonfiguration vorher;
};

TEST_F(LaufTest, VorsatzFehlerEndetDenLauf) {
    for (bool dialog : {true, false}) {
        SCOPED_TRACE(dialog ? "with dialog" : "without dialog");
        if (!dialog) ohneDialog();
        Kopfdaten kopf;
        kopf.vorsatzArt = "2";
        kopf.ordnungsText = "ORD";
        kopf.kennzeichen = "O";
        MemorySteuerFall fall(2009, 77, 1, kopf);
        fall.fuelleFeldWert("0200003", 1, 1, "klein");
        RecordingPruefErgebnis ergebnis;
        EXPECT_EQ(pruefe(fall, ergebnis), 1);
        ASSERT_EQ(ergebnis.getBefunde().size(), 1u);
        EXPECT_EQ(ergebnis.getBefunde()[0].ergebnisId, 10072);
        EXPECT_EQ(ergebnis.getBefunde()[0].regelText, "0");
        EXPECT_EQ(ergebnis.getBefunde()[0].kanal, vemo::host::Kanal::allgemein);
        EXPECT_TRUE(fall.getGeschrieben().empty());
        EXPECT_FALSE(vemo::host::isDialogOffen());
        // The early return also leaves the primitives without this run's objects.
        EXPECT_EQ(pruvo::aktuellerSteuerFall, nullptr);
        EXPECT_EQ(pruvo::aktuellesPruefErgebnis, nullptr);
    }
}

// 2006 without any EUER form: no rule has a form to check, so the run passes.
TEST_F(LaufTest, OrdnungsbegriffOhneFormular) {
    Kopfdaten kopf;
    kopf.kennzeichen = "O";
    kopf.ordnungsText = "AB";
    kopf.steuernummer = "9198011310010";
    kopf.id2 = "I2";
    kopf.id3 = "I3";
    kopf.text81 = "Text 81";
    MemorySteuerFall fall(2006, 77, 0, kopf);
    RecordingPruefErgebnis ergebnis;
    EXPECT_EQ(pruefe(fall, ergebnis), 0);
    EXPECT_TRUE(ergebnis.getBefunde().empty());
    vergleiche(
        geschrieben(fall),
        {{"0100070", 1, 1, "AB"}, {"0100072", 1, 1, "Text 81"}, {"6000010", 1, 1, "2006XXXX00AB"}});
    EXPECT_EQ(fall.steuerFallId.steuerId.steuerNummer, "2006XXXX00AB");
    EXPECT_EQ(fall.steuerFallId.steuerId.id2, "I2");
    EXPECT_EQ(fall.steuerFallId.steuerId.id3, "I3");
    EXPECT_FALSE(vemo::host::isDialogOffen());
}

// Only the first character of the kind mark counts: a longer mark starting with "O" gets
// the order term as well.
TEST_F(LaufTest, KennzeichenBeginntMitO) {
    for (char const* kz : {"O", "Ordnung", "OX"}) {
        SCOPED_TRACE(std::string("kind mark '") + kz + "'");
        Kopfdaten kopf;
        kopf.kennzeichen = kz;
        kopf.ordnungsText = "Q";
        kopf.steuernummer = "9198011310010";
        MemorySteuerFall fall(2005, 77, 0, kopf);
        RecordingPruefErgebnis ergebnis;
        EXPECT_EQ(pruefe(fall, ergebnis), 0);
        vergleiche(geschrieben(fall), {{"0100070", 1, 1, "Q"}, {"6000010", 1, 1, "2005XXXX00Q"}});
        EXPECT_EQ(fall.steuerFallId.steuerId.steuerNummer, "2005XXXX00Q");
    }
}

TEST_F(LaufTest, OhneKennzeichenOKeinOrdnungsbegriff) {
    char const* const kennzeichen[] = {"", "S", "o", " O"};
    for (char const* kz : kennzeichen) {
        SCOPED_TRACE(std::string("kind mark '") + kz + "'");
        Kopfdaten kopf;
        kopf.kennzeichen = kz;
        kopf.steuernummer = "9198011310010";
        MemorySteuerFall fall(2005, 77, 0, kopf);
        RecordingPruefErgebnis ergebnis;
        EXPECT_EQ(pruefe(fall, ergebnis), 0);
        vergleiche(geschrieben(fall), {{"0100070", 1, 1, ""}});
        EXPECT_EQ(fall.steuerFallId.steuerId.steuerNummer, "9198011310010");
    }
}

// From 2007 the form-1 rule 600050 reports a missing 6000019 even without forms: the run
// still sets the internal values, but builds no order term.
TEST_F(LaufTest, BefundVerhindertOrdnungsbegriff) {
    Kopfdaten kopf;
    kopf.kennzeichen = "O";
    kopf.ordnungsText = "AB";
    kopf.artKennzahl = 1;
    kopf.artText = "2";
    kopf.jaNein = "nein";
    MemorySteuerFall fall(2010, 77, 0, kopf);
    RecordingPruefErgebnis ergebnis;
    EXPECT_EQ(pruefe(fall, ergebnis), 1);
    ASSERT_EQ(ergebnis.getBefunde().size(), 1u);
    EXPECT_EQ(ergebnis.getBefunde()[0].ergebnisId, 600050);
    vergleiche(geschrieben(fall), {{"0100070", 1, 1, "AB"}, {"0100076", 0, 0, "2"}});
    EXPECT_EQ(fall.steuerFallId.steuerId.steuerNummer, "");
}

// A case whose host fails in the middle of the run: the exception reaches the caller, the
// dialog is closed and nothing leaks.
class WerfenderFall : public MemorySteuerFall {
public:
    WerfenderFall() : MemorySteuerFall(2006, 77, 0, Kopfdaten()) {}
    std::string getText80() override { throw std::runtime_error("host failure"); }
};

TEST_F(LaufTest, AusnahmeSchliesstDialog) {
    WerfenderFall fall;
    RecordingPruefErgebnis ergebnis;
    EXPECT_THROW(pruefe(fall, ergebnis), std::runtime_error);
    EXPECT_FALSE(vemo::host::isDialogOffen());
}

TEST_F(LaufTest, ZweiLaeufeNacheinander) {
    Kopfdaten kopfFehler;
    kopfFehler.vorsatzArt = "3";
    MemorySteuerFall erster(2009, 77, 1, kopfFehler);
    RecordingPruefErgebnis ergebnis1;
    EXPECT_EQ(pruefe(erster, ergebnis1), 1);

    Kopfdaten kopf;
    kopf.ordnungsText = "Z";
    MemorySteuerFall zweiter(2005, 77, 0, kopf);
    RecordingPruefErgebnis ergebnis2;
    EXPECT_EQ(pruefe(zweiter, ergebnis2), 0);
    EXPECT_TRUE(ergebnis2.getBefunde().empty());
    EXPECT_EQ(ergebnis1.getBefunde().size(), 1u);
    vergleiche(geschrieben(zweiter), {{"0100070", 1, 1, "Z"}});
    EXPECT_TRUE(erster.getGeschrieben().empty());
    // Neither run's case stays reachable once the runs are over.
    EXPECT_EQ(pruvo::aktuellerSteuerFall, nullptr);
    EXPECT_EQ(pruvo::aktuellesPruefErgebnis, nullptr);
}

// A case that notes which case and collector the primitives reach when the run first asks
// it for a header text, and may fail there as a host can.
class BeobachtenderFall : public MemorySteuerFall {
public:
    BeobachtenderFall(Kopfdaten const& kopfdaten, bool scheitert)
        : MemorySteuerFall(2006, 77, 0, kopfdaten), wirft(scheitert) {}
    std::string getText80() override {
        if (!gefragt) {
            gefragt = true;
            gesehenerFall = pruvo::aktuellerSteuerFall;
            gesehenesErgebnis = pruvo::aktuellesPruefErgebnis;
        }
        if (wirft) throw std::runtime_error("host failure");
        return MemorySteuerFall::getText80();
    }
    bool gefragt = false;
    SteuerFallFeldWerte* gesehenerFall = nullptr;
    PruefErgebnis* gesehenesErgebnis = nullptr;

private:
    bool wirft;
};

struct KontextFall {
    char const* name;
    char const* vorsatzArt;  // null: the header's default, which passes
    bool wirft;
    int antwort;  // of validate; -1 when the run ends by the exception
};

// The run publishes its own case and collector to the primitives while it runs and sets both
// back to null however it ends, so that nothing can reach a case the host deletes after the
// run. Before each run the pointers hold another case, which the run must not leave behind.
TEST_F(LaufTest, KontextNurWaehrendDesLaufs) {
    // clang-format off
    KontextFall const faelle[] = {
        {"passes", nullptr, false, 0},
        {"header fails: early return", "3", false, 1},
        {"host throws", nullptr, true, -1},
    };
    // clang-format on
    for (KontextFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        MemorySteuerFall frueher(2005, 77, 0, Kopfdaten());
        RecordingPruefErgebnis frueheres;
        pruvo::setzePruefKontext(&frueher, &frueheres);

        Kopfdaten kopf;
        if (f.vorsatzArt != nullptr) kopf.vorsatzArt = f.vorsatzArt;
        BeobachtenderFall fall(kopf, f.wirft);
        RecordingPruefErgebnis ergebnis;
        if (f.antwort < 0) {
            EXPECT_THROW(pruefe(fall, ergebnis), std::runtime_error);
        } else {
            EXPECT_EQ(pruefe(fall, ergebnis), f.antwort);
        }
        ASSERT_TRUE(fall.gefragt);
        EXPECT_EQ(fall.gesehenerFall, &fall);
        EXPECT_EQ(fall.gesehenesErgebnis, &ergebnis);
        EXPECT_EQ(pruvo::aktuellerSteuerFall, nullptr);
        EXPECT_EQ(pruvo::aktuellesPruefErgebnis, nullptr);
        EXPECT_FALSE(vemo::host::isDialogOffen());
    }
}

struct DialogFehlerFall {
    char const* name;
    bool schliesseSelbst;  // the run's own close (schliesse) before the destructor
};

// The host fails while the dialog is being closed, with no exception under way: the run's
// own close passes the failure on, and the destructor neither closes a second time nor lets
// a failure out (a throwing destructor would end the process here).
TEST_F(LaufTest, DialogSchliessenWennDerHostFehlschlaegt) {
    // clang-format off
    DialogFehlerFall const faelle[] = {
        {"closed by the run", true},
        {"left open to the destructor", false},
    };
    // clang-format on
    for (DialogFehlerFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        vemo::host::HostKonfiguration k = vorher;
        k.failFrom = 2;  // initDialog is call 1, closeDialog call 2
        vemo::host::setzeKonfiguration(k);
        vemo::host::neueDatei();
        {
            vemo::host::ScharfGeschaltet const scharf;
            pruvo::Fortschritt dialog;
            dialog.oeffne();
            EXPECT_TRUE(dialog.istOffen());
            if (f.schliesseSelbst) {
                EXPECT_THROW(dialog.schliesse(), vemo::exception::VemoException);
                EXPECT_FALSE(dialog.istOffen());
            }
        }
        EXPECT_EQ(vemo::host::anzahlAufrufe(), 2);
        // The failed close left the host's dialog open; close it for the next case.
        vemo::host::setzeKonfiguration(vorher);
        EXPECT_TRUE(vemo::host::isDialogOffen());
        vemo::vemoutil::closeDialog();
    }
}

TEST(ValidierungsService, EinzigesObjekt) {
    pruvo::PruvoValidierungsService* a = pruvo::PruvoValidierungsService::getInstance();
    pruvo::PruvoValidierungsService* b = pruvo::PruvoValidierungsService::getInstance();
    EXPECT_EQ(a, b);
    pruvo::PruvoValidierungsService::destroyInstance();
    pruvo::PruvoValidierungsService::destroyInstance();  // a second call does nothing
    EXPECT_NE(pruvo::PruvoValidierungsService::getInstance(), nullptr);
}

}  // namespace
