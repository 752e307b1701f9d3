// Coherent statements through vemo-host: amounts that add up, table rows, a private share
// in 6002701 and no totals typed in. The plug-in computes the totals and must then accept
// them itself: no finding, and the whole ordered list of written values as derived by hand.
//
// The subtotal 6002801 is 6002601 less the private share 6002701 (rules 600590, 600591),
// the table totals reach 6001901 before the total of the operating expenses 6005301 is
// summed (rules 600610 to 600613), and every form's values are normalised alike.
#include <string>
#include <vector>

#include "e2e/host_run.h"

namespace {

using e2e::json;

struct Fall {
    char const* datei;
    std::vector<json> geschrieben;
};

json w(char const* feld, long form, char const* wert) { return e2e::written(feld, form, 1, wert); }

// 2005: 6007801 rows 1500 + 750 = 2250 into 6007901 and 6001901; 6002801 = 3100 - 620 = 2480;
// 6005301 = 12400 + 2250 + 2150 + 2480 = 19280; 6001201 = 45800 + 7328 = 53128;
// 6005701 = 53128 - 19280 = 33848.
std::vector<json> form2005(long form) {
    return {w("6007901", form, "2250,00"),  w("6001901", form, "2250,00"),
            w("6002801", form, "2480,00"),  w("6005301", form, "19280,00"),
            w("6001201", form, "53128,00"), w("6005501", form, "53128,00"),
            w("6005601", form, "19280,00"), w("6005701", form, "33848,00")};
}

// From 2006: the asset row 12000 at the start, 3000 depreciation, 9000 at the end; the
// depreciation reaches 6007071 and 6001901; 6002801 = 4200 - 700 = 3500;
// 6005301 = 14300 + 3000 + 3200 + 3500 = 24000; 6001201 = 72400 + 13756 = 86156;
// 6005701 = 86156 - 24000 = 62156. In 2006 the table totals are whole numbers.
std::vector<json> formAb2006(long form, bool ganzzahlig) {
    char const* const a = ganzzahlig ? "12000" : "12000,00";
    char const* const b = ganzzahlig ? "3000" : "3000,00";
    char const* const c = ganzzahlig ? "9000" : "9000,00";
    return {w("6007035", form, a),          w("6007039", form, b),
            w("6007043", form, c),          w("6007071", form, b),
            w("6001901", form, "3000,00"),  w("6002801", form, "3500,00"),
            w("6005301", form, "24000,00"), w("6001201", form, "86156,00"),
            w("6005501", form, "86156,00"), w("6005601", form, "24000,00"),
            w("6005701", form, "62156,00")};
}

std::vector<json> verbinde(std::vector<std::vector<json>> const& teile) {
    std::vector<json> alle;
    for (auto const& t : teile) alle.insert(alle.end(), t.begin(), t.end());
    return alle;
}

// After the forms: the internal value 0100070 and the tax number of every form.
std::vector<json> schluss(char const* steuernummer, long formulare) {
    std::vector<json> s = {w("0100070", 1, "")};
    for (long f = 1; f <= formulare; ++f) s.push_back(w("6000012", f, steuernummer));
    return s;
}

char const* const STNR_2005 = "9198/113/10010";
char const* const STNR_AB_2006 = "9170/333/11112";

// clang-format off
std::vector<Fall> const FAELLE = {
    {"comp/schluessig_2005.toml", verbinde({form2005(1), schluss(STNR_2005, 1)})},
    {"comp/schluessig_2006.toml", verbinde({formAb2006(1, true), schluss(STNR_AB_2006, 1)})},
    {"comp/schluessig_2007.toml", verbinde({formAb2006(1, false), schluss(STNR_AB_2006, 1)})},
    {"comp/schluessig_2008.toml", verbinde({formAb2006(1, false), schluss(STNR_AB_2006, 1)})},
    {"comp/schluessig_2009.toml", verbinde({formAb2006(1, false), schluss(STNR_AB_2006, 1)})},
    // Both forms hold 6000013 = "05": the normalisation rewrites it to "5" on each form
    // before anything is computed, and rule 600008 finds nothing on form 2.
    {"comp/zwei_formulare_2005.toml",
     verbinde({{w("6000013", 1, "5"), w("6000013", 2, "5")}, form2005(1), form2005(2),
               schluss(STNR_2005, 2)})},
    {"comp/zwei_formulare_2006.toml",
     verbinde({{w("6000013", 1, "5"), w("6000013", 2, "5")}, formAb2006(1, true),
               formAb2006(2, true), schluss(STNR_AB_2006, 2)})},
    {"comp/zwei_formulare_2007.toml",
     verbinde({{w("6000013", 1, "5"), w("6000013", 2, "5")}, formAb2006(1, false),
               formAb2006(2, false), schluss(STNR_AB_2006, 2)})},
};
// clang-format on

TEST(CompSchluessig, BerechneteSummenBestehenDieEigenenRegeln) {
    for (Fall const& f : FAELLE) {
        SCOPED_TRACE(f.datei);
        e2e::HostRun const lauf = e2e::runHost({"check", "--json", e2e::casePath(f.datei)});
        EXPECT_EQ(lauf.status, 0) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        json const& zeile = lauf.lines.at(0);
        EXPECT_EQ(zeile.at("result"), 0) << lauf;
        EXPECT_TRUE(e2e::sameFindings(zeile, {}));
        EXPECT_TRUE(e2e::sameWritten(zeile, f.geschrieben));
    }
}

}  // namespace
