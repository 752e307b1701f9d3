// The rule rows of the table families held against facts that do not come from the rows
// themselves: every field a row names exists in the master data in each of the row's
// years, the years of a row are ordered, and a result id stands for one row in a year.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "masterdata/StammdatenHilfen.h"
#include "primitives/Veranlagungsjahre.h"
#include "rules/core/Jahre.h"
#include "rules/tables/RegelFamilien.h"

namespace {

using pruvo::regeln::Zeilenangabe;

// The rows lie within the years the plug-in is registered for.
int const ERSTES_JAHR = pruvo::ERSTES_REGISTRIERTES_JAHR;
int const LETZTES_JAHR = pruvo::LETZTES_REGISTRIERTES_JAHR;

struct Familie {
    char const* name;
    std::vector<Zeilenangabe> zeilen;
};

std::vector<Familie> familien() {
    return {{"row completeness", pruvo::tabellen::zeilenRegelAngaben()},
            {"column totals", pruvo::tabellen::spaltenSummenAngaben()}};
}

TEST(Regelzeilen, JedeFamilieHatZeilen) {
    for (Familie const& f : familien()) EXPECT_FALSE(f.zeilen.empty()) << f.name;
}

TEST(Regelzeilen, JahreGeordnet) {
    for (Familie const& f : familien())
        for (Zeilenangabe const& z : f.zeilen) {
            EXPECT_GE(z.vonJahr, ERSTES_JAHR) << f.name << " " << z.neueId;
            EXPECT_LE(z.vonJahr, z.bisJahr) << f.name << " " << z.neueId;
            EXPECT_TRUE(z.bisJahr <= LETZTES_JAHR || z.bisJahr == pruvo::regeln::OFFEN)
                << f.name << " " << z.neueId << ": last year " << z.bisJahr;
        }
}

// The columns 6007018 and 6007118 left the form in 2008 (their totals are checked and
// computed only in 2006 and 2007), while the row completeness of their blocks still names
// them as members until 2010: the only fields a row names outside the master data.
bool ausserhalbBekannt(std::string const& feld, int jahr) {
    return (feld == "6007018" || feld == "6007118") && jahr >= 2008;
}

TEST(Regelzeilen, FelderImStammdatenJahr) {
    std::map<int, std::set<std::string>> felder;
    for (int jahr = ERSTES_JAHR; jahr <= LETZTES_JAHR; ++jahr)
        for (std::string const& k : stammdatentest::feldKeys(jahr)) felder[jahr].insert(k);
    for (int jahr : {2008, 2009, 2010})
        for (char const* feld : {"6007018", "6007118"})
            EXPECT_EQ(0u, felder[jahr].count(feld)) << feld << " is back in " << jahr;
    for (Familie const& f : familien())
        for (Zeilenangabe const& z : f.zeilen)
            for (int jahr = z.vonJahr; jahr <= std::min(z.bisJahr, LETZTES_JAHR); ++jahr)
                for (char const* feld : z.felder) {
                    if (ausserhalbBekannt(feld, jahr)) continue;
                    EXPECT_EQ(1u, felder[jahr].count(feld))
                        << f.name << " " << z.neueId << ": " << feld << " not a field of " << jahr;
                }
}

TEST(Regelzeilen, ErgebnisIdEinmalJeJahr) {
    for (int jahr = ERSTES_JAHR; jahr <= LETZTES_JAHR; ++jahr) {
        std::map<long, int> zaehler;
        for (Familie const& f : familien())
            for (Zeilenangabe const& z : f.zeilen) {
                if (jahr < z.vonJahr || jahr > z.bisJahr) continue;
                long const id = pruvo::regeln::ergebnisIdFuer(jahr, z.alteId, z.neueId);
                if (id != 0) ++zaehler[id];
            }
        for (auto const& e : zaehler) EXPECT_EQ(1, e.second) << e.first << " in " << jahr;
    }
}

}  // namespace
