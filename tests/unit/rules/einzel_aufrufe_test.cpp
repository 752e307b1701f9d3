// What the single-field rules ask of the host, counted by the stand-in host: the column
// scan of 2010 stops at the first row with an entry and asks the total only after a
// filled column; and a host call that throws at any point leaves pruefeEinzelfelder with
// the findings made so far and nothing leaked.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include "gemeinsam/HostTest.h"
#include "gemeinsam/Pruefstand.h"
#include "primitives/Zugriff.h"

#include "rules/Regelpruefstand.h"
#include "rules/tables/TabellenRegeln.h"
#include "vemo/exception.h"
#include "vemoutil/HostKonfiguration.h"

namespace {

using namespace pruefstand;

class EinzelAufrufe : public HostTest {
protected:
    // Runs the rules on the case with counting armed; answers the number of host calls.
    static long zaehle(Fall const& f, std::vector<std::string>* befunde = nullptr) {
        vemo::host::MemorySteuerFall fall(f.jahr, 77, f.formulare);
        fuelle(fall, EINZEL, f);
        int fehler = 0;
        vemo::host::RecordingPruefErgebnis ergebnis;
        pruvo::setzePruefKontext(&fall, &ergebnis);
        Veranlagungszeitraum vz(f.jahr, "YYYY");
        vemo::host::neueDatei();
        struct Scharf {
            Scharf() { vemo::host::scharfSchalten(); }
            ~Scharf() { vemo::host::entschaerfen(); }
        } scharf;
        auto notiere = [&] {
            if (befunde == nullptr) return;
            for (vemo::host::Befund const& b : ergebnis.getBefunde())
                befunde->push_back(gemeinsam::beschreibe(b));
        };
        try {
            pruvo::pruefeEinzelfelder(&fall, nullptr, vz, &ergebnis, &fehler);
        } catch (...) {
            notiere();
            throw;
        }
        notiere();
        return vemo::host::anzahlAufrufe();
    }
};

TEST_F(EinzelAufrufe, SpaltenSucheEndetAmErstenEintrag) {
    long const leer = zaehle({"empty form", 2010, {}, {}});
    // The first column filled in row 1 with its total: 1 + 1 questions instead of 99.
    long const ersteZeile = zaehle({"row 1", 2010, {{"6007012", "1"}, {"6007013", "1"}}, {}});
    EXPECT_EQ(leer - 97, ersteZeile);
    // Filled in row 99 only, with its total: 99 + 1.
    long const letzteZeile =
        zaehle({"row 99", 2010, {{1, "6007012", 99, "1"}, {"6007013", "1"}}, {}});
    EXPECT_EQ(leer + 1, letzteZeile);
    // A total without its column is never asked.
    long const nurSumme = zaehle({"total only", 2010, {{"6007013", "1"}}, {}});
    EXPECT_EQ(leer, nurSumme);
}

TEST_F(EinzelAufrufe, AusnahmeVerlaesstDenLauf) {
    // A form that takes every kind of rule through its paths: sums, the exact 6 %, the
    // minimum over a list, the count over a list, the links and the column scan.
    Fall const f{"every path",
                 2010,
                 {{"6012201", "1"},
                  {"6012401", "2"},
                  {"6013301", "1000,50"},
                  {"6013401", "60,05"},
                  {"6013801", "500"},
                  {"6013901", "500,01"},
                  {"6012601", "-100"},
                  {"6012701", "99,99"},
                  {"6007071", "5"},
                  {1, "6007012", 40, "1"},
                  {"6017399", "1"}},
                 {}};
    std::vector<std::string> alle;
    long const n = zaehle(f, &alle);
    ASSERT_GT(n, 0);
    ASSERT_FALSE(alle.empty());
    // Every call up to the column scan of 2010, then every 37th of the scan's 67 x 99
    // questions, and the last one.
    for (long i = 1; i <= n; i = (i < 600 || i == n) ? i + 1 : std::min(n, i + 37)) {
        SCOPED_TRACE("call " + std::to_string(i));
        vemo::host::HostKonfiguration k;
        k.failAt = i;
        vemo::host::setzeKonfiguration(k);
        std::vector<std::string> bisher;
        bool geworfen = false;
        try {
            zaehle(f, &bisher);
        } catch (vemo::exception::VemoException const& e) {
            geworfen = true;
            EXPECT_EQ(vemo::host::FEHLERCODE_INJEKTION, e.getFehlercode());
        }
        EXPECT_TRUE(geworfen);
        // What was reported before the throw is the beginning of the whole list.
        ASSERT_LE(bisher.size(), alle.size());
        EXPECT_EQ(std::vector<std::string>(alle.begin(), alle.begin() + bisher.size()), bisher);
    }
}

}  // namespace
