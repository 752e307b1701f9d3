// The table computations of one EUER form on an in-memory tax case: every case compares
// the whole ordered list of values written into the case with a list worked out by hand.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "computations/columns/Spaltensummen.h"
#include "primitives/Primitive.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"
#include "vemoutil/HostKonfiguration.h"

namespace pruvo {
namespace {

// One occurrence and its text: what a case holds before the call, or one write.
struct Wert {
    // Compared as text with the kennzahl of a recorded write, so it must be spelled exactly as the
    // computation writes it.
    char const* feld;
    // The form as a number. It has to agree with the form text of the case: "00002" goes with 2
    // here, and values entered under form 1 must then leave the result unchanged.
    long vordruck;
    // Rows 1 to 99 count towards a column total. Some cases enter rows 0 and 100 on purpose to
    // show that they are left out.
    long zeile;
    // Decimal comma, as the computation writes it. An empty text is not the same as no entry: a
    // column holding only "" still yields the total "0,00" in 2007, while a column without entries
    // yields no write.
    char const* text;
};

// Picks the function under test and is independent of the year text. One case pairs jahr2005 with
// "2007" to show that the 2005 computation does not look at the year.
enum class Rechnung { ab2006, jahr2005 };

// One row of the test tables. The rows are filled by position, so a member that is added or moved
// here shifts the meaning of every entry in both the 2006 and the 2005 tables.
struct Case {
    char const* name;
    Rechnung rechnung;
    // Used twice: converted to a number for the tax case, and handed as text to the computation.
    // In the 2006 computation it also decides the format: 1000 plus 234,4 gives "1234" for 2006
    // but "1234,40" for 2007.
    char const* jahr;
    char const* vordruck;  // the form text handed over
    // Entered before the call and not counted as writes. The order of entry is free: the case
    // "steps in table order" enters the columns mixed up and still expects the totals in the fixed
    // order.
    std::vector<Wert> vorher;
    // The complete list, not a selection: one write too many, one missing or two swapped makes the
    // case fail. An empty list states that nothing may be written.
    std::vector<Wert> geschrieben;  // in order
};

// Records the value reads, and throws at the write into one chosen field.
class TestSteuerFall : public vemo::host::MemorySteuerFall {
public:
    // The tests keep vz equal to the year text they pass to the computation, so that both sources
    // name the same year.
    explicit TestSteuerFall(long vz) : MemorySteuerFall(vz, 77, 2) {}

    using MemorySteuerFall::isFeldVorhanden;
    // An override hides the base overloads of the same name, which is why the using-declaration
    // above brings them back for callers that use this class directly.
    bool isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr,
                         long index) override {
        // Only raises the flag and never clears it, so one bad question among many is still seen
        // at the end. Row 99 on form 2 is accepted; row 100 or form 3 is not.
        if (index < 1 || index > 99 || lfdNr < 1 || lfdNr > 2) ausserhalb = true;
        // The question is passed on even when it is out of range, so the check watches the
        // computation without changing its course.
        return MemorySteuerFall::isFeldVorhanden(kontext, kennzahl, lfdNr, index);
    }
    // Notes the field before the base is asked. Form and row are not kept, so the list tells which
    // fields were read and how often, but not where.
    std::string const& getFeldWert(bool* flag, std::string const& kennzahl, long lfdNr,
                                   long index) override {
        gelesen.push_back(kennzahl);
        return MemorySteuerFall::getFeldWert(flag, kennzahl, lfdNr, index);
    }
    // The base stores and records the write first and the exception follows. A refused write
    // therefore still appears in getGeschrieben(), and the expected lists of the exception test
    // have to include it.
    bool setFeldWert(FeldSchluessel const& feld, std::string const& wert, bool b) override {
        bool const ok = MemorySteuerFall::setFeldWert(feld, wert, b);
        // Compares the field alone, so a write to it on either form and in whatever row throws.
        if (feld.kennzahl == fehlerBei) throw std::runtime_error("write refused");
        return ok;
    }

    // One entry for each getFeldWert call, repeats included. Questions through isFeldVorhanden are
    // not listed, so an empty list still allows the computation to have asked whether a field
    // exists.
    std::vector<std::string> gelesen;
    // Has to be set before the computation is called; the tables run through pruefeFaelle leave it
    // untouched.
    std::string fehlerBei;
    // Belongs to one object, so each case starts with a fresh flag.
    bool ausserhalb = false;
};

// Must produce the same layout as the overload for Wert, character for character, because the two
// results are compared as text. A write of 1234,40 reads: 0 6007013 form 1 row 1 = "1234,40".
std::string beschreibe(vemo::host::Schreibvorgang const& s) {
    return std::to_string(s.kontext) + " " + s.kennzahl + " form " + std::to_string(s.lfdNr) +
           " row " + std::to_string(s.index) + " = \"" + s.wert + "\"";
}

// The leading 0 is the kontext expected of every write. Wert has no member for it, so a write
// recorded under another kontext shows up as a difference.
std::string beschreibe(Wert const& w) {
    return std::string("0 ") + w.feld + " form " + std::to_string(w.vordruck) + " row " +
           std::to_string(w.zeile) + " = \"" + w.text + "\"";
}

// Joins each list into one text with a line per write and compares once. That checks number, order
// and content together, and a failure prints both lists in full instead of the first differing
// element.
void erwarteSchreibvorgaenge(TestSteuerFall const& fall, std::vector<Wert> const& erwartet,
                             std::string const& name) {
    // Stays empty when nothing was written, which equals an empty expected list; cases that expect
    // no write need no special branch.
    std::string ist;
    for (auto const& s : fall.getGeschrieben()) ist += "  " + beschreibe(s) + "\n";
    std::string soll;
    for (auto const& w : erwartet) soll += "  " + beschreibe(w) + "\n";
    EXPECT_EQ(ist, soll) << name;
}

// Takes pointer and length because the tables are plain arrays. The checks inside do not abort, so
// one failing case does not keep the later ones from running.
void pruefeFaelle(Case const* faelle, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        Case const& c = faelle[i];
        // Adds the case name to every failure reported during this pass, also to those raised
        // inside helper functions.
        SCOPED_TRACE(c.name);
        // A new tax case for each table row, so that values, recorded writes and the out-of-range
        // flag of one case cannot reach the next.
        TestSteuerFall fall(std::stol(c.jahr));
        vemo::host::RecordingPruefErgebnis ergebnis;
        // The computations get only the record, the year and the form as arguments; the tax case
        // reaches them through this context. It must be set again in each pass, before the call,
        // because both objects live for one pass only.
        setzePruefKontext(&fall, &ergebnis);
        // Runs outside the checked path: the cases that enter rows 0 and 100 still expect the
        // out-of-range flag to be false afterwards.
        for (Wert const& w : c.vorher) fall.fuelleFeldWert(w.feld, w.vordruck, w.zeile, w.text);
        // Zero-initialised and not examined after the call; the result is judged by the writes
        // alone.
        SteuerIdSatz satz{};
        int const r = c.rechnung == Rechnung::ab2006
                          ? berechneTabellenfelder(&satz, c.jahr, c.vordruck)
                          : berechneTabellenfelder2005(&satz, c.jahr, c.vordruck);
        // The answer is 1 whether or not something was computed; the empty cases expect it as
        // well.
        EXPECT_EQ(r, 1) << c.name;
        erwarteSchreibvorgaenge(fall, c.geschrieben, c.name);
        // The computation is expected to fill in values without reporting findings, even where a
        // total is already present or a text is empty.
        EXPECT_TRUE(ergebnis.getBefunde().empty()) << c.name;
        // Guards the loop bounds of the computation. A loop that ran on to row 100 could still
        // produce the right sums in most cases, and only this flag would show it.
        EXPECT_FALSE(fall.ausserhalb) << c.name << ": a row outside 1..99 or a form was asked";
    }
}

// Short names that keep each table entry readable on a few lines.
constexpr Rechnung AB2006 = Rechnung::ab2006;
constexpr Rechnung J2005 = Rechnung::jahr2005;

// --- column totals from 2006 -----------------------------------------------------------

TEST(Spaltensummen, SpaltensummenAb2006) {
    // clang-format off
    Case const faelle[] = {
        {"empty case 2006", AB2006, "2006", "00001", {}, {}},
        {"empty case 2009", AB2006, "2009", "00001", {}, {}},
        {"rows 1 and 99, 2006: whole number", AB2006, "2006", "00001",
         {{"6007012", 1, 1, "1000"}, {"6007012", 1, 99, "234,4"}},
         {{"6007013", 1, 1, "1234"}}},
        {"rows 1 and 99, 2007: two decimals", AB2006, "2007", "00001",
         {{"6007012", 1, 1, "1000"}, {"6007012", 1, 99, "234,4"}},
         {{"6007013", 1, 1, "1234,40"}}},
        {"half a unit 2006 rounds away from zero", AB2006, "2006", "00001",
         {{"6007012", 1, 1, "1000"}, {"6007012", 1, 50, "234,5"}},
         {{"6007013", 1, 1, "1235"}}},
        {"half a unit 2007 kept with two decimals", AB2006, "2007", "00001",
         {{"6007012", 1, 1, "1000"}, {"6007012", 1, 50, "234,5"}},
         {{"6007013", 1, 1, "1234,50"}}},
        {"negative half a unit 2006", AB2006, "2006", "00001",
         {{"6007012", 1, 1, "-1000"}, {"6007012", 1, 50, "-234,5"}},
         {{"6007013", 1, 1, "-1235"}}},
        {"just below half a unit 2006", AB2006, "2006", "00001",
         {{"6007012", 1, 3, "0,49"}},
         {{"6007013", 1, 1, "0"}}},
        {"negative rows reduce the sum 2008", AB2006, "2008", "00001",
         {{"6007032", 1, 1, "10"}, {"6007032", 1, 2, "-25,5"}},
         {{"6007033", 1, 1, "-15,50"}}},
        {"total present with empty text: nothing", AB2006, "2007", "00001",
         {{"6007013", 1, 1, ""}, {"6007012", 1, 1, "5"}}, {}},
        {"total present in row 2 only does not block", AB2006, "2007", "00001",
         {{"6007013", 1, 2, "9"}, {"6007012", 1, 1, "5"}},
         {{"6007013", 1, 1, "5,00"}}},
        {"only empty texts 2006", AB2006, "2006", "00001",
         {{"6007012", 1, 7, ""}}, {{"6007013", 1, 1, "0"}}},
        {"only empty texts 2007", AB2006, "2007", "00001",
         {{"6007012", 1, 7, ""}}, {{"6007013", 1, 1, "0,00"}}},
        {"rows 0 and 100 do not count", AB2006, "2007", "00001",
         {{"6007012", 1, 0, "1"}, {"6007012", 1, 100, "2"}}, {}},
        {"1, 2 and 57 add up", AB2006, "2009", "00001",
         {{"6007142", 1, 1, "100"}, {"6007142", 1, 2, "50"}, {"6007142", 1, 57, "7"}},
         {{"6007143", 1, 1, "157,00"}}},
        {"steps in table order", AB2006, "2007", "00001",
         {{"6007518", 1, 4, "4"}, {"6007012", 1, 9, "1"}, {"6007427", 1, 2, "2"},
          {"6007324", 1, 3, "3"}, {"6007442", 1, 5, "5"}},
         {{"6007013", 1, 1, "1,00"}, {"6007325", 1, 1, "3,00"}, {"6007428", 1, 1, "2,00"},
          {"6007443", 1, 1, "5,00"}, {"6007519", 1, 1, "4,00"}}},
        {"second form: form 2 alone", AB2006, "2007", "00002",
         {{"6007012", 1, 1, "1000"}, {"6007012", 2, 1, "3"}, {"6007012", 2, 99, "4"}},
         {{"6007013", 2, 1, "7,00"}}},
        {"second form: form 1 ignores form 2", AB2006, "2007", "00001",
         {{"6007012", 1, 1, "1000"}, {"6007012", 2, 1, "3"}},
         {{"6007013", 1, 1, "1000,00"}}},
        {"6007019 in 2007", AB2006, "2007", "00001",
         {{"6007018", 1, 3, "10"}},
         {{"6007019", 1, 1, "10,00"}, {"6007071", 1, 1, "10,00"}, {"6001901", 1, 1, "10,00"}}},
        {"6007019 in 2006", AB2006, "2006", "00001",
         {{"6007018", 1, 3, "10,4"}},
         {{"6007019", 1, 1, "10"}, {"6007071", 1, 1, "10"}, {"6001901", 1, 1, "10,00"}}},
        {"6007019 not computed in 2008", AB2006, "2008", "00001",
         {{"6007018", 1, 3, "10"}}, {}},
        {"6007119 in 2007", AB2006, "2007", "00001",
         {{"6007118", 1, 99, "8"}},
         {{"6007119", 1, 1, "8,00"}, {"6007151", 1, 1, "8,00"}, {"6003101", 1, 1, "8,00"}}},
        {"6007119 not computed in 2009", AB2006, "2009", "00001",
         {{"6007118", 1, 99, "8"}}, {}},
        {"6007393..95 not computed in 2008", AB2006, "2008", "00001",
         {{"6007384", 1, 1, "1"}, {"6007385", 1, 1, "2"}, {"6007386", 1, 1, "3"}}, {}},
        {"6007393..95 in 2009", AB2006, "2009", "00001",
         {{"6007384", 1, 1, "1"}, {"6007385", 1, 99, "2,5"}, {"6007386", 1, 1, ""}},
         {{"6007393", 1, 1, "1,00"}, {"6007394", 1, 1, "2,50"}, {"6007395", 1, 1, "0,00"}}},
        {"6007393 in 2010, total 6007394 present", AB2006, "2010", "00001",
         {{"6007384", 1, 1, "1"}, {"6007385", 1, 1, "2"}, {"6007394", 1, 1, "9"}},
         {{"6007393", 1, 1, "1,00"}}},
        {"tables 6007211 and 6007231 still summed in 2010", AB2006, "2010", "00001",
         {{"6007212", 1, 1, "1"}, {"6007238", 1, 2, "2"}},
         {{"6007213", 1, 1, "1,00"}, {"6007239", 1, 1, "2,00"}, {"6007251", 1, 1, "2,00"},
          {"6002001", 1, 1, "2,00"}}},
        {"columns of 2005 not read from 2006", AB2006, "2007", "00001",
         {{"6007601", 1, 1, "1"}, {"6007801", 1, 1, "2"}}, {}},
    };
    // clang-format on
    pruefeFaelle(faelle, sizeof(faelle) / sizeof(faelle[0]));
}

// --- group totals and transfers from 2006 ----------------------------------------------

TEST(Spaltensummen, GruppensummenUndUebertraege) {
    // clang-format off
    Case const faelle[] = {
        {"2006: whole group total, transfer with two decimals", AB2006, "2006", "00001",
         {{"6007039", 1, 1, "1000"}, {"6007059", 1, 1, "234,4"}},
         {{"6007071", 1, 1, "1234"}, {"6001901", 1, 1, "1234,00"}}},
        {"2007: the same with cents", AB2006, "2007", "00001",
         {{"6007039", 1, 1, "1000"}, {"6007059", 1, 1, "234,4"}},
         {{"6007071", 1, 1, "1234,40"}, {"6001901", 1, 1, "1234,40"}}},
        {"group total present: kept, and transferred", AB2006, "2007", "00001",
         {{"6007071", 1, 1, "77"}, {"6007039", 1, 1, "5"}},
         {{"6001901", 1, 1, "77,00"}}},
        {"group total present with empty text: transferred as zero", AB2006, "2006", "00001",
         {{"6007251", 1, 1, ""}, {"6007219", 1, 1, "5"}},
         {{"6002001", 1, 1, "0,00"}}},
        {"general field present: never overwritten", AB2006, "2007", "00001",
         {{"6001901", 1, 1, "1"}, {"6007039", 1, 1, "5"}},
         {{"6007071", 1, 1, "5,00"}}},
        {"source with empty text 2006: zero", AB2006, "2006", "00001",
         {{"6007219", 1, 1, ""}},
         {{"6007251", 1, 1, "0"}, {"6002001", 1, 1, "0,00"}}},
        {"source with zero 2008", AB2006, "2008", "00001",
         {{"6007239", 1, 1, "0"}},
         {{"6007251", 1, 1, "0,00"}, {"6002001", 1, 1, "0,00"}}},
        {"sources in row 2 only: nothing", AB2006, "2007", "00001",
         {{"6007039", 1, 2, "5"}, {"6007321", 1, 2, "5"}}, {}},
        {"6007019 counts in 2007", AB2006, "2007", "00001",
         {{"6007019", 1, 1, "7"}, {"6007039", 1, 1, "5"}},
         {{"6007071", 1, 1, "12,00"}, {"6001901", 1, 1, "12,00"}}},
        {"6007019 no longer counts in 2008", AB2006, "2008", "00001",
         {{"6007019", 1, 1, "7"}, {"6007039", 1, 1, "5"}},
         {{"6007071", 1, 1, "5,00"}, {"6001901", 1, 1, "5,00"}}},
        {"6007019 alone in 2008: nothing", AB2006, "2008", "00001",
         {{"6007019", 1, 1, "7"}}, {}},
        {"6007151 and 6003101 in 2006", AB2006, "2006", "00001",
         {{"6007139", 1, 1, "2,5"}},
         {{"6007151", 1, 1, "3"}, {"6003101", 1, 1, "3,00"}}},
        {"6007151 present in 2008: no transfer into 6003101", AB2006, "2008", "00001",
         {{"6007151", 1, 1, "3"}, {"6007139", 1, 1, "2"}}, {}},
        {"2007 chain from the columns", AB2006, "2007", "00001",
         {{"6007018", 1, 1, "100"}, {"6007018", 1, 99, "0,5"}, {"6007038", 1, 2, "20"},
          {"6007058", 1, 3, "3,25"}},
         {{"6007019", 1, 1, "100,50"}, {"6007039", 1, 1, "20,00"}, {"6007059", 1, 1, "3,25"},
          {"6007071", 1, 1, "123,75"}, {"6001901", 1, 1, "123,75"}}},
        {"2006 chain rounds each column, then the group", AB2006, "2006", "00001",
         {{"6007038", 1, 1, "0,5"}, {"6007058", 1, 1, "0,5"}},
         {{"6007039", 1, 1, "1"}, {"6007059", 1, 1, "1"}, {"6007071", 1, 1, "2"},
          {"6001901", 1, 1, "2,00"}}},
        {"all five groups in 2006, in order", AB2006, "2006", "00001",
         {{"6007059", 1, 1, "1"}, {"6007119", 1, 1, "2"}, {"6007239", 1, 1, "3"},
          {"6007359", 1, 1, "4"}, {"6007361", 1, 1, "5"}},
         {{"6007071", 1, 1, "1"}, {"6007151", 1, 1, "2"}, {"6007251", 1, 1, "3"},
          {"6007371", 1, 1, "4"}, {"6007372", 1, 1, "5"}, {"6001901", 1, 1, "1,00"},
          {"6003101", 1, 1, "2,00"}, {"6002001", 1, 1, "3,00"}, {"6002201", 1, 1, "4,00"},
          {"6002101", 1, 1, "5,00"}}},
        {"groups 6007371 and 6007372 in 2009", AB2006, "2009", "00001",
         {{"6007319", 1, 1, "1"}, {"6007339", 1, 1, "1,5"}, {"6007359", 1, 1, "2"},
          {"6007321", 1, 1, "4"}, {"6007341", 1, 1, ""}, {"6007361", 1, 1, "-1"}},
         {{"6007371", 1, 1, "4,50"}, {"6007372", 1, 1, "3,00"}, {"6002201", 1, 1, "4,50"},
          {"6002101", 1, 1, "3,00"}}},
        {"second form", AB2006, "2007", "00002",
         {{"6007039", 1, 1, "9"}, {"6007039", 2, 1, "5"}},
         {{"6007071", 2, 1, "5,00"}, {"6001901", 2, 1, "5,00"}}},
    };
    // clang-format on
    pruefeFaelle(faelle, sizeof(faelle) / sizeof(faelle[0]));
}

// --- 2005 ------------------------------------------------------------------------------

TEST(Spaltensummen, Tabellenfelder2005) {
    // clang-format off
    Case const faelle[] = {
        {"empty case", J2005, "2005", "00001", {}, {}},
        {"rows 1, 2 and 57", J2005, "2005", "00001",
         {{"6007601", 1, 1, "100"}, {"6007601", 1, 2, "50"}, {"6007601", 1, 57, "7"}},
         {{"6007603", 1, 1, "157,00"}}},
        {"rows 1 and 99, then the transfer", J2005, "2005", "00001",
         {{"6007801", 1, 1, "10"}, {"6007801", 1, 99, "0,25"}},
         {{"6007901", 1, 1, "10,25"}, {"6001901", 1, 1, "10,25"}}},
        {"half a cent rounds away from zero", J2005, "2005", "00001",
         {{"6008901", 1, 1, "0,125"}}, {{"6008903", 1, 1, "0,13"}}},
        {"rows 0 and 100 do not count", J2005, "2005", "00001",
         {{"6007602", 1, 0, "1"}, {"6007602", 1, 100, "1"}}, {}},
        {"only empty texts", J2005, "2005", "00001",
         {{"6011201", 1, 33, ""}}, {{"6011203", 1, 1, "0,00"}}},
        {"total present with empty text: transfer as zero", J2005, "2005", "00001",
         {{"6007901", 1, 1, ""}, {"6007801", 1, 1, "5"}},
         {{"6001901", 1, 1, "0,00"}}},
        {"general field present", J2005, "2005", "00001",
         {{"6001901", 1, 1, "3"}, {"6007801", 1, 1, "5"}},
         {{"6007901", 1, 1, "5,00"}}},
        {"every block, in order", J2005, "2005", "00001",
         {{"6010801", 1, 1, "13"}, {"6010601", 1, 1, "12"}, {"6011202", 1, 1, "11"},
          {"6011201", 1, 1, "10"}, {"6009701", 1, 1, "9"}, {"6009902", 1, 1, "8"},
          {"6009901", 1, 1, "7"}, {"6008701", 1, 1, "6"}, {"6008902", 1, 1, "5"},
          {"6008901", 1, 1, "4"}, {"6007801", 1, 1, "3"}, {"6007602", 1, 1, "2"},
          {"6007601", 1, 1, "1"}},
         {{"6007603", 1, 1, "1,00"}, {"6007604", 1, 1, "2,00"}, {"6007901", 1, 1, "3,00"},
          {"6008903", 1, 1, "4,00"}, {"6008904", 1, 1, "5,00"}, {"6008905", 1, 1, "6,00"},
          {"6009903", 1, 1, "7,00"}, {"6009904", 1, 1, "8,00"}, {"6009801", 1, 1, "9,00"},
          {"6011203", 1, 1, "10,00"}, {"6011204", 1, 1, "11,00"}, {"6010701", 1, 1, "12,00"},
          {"6010901", 1, 1, "13,00"}, {"6001901", 1, 1, "3,00"}, {"6002001", 1, 1, "9,00"},
          {"6002101", 1, 1, "13,00"}, {"6002201", 1, 1, "12,00"}}},
        {"transfers from entered totals", J2005, "2005", "00001",
         {{"6009801", 1, 1, "1,5"}, {"6010901", 1, 1, "-2"}, {"6010701", 1, 1, "0"}},
         {{"6002001", 1, 1, "1,50"}, {"6002101", 1, 1, "-2,00"}, {"6002201", 1, 1, "0,00"}}},
        {"second form", J2005, "2005", "00002",
         {{"6010601", 1, 1, "100"}, {"6010601", 2, 4, "4"}},
         {{"6010701", 2, 1, "4,00"}, {"6002201", 2, 1, "4,00"}}},
        {"the year text is not examined", J2005, "2007", "00001",
         {{"6007602", 1, 5, "2"}}, {{"6007604", 1, 1, "2,00"}}},
        {"columns from 2006 are not read in 2005", J2005, "2005", "00001",
         {{"6007012", 1, 1, "1"}, {"6007039", 1, 1, "2"}}, {}},
    };
    // clang-format on
    pruefeFaelle(faelle, sizeof(faelle) / sizeof(faelle[0]));
}

// A total that is already entered suppresses its step: the column is not even read.
TEST(Spaltensummen, BelegteSummeLiestSpalteNicht) {
    // Built by hand instead of through pruefeFaelle, because the list of reads has to be inspected
    // after the call.
    TestSteuerFall fall(2007);
    vemo::host::RecordingPruefErgebnis ergebnis;
    setzePruefKontext(&fall, &ergebnis);
    // The row matters: a total blocks its step only when it is present in row 1. With an entry in
    // row 2 alone the sum is still written, as a case in the first table shows.
    fall.fuelleFeldWert("6007013", 1, 1, "1");
    // Entries at both ends of the row range, 1 and 99. If the step ran, it would read them and
    // write 11,00.
    fall.fuelleFeldWert("6007012", 1, 1, "5");
    fall.fuelleFeldWert("6007012", 1, 99, "6");
    SteuerIdSatz satz{};
    berechneTabellenfelder(&satz, "2007", "00001");
    EXPECT_TRUE(fall.getGeschrieben().empty());
    // Stronger than the check before it: a computation that summed the column and then dropped the
    // result would pass the first check but fail here.
    EXPECT_TRUE(fall.gelesen.empty())
        << fall.gelesen.size() << " reads, first " << (fall.gelesen.empty() ? "" : fall.gelesen[0]);
}

// A host exception leaves the call; what was written before stays, nothing after it runs.
TEST(Spaltensummen, AusnahmeBeendetDieRechnung) {
    // Like Case, but with the field whose write fails. There is no form text because both entries
    // run on form 1.
    struct Fall {
        char const* name;
        Rechnung rechnung;
        char const* jahr;
        // Chosen in the middle of the sequence, so that there are writes before it that must stay
        // and steps after it that must not run.
        char const* fehlerBei;
        std::vector<Wert> vorher;
        std::vector<Wert> geschrieben;  // the failing write included
    };
    // clang-format off
    Fall const faelle[] = {
        {"2007 group total", AB2006, "2007", "6007071",
         {{"6007038", 1, 1, "1"}, {"6007239", 1, 1, "2"}},
         {{"6007039", 1, 1, "1,00"}, {"6007071", 1, 1, "1,00"}}},
        {"2005 first transfer", J2005, "2005", "6001901",
         {{"6007801", 1, 1, "1"}, {"6009701", 1, 1, "2"}},
         {{"6007901", 1, 1, "1,00"}, {"6009801", 1, 1, "2,00"}, {"6001901", 1, 1, "1,00"}}},
    };
    // clang-format on
    for (Fall const& f : faelle) {
        TestSteuerFall fall(std::stol(f.jahr));
        vemo::host::RecordingPruefErgebnis ergebnis;
        setzePruefKontext(&fall, &ergebnis);
        // Set before the computation starts. Neither entry lists its failing field among the
        // values entered beforehand, since a field already present would not be written and
        // nothing would throw.
        fall.fehlerBei = f.fehlerBei;
        for (Wert const& w : f.vorher) fall.fuelleFeldWert(w.feld, w.vordruck, w.zeile, w.text);
        SteuerIdSatz satz{};
        // Expects the exception of TestSteuerFall::setFeldWert to come through the computation;
        // swallowing it, or turning it into a return value, fails the test.
        EXPECT_THROW(f.rechnung == Rechnung::ab2006
                         ? berechneTabellenfelder(&satz, f.jahr, "00001")
                         : berechneTabellenfelder2005(&satz, f.jahr, "00001"),
                     std::runtime_error)
            << f.name;
        // In the 2007 entry 6007039 is written, then 6007071 is recorded and throws. The group
        // total 6007251, due from 6007239, and the transfers must be absent. In the 2005 entry the
        // transfer from 6009801 into 6002001 is the one that must not follow.
        erwarteSchreibvorgaenge(fall, f.geschrieben, f.name);
    }
}

// The logger is asked again while the host has none, and kept once it has one.
TEST(Spaltensummen, LoggerDerSummenberechnung) {
    // A copy on purpose: the test changes the configuration and restores this one.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    vemo::host::HostKonfiguration const vorher = vemo::host::konfiguration();
    // Both variants start from the saved configuration and change only the logging, so the other
    // settings stay as they were.
    vemo::host::HostKonfiguration ohne = vorher;
    ohne.log = false;
    // The phase without a logger has to come first: once one has been handed out it is kept, and
    // null could no longer be observed.
    vemo::host::setzeKonfiguration(ohne);
    EXPECT_EQ(getSummenberechnungLogger(), nullptr);
    // Asked twice to show that the first null leaves the function in a state where it can be
    // called again with the same answer.
    EXPECT_EQ(getSummenberechnungLogger(), nullptr);

    vemo::host::HostKonfiguration mit = vorher;
    mit.log = true;
    vemo::host::setzeKonfiguration(mit);
    // Succeeds although earlier calls answered null, which shows that a null answer is not kept.
    // The pointer is held for the comparisons below.
    vemo::logger::Logger* const logger = getSummenberechnungLogger();
    // ASSERT rather than EXPECT, because the next check dereferences the pointer.
    ASSERT_NE(logger, nullptr);
    // The same text is entered in ohneLogger below; the two must agree, or that step would exclude
    // a different category and prove nothing.
    EXPECT_EQ(logger->getKategorie(), "qxchk98.SummenberechnungEUER");

    // The host would now answer null; the logger once handed out stays.
    mit.ohneLogger.insert("qxchk98.SummenberechnungEUER");
    vemo::host::setzeKonfiguration(mit);
    // Compares the address, so a second logger of the same category would not pass.
    EXPECT_EQ(getSummenberechnungLogger(), logger);
    // The harder variant: logging is switched off altogether, and the kept logger is still
    // returned.
    vemo::host::setzeKonfiguration(ohne);
    EXPECT_EQ(getSummenberechnungLogger(), logger);
    // The configuration is shared beyond this test, so the saved copy goes back in for whatever
    // runs next. The kept logger itself is not reset by this.
    vemo::host::setzeKonfiguration(vorher);
}

}  // namespace
}  // namespace pruvo
