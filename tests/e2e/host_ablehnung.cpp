// Case files that vemo-host refuses: "FILE:LINE: what is wrong" on standard error,
// {"file", "error"} on standard output, status 2, the case not checked, and the next file
// on the command line still checked.
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/host_run.h"

namespace {

using e2e::json;

std::string const naechste = e2e::nextCaseAfterRefusal();

void pruefeAbgelehnt(e2e::HostRun const& lauf, std::string const& pfad, long zeile,
                     std::string const& sagt) {
    e2e::expectRefused(lauf, pfad, zeile, sagt);
}

struct Ablehnung {
    char const* datei;  // below tests/e2e/cases/host
    long zeile;  // 0 for a fault of the whole file
    char const* sagt;  // a part of the message
};

TEST(HostAblehnung, JedeAblehnungMitZeileUndDerNaechsteFallLaeuft) {
    static Ablehnung const faelle[] = {
        // Rows: 1 to 99, without leading zero.
        {"zeile_100.toml", 6, "row key '100' of 6007031"},
        {"zeile_01.toml", 5, "row key '01' of 6007031"},
        {"zeile_0.toml", 9, "row key '0' of 6007031"},
        // Field keys: seven digits.
        {"kennzahl_6.toml", 6, "field key '600001' is not seven digits"},
        {"kennzahl_8.toml", 5, "field key '60000160' is not seven digits"},
        {"kennzahl_buchstabe.toml", 7, "field key '600001a' is not seven digits"},
        {"form_name_unbekannt.toml", 6, "field key 'name' is not seven digits"},
        // Unknown names.
        {"name_unbekannt.toml", 4, "unknown name 'years'"},
        {"kopf_name_unbekannt.toml", 6, "unknown name 'header.steuer_nummer'"},
        // Wrong TOML types.
        {"typ_jahr.toml", 2, "'year' must be an integer"},
        {"typ_fallart.toml", 3, "'case_type' must be an integer"},
        {"typ_kopf_text.toml", 5, "'header.kennzeichen' must be a string"},
        {"typ_art_kennzahl.toml", 5, "'header.art_kennzahl' must be an integer"},
        {"typ_wert.toml", 6, "'6000301' must be a string"},
        {"typ_zeilenwert.toml", 5, "'6007038 row 2' must be a string"},
        // A table in a row: nested one deeper than a case file goes, refused before the
        // parser builds it.
        {"typ_zeile_tabelle.toml", 5,
         "a value nested 4 deep; a case file nests three deep at most"},
        {"typ_form.toml", 4, "'form' must be an array of tables"},
        {"typ_kopf.toml", 3, "'header' must be a table"},
        // Years and case types the plug-in did not register.
        {"jahr_2004.toml", 2, "year 2004 is not registered"},
        {"jahr_2011.toml", 4, "year 2011 is not registered"},
        {"fallart_78.toml", 3, "case type 78 is not registered"},
        {"jahr_fehlt.toml", 0, "'year' is missing"},
        // Characters outside Latin-1, and U+0000.
        {"euro.toml", 6, "U+20AC"},
        {"latin1_a_macron.toml", 6, "U+0100"},
        {"nul.toml", 5, "U+0000"},
        // No TOML; one occurrence given twice.
        {"kein_toml.toml", 5, "not TOML"},
        {"doppelt.toml", 7, "not TOML"},
        {"zeile_doppelt.toml", 6, "not TOML"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.datei);
        std::string const pfad = e2e::casePath(std::string("host/") + f.datei);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", pfad, naechste});
        pruefeAbgelehnt(lauf, pfad, f.zeile, f.sagt);
    }
}

// The near misses of the refusals above are checked.
TEST(HostAblehnung, GrenzfaelleWerdenGeprueft) {
    static char const* const faelle[] = {
        "zeile_99.toml",  // rows 1 and 99
        "jahr_2005.toml",  // first registered year
        "jahr_2010.toml",  // last registered year
        "fallart_77.toml",  // case type given explicitly
        "latin1_ende.toml",  // umlauts and U+00FF
    };
    for (char const* datei : faelle) {
        SCOPED_TRACE(datei);
        std::string const pfad = e2e::casePath(std::string("host/") + datei);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", pfad});
        EXPECT_NE(lauf.status, 2) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_FALSE(lauf.lines[0].contains("error")) << lauf;
        EXPECT_TRUE(lauf.lines[0].contains("result")) << lauf;
    }
}

TEST(HostAblehnung, JederFehlerEinerDateiMitSeinerZeile) {
    std::string const pfad = e2e::casePath("host/viele_fehler.toml");
    e2e::HostRun lauf = e2e::runHost({"check", pfad});
    EXPECT_EQ(lauf.status, 2) << lauf;
    struct Erwartet {
        long zeile;
        char const* sagt;
    };
    static Erwartet const erwartet[] = {
        {3, "unknown name 'jahr'"},
        {6, "'header.kennzeichen' must be a string"},
        {9, "field key '600001'"},
        {10, "row key '100'"},
        {11, "U+20AC"},
    };
    for (auto const& e : erwartet)
        EXPECT_TRUE(e2e::hasErrLine(lauf, pfad + ":" + std::to_string(e.zeile) + ": ", e.sagt))
            << "line " << e.zeile << ": " << e.sagt << lauf;
    // Without --json the person is told the case was not checked.
    EXPECT_NE(lauf.out.find("REFUSED"), std::string::npos) << lauf;
}

// Files that cannot be read are named without a line.
TEST(HostAblehnung, DateienDieNichtGelesenWerden) {
    e2e::CaseFile ordner("year = 2009\n", "gut.toml");
    std::string const fehlt = ordner.dir() + "/fehlt.toml";
    std::string const fifo = ordner.dir() + "/fifo.toml";
    std::string const gross = ordner.dir() + "/gross.toml";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        // One byte over 16 MiB.
        std::ofstream out(gross, std::ios::binary);
        out << "year = 2009\n" << std::string(16 * 1024 * 1024 - 12, '#') << "\n";
    }
    struct Fall {
        std::string pfad;
        char const* sagt;
    };
    std::vector<Fall> const faelle = {
        {fehlt, "cannot be read"},
        {ordner.dir(), "not a regular file"},
        {fifo, "not a regular file"},
        {gross, "larger than 16 MiB"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.pfad);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", f.pfad, naechste});
        pruefeAbgelehnt(lauf, f.pfad, 0, f.sagt);
    }
}

// Names deeper than a case file needs and forms beyond the most a case holds are refused
// before the TOML parser, which would overflow its stack on a name of 40,000 parts and
// die without checking the next file.
TEST(HostAblehnung, ZuTiefeNamenUndZuVieleFormulare) {
    auto tief = [](size_t teile) {
        std::string s = "a";
        for (size_t i = 1; i < teile; ++i) s += ".a";
        return s;
    };
    auto formulare = [](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) s += "[[form]]\n";
        return s;
    };
    std::string inline1000 = "form = [{}";
    for (int i = 1; i < 1000; ++i) inline1000 += ", {}";
    inline1000 += "]\n";
    struct Fall {
        char const* was;
        std::string text;
        long zeile;
        char const* sagt;
    };
    std::vector<Fall> const faelle = {
        {"dotted key", "year = 2009\n" + tief(40000) + " = 1\n", 2,
         "a key of 40000 dotted parts; a case file needs three at most"},
        {"table name", "year = 2009\n[" + tief(40000) + "]\n", 2,
         "a table name of 40000 dotted parts"},
        {"array of tables", "year = 2009\n\n[[" + tief(40000) + "]]\n", 3,
         "a table name of 40000 dotted parts"},
        {"key in an inline table",
         "year = 2009\n[[form]]\n6007031 = { " + tief(40000) + " = \"x\" }\n", 3,
         "a key of 40000 dotted parts"},
        {"four parts", "year = 2009\n[[form]]\n6007031.1.a.b = \"x\"\n", 3,
         "a key of 4 dotted parts"},
        {"four parts after a multi-line string",
         "year = 2009\nx = \"\"\"\na.b.c.d = 1\n\"\"\"\n[a.b.\"c\".d]\n", 5,
         "a table name of 4 dotted parts"},
        {"[[form]] 1000", "year = 2009\n" + formulare(1000) + "[[form]]\n", 1001,
         "form 1000: a case holds at most 999 forms"},
        {"quoted [[form]] 1000", "year = 2009\n" + formulare(999) + "[[ \"form\" ]]\n", 1001,
         "form 1000: a case holds at most 999 forms"},
        {"inline forms 1000", "year = 2009\n" + inline1000, 2,
         "form 1000: a case holds at most 999 forms"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.was);
        e2e::CaseFile fall(f.text);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path(), naechste});
        pruefeAbgelehnt(lauf, fall.path(), f.zeile, f.sagt);
    }
}

// The scan before the parser reads every kind of TOML value to its end: a name of four
// parts after each is still found at its line (were the scan to stop early, the parser
// would read the names after it, however deep). An array among the values is refused at its
// own line, before the deep name.
TEST(HostAblehnung, DieVorpruefungLiestJedenWertZuEnde) {
    struct Fall {
        char const* was;
        char const* text;  // ends with a line end; the deep name follows on the next line
        long feldZeile = 0;  // the line of an array in it, refused first; 0 for none
    };
    static Fall const faelle[] = {
        {"date-time with a blank", "t = 1979-05-27 07:32:00.999-08:00\n"},
        {"local date and time", "d = 1979-05-27\nz = 07:32:00\n"},
        {"numbers", "n = [+1_000, 0x1F, 0o7, 0b1, 6.626e-34, -inf, nan, true]\n", 1},
        {"basic string with escapes", "s = \"a \\\" b \\\\\" # \"\n"},
        {"literal string with a backslash", "s = 'C:\\dir\\' # '\n"},
        {"multi-line string ending in quotes", "s = \"\"\"\nx = \"\"\n\\\"\"\" \"\"\"\"\"\n"},
        {"multi-line literal ending in quotes", "s = '''\n[a.b.c.d]\n'''''\n"},
        {"line-ending backslash", "s = \"\"\"a \\\n  b\"\"\"\n"},
        {"array over lines with comments", "a = [ # [\n  1, # ]\n  [2, [3]], { x = 1 },\n]\n", 1},
        {"inline table with dotted keys", "i = { a.b.c = 1, \"q.r\".s = 'x', e = {} }\n"},
        {"quoted key with dots", "\"a.b.c.d.e\" = 1\n'x.y'.z = 2\n"},
        {"table headers", "[ t ]\n[[ u . v ]]\n[\"w.x.y.z\".a]\n", 2},
        {"line ends CR LF", "a = 1\r\nb = \"x\"\r\n"},
        {"comment only", "# a.b.c.d = 1\n"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::string const text = f.text;
        long zeile = 1;
        for (char c : text)
            if (c == '\n') ++zeile;
        e2e::CaseFile fall(text + "a.b.c.d = 1\n");
        e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path(), naechste});
        if (f.feldZeile == 0)
            pruefeAbgelehnt(lauf, fall.path(), zeile, "a key of 4 dotted parts");
        else
            pruefeAbgelehnt(lauf, fall.path(), f.feldZeile, "an array other than the forms");
        // Only the deep name is refused, and the array before it.
        ASSERT_FALSE(lauf.lines.empty()) << lauf;
        json const fehler = lauf.lines[0].value("errors", json::array());
        ASSERT_EQ(fehler.size(), f.feldZeile == 0 ? 1u : 2u) << lauf;
        EXPECT_EQ(fehler.back().value("line", 0L), zeile) << lauf;
        EXPECT_NE(fehler.back().value("message", "").find("a key of 4 dotted parts"),
                  std::string::npos)
            << lauf;
    }
}

// The near misses: three parts, 999 forms, names in strings and comments.
TEST(HostAblehnung, DreiTeileUndNeunhundertneunundneunzigFormulareWerdenGeprueft) {
    std::string neunhundert = "year = 2009\n";
    for (int i = 0; i < 999; ++i) neunhundert += "[[form]]\n";
    struct Fall {
        char const* was;
        std::string text;
    };
    std::vector<Fall> const faelle = {
        {"999 forms", neunhundert},
        {"three parts",
         "year = 2009\n[[form]]\n6007031.1 = \"Garage\"\n\"6007038\" . 1 = \"1200,00\"\n"},
        {"names in strings and comments",
         "year = 2009 # a.b.c.d = 1\n[header]\nid2 = \"a.b.c.d.e\"\nid3 = 'x.y.z.w'\n"
         "ordnungs_text = \"\"\"\n[a.b.c.d]\n\\\"\"\" a.b.c.d\"\"\"\"\n"
         "lang_text = '''\nq.r.s.t = 1\n'''\n[[form]]\n6000016 = \"[[form]] a.b.c.d\" # "
         "[[form]]\n"},
    };
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.was);
        e2e::CaseFile fall(f.text);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path()});
        EXPECT_NE(lauf.status, 2) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_FALSE(lauf.lines[0].contains("error")) << lauf;
        EXPECT_TRUE(lauf.lines[0].contains("result")) << lauf;
    }
}

// Exactly 16 MiB is still read.
TEST(HostAblehnung, SechzehnMiBWerdenGelesen) {
    std::string text = "year = 2009\n#";
    text += std::string(size_t{16} * 1024 * 1024 - text.size() - 1, 'x');
    text += "\n";
    ASSERT_EQ(text.size(), 16u * 1024 * 1024);
    e2e::CaseFile fall(text);
    e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path()});
    EXPECT_NE(lauf.status, 2) << lauf.err;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf.err;
    EXPECT_FALSE(lauf.lines[0].contains("error")) << lauf.lines[0].dump();
}

// File names are shown with control characters escaped.
TEST(HostAblehnung, DateinameMitSteuerzeichenWirdMaskiert) {
    e2e::CaseFile fall("year = 2009\nyears = 1\n", "a\tb.toml");
    e2e::HostRun lauf = e2e::runHost({"check", fall.path()});
    EXPECT_EQ(lauf.status, 2) << lauf;
    std::string const gezeigt = fall.dir() + "/a\\tb.toml:2: unknown name 'years'";
    EXPECT_TRUE(e2e::hasErrLine(lauf, gezeigt, "")) << lauf;
    EXPECT_EQ(lauf.err.find('\t'), std::string::npos) << lauf;
    EXPECT_EQ(lauf.out.find('\t'), std::string::npos) << lauf;
}

// Of more than 50 refusals the first 50 by line are shown, also when the later steps of the
// reading find refusals at earlier lines than the steps before them: here the checks against
// the master data find rows beyond the last in lines 3 to 32, after the reading of the keys
// found six-digit keys in lines 33 to 62. The other 10 are counted, on standard error and in
// the JSON object; the next file is still checked.
TEST(HostAblehnung, DieErstenFuenfzigNachZeileDieAnderenGezaehlt) {
    std::string text = "year = 2009\n[[form]]\n";
    for (int zeile = 2; zeile <= 31; ++zeile)
        text += "6000301." + std::to_string(zeile) + " = \"1,00\"\n";
    for (int k = 10; k <= 39; ++k) text += "6000" + std::to_string(k) + " = \"1\"\n";
    e2e::CaseFile fall(text);
    std::vector<std::string> erwartet;
    for (long zeile = 3; zeile <= 32; ++zeile)
        erwartet.push_back("row " + std::to_string(zeile - 1) +
                           " of 6000301 is beyond the field's last row 1");
    for (long zeile = 33; zeile <= 52; ++zeile)
        erwartet.push_back("field key '6000" + std::to_string(zeile - 23) +
                           "' is not seven digits");

    e2e::HostRun const lauf = e2e::runHost({"check", "--json", fall.path(), naechste});
    EXPECT_EQ(lauf.status, 2) << lauf;
    ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
    json const& abgelehnt = lauf.lines[0];
    EXPECT_EQ(e2e::schluessel(abgelehnt), e2e::refusedKeys()) << abgelehnt.dump();
    EXPECT_EQ(abgelehnt.value("verdict", ""), "refused");
    EXPECT_EQ(abgelehnt.value("line", 0L), 3) << abgelehnt.dump();
    e2e::expectNextCaseChecked(lauf.lines[1]);
    EXPECT_EQ(abgelehnt.value("errors_not_shown", -1), 10) << lauf;
    json const fehler = abgelehnt.value("errors", json::array());
    ASSERT_EQ(fehler.size(), erwartet.size()) << lauf;
    std::string alle;
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(fehler[i].value("line", 0L), static_cast<long>(i) + 3) << fehler[i].dump();
        EXPECT_EQ(fehler[i].value("message", ""), erwartet[i]) << fehler[i].dump();
        alle += (i ? "; " : "") + fall.path() + ":" + std::to_string(i + 3) + ": " + erwartet[i];
    }
    EXPECT_EQ(abgelehnt.value("error", ""), alle);

    // For a person: the same 50 lines in order, then the count.
    e2e::HostRun const mensch = e2e::runHost({"check", fall.path(), naechste});
    EXPECT_EQ(mensch.status, 2) << mensch;
    std::vector<std::string> soll;
    for (size_t i = 0; i < erwartet.size(); ++i)
        soll.push_back(fall.path() + ":" + std::to_string(i + 3) + ": " + erwartet[i]);
    soll.push_back(fall.path() + ": and 10 more refusals, not shown");
    std::vector<std::string> ist;
    for (std::string const& z : mensch.errLines())
        if (z.rfind(fall.path(), 0) == 0) ist.push_back(z);
    EXPECT_EQ(ist, soll) << mensch;
}

}  // namespace
