#include "computations/fields/Einzelfelder.h"

#include <string>
#include <vector>

#include "primitives/Primitive.h"
#include "primitives/Steuerwerte.h"
#include "rules/core/Jahre.h"
#include "vemo/util.h"

namespace pruvo {
namespace {

// Every field of the pass is a single-row field: tested, read and written at row 01.
char const* const ZEILE = "01";
char const* const FORMULAR = "EUER";
char const* const ART = "B";

// The first year of a block or operand that holds from the start, before any year served.
constexpr int VON_ANFANG = 0;
using regeln::OFFEN;

// An operand, taken into the operand list only in the years von..bis (inclusive).
struct Operand {
    char const* feld;
    int von;
    int bis;
};

Operand immer(char const* feld) { return {feld, VON_ANFANG, OFFEN}; }
Operand bis(int jahr, char const* feld) { return {feld, VON_ANFANG, jahr}; }
Operand ab(int jahr, char const* feld) { return {feld, jahr, OFFEN}; }
Operand zwischen(int von, int bisJahr, char const* feld) { return {feld, von, bisJahr}; }

enum class Setzer { Einfach, Erweitert };

// What one block works with. The two lists belong to the pass and are refilled by every
// block; a computation may change the operand list (6013301 drops its first operand).
struct Feldlauf {
    SteuerIdSatz* satz;
    std::string const& jahrText;
    int jahr;
    std::string const& vordruck;
    FeldListe& ziele;
    FeldListe& quellen;
};

// Computes the value of a block after its guard held; false when the block decides
// against writing.
typedef bool (*Berechnung)(Feldlauf& lauf, double& wert);

struct Block {
    char const* feld;  // the written field
    int von;  // the block runs in the years von..bis
    int bis;
    std::vector<char const*> ziele;  // must all be empty at row 01 (the written field among them)
    std::vector<Operand> quellen;  // one must be present; the operands in order
    Berechnung berechnung;
    Setzer setzer;
};

double lesen(Feldlauf const& lauf, std::string const& feld) {
    return getWertDouble(lauf.satz, lauf.jahrText, feld, ZEILE, lauf.vordruck);
}

// Sum of the operands in list order (also the copy of a single field).
bool summe(Feldlauf& lauf, double& wert) {
    wert = summeWennZieleLeer(lauf.ziele, ZEILE, lauf.quellen, ZEILE, lauf.satz, lauf.jahrText,
                              lauf.vordruck);
    return true;
}

// The first operand minus every further one, in list order.
bool differenz(Feldlauf& lauf, double& wert) {
    wert = differenzWennZieleLeer(lauf.ziele, ZEILE, lauf.quellen, ZEILE, lauf.satz, lauf.jahrText,
                                  lauf.vordruck);
    return true;
}

// 6005701: the difference of the operands, from 2008 plus 6006202, which is no operand
// and so neither counts for the guard nor is subtracted.
bool ergebnis6005701(Feldlauf& lauf, double& wert) {
    double d = 0.0;
    differenz(lauf, d);
    wert = lauf.jahr >= 2008 ? d + lesen(lauf, "6006202") : d;
    return true;
}

// 6013202: the copy of 6013201, only when that is not negative.
bool kopie6013202(Feldlauf& lauf, double& wert) {
    summe(lauf, wert);
    return wert >= 0.0;
}

// 6013301: 6012901 plus (6013001 minus 6013202). The first operand is read on its own and
// dropped; the difference of the other two asks its guard again on the shortened list.
bool wert6013301(Feldlauf& lauf, double& wert) {
    double const a = lesen(lauf, lauf.quellen.front());
    lauf.quellen.pop_front();
    double d = 0.0;
    differenz(lauf, d);
    wert = a + d;
    return true;
}

// 6013401: 6 % of 6013301; 0 for a negative amount.
bool anteil6013401(Feldlauf& lauf, double& wert) {
    double s = 0.0;
    summe(lauf, s);
    wert = s >= 0.0 ? s * ZINSSATZ : 0.0;
    return true;
}

// 6013801: 6013501 minus 6013601 minus 6013701, at least 0.
bool differenz6013801(Feldlauf& lauf, double& wert) {
    double d = 0.0;
    differenz(lauf, d);
    wert = d < 0.0 ? 0.0 : d;
    return true;
}

// 6013901: the smaller of 6013401 and 6013801 when both are present, else the value of
// the one that is; a field without entry does not count as 0 here.
bool minimum6013901(Feldlauf& lauf, double& wert) {
    std::string const& erster = lauf.quellen.front();
    std::string const& zweiter = lauf.quellen.back();
    double const a = lesen(lauf, erster);
    double const b = lesen(lauf, zweiter);
    if (alleVorhanden(lauf.quellen, lauf.satz, lauf.jahrText, ZEILE, lauf.vordruck, 1)) {
        wert = a < b ? a : b;
    } else if (isVorhanden(lauf.satz, lauf.jahrText, erster, ZEILE, lauf.vordruck)) {
        wert = a;
    } else {
        wert = b;
    }
    return true;
}

// The blocks of the pass in the order in which they run: later blocks test and read what
// earlier ones wrote (subtotals feed totals, copies read totals written just before).
std::vector<Block> const& bloecke() {
    // clang-format off
    static std::vector<Block> const tabelle = {
        // 1: total 6006302, only while it and its partner 6001101 are both empty.
        {"6006302", VON_ANFANG, OFFEN, {"6006302", "6001101"},
         {immer("6005902"), bis(2008, "6006002"), immer("6006102"), immer("6006201"),
          ab(2007, "6005402")},
         summe, Setzer::Erweitert},
        // 2: total 6006301, only while it and its partner 6005201 are both empty.
        {"6006301", VON_ANFANG, OFFEN, {"6006301", "6005201"},
         {immer("6005901"), bis(2006, "6006001"), bis(2006, "6006101"), ab(2009, "6006901"),
          ab(2007, "6005401")},
         summe, Setzer::Erweitert},
        // 3 to 6: the pairs 6006302/6001101 and 6006301/6005201 kept in step.
        {"6006302", VON_ANFANG, OFFEN, {"6006302"}, {immer("6001101")}, summe,
         Setzer::Erweitert},
        {"6001101", VON_ANFANG, OFFEN, {"6001101"}, {immer("6006302")}, summe,
         Setzer::Einfach},
        {"6006301", VON_ANFANG, OFFEN, {"6006301"}, {immer("6005201")}, summe,
         Setzer::Erweitert},
        {"6005201", VON_ANFANG, OFFEN, {"6005201"}, {immer("6006301")}, summe,
         Setzer::Einfach},
        // 7, 8: subtotals that the total of the operating expenses counts.
        {"6004401", VON_ANFANG, OFFEN, {"6004401"},
         {immer("6003701"), immer("6003802"), immer("6004002"), immer("6004102"),
          immer("6004201"), immer("6004302")},
         summe, Setzer::Einfach},
        // 6002801 is the difference of 6002601 and the private share 6002701, as rules
        // 600590 and 600591 check it; a sum would be rejected by those very rules.
        {"6002801", VON_ANFANG, OFFEN, {"6002801"},
         {immer("6002601"), immer("6002701")}, differenz, Setzer::Erweitert},
        // 9: total of the operating expenses 6005301; its partner 6005601 does not stop it.
        {"6005301", VON_ANFANG, OFFEN, {"6005301"},
         {immer("6001401"), immer("6001501"), immer("6001601"), immer("6001701"),
          immer("6001801"), immer("6001901"), immer("6002001"), immer("6002101"),
          immer("6002201"), immer("6002301"), immer("6002401"), immer("6002801"),
          bis(2006, "6002901"), immer("6003101"), immer("6003201"), immer("6003301"),
          immer("6004401"), immer("6004601"), immer("6004701"), immer("6004801"),
          immer("6004901"), immer("6005001"), immer("6005101"), immer("6005201"),
          ab(2008, "6003102"), ab(2008, "6003302"), ab(2009, "6003702")},
         summe, Setzer::Erweitert},
        // 10: total of the receipts 6001201 (6000201 is not counted); its partner 6005501
        // does not stop it.
        {"6001201", VON_ANFANG, OFFEN, {"6001201"},
         {immer("6000101"), immer("6000301"), immer("6000401"), immer("6000501"),
          immer("6000601"), immer("6000701"), immer("6000801"), immer("6000901"),
          immer("6001001"), immer("6001101")},
         summe, Setzer::Erweitert},
        // 11 to 14: the pairs 6001201/6005501 and 6005301/6005601 kept in step.
        {"6001201", VON_ANFANG, OFFEN, {"6001201"}, {immer("6005501")}, summe,
         Setzer::Erweitert},
        {"6005501", VON_ANFANG, OFFEN, {"6005501"}, {immer("6001201")}, summe,
         Setzer::Einfach},
        {"6005301", VON_ANFANG, OFFEN, {"6005301"}, {immer("6005601")}, summe,
         Setzer::Erweitert},
        {"6005601", VON_ANFANG, OFFEN, {"6005601"}, {immer("6005301")}, summe,
         Setzer::Einfach},
        // 15: sum 6006602, from 2008.
        {"6006602", 2008, OFFEN, {"6006602"},
         {bis(2008, "6004802"), immer("6004803"), immer("6004804")}, summe, Setzer::Einfach},
        // 16: the result 6005701.
        {"6005701", VON_ANFANG, OFFEN, {"6005701"},
         {immer("6005501"), immer("6005601"), zwischen(2007, 2008, "6004802"),
          ab(2007, "6004803"), ab(2007, "6004804")},
         ergebnis6005701, Setzer::Erweitert},
        // 17 to 19: 6012401, its copy 6012402 and the difference 6012601.
        {"6012401", VON_ANFANG, OFFEN, {"6012401"},
         {immer("6012201"), immer("6012301")}, summe, Setzer::Einfach},
        {"6012402", VON_ANFANG, OFFEN, {"6012402"}, {immer("6012401")}, summe,
         Setzer::Einfach},
        {"6012601", VON_ANFANG, OFFEN, {"6012601"},
         {immer("6012501"), immer("6012402")}, differenz, Setzer::Einfach},
        // 20, 21: the difference 6013201 and its copy 6013202 when not negative.
        {"6013201", VON_ANFANG, OFFEN, {"6013201"},
         {immer("6012701"), immer("6012801")}, differenz, Setzer::Einfach},
        {"6013202", VON_ANFANG, OFFEN, {"6013202"}, {immer("6013201")}, kopie6013202,
         Setzer::Einfach},
        // 22 to 25: 6013301, its 6 % 6013401, 6013801 and the smaller of the two, 6013901.
        {"6013301", VON_ANFANG, OFFEN, {"6013301"},
         {immer("6012901"), immer("6013001"), immer("6013202")}, wert6013301, Setzer::Einfach},
        {"6013401", VON_ANFANG, OFFEN, {"6013401"}, {immer("6013301")}, anteil6013401,
         Setzer::Einfach},
        {"6013801", VON_ANFANG, OFFEN, {"6013801"},
         {immer("6013501"), immer("6013601"), immer("6013701")}, differenz6013801,
         Setzer::Einfach},
        {"6013901", VON_ANFANG, OFFEN, {"6013901"},
         {immer("6013401"), immer("6013801")}, minimum6013901, Setzer::Einfach},
        // 26: transfer of 6013901 into 6003801, stopped by an entry in 6001401.
        {"6003801", VON_ANFANG, OFFEN, {"6001401", "6003801"}, {immer("6013901")},
         summe, Setzer::Erweitert},
    };
    // clang-format on
    return tabelle;
}

void schreibe(Feldlauf const& lauf, Block const& block, double wert) {
    std::string const text = vemo::vemoutil::double2String(wert, 2);
    if (block.setzer == Setzer::Erweitert) {
        setzeWertErweitert(lauf.satz, lauf.jahrText, block.feld, ZEILE, lauf.vordruck, FORMULAR,
                           ART, text, "", "", "", vemo::vemoutil::removeSpecialChars(text, ','));
    } else {
        setzeWert(lauf.satz, lauf.jahrText, block.feld, ZEILE, lauf.vordruck, FORMULAR, ART, text);
    }
}

void berechne(Feldlauf& lauf, Block const& block) {
    if (lauf.jahr < block.von || lauf.jahr > block.bis) return;
    lauf.ziele.clear();
    lauf.quellen.clear();
    for (char const* feld : block.ziele) lauf.ziele.push_back(feld);
    for (Operand const& operand : block.quellen) {
        if (lauf.jahr >= operand.von && lauf.jahr <= operand.bis) {
            lauf.quellen.push_back(operand.feld);
        }
    }
    if (!zieleLeerQuelleVorhanden(lauf.ziele, ZEILE, lauf.quellen, ZEILE, lauf.satz, lauf.jahrText,
                                  lauf.vordruck)) {
        return;
    }
    double wert = 0.0;
    if (block.berechnung(lauf, wert)) schreibe(lauf, block, wert);
}

}  // namespace

int berechneEinzelfelder(SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck) {
    FeldListe ziele;
    FeldListe quellen;
    Feldlauf lauf{satz, jahr, vemo::vemoutil::string2Int(jahr), vordruck, ziele, quellen};
    for (Block const& block : bloecke()) berechne(lauf, block);
    return 1;
}

}  // namespace pruvo
