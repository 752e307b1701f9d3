// The rule rows of the table families and of the general index held against facts that do not come
// from the rows themselves: every field a row names exists in the master data in each of the row's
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
#include "rules/general/Verzeichnis.h"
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

// Every family of the table and single-field rules (RegelFamilien.h).
std::vector<Familie> familien() {
    using namespace pruvo::tabellen;
    return {{"row completeness", zeilenRegelAngaben()},
            {"column totals", spaltenSummenAngaben()},
            {"exact column sums", exakteSpaltenAngaben()},
            {"sums of sums", summenDerSummenAngaben()},
            {"balances", saldenAngaben()},
            {"6017399 and 6003302", gleichheit6017399Angaben()},
            {"single sums", einzelSummenAngaben()},
            {"single comparisons", einzelVergleichsAngaben()},
            {"presence pairs", einzelPaarAngaben()},
            {"links of totals", einzelVerknuepfungsAngaben()},
            {"columns without total", einzelSpaltenAngaben()},
            {"group totals with parts", einzelSummenVorhandenAngaben()}};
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

// The keys of the master data, by year.
std::map<int, std::set<std::string>> stammdatenFelder() {
    std::map<int, std::set<std::string>> felder;
    for (int jahr = ERSTES_JAHR; jahr <= LETZTES_JAHR; ++jahr)
        for (std::string const& k : stammdatentest::feldKeys(jahr)) felder[jahr].insert(k);
    return felder;
}

TEST(Regelzeilen, FelderImStammdatenJahr) {
    std::map<int, std::set<std::string>> felder = stammdatenFelder();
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

// The balance 6005701 (600636) runs to the last year, while 6005701 and 6006602 left the
// form after 2009; the rule asks for 6005701 first, so a case of 2010 cannot make it report.
// The only fields a general row names outside the master data.
bool allgemeinAusserhalbBekannt(long ergebnisId, std::string const& feld, int jahr) {
    return (ergebnisId == 600631 || ergebnisId == 600636) &&
           (feld == "6005701" || feld == "6006602") && jahr >= 2010;
}

// The rows of the general index: every field a row names (its lists by the year's
// generation, its reported fields) is a field of the master data in each of its years; the
// placeholder "???????" names no field. Each row once, though it stands under each of its
// ids.
TEST(Regelzeilen, AllgemeineRegelnFelderImStammdatenJahr) {
    using pruvo::regeln::RegelVerzeichnis;
    std::map<int, std::set<std::string>> felder = stammdatenFelder();
    for (char const* feld : {"6005701", "6006602"})
        EXPECT_EQ(0u, felder[2010].count(feld)) << feld << " is back in 2010";
    std::set<pruvo::regeln::Regel const*> gesehen;
    int geprueft = 0;
    for (RegelVerzeichnis::Eintrag const& e : pruvo::regeln::regelVerzeichnis().eintraege()) {
        if (!gesehen.insert(e.regel).second) continue;
        pruvo::regeln::Regel const& r = *e.regel;
        EXPECT_GE(r.vonJahr, ERSTES_JAHR) << e.ergebnisId;
        EXPECT_LE(r.vonJahr, r.bisJahr) << e.ergebnisId;
        EXPECT_TRUE(r.bisJahr <= LETZTES_JAHR || r.bisJahr == pruvo::regeln::OFFEN)
            << e.ergebnisId << ": last year " << r.bisJahr;
        for (int jahr = r.vonJahr; jahr <= std::min(r.bisJahr, LETZTES_JAHR); ++jahr) {
            std::vector<std::string> genannt;
            e.felder(r, jahr, genannt);
            for (std::string const& feld : genannt) {
                if (feld == "???????" || allgemeinAusserhalbBekannt(e.ergebnisId, feld, jahr))
                    continue;
                ++geprueft;
                EXPECT_EQ(1u, felder[jahr].count(feld))
                    << e.ergebnisId << ": " << feld << " not a field of " << jahr;
            }
        }
    }
    EXPECT_GT(geprueft, 0);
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
