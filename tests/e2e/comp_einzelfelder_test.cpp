// The single-field computations through vemo-host: for one case of each year, the whole
// ordered list of values written into the computed single-row fields, and the closing
// message of the sum computation.
#include <set>
#include <string>
#include <vector>

#include "e2e/host_run.h"

namespace {

using e2e::json;

// The fields that the single-field computations write; the check run's other writes
// (internal values, tax numbers, table totals) are left out.
std::set<std::string> const BERECHNET = {
    "6006302", "6006301", "6001101", "6005201", "6004401", "6002801", "6005301", "6001201",
    "6005501", "6005601", "6006602", "6005701", "6012401", "6012402", "6012601", "6013201",
    "6013202", "6013301", "6013401", "6013801", "6013901", "6003801"};

json berechneteWerte(json const& zeile) {
    json ergebnis = json::array();
    for (json const& w : zeile.at("written")) {
        if (BERECHNET.count(w.at("field").get<std::string>()) != 0) ergebnis.push_back(w);
    }
    return ergebnis;
}

std::string const SCHLUSS =
    "log\tqxchk98.SummenberechnungEUER\tmeldung\tDireda Devoveriravoz\t99\t"
    "Ende: \u00fcbertr\u00e4ge und Summen einf\u00fcgen E\u00dcR\t99";

long anzahlSchlusszeilen(e2e::HostRun const& lauf) {
    long n = 0;
    for (std::string const& z : lauf.errLines()) {
        if (z.rfind("log\tqxchk98.SummenberechnungEUER\t", 0) == 0) {
            EXPECT_EQ(z, SCHLUSS);
            ++n;
        }
    }
    return n;
}

struct Fall {
    char const* datei;
    std::vector<json> erwartet;
    long schlusszeilen;
};

json w(char const* feld, long form, char const* wert) { return e2e::written(feld, form, 1, wert); }

// Derived by hand from the entries of each case file, block after block.
// clang-format off
std::vector<Fall> const FAELLE = {
    {"comp/einzelfelder_2005.toml",
     {w("6006302", 1, "150,00"), w("6006301", 1, "20,00"), w("6001101", 1, "150,00"),
      w("6005201", 1, "20,00"), w("6002801", 1, "30,00"), w("6005301", 1, "50,00"),
      w("6001201", 1, "150,00"), w("6005501", 1, "150,00"), w("6005601", 1, "50,00"),
      w("6005701", 1, "100,00"), w("6012401", 1, "10,00"), w("6012402", 1, "10,00"),
      w("6012601", 1, "15,00"), w("6013201", 1, "400,00"), w("6013202", 1, "400,00"),
      w("6013301", 1, "600,00"), w("6013401", 1, "36,00"), w("6013801", 1, "800,00"),
      w("6013901", 1, "36,00"), w("6003801", 1, "36,00"),
      w("6005301", 2, "200,00"), w("6005601", 2, "200,00"), w("6005701", 2, "-200,00"),
      w("6013801", 2, "50,00"), w("6013901", 2, "50,00")},
     1},
    {"comp/einzelfelder_2006.toml",
     {w("6006301", 1, "10,00"), w("6005201", 1, "10,00"), w("6005301", 1, "110,00"),
      w("6005601", 1, "110,00"), w("6005701", 1, "-110,00")},
     1},
    {"comp/einzelfelder_2007.toml",
     {w("6006302", 1, "25,00"), w("6001101", 1, "25,00"), w("6001201", 1, "25,00"),
      w("6005501", 1, "25,00"), w("6005701", 1, "20,00")},
     1},
    {"comp/einzelfelder_2008.toml",
     {w("6005301", 1, "10,00"), w("6005601", 1, "10,00"), w("6006602", 1, "100,00"),
      w("6005701", 1, "-40,00")},
     1},
    {"comp/einzelfelder_2009.toml",
     {w("6006301", 1, "5,00"), w("6005201", 1, "5,00"), w("6005301", 1, "10,00"),
      w("6005601", 1, "10,00"), w("6006602", 1, "20,00"), w("6005701", 1, "-30,00"),
      w("6013301", 1, "100,00"), w("6013401", 1, "6,00"), w("6013901", 1, "6,00"),
      w("6003801", 1, "6,00")},
     1},
    {"comp/einzelfelder_2010.toml", {}, 0},
    {"comp/ohne_formular_2007.toml", {}, 1},
};
// clang-format on

TEST(CompEinzelfelder, JahrFuerJahr) {
    for (Fall const& f : FAELLE) {
        SCOPED_TRACE(f.datei);
        e2e::HostRun const lauf =
            e2e::runHost({"check", "--json", "--log", e2e::casePath(f.datei)});
        ASSERT_TRUE(lauf.status == 0 || lauf.status == 1) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        json const ist = berechneteWerte(lauf.lines.at(0));
        EXPECT_EQ(ist, json(f.erwartet)) << "written:\n"
                                         << ist.dump(1) << "\nexpected:\n"
                                         << json(f.erwartet).dump(1);
        EXPECT_EQ(anzahlSchlusszeilen(lauf), f.schlusszeilen) << lauf;
    }
}

// Without the logger of the sum computation the same values are written and no closing
// message appears.
TEST(CompEinzelfelder, OhneLoggerDieselbenWerte) {
    Fall const& f = FAELLE.at(3);
    e2e::HostRun const lauf =
        e2e::runHost({"check", "--json", "--log", "--no-logger", "qxchk98.SummenberechnungEUER",
                      e2e::casePath(f.datei)});
    ASSERT_TRUE(lauf.status == 0 || lauf.status == 1) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    EXPECT_EQ(berechneteWerte(lauf.lines.at(0)), json(f.erwartet));
    EXPECT_EQ(anzahlSchlusszeilen(lauf), 0) << lauf;
}

}  // namespace
