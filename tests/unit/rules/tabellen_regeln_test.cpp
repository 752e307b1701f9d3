// The frame of the table rules: years, forms, rows, the error flag.
#include <gtest/gtest.h>

#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/Primitive.h"
#include "primitives/SteuerIdSatz.h"
#include "rules/Regelpruefstand.h"
#include "rules/tables/TabellenRegeln.h"

namespace {

using namespace pruefstand;

// Values that make rules of every table family fire in 2006 and later.
std::vector<Wert> feuert(long form) {
    return {{"6007014", "1,00", form, 17},  // member without its lead in row 17
            {"6007015", "9,00", form, 1},  // column total of 6007014 off by 8
            {"6007043", "5,00", form, 1}};  // balance of empty fields is 0
}

TEST(TabellenRahmen, JahreUndFormulare) {
    std::vector<Wert> zwei = feuert(1);
    for (Wert const& w : feuert(2)) zwei.push_back(w);
    // clang-format off
    pruefeTabelle(TABELLEN, {
        {"2005: nothing, whatever the case holds", 2005, zwei, {}, 2},
        {"2006: row, column", 2006, feuert(1),
         {L(606500, "6007014", 1, 17), L(606702, "6007015")}},
        {"2007: row, column, balance", 2007, feuert(1),
         {L(606500, "6007014", 1, 17), L(607702, "6007015"), S(608005, 1, "6007023"),
          S(608010, 1, "6007043")}},
        {"2008: form 1 before form 2", 2008, zwei,
         {L(606500, "6007014", 1, 17), L(607702, "6007015"), S(608006, 1, "6007023"),
          S(608010, 1, "6007043"), L(606500, "6007014", 2, 17), L(607702, "6007015", 2),
          S(608006, 1, "6007023", 2), S(608010, 1, "6007043", 2)}, 2},
        {"2009: only form 2 of three holds values", 2009, feuert(2),
         {L(606500, "6007014", 2, 17), L(607702, "6007015", 2), S(608006, 1, "6007023", 2),
          S(608010, 1, "6007043", 2)}, 3},
        {"no EUER form", 2009, feuert(1), {}, 0},
        {"2010: a sound case", 2010,
         {{"6007011", "1", 1, 17}, {"6007014", "1,00", 1, 17}, {"6007015", "1,00"},
          {"6007023", "1,00"}},
         {}},
    });
    // clang-format on
}

TEST(TabellenRahmen, FehlerflagBleibtGesetzt) {
    Fall ruhig{"nothing fires", 2009, {{"6007011", "1"}}, {}};
    EXPECT_EQ(std::vector<std::string>{}, pruefe(TABELLEN, ruhig, 1));  // checks the flag stays 1
    EXPECT_EQ(std::vector<std::string>{}, pruefe(TABELLEN, ruhig, 0));  // and 0 stays 0
    Fall laut{"fires with the flag set",
              2009,
              feuert(1),
              {L(606500, "6007014", 1, 17), L(607702, "6007015"), S(608006, 1, "6007023"),
               S(608010, 1, "6007043")}};
    EXPECT_EQ(laut.erwartet, pruefe(TABELLEN, laut, 1));
}

// All families of one form in their order: row loop, column sums, group totals, balances,
// the equality of 6017399 and 6003302 last.
TEST(TabellenRahmen, FamilienReihenfolge) {
    // clang-format off
    pruefeTabelle(TABELLEN, {
        {"2009: one finding per family", 2009,
         {{"6007012", "1,00", 1, 2},                       // 606500 in row 2
          {"6007011", "1", 1, 1}, {"6007032", "1,00", 1, 1}, {"6007031", "1", 1, 1},
          {"6007033", "2,00"},                             // 607717
          {"6007071", "1,00"}, {"6007039", "2,00"}, {"6007043", "-2,00"},  // 607840
          {"6007519", "1,00"},                             // 608080
          {"6017399", "0,00"}, {"6003302", "1,00"}},       // 607846
         {L(606500, "6007012", 1, 2), L(607717, "6007033"), L(607840, "6007071"),
          S(608080, 1, "6007519"), S(607846, 1, "6003302")}},
        {"2010: exact sums inside the column sums, the sum on 6017399 among the balances", 2010,
         {{"6007012", "1,00", 1, 2},                       // 606500 in row 2
          {"6007244", "1", 1, 3}, {"6007245", "1,00", 1, 3},  // 607861: 6007224 missing
          {"6007311", "1", 1, 1}, {"6007312", "10,00", 1, 1},
          {"6007313", "20,00"},                            // 607778
          {"6007071", "1,00"}, {"6007039", "2,00"}, {"6007043", "-2,00"},  // 607840
          {"6017399", "5,00"},                             // 608072: no summand filled
          {"6007519", "1,00"},                             // 608080
          {"6003302", "6,00"}},                            // 607846
         {L(606500, "6007012", 1, 2), S(607861, 0, "6007224"), L(607778, "6007313"),
          L(607840, "6007071"), S(608072, 1, "6017399"), S(608080, 1, "6007519"),
          S(607846, 1, "6003302")}},
    });
    // clang-format on
}

}  // namespace

namespace {

// Without an EUER form neither operation asks for more than the form count.
TEST(TabellenRahmen, OhneFormular) {
    for (int jahr = 2005; jahr <= 2010; ++jahr) {
        vemo::host::MemorySteuerFall fall(jahr, 77, 0);
        fall.fuelleFeldWert("6007014", 1, 17, "1,00");
        fall.fuelleFeldWert("6012401", 1, 1, "5,00");
        vemo::host::RecordingPruefErgebnis ergebnis;
        pruvo::setzePruefKontext(&fall, &ergebnis);
        SteuerIdSatz satz = {};
        Veranlagungszeitraum vz(jahr, "YYYY");
        int fehler = 0;
        pruvo::pruefeTabellenfelder(&fall, &satz, vz, &ergebnis, &fehler);
        EXPECT_EQ(0, pruvo::pruefeEinzelfelder(&fall, &satz, vz, &ergebnis, &fehler));
        EXPECT_TRUE(ergebnis.getBefunde().empty()) << jahr;
        EXPECT_EQ(0, fehler) << jahr;
        pruvo::setzePruefKontext(nullptr, nullptr);
    }
}

}  // namespace
