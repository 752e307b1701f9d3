// The sum-computation driver on in-memory cases: the forms in ascending order, each with
// its five-digit form text, and the result 1.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "computations/SummenberechnungEuer.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/Zugriff.h"

namespace {

using vemo::host::MemorySteuerFall;
using vemo::host::RecordingPruefErgebnis;
using vemo::host::Schreibvorgang;

std::string beschreibe(MemorySteuerFall const& fall) {
    std::ostringstream os;
    for (Schreibvorgang const& s : fall.getGeschrieben()) {
        os << s.kontext << ' ' << s.kennzahl << ' ' << s.lfdNr << ' ' << s.index << " \"" << s.wert
           << "\"\n";
    }
    return os.str();
}

struct Erwartet {
    char const* feld;
    long form;
    char const* wert;
};

std::string beschreibe(std::vector<Erwartet> const& werte) {
    std::ostringstream os;
    for (Erwartet const& w : werte)
        os << "0 " << w.feld << ' ' << w.form << " 1 \"" << w.wert << "\"\n";
    return os.str();
}

struct Fall {
    char const* name;
    int jahr;
    long formulare;
    std::vector<Erwartet> erwartet;
};

// Each form k holds 6012201 = 100 * k at row 01; the chain 6012401, 6012402, 6012601
// follows it on every form, form after form. The table computations find no table entry
// and write nothing.
// clang-format off
std::vector<Fall> const FAELLE = {
    {"no EUER form", 2007, 0, {}},
    {"three forms in 2005", 2005, 3,
     {{"6012401", 1, "100,00"}, {"6012402", 1, "100,00"}, {"6012601", 1, "-100,00"},
      {"6012401", 2, "200,00"}, {"6012402", 2, "200,00"}, {"6012601", 2, "-200,00"},
      {"6012401", 3, "300,00"}, {"6012402", 3, "300,00"}, {"6012601", 3, "-300,00"}}},
    {"two forms in 2006", 2006, 2,
     {{"6012401", 1, "100,00"}, {"6012402", 1, "100,00"}, {"6012601", 1, "-100,00"},
      {"6012401", 2, "200,00"}, {"6012402", 2, "200,00"}, {"6012601", 2, "-200,00"}}},
    {"one form in 2009", 2009, 1,
     {{"6012401", 1, "100,00"}, {"6012402", 1, "100,00"}, {"6012601", 1, "-100,00"}}},
    {"a year before 2005 gets the single fields only", 2004, 1,
     {{"6012401", 1, "100,00"}, {"6012402", 1, "100,00"}, {"6012601", 1, "-100,00"}}},
};
// clang-format on

TEST(Summenberechnung, FormsInAscendingOrder) {
    for (Fall const& f : FAELLE) {
        SCOPED_TRACE(std::string(f.name) + " (" + std::to_string(f.jahr) + ")");
        MemorySteuerFall fall(f.jahr, 77, f.formulare);
        for (long k = 1; k <= f.formulare; ++k) {
            fall.fuelleFeldWert("6012201", k, 1, std::to_string(100 * k));
        }
        RecordingPruefErgebnis ergebnis;
        pruvo::setzePruefKontext(&fall, &ergebnis);
        Veranlagungszeitraum const vz(f.jahr, "YYYY");
        EXPECT_EQ(pruvo::berechneSummenEuer(false, &fall, vz), 1);
        EXPECT_EQ(beschreibe(fall), beschreibe(f.erwartet));
        EXPECT_TRUE(ergebnis.getBefunde().empty());
    }
}

// An entry of one form: field, row, text.
struct Eintrag {
    char const* feld;
    long zeile;
    char const* wert;
};

struct Reihenfolge {
    char const* name;
    int jahr;
    std::vector<Eintrag> eingabe;  // form 1
    std::vector<Erwartet> erwartet;
};

// The table computation of a form runs before its single fields: 6005301 counts the
// general fields 6001901 and 6003101 with the table totals carried into them in the same
// run, and a year before 2005 gets no table computation at all.
// clang-format off
std::vector<Reihenfolge> const REIHENFOLGE = {
    {"2005: 6005301 with the transfer into 6001901", 2005,
     {{"6001401", 1, "200"}, {"6007801", 1, "50"}},
     {{"6007901", 1, "50,00"}, {"6001901", 1, "50,00"}, {"6005301", 1, "250,00"},
      {"6005601", 1, "250,00"}, {"6005701", 1, "-250,00"}}},
    {"2006: whole-number totals, transfer with two decimals, before 6005301", 2006,
     {{"6001401", 1, "200"}, {"6007018", 1, "50,4"}},
     {{"6007019", 1, "50"}, {"6007071", 1, "50"}, {"6001901", 1, "50,00"},
      {"6005301", 1, "250,00"}, {"6005601", 1, "250,00"}, {"6005701", 1, "-250,00"}}},
    {"2007: 6005301 with the transfer into 6003101", 2007,
     {{"6001401", 1, "200"}, {"6007118", 1, "30"}},
     {{"6007119", 1, "30,00"}, {"6007151", 1, "30,00"}, {"6003101", 1, "30,00"},
      {"6005301", 1, "230,00"}, {"6005601", 1, "230,00"}, {"6005701", 1, "-230,00"}}},
    {"2004: no table computation", 2004,
     {{"6001401", 1, "200"}, {"6007801", 1, "50"}, {"6007018", 1, "50"}},
     {{"6005301", 1, "200,00"}, {"6005601", 1, "200,00"}, {"6005701", 1, "-200,00"}}},
};
// clang-format on

TEST(Summenberechnung, TablesBeforeTheSingleFields) {
    for (Reihenfolge const& f : REIHENFOLGE) {
        SCOPED_TRACE(f.name);
        MemorySteuerFall fall(f.jahr, 77, 1);
        for (Eintrag const& e : f.eingabe) fall.fuelleFeldWert(e.feld, 1, e.zeile, e.wert);
        RecordingPruefErgebnis ergebnis;
        pruvo::setzePruefKontext(&fall, &ergebnis);
        Veranlagungszeitraum const vz(f.jahr, "YYYY");
        EXPECT_EQ(pruvo::berechneSummenEuer(false, &fall, vz), 1);
        EXPECT_EQ(beschreibe(fall), beschreibe(f.erwartet));
    }
}

class WerfenderSteuerFall : public MemorySteuerFall {
public:
    WerfenderSteuerFall() : MemorySteuerFall(2007, 77, 2) {}
    bool setFeldWert(FeldSchluessel const& adresse, std::string const& wert, bool b) override {
        if (adresse.kennzahl == "6012402" && adresse.lfdNr == 1) {
            throw std::runtime_error("store refused");
        }
        return MemorySteuerFall::setFeldWert(adresse, wert, b);
    }
};

// An exception during form 1 ends the driver: form 2 is not computed.
TEST(Summenberechnung, HostExceptionEndsTheRun) {
    WerfenderSteuerFall fall;
    fall.fuelleFeldWert("6012201", 1, 1, "100");
    fall.fuelleFeldWert("6012201", 2, 1, "200");
    RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&fall, &ergebnis);
    Veranlagungszeitraum const vz(2007, "YYYY");
    EXPECT_THROW(pruvo::berechneSummenEuer(true, &fall, vz), std::runtime_error);
    EXPECT_EQ(beschreibe(fall), beschreibe({{"6012401", 1, "100,00"}}));
}

}  // namespace
