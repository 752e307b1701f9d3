// Bad input through the whole command, one table: every file is either refused by FILE:LINE
// (status 2, the keys of a refusal with the first refusal's line, the case not checked), or
// refused as a whole by FILE: when no line of it is at fault (it cannot be read, is too
// large or no regular file), or checked (status 0 or 1, the answer of validate), and the file
// after it on the same command line is still checked.
// Where a file is checked although it is odd (a BOM, CRLF, a symlink), it gives the same
// result, findings and writes as its plain twin. A file that exhausts memory while it is read
// ends as an error of that file, and the next one is still checked.
//
// The refusal table of docs/case-file.md is held against the reader's table of refusal kinds
// (FallMeldungen.h): every kind is documented, and every documented refusal is given by a case
// of this table.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "FallMeldungen.h"
#include "e2e/host_run.h"

namespace {

using e2e::json;
using vemo::hostprogramm::ablehnungsArt;
using vemo::hostprogramm::ablehnungsMuster;
using vemo::hostprogramm::AblehnungsMuster;

// The address-space limits below cannot hold under AddressSanitizer, which reserves far more
// address space than any of them at its start.
#ifdef __SANITIZE_ADDRESS__
constexpr bool mitAsan = true;
#else
constexpr bool mitAsan = false;
#endif

// Checked after every file: header kind 2 fails the header check with 10072 and nothing is
// written.
std::string const naechste = e2e::nextCaseAfterRefusal();

// Case files kept in tests/e2e/cases/bad.
std::string schlecht(std::string const& name) { return e2e::casePath("bad/" + name); }

// The plain twin of the odd files that are checked: two values of form 1 of 2009.
std::string const einfach =
    "year = 2009\n[[form]]\n6000016 = \"Schmidt\"\n6000301 = \"48200,00\"\n";

// A refusal of the whole file, which names no line.
constexpr long GANZE_DATEI = -1;
// An error of the file (out of memory): not checked, status 2, no line.
constexpr long FEHLER = -2;

struct Fall {
    std::string was;
    std::string text;  // the bytes of the file (unless `pfad` is given)
    long zeile;  // refused at this line; 0: checked; GANZE_DATEI, FEHLER: see above
    std::string pfad = {};  // a path to check instead of a file with `text`
    std::string zwilling = {};  // for a checked file: a file whose result it must give
    std::string grenze = {};  // a resource limit of prlimit for the run, e.g. "--stack=262144"
    long weitere = -1;  // for a file refused by line: the refusals not shown, when not -1
};

// Limits that AddressSanitizer cannot run under.
bool istAdressraumGrenze(std::string const& grenze) { return grenze.rfind("--as=", 0) == 0; }

void pruefe(Fall const& f, std::string const& pfad) {
    SCOPED_TRACE(f.was);
    if (mitAsan && istAdressraumGrenze(f.grenze)) return;
    std::vector<std::string> const argumente = {"check", "--json", pfad, naechste};
    e2e::HostRun lauf;
    if (f.grenze.empty()) {
        lauf = e2e::runHost(argumente);
    } else {
        std::vector<std::string> mitGrenze = {f.grenze, "--", VEMO_HOST_PATH};
        mitGrenze.insert(mitGrenze.end(), argumente.begin(), argumente.end());
        lauf = e2e::runProgram("/usr/bin/prlimit", mitGrenze);
    }
    EXPECT_TRUE(lauf.badLines.empty()) << lauf;
    EXPECT_EQ(lauf.err.find("Sanitizer"), std::string::npos) << lauf;
    ASSERT_LE(lauf.status, 2) << lauf;
    if (f.zeile == FEHLER) {
        EXPECT_EQ(lauf.status, 2) << lauf;
        std::string const text = "out of memory while the file was read or checked";
        EXPECT_TRUE(e2e::hasErrLine(lauf, pfad + ": error: ", text)) << lauf;
        ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
        json const& fehler = lauf.lines[0];
        EXPECT_EQ(e2e::schluessel(fehler), e2e::errorKeys()) << fehler.dump();
        EXPECT_EQ(fehler.value("verdict", ""), "error") << fehler.dump();
        EXPECT_EQ(fehler.value("error", ""), text) << fehler.dump();
        e2e::expectNextCaseChecked(lauf.lines[1]);
        return;
    }
    if (f.zeile != 0) {
        if (f.weitere < 0) {
            e2e::expectRefused(lauf, pfad, f.zeile > 0 ? f.zeile : 0, "");
        } else {
            // More than 50: the first 50 by line shown, from the first refusal's line on, the
            // others counted, on standard error and in the JSON object.
            EXPECT_EQ(lauf.status, 2) << lauf;
            EXPECT_TRUE(e2e::hasErrLine(lauf, pfad + ":" + std::to_string(f.zeile) + ": ", ""))
                << lauf;
            EXPECT_TRUE(
                e2e::hasErrLine(lauf, pfad + ": ",
                                "and " + std::to_string(f.weitere) + " more refusals, not shown"))
                << lauf;
            ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
            json const& abgelehnt = lauf.lines[0];
            EXPECT_EQ(e2e::schluessel(abgelehnt), e2e::refusedKeys()) << abgelehnt.dump();
            EXPECT_EQ(abgelehnt.value("verdict", ""), "refused");
            EXPECT_EQ(abgelehnt.value("line", 0L), f.zeile) << abgelehnt.dump();
            EXPECT_EQ(abgelehnt.value("errors_not_shown", -1L), f.weitere) << abgelehnt.dump();
            json const liste = abgelehnt.value("errors", json::array());
            ASSERT_EQ(liste.size(), 50u) << abgelehnt.dump();
            for (size_t i = 0; i < liste.size(); ++i)
                EXPECT_EQ(liste[i].value("line", 0L), f.zeile + static_cast<long>(i))
                    << abgelehnt.dump();
            e2e::expectNextCaseChecked(lauf.lines[1]);
        }
        // Every refusal is of a kind of the reader's table.
        if (!lauf.lines.empty()) {
            for (auto const& m : lauf.lines[0].value("errors", json::array())) {
                EXPECT_NE(ablehnungsArt(m.value("message", "")), nullptr) << m.dump();
            }
        }
        return;
    }
    ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
    e2e::expectNextCaseChecked(lauf.lines[1]);
    json const& erste = lauf.lines.at(0);
    EXPECT_EQ(erste.value("file", ""), pfad);
    ASSERT_TRUE(erste.contains("result")) << lauf;
    EXPECT_FALSE(erste.contains("error")) << lauf;
    int const antwort = erste.at("result");
    EXPECT_TRUE(antwort == 0 || antwort == 1) << lauf;
    // The next file fails, so the command's status is 1 at least.
    EXPECT_EQ(lauf.status, 1) << lauf;
    if (f.zwilling.empty()) return;
    e2e::CaseFile zwilling(f.zwilling);
    e2e::HostRun z = e2e::runHost({"check", "--json", zwilling.path()});
    ASSERT_EQ(z.lines.size(), 1u) << z;
    for (char const* teil : {"result", "findings", "written", "identity"})
        EXPECT_EQ(erste.value(teil, json()), z.lines[0].value(teil, json()))
            << "\"" << teil << "\" differs from the plain twin" << lauf << z;
}

std::string formulare(int n) {
    std::string s = "year = 2009\n";
    for (int i = 0; i < n; ++i) s += "[[form]]\n";
    return s;
}

// "year = 2009\n[[form]]\n" and one more line.
std::string inForm1(std::string const& zeile3) { return "year = 2009\n[[form]]\n" + zeile3 + "\n"; }

std::string const bom = "\xEF\xBB\xBF";

// A name of n dotted parts: a.a.a...
std::string tief(size_t n) {
    std::string s = "a";
    for (size_t i = 1; i < n; ++i) s += ".a";
    return s;
}

size_t const mib16 = size_t{16} * 1024 * 1024;

// `anfang`, then `element` as often as fits into 16 MiB with `ende`, the last one without its
// trailing comma.
std::string sechzehnMiB(std::string const& anfang, std::string const& element,
                        std::string const& ende) {
    size_t const n = (mib16 - anfang.size() - ende.size()) / element.size();
    std::string s = anfang;
    s.reserve(mib16);
    for (size_t i = 0; i < n; ++i) s += element;
    s.pop_back();
    return s + ende;
}

// A value nested n deep in inline tables: { a = { a = ... 1 } }.
// The text n times.
std::string wiederholt(std::string const& text, size_t n) {
    std::string s;
    s.reserve(text.size() * n);
    for (size_t i = 0; i < n; ++i) s += text;
    return s;
}

std::string verschachtelt(size_t n) {
    std::string s;
    for (size_t i = 0; i < n; ++i) s += "{ a = ";
    s += "1";
    for (size_t i = 0; i < n; ++i) s += " }";
    return s;
}

// The largest valid case: 999 forms, each with the table fields 6007031 and 6007038 full.
std::string groessterFall() {
    std::string s = "year = 2009\n";
    for (int k = 0; k < 999; ++k) {
        s += "[[form]]\n6007031 = {";
        for (int z = 1; z <= 99; ++z) s += " " + std::to_string(z) + " = \"Anlagegut Nummer\",";
        s.back() = '}';
        s += "\n6007038 = {";
        for (int z = 1; z <= 99; ++z) s += " " + std::to_string(z) + " = \"1234,56\",";
        s.back() = '}';
        s += "\n";
    }
    return s;
}

// n forms written as the elements of one array, one a line after "form = [".
std::string formFeld(std::string const& schluessel, int n) {
    std::string s = "year = 2009\n" + schluessel + " = [\n";
    for (int i = 0; i < n; ++i) s += "{},\n";
    return s + "]\n";
}

// Every case of the table of text files: the bytes of a file (or one kept in
// tests/e2e/cases/bad) and what becomes of it.
std::vector<Fall> textFaelle() {
    std::vector<Fall> faelle = {
        // Truncated files: the line where the text ends.
        {"cut in a string", "", 3, schlecht("cut_in_string.toml")},
        {"cut in a table header", "", 2, schlecht("cut_in_table_header.toml")},
        {"cut in an inline table", "", 3, schlecht("cut_in_inline_table.toml")},
        {"cut in a UTF-8 sequence", "", 3, schlecht("cut_in_utf8.toml")},
        {"cut in the header", "", 3, schlecht("cut_in_header.toml")},
        {"cut after a key", "", 3, schlecht("cut_after_key.toml")},
        {"empty file", "", GANZE_DATEI, schlecht("empty.toml")},
        // Invalid UTF-8.
        {"Latin-1 byte in a value", "", 3, schlecht("latin1_byte_in_value.toml")},
        {"invalid UTF-8 in a comment", "", 2, schlecht("invalid_utf8_in_comment.toml")},
        {"overlong UTF-8", "", 3, schlecht("overlong_utf8.toml")},
        {"UTF-8 of a surrogate", "", 3, schlecht("surrogate_utf8.toml")},
        {"invalid UTF-8 in a key", "", 3, schlecht("invalid_utf8_in_key.toml")},
        // NUL bytes, raw and escaped.
        {"NUL in a value", "", 3, schlecht("nul_in_value.toml")},
        {"NUL between lines", "", 2, schlecht("nul_between_lines.toml")},
        {"NUL in a comment", "", 2, schlecht("nul_in_comment.toml")},
        {"escaped NUL", "", 3, schlecht("nul_escaped.toml")},
        // A BOM and line ends.
        {"BOM", "", 0, schlecht("bom.toml"), einfach},
        {"BOM inside the file", "", 2, schlecht("bom_inside.toml")},
        {"CRLF", "", 0, schlecht("crlf.toml"), einfach},
        {"bare CR", "", 1, schlecht("bare_cr.toml")},
        // Duplicate keys: the second one.
        {"a field twice", "", 4, schlecht("duplicate_field.toml")},
        {"year twice", "", 2, schlecht("duplicate_year.toml")},
        {"[header] twice", "", 4, schlecht("duplicate_header.toml")},
        {"a header key twice", "", 4, schlecht("duplicate_header_key.toml")},
        {"a row twice in its table", "", 3, schlecht("duplicate_row.toml")},
        {"a row table extended by a dotted key", "", 4, schlecht("duplicate_row_dotted.toml")},
        // Keys that are not seven digits.
        {"six digits", inForm1("600001 = \"1\""), 3},
        {"eight digits", inForm1("60000160 = \"1\""), 3},
        {"a letter", inForm1("600001a = \"1\""), 3},
        {"a minus", inForm1("-600001 = \"1\""), 3},
        {"a plus", inForm1("+600001 = \"1\""), 3},
        {"a blank inside the quotes", inForm1("\"6000016 \" = \"1\""), 3},
        {"the empty key", inForm1("\"\" = \"1\""), 3},
        {"Arabic-Indic digits",
         inForm1("\"\xd9\xa6\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa1\xd9\xa6\" = \"1\""), 3},
        {"fullwidth digits",
         inForm1("\"\xef\xbc\x96\xef\xbc\x90\xef\xbc\x90\xef\xbc\x90\xef\xbc\x90\xef\xbc\x91\xef"
                 "\xbc\x96\" = \"1\""),
         3},
        // Row keys outside 1 to 99.
        {"row 0", inForm1("6007031 = { 0 = \"a\" }"), 3},
        {"row 100", inForm1("6007031 = { 100 = \"a\" }"), 3},
        {"row 01", inForm1("6007031 = { 01 = \"a\" }"), 3},
        {"row -1", inForm1("6007031 = { -1 = \"a\" }"), 3},
        {"row +1", inForm1("6007031 = { \"+1\" = \"a\" }"), 3},
        {"row 1.5", inForm1("6007031 = { \"1.5\" = \"a\" }"), 3},
        {"row 1 with a blank", inForm1("6007031 = { \" 1\" = \"a\" }"), 3},
        {"row 1 as a dotted table", inForm1("6007031 = { 1.2 = \"a\" }"), 3},
        {"rows 1 and 99", inForm1("6007031 = { 1 = \"a\", 99 = \"b\" }"), 0},
        // Amounts: at most 12 integer digits and 4 decimals; no exponent.
        {"13 integer digits", inForm1("6000301 = \"1234567890123,00\""), 3},
        {"12 integer digits", inForm1("6000301 = \"123456789012,00\""), 0},
        {"13 integer digits in a row", inForm1("6007038 = { 2 = \"1234567890123\" }"), 3},
        {"5 decimals", inForm1("6000301 = \"1,12345\""), 3},
        {"4 decimals", inForm1("6000301 = \"-123456789012,9999\""), 0},
        {"-0,00", inForm1("6000301 = \"-0,00\""), 0},
        {"exponent", inForm1("6000301 = \"1e5\""), 3},
        {"exponent with a comma", inForm1("6000301 = \"1,5E3\""), 3},
        {"decimal point", inForm1("6000301 = \"12.50\""), 3},
        // A header text of 1 MB.
        {"lang_text of 1 MB",
         "year = 2009\n[header]\nlang_text = \"" + std::string(1 << 20, 'x') + "\"\n", 0},
        {"steuernummer of 1 MB",
         "year = 2009\n[header]\nsteuernummer = \"" + std::string(1 << 20, '9') + "\"\n[[form]]\n",
         0},
        // A thousand forms, however they are written: the scan counts what the parser will
        // build, before it builds it.
        {"999 forms", formulare(999), 0},
        {"1000 forms", formulare(1000), 1001},
        {"1000 forms, the last with an escaped name", formulare(999) + "[[\"\\u0066orm\"]]\n",
         1001},
        {"1000 forms with escaped names",
         [] {
             std::string s = "year = 2009\n";
             for (int i = 0; i < 1000; ++i)
                 s += i % 2 ? "[[\"fo\\U00000072m\"]]\n" : "[[ 'form' ]]\n";
             return s;
         }(),
         1001},
        {"a million [[\"\\u0066orm\"]]",
         [] {
             std::string s = "year = 2009\n";
             for (int i = 0; i < 1000000; ++i) s += "[[\"\\u0066orm\"]]\n";
             return s;
         }(),
         1001},
        {"999 forms in form = [...]", formFeld("form", 999), 0},
        {"1000 forms in form = [...]", formFeld("form", 1000), 1002},
        {"1000 forms in \"form\" = [...]", formFeld("\"form\"", 1000), 1002},
        {"1000 forms in \"\\u0066orm\" = [...]", formFeld("\"\\u0066orm\"", 1000), 1002},
        {"16 MiB of forms in form = [{},{},...]",
         sechzehnMiB("year = 2009\nform = [", "{},", "]\n"), 2},
        {"a form in form = [...] is a form",
         "year = 2009\nform = [{ 6000016 = \"Schmidt\", 6000301 = \"48200,00\" }]\n", 0, "",
         einfach},
        // No array but the forms: each other one is refused by its line, before the parser
        // builds it.
        {"16 MiB of x = [1,1,...]", sechzehnMiB("year = 2009\nx = [", "1,", "]\n"), 2},
        {"an array of tables other than [[form]]", "year = 2009\n[[x]]\n", 2},
        {"an array of tables below a form", "year = 2009\n[[form]]\n[[form.x]]\n", 3},
        {"forms below the header", "year = 2009\n[header]\nform = [{}]\n", 3},
        {"forms below a form", inForm1("form = [{}]"), 3},
        {"forms under a dotted key", "year = 2009\nform.x = [{}]\n", 2},
        {"an array in a form of form = [...]", "year = 2009\nform = [\n{ 6007031 = [\"a\"] }]\n",
         3},
        {"an empty array", "year = 2009\nid = []\n", 2},
        // Nothing nested deeper than a form's table of rows, which is as deep as a case file
        // goes.
        {"a table of rows in a form of form = [...]",
         "year = 2009\nform = [{ 6000016 = \"Schmidt\", 6000301 = { 1 = \"48200,00\" } }]\n", 0, "",
         einfach},
        {"a table in a row of form = [...]",
         "year = 2009\nform = [{ 6007031 = { 1 = { 2 = \"a\" } } }]\n", 2},
        {"a table in a row", inForm1("6007031 = { 1 = { 2 = \"a\" } }"), 3},
        {"a dotted key into a row", inForm1("6007031 = { 1.2 = { 3 = \"a\" } }"), 3},
        {"a value nested 255 deep", "year = 2009\nx = " + verschachtelt(255) + "\n", 2},
        {"arrays nested 255 deep",
         "year = 2009\nx = " + std::string(255, '[') + std::string(255, ']') + "\n", 2},
        {"a value nested 255 deep, on a stack of 256 KB",
         "year = 2009\nx = " + verschachtelt(255) + "\n", 2, "", "", "--stack=262144"},
        {"forms nested 254 deep, on a stack of 256 KB",
         "year = 2009\nform = [" + verschachtelt(254) + "]\n", 2, "", "", "--stack=262144"},
        // Hostile files under an address-space limit, as in a container: refused before they
        // cost memory.
        {"16 MiB of forms in form = [...] under 300 MB",
         sechzehnMiB("year = 2009\nform = [", "{},", "]\n"), 2, "", "", "--as=300000000"},
        {"16 MiB of x = [1,1,...] under 300 MB", sechzehnMiB("year = 2009\nx = [", "1,", "]\n"), 2,
         "", "", "--as=300000000"},
        // The largest valid case takes more than 80 MB to read (the case after it alone
        // fits): an error of this file, and the next one is checked.
        {"999 full forms under 80 MB", groessterFall(), FEHLER, "", "", "--as=80000000"},
        // A byte-order mark: the scan reads the text from where the parser reads it, so a deep
        // name after it is refused as everywhere else.
        {"BOM, then a table name of 40000 parts", bom + "[" + tief(40000) + "]\n", 1},
        {"BOM, then an array of tables of 40000 parts", bom + "[[" + tief(40000) + "]]\n", 1},
        {"BOM, then a table name of 4 parts", bom + "[a.a.a.a]\n", 1},
        {"BOM, a comment, then a key of 40000 parts", bom + "# note\n" + tief(40000) + " = 1\n", 2},
        {"BOM, a blank, then a key of 40000 parts", bom + " " + tief(40000) + " = 1\n", 1},
        {"BOM, a line end, then a key of 40000 parts", bom + "\n" + tief(40000) + " = 1\n", 2},
        {"BOM, then a quoted key of 40000 parts", bom + "\"a\"." + tief(40000) + " = 1\n", 1},
        {"BOM, then 1000 forms", bom + formulare(1000), 1001},
        {"BOM, then an array", bom + "year = 2009\nx = [1]\n", 2},
        {"BOM, then a comment", bom + "# note\n" + einfach, 0, "", einfach},
        {"BOM, then a blank", bom + " " + einfach, 0, "", einfach},
        {"BOM, then a line end", bom + "\n" + einfach, 0, "", einfach},
        {"BOM, then a quoted key",
         bom + "\"year\" = 2009\n[[\"form\"]]\n6000016 = \"Schmidt\"\n"
               "6000301 = \"48200,00\"\n",
         0, "", einfach},
        // The other refusals of the reader, one of each kind that no row above gives.
        {"an unknown name", "year = 2009\nyears = 2009\n", 2},
        {"art_kennzahl beyond 32 bits", "year = 2009\n[header]\nart_kennzahl = 2147483648\n", 3},
        {"a character outside Latin-1", inForm1("6000016 = \"\xE2\x82\xAC\""), 3},
        {"a year not registered", "year = 2011\n", 1},
        {"a case type not registered", "year = 2009\ncase_type = 78\n", 2},
        {"a key the year does not have", inForm1("6000061 = \"1\""), 3},
        {"a row beyond the field's last", inForm1("6000301 = { 2 = \"1,00\" }"), 3},
        {"a malformed date", inForm1("6000303 = \"2009-12-31\""), 3},
        {"a malformed day", inForm1("6000302 = \"29.02.\""), 3},
        // Lines: a one-line string cannot go on past its line end, also not by a backslash;
        // the scan stops there as the parser does, with every line before counted, so the
        // array below it is not what is refused.
        {"a one-line string broken by a backslash at its line end, an array below it",
         "year = 2009\nx = \"a\\\n\"\ny = []\n", 2},
        {"a backslash at a line end in a multi-line string, an array below it",
         "year = 2009\nx = \"\"\"a\\\nb\"\"\"\ny = []\n", 4},
        // Broken UTF-8 is refused at the line of its byte.
        {"broken UTF-8 at the start of a line",
         "year = 2009\n[[form]]\n\xFF"
         "6000016 = \"x\"\n",
         3},
        {"broken UTF-8 in the middle of a line", inForm1("6000016 = \"a\xFF\""), 3},
        {"a UTF-8 sequence cut by a line end", "year = 2009\n[[form]]\n6000016 = \"a\xC3\n", 3},
        {"broken UTF-8 at the start of a line after a blank line", "year = 2009\n\n\xC0\x80 = 1\n",
         3},
        // Many refusals cost no more than the text: the first 50 are kept, the rest counted.
        // 3.3 million lines of x=[] (16.5 MB) under 43 MB, about twice their size and the
        // 10 MB in which the case after them is checked.
        {"16.5 MB of x=[] lines under 43 MB", "year = 2009\n" + wiederholt("x=[]\n", 3300000), 2,
         "", "", "--as=43000000", 3300000 - 50},
        {"[[x]] 2.8 million times under 43 MB", "year = 2009\n" + wiederholt("[[x]]\n", 2796000), 2,
         "", "", "--as=43000000", 2796000 - 50},
        {"a.b.c.d=1 1.6 million times under 43 MB",
         "year = 2009\n" + wiederholt("a.b.c.d=1\n", 1600000), 2, "", "", "--as=43000000",
         1600000 - 50},
        {"51 arrays: the 51st counted", "year = 2009\n" + wiederholt("x=[]\n", 51), 2, "", "", "",
         1},
        // Nothing large on the stack: the case is read and checked with a stack of 80 KB.
        {"a sound case on a stack of 80 KB", einfach, 0, "", einfach, "--stack=81920"},
    };

    // Every wrong TOML type at every place that takes a value.
    struct Stelle {
        char const* was;
        std::string vorher, nachher;
        long zeile;
        std::vector<std::string> richtig;  // the types that belong there
    };
    std::vector<Stelle> const stellen = {
        {"year", "year = ", "\n", 1, {"integer"}},
        {"case_type", "year = 2009\ncase_type = ", "\n", 2, {"integer"}},
        {"header", "year = 2009\nheader = ", "\n", 2, {"table"}},
        {"header text", "year = 2009\n[header]\nsteuernummer = ", "\n", 3, {"string"}},
        {"art_kennzahl", "year = 2009\n[header]\nart_kennzahl = ", "\n", 3, {"integer"}},
        {"form", "year = 2009\nform = ", "\n", 2, {}},
        {"element of form", "year = 2009\nform = [", "]\n", 2, {"table"}},
        {"field value", "year = 2009\n[[form]]\n6000016 = ", "\n", 3, {"string", "table"}},
        {"row value", "year = 2009\n[[form]]\n6007031 = { 1 = ", " }\n", 3, {"string"}},
    };
    struct Typ {
        char const* name;
        char const* wert;
    };
    static Typ const typen[] = {
        {"integer", "1"},
        {"float", "1.5"},
        {"nan", "nan"},
        {"inf", "-inf"},
        {"boolean", "true"},
        {"string", "\"1\""},
        {"offset date-time", "1979-05-27T07:32:00Z"},
        {"local date-time", "1979-05-27T07:32:00"},
        {"local date", "1979-05-27"},
        {"local time", "07:32:00"},
        {"array", "[\"1\"]"},
        {"table", "{}"},
    };
    for (auto const& s : stellen)
        for (auto const& t : typen) {
            bool richtig = false;
            for (auto const& r : s.richtig) richtig = richtig || r == t.name;
            if (!richtig)
                faelle.push_back(
                    {std::string(s.was) + " as " + t.name, s.vorher + t.wert + s.nachher, s.zeile});
        }
    return faelle;
}

TEST(BadInput, JedeDateiAbgelehntMitZeileOderGeprueftUndDieNaechsteLaeuft) {
    for (auto const& f : textFaelle()) {
        // (Not even written where the run would not be made.)
        if (mitAsan && istAdressraumGrenze(f.grenze)) continue;
        if (!f.pfad.empty()) {
            pruefe(f, f.pfad);
            continue;
        }
        e2e::CaseFile datei(f.text);
        pruefe(f, datei.path());
    }
}

// A folder of files that are too large, and of paths that are no regular file.
class Sonderdateien {
public:
    Sonderdateien() : ordner(einfach, "plain.toml") {
        std::string const& d = ordner.dir();
        schreibe(d + "/under.toml", mib16 - 1);
        schreibe(d + "/over.toml", mib16 + 1);
        EXPECT_EQ(mkfifo((d + "/fifo.toml").c_str(), 0600), 0);
        EXPECT_EQ(symlink(ordner.path().c_str(), (d + "/link.toml").c_str()), 0);
        EXPECT_EQ(symlink((d + "/fifo.toml").c_str(), (d + "/link_fifo.toml").c_str()), 0);
        EXPECT_EQ(symlink((d + "/missing.toml").c_str(), (d + "/link_dangling.toml").c_str()), 0);
        EXPECT_EQ(symlink(d.c_str(), (d + "/link_dir.toml").c_str()), 0);
        EXPECT_EQ(mkdir((d + "/dir.toml").c_str(), 0700), 0);
    }
    // The directory holds more than the CaseFile wrote.
    ~Sonderdateien() { rmdir((ordner.dir() + "/dir.toml").c_str()); }
    Sonderdateien(Sonderdateien const&) = delete;
    Sonderdateien& operator=(Sonderdateien const&) = delete;

    std::vector<Fall> faelle() const {
        std::string const& d = ordner.dir();
        return {
            {"16 MiB less one byte", "", 0, d + "/under.toml"},
            {"16 MiB and one byte", "", GANZE_DATEI, d + "/over.toml"},
            {"a directory", "", GANZE_DATEI, d + "/dir.toml"},
            {"a FIFO", "", GANZE_DATEI, d + "/fifo.toml"},
            {"a symlink to a case file", "", 0, d + "/link.toml", einfach},
            {"a symlink to a FIFO", "", GANZE_DATEI, d + "/link_fifo.toml"},
            {"a dangling symlink", "", GANZE_DATEI, d + "/link_dangling.toml"},
            {"a symlink to a directory", "", GANZE_DATEI, d + "/link_dir.toml"},
            {"a file that does not exist", "", GANZE_DATEI, d + "/missing.toml"},
        };
    }

private:
    static void schreibe(std::string const& pfad, size_t groesse) {
        std::string text = "year = 2009\n#";
        text += std::string(groesse - text.size() - 1, 'x');
        text += "\n";
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
        std::fclose(f);
    }

    e2e::CaseFile ordner;
};

// Files that are too large, and paths that are no regular file: refused at line 1, without
// waiting on a FIFO; a symlink to a case file is that case file.
TEST(BadInput, GroesseUndArtDerDatei) {
    Sonderdateien sonder;
    for (auto const& f : sonder.faelle()) pruefe(f, f.pfad);
}

// One documented example of a refusal: its text without "a.toml:LINE: ", and whether it
// named a line.
struct Beispiel {
    std::string text;
    bool mitZeile;
};

// The examples of the refusal table of docs/case-file.md, every text in backquotes of its
// second column.
std::vector<Beispiel> dokumentierteAblehnungen() {
    std::ifstream in(e2e::sourcePath("docs/case-file.md"));
    EXPECT_TRUE(in.good());
    std::vector<Beispiel> beispiele;
    std::string zeile;
    bool drin = false;
    std::regex const zitat("`([^`]*)`");
    std::regex const ort("^a\\.toml(:[0-9]+)?: ");
    while (std::getline(in, zeile)) {
        if (zeile == "## Refusals") drin = true;
        if (!drin) continue;
        if (zeile.rfind("## ", 0) == 0 && zeile != "## Refusals") break;
        if (zeile.rfind("| ", 0) != 0 || zeile.rfind("| fault ", 0) == 0) continue;
        std::string const spalte = zeile.substr(zeile.find(" | ") + 3);
        for (std::sregex_iterator i(spalte.begin(), spalte.end(), zitat), e; i != e; ++i) {
            std::string text = (*i)[1];
            std::smatch m;
            bool mitZeile = false;
            if (std::regex_search(text, m, ort)) {
                mitZeile = m[1].matched;
                text = m.suffix();
            }
            beispiele.push_back({text, mitZeile});
        }
    }
    return beispiele;
}

// Every kind of refusal that a case file can get is documented, and each documented one is
// of a kind the reader gives, shown with a line or as a fault of the whole file as it is.
TEST(BadInput, JedeArtDerAblehnungIstDokumentiert) {
    std::vector<Beispiel> const beispiele = dokumentierteAblehnungen();
    ASSERT_GT(beispiele.size(), 10u);
    std::set<std::string> dokumentiert;
    for (auto const& b : beispiele) {
        AblehnungsMuster const* art = ablehnungsArt(b.text);
        ASSERT_NE(art, nullptr) << "documented, but of no kind: " << b.text;
        EXPECT_TRUE(art->erreichbar) << art->name << ": " << b.text;
        // A whole-file fault in the table may be given without its line (unknown names).
        if (art->ganzeDatei) {
            EXPECT_FALSE(b.mitZeile) << art->name << ": " << b.text;
        }
        dokumentiert.insert(art->name);
    }
    for (auto const& m : ablehnungsMuster) {
        if (m.erreichbar) {
            EXPECT_EQ(dokumentiert.count(m.name), 1u)
                << "not documented: " << m.name << ", \"" << m.muster << "\"";
        }
    }
}

// Every documented refusal is given by a case of the tables above: all their files checked in
// one command, and the kinds of the refusals it gave.
TEST(BadInput, JedeDokumentierteAblehnungGibtEinFallDerTabelle) {
    Sonderdateien sonder;
    std::vector<Fall> faelle = textFaelle();
    for (auto const& f : sonder.faelle()) faelle.push_back(f);
    std::vector<std::unique_ptr<e2e::CaseFile>> dateien;
    std::vector<std::string> argumente = {"check", "--json"};
    for (auto const& f : faelle) {
        if (f.zeile == 0 || f.zeile == FEHLER) continue;
        // The files of millions of refusals hold the memory they cost; their kinds are given
        // by small files as well.
        if (f.weitere > 1000) continue;
        if (f.pfad.empty()) {
            dateien.push_back(std::make_unique<e2e::CaseFile>(f.text));
            argumente.push_back(dateien.back()->path());
        } else {
            argumente.push_back(f.pfad);
        }
    }
    e2e::HostRun const lauf = e2e::runHost(argumente);
    EXPECT_EQ(lauf.status, 2) << lauf.err;
    ASSERT_EQ(lauf.lines.size(), argumente.size() - 2) << lauf.err;
    std::set<std::string> gegeben;
    for (auto const& zeile : lauf.lines)
        for (auto const& m : zeile.value("errors", json::array())) {
            AblehnungsMuster const* art = ablehnungsArt(m.value("message", ""));
            ASSERT_NE(art, nullptr) << "a refusal of no kind: " << m.dump();
            gegeben.insert(art->name);
        }
    for (auto const& b : dokumentierteAblehnungen()) {
        AblehnungsMuster const* art = ablehnungsArt(b.text);
        ASSERT_NE(art, nullptr) << b.text;
        EXPECT_EQ(gegeben.count(art->name), 1u)
            << "documented, but no case of the table gives it: " << b.text;
    }
}

}  // namespace
