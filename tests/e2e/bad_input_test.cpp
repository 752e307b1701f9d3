// Bad input through the whole command, one table: every file is either refused by FILE:LINE
// (status 2, the keys of a refusal with the first refusal's line, the case not checked), or
// refused as a whole by FILE: when no line of it is at fault (it cannot be read, is too
// large or no regular file), or checked (status 0 or 1, the answer of validate), and the file
// after it on the same command line is still checked.
// Where a file is checked although it is odd (a BOM, CRLF, a symlink), it gives the same
// result, findings and writes as its plain twin.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "e2e/host_run.h"

namespace {

using e2e::json;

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

struct Fall {
    std::string was;
    std::string text;  // the bytes of the file (unless `pfad` is given)
    long zeile;  // refused at this line; 0: checked; GANZE_DATEI: refused as a whole
    std::string pfad = {};  // a path to check instead of a file with `text`
    std::string zwilling = {};  // for a checked file: a file whose result it must give
};

void pruefe(Fall const& f, std::string const& pfad) {
    SCOPED_TRACE(f.was);
    e2e::HostRun lauf = e2e::runHost({"check", "--json", pfad, naechste});
    EXPECT_TRUE(lauf.badLines.empty()) << lauf;
    EXPECT_EQ(lauf.err.find("Sanitizer"), std::string::npos) << lauf;
    ASSERT_LE(lauf.status, 2) << lauf;
    if (f.zeile != 0) {
        e2e::expectRefused(lauf, pfad, f.zeile > 0 ? f.zeile : 0, "");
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

TEST(BadInput, JedeDateiAbgelehntMitZeileOderGeprueftUndDieNaechsteLaeuft) {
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
        // A thousand forms.
        {"999 forms", formulare(999), 0},
        {"1000 forms", formulare(1000), 1001},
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

    for (auto const& f : faelle) {
        if (!f.pfad.empty()) {
            pruefe(f, f.pfad);
            continue;
        }
        e2e::CaseFile datei(f.text);
        pruefe(f, datei.path());
    }
}

// Files that are too large, and paths that are no regular file: refused at line 1, without
// waiting on a FIFO; a symlink to a case file is that case file.
TEST(BadInput, GroesseUndArtDerDatei) {
    e2e::CaseFile ordner(einfach, "plain.toml");
    std::string const& d = ordner.dir();
    auto schreibe = [](std::string const& pfad, size_t groesse) {
        std::string text = "year = 2009\n#";
        text += std::string(groesse - text.size() - 1, 'x');
        text += "\n";
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
        std::fclose(f);
    };
    size_t const mib16 = size_t{16} * 1024 * 1024;
    schreibe(d + "/under.toml", mib16 - 1);
    schreibe(d + "/over.toml", mib16 + 1);
    ASSERT_EQ(mkfifo((d + "/fifo.toml").c_str(), 0600), 0);
    ASSERT_EQ(symlink(ordner.path().c_str(), (d + "/link.toml").c_str()), 0);
    ASSERT_EQ(symlink((d + "/fifo.toml").c_str(), (d + "/link_fifo.toml").c_str()), 0);
    ASSERT_EQ(symlink((d + "/missing.toml").c_str(), (d + "/link_dangling.toml").c_str()), 0);
    ASSERT_EQ(symlink(d.c_str(), (d + "/link_dir.toml").c_str()), 0);
    ASSERT_EQ(mkdir((d + "/dir.toml").c_str(), 0700), 0);

    std::vector<Fall> const faelle = {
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
    for (auto const& f : faelle) pruefe(f, f.pfad);
    // The directory holds more than the CaseFile wrote.
    rmdir((d + "/dir.toml").c_str());
}

}  // namespace
