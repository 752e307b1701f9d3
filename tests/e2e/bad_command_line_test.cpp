// Bad command lines and odd file names through the whole program, next to the bad-input
// table of case files: each row gives a bad input and then a sound case on the same command
// line. Either the line is refused as a whole (status 2, the reason and the usage of the
// command given on standard error, nothing on standard output), or every file (key, form) of
// it is checked in its order, the sound one included. The streams keep the files' order when
// they share one pipe.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "e2e/host_run.h"

namespace {

using e2e::json;

// Refused alone with status 2 at its line 4; the sound case after it fails the header check
// (10072) and writes nothing.
std::string const jahr2011 = e2e::casePath("host/jahr_2011.toml");
std::string const naechste = e2e::nextCaseAfterRefusal();
// A case that passes, and on its way computes the sums.
std::string const beispiel = std::string(EXAMPLES_DIR) + "/euer-2009-ingenieurbuero.toml";
std::string const ablehnung2011 =
    jahr2011 + ":4: year 2011 is not registered by the plug-in for case type 77";

std::string warnung(std::string const& kategorie) {
    return "vemo-host: warning: --no-logger \"" + kategorie +
           "\": the plug-in asked for no logger of this category in this run";
}

// "file verdict" of each line of standard output; "KEY found" or "KEY not found" of a line
// of `field`, "form NAME" of a line of `forms`.
std::vector<std::string> dateienUndUrteile(e2e::HostRun const& lauf) {
    std::vector<std::string> s;
    for (json const& z : lauf.lines) {
        if (z.contains("field"))
            s.push_back(z.value("field", "?") +
                        (z.value("found", false) ? " found" : " not found"));
        else if (z.contains("sort_id"))
            s.push_back("form " + z.value("name", "?"));
        else
            s.push_back(z.value("file", "?") + " " + z.value("verdict", "?"));
    }
    return s;
}

// The usage that follows a wrong command line, a line each: that of the first command among
// the arguments, or the program's when none is there.
std::vector<std::string> verwendung(std::vector<std::string> const& args) {
    std::vector<std::string> const check = {
        "usage: vemo-host [--plugin PATH] check [--json] [--quiet] [--log] [--debug]",
        "                 [--no-logger CATEGORY] [--no-messageboxes] [--allow-unknown]",
        "                 [--fail-at N | --fail-from N] FILE..."};
    std::string const field =
        "vemo-host [--plugin PATH] field [--json] [--form N] [--row N] YEAR KEY...";
    std::string const forms = "vemo-host [--plugin PATH] forms [--json] YEAR";
    std::string const plugin = "vemo-host [--plugin PATH] plugin [--json]";
    for (std::string const& a : args) {
        if (a == "check") return {check[0], check[1], check[2], "       vemo-host check --help"};
        if (a == "field") return {"usage: " + field, "       vemo-host field --help"};
        if (a == "forms") return {"usage: " + forms, "       vemo-host forms --help"};
        if (a == "plugin") return {"usage: " + plugin, "       vemo-host plugin --help"};
    }
    return {check[0],
            check[1],
            check[2],
            "       " + field,
            "       " + forms,
            "       " + plugin,
            "       vemo-host --version | --help | COMMAND --help"};
}

// The lines of standard error, each cut to the expected line at its place where that one ends
// in ": " and the line begins with it (the rest is not derived here: CLI11's own words, the
// text of an injected fault, the usage).
std::vector<std::string> anfaenge(std::vector<std::string> zeilen,
                                  std::vector<std::string> const& soll) {
    for (size_t i = 0; i < zeilen.size() && i < soll.size(); ++i) {
        std::string const& s = soll[i];
        if (s.size() >= 2 && s.compare(s.size() - 2, 2, ": ") == 0 && zeilen[i].rfind(s, 0) == 0)
            zeilen[i] = s;
    }
    return zeilen;
}

TEST(BadCommandLine, JedeZeileGanzAbgelehntOderJedeDateiGeprueft) {
    struct Fall {
        char const* was;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> dateien;  // "file verdict" of each JSON line, in order
        std::vector<std::string> fehler;  // every line of standard error; when no file is
                                          // checked, the line before the usage
    };
    std::string const bestanden = beispiel + " passed";
    std::string const abgelehnt = jahr2011 + " refused";
    std::string const geprueft = naechste + " not passed";
    // clang-format off
    std::vector<Fall> const faelle = {
        // --no-logger takes one value, however it is written; the files stay files.
        {"--no-logger X before the files",
         {"check", "--json", "--no-logger", "pruvo.Pruvo", jahr2011, naechste},
         2, {abgelehnt, geprueft}, {ablehnung2011}},
        {"--no-logger=X before the files",
         {"check", "--json", "--no-logger=pruvo.Pruvo", jahr2011, naechste},
         2, {abgelehnt, geprueft}, {ablehnung2011}},
        {"--no-logger X between the files",
         {"check", "--json", jahr2011, "--no-logger", "pruvo.Pruvo", naechste},
         2, {abgelehnt, geprueft}, {ablehnung2011}},
        {"--no-logger twice, three files",
         {"check", "--json", "--no-logger", "pruvo.Pruvo", jahr2011, "--no-logger",
          "check.Vorsatz", naechste, jahr2011},
         2, {abgelehnt, geprueft, abgelehnt}, {ablehnung2011, ablehnung2011}},
        {"--no-logger= takes the empty category, not the file after it",
         {"check", "--json", "--no-logger=", jahr2011, naechste},
         2, {abgelehnt, geprueft}, {ablehnung2011, warnung("")}},
        {"--no-logger without its value", {"check", "--json", jahr2011, naechste, "--no-logger"},
         2, {}, {"vemo-host: "}},
        // A category that no logger request names gets a warning after the files, once.
        {"a misspelt category",
         {"check", "--json", "--no-logger", "pruvo.Pruvx", jahr2011, naechste},
         2, {abgelehnt, geprueft}, {ablehnung2011, warnung("pruvo.Pruvx")}},
        {"a misspelt category twice",
         {"check", "--json", "--no-logger", "pruvo.Pruvx", "--no-logger=pruvo.Pruvx", naechste},
         1, {geprueft}, {warnung("pruvo.Pruvx")}},
        {"only the misspelt one of two",
         {"check", "--json", "--no-logger", "check.Vorsatz", "--no-logger", "Pruvo", naechste},
         1, {geprueft}, {warnung("Pruvo")}},
        {"a category of the check run when no case is checked",
         {"check", "--json", "--no-logger", "pruvo.Pruvo", jahr2011},
         2, {abgelehnt}, {ablehnung2011, warnung("pruvo.Pruvo")}},
        {"a category the plug-in asks for while it registers, no case checked",
         {"check", "--json", "--no-logger", "vemo.check.pruvo.PruvoPlugin", jahr2011},
         2, {abgelehnt}, {ablehnung2011}},
        {"the category of the sum computation, asked by a run that computes sums",
         {"check", "--json", "--no-logger", "qxchk98.SummenberechnungEUER", jahr2011, beispiel},
         2, {abgelehnt, beispiel + " passed"}, {ablehnung2011}},
        {"the same, asked by no run: the header check ends the run before the sums",
         {"check", "--json", "--no-logger", "qxchk98.SummenberechnungEUER", jahr2011, naechste},
         2, {abgelehnt, geprueft}, {ablehnung2011, warnung("qxchk98.SummenberechnungEUER")}},
        // An empty number is a bad number, for every option and operand that takes one.
        {"--fail-at \"\"", {"check", "--json", "--fail-at", "", jahr2011, naechste}, 2, {},
         {"vemo-host: --fail-at needs a whole number from 1 up, not \"\""}},
        {"--fail-from \"\"", {"check", "--json", "--fail-from", "", jahr2011, naechste}, 2, {},
         {"vemo-host: --fail-from needs a whole number from 1 up, not \"\""}},
        {"--fail-at=", {"check", "--json", "--fail-at=", jahr2011, naechste}, 2, {},
         {"vemo-host: --fail-at needs a whole number from 1 up, not \"\""}},
        {"--fail-from= before a number", {"check", "--json", "--fail-from=", "3", naechste}, 2, {},
         {"vemo-host: --fail-from needs a whole number from 1 up, not \"\""}},
        {"--fail-at 1", {"check", "--json", "--fail-at", "1", jahr2011, naechste}, 2,
         {abgelehnt, naechste + " error"}, {ablehnung2011, naechste + ": error: "}},
        {"--fail-from=1", {"check", "--json", "--fail-from=1", naechste, jahr2011}, 2,
         {naechste + " error", abgelehnt}, {naechste + ": error: ", ablehnung2011}},
        {"--form \"\"", {"field", "--json", "--form", "", "2009", "6000016"}, 2, {},
         {"vemo-host: --form needs a whole number, not \"\""}},
        {"--row \"\"", {"field", "--json", "--row", "", "2009", "6000016"}, 2, {},
         {"vemo-host: --row needs a whole number, not \"\""}},
        {"--form= before the year", {"field", "--json", "--form=", "2009", "6000016"}, 2, {},
         {"vemo-host: --form needs a whole number, not \"\""}},
        {"--row= before the year", {"field", "--json", "--row=", "2009", "6000016"}, 2, {},
         {"vemo-host: --row needs a whole number, not \"\""}},
        {"field with the year \"\"", {"field", "--json", "", "6000016"}, 2, {},
         {"vemo-host: YEAR must be a number, not \"\""}},
        {"forms with the year \"\"", {"forms", "--json", ""}, 2, {},
         {"vemo-host: YEAR must be a number, not \"\""}},
        // "--" ends the options wherever it stands; what follows are files, keys, a year.
        {"-- after a file", {"check", "--json", beispiel, "--", naechste}, 1,
         {bestanden, geprueft}, {}},
        {"-- after a file, then a file named --", {"check", "--json", beispiel, "--", "--", naechste},
         2, {bestanden, "-- refused", geprueft}, {"--: cannot be read: "}},
        {"a file named - after --", {"check", "--json", "--", "-", naechste}, 2,
         {"- refused", geprueft}, {"-: cannot be read: "}},
        {"options after -- are files", {"check", "--json", "--", "--quiet", naechste, "--json"},
         2, {"--quiet refused", geprueft, "--json refused"},
         {"--quiet: cannot be read: ", "--json: cannot be read: "}},
        {"-- after the year and a key of field",
         {"field", "--json", "2009", "6000301", "--", "6000016"}, 0,
         {"6000301 found", "6000016 found"}, {}},
        {"-- before the year of field", {"field", "--json", "--", "2009", "6000016"}, 0,
         {"6000016 found"}, {}},
        {"-- before the year of forms", {"forms", "--json", "--", "2009"}, 0,
         {"form ESt1A", "form EUER"}, {}},
        {"a second year of forms after --", {"forms", "--json", "2009", "--", "2010"}, 2, {},
         {"vemo-host: The following argument was not expected: 2010"}},
        {"an operand of plugin after --", {"plugin", "--json", "--", "x"}, 2, {},
         {"vemo-host: The following argument was not expected: x"}},
        // An empty path names no module; it is not the one beside the program.
        {"--plugin \"\"", {"--plugin", "", "check", "--json", jahr2011, naechste}, 2, {},
         {"vemo-host: --plugin needs a path, not \"\""}},
        {"--plugin= after the command", {"check", "--json", "--plugin=", jahr2011, naechste}, 2, {},
         {"vemo-host: --plugin needs a path, not \"\""}},
        {"--plugin= before plugin", {"--plugin=", "plugin", "--json"}, 2, {},
         {"vemo-host: --plugin needs a path, not \"\""}},
        // --version stands alone; beside a command it is never ignored.
        {"--version before the command", {"--version", "check", "--json", jahr2011, naechste}, 2,
         {}, {"vemo-host: --version stands alone: write vemo-host --version, without a command"}},
        {"--version after the files", {"check", "--json", jahr2011, naechste, "--version"}, 2, {},
         {"vemo-host: --version stands alone: write vemo-host --version, without a command"}},
        {"--version as a file after --", {"check", "--json", naechste, "--", "--version"}, 2,
         {geprueft, "--version refused"}, {"--version: cannot be read: "}},
        // Numbers: leading zeros are read, one that does not fit is too large.
        {"--fail-at with leading zeros",
         {"check", "--json", "--fail-at", "00000000000000000000001", jahr2011, naechste}, 2,
         {abgelehnt, naechste + " error"}, {ablehnung2011, naechste + ": error: "}},
        {"--fail-from past the largest",
         {"check", "--json", "--fail-from", "9223372036854775808", jahr2011, naechste}, 2, {},
         {"vemo-host: --fail-from 9223372036854775808 is too large (at most "
          "9223372036854775807)"}},
        {"--fail-at with many digits",
         {"check", "--json", "--fail-at=000123456789012345678901234567890", jahr2011, naechste},
         2, {},
         {"vemo-host: --fail-at 000123456789012345678901234567890 is too large (at most "
          "9223372036854775807)"}},
        {"--fail-at 0 is still no number from 1 up",
         {"check", "--json", "--fail-at", "000", jahr2011, naechste}, 2, {},
         {"vemo-host: --fail-at needs a whole number from 1 up, not \"000\""}},
        {"--form with leading zeros",
         {"field", "--json", "--form", "000000000000000000001", "2009", "6000016"}, 0,
         {"6000016 found"}, {}},
        {"--row with a sign and leading zeros",
         {"field", "--json", "--row=+0000000000000000000001", "2009", "6000016"}, 0,
         {"6000016 found"}, {}},
        {"--row past the largest",
         {"field", "--json", "--row", "99999999999999999999", "2009", "6000016"}, 2, {},
         {"vemo-host: --row 99999999999999999999 is too large (at most 9223372036854775807)"}},
        {"--form below the smallest",
         {"field", "--json", "--form", "-9223372036854775809", "2009", "6000016"}, 2, {},
         {"vemo-host: --form -9223372036854775809 is too small (at least "
          "-9223372036854775808)"}},
        {"a year with leading zeros", {"forms", "--json", "0000000000000000002009"}, 0,
         {"form ESt1A", "form EUER"}, {}},
        {"a year past the largest", {"field", "--json", "20090000000000000000", "6000016"}, 2, {},
         {"vemo-host: YEAR 20090000000000000000 is too large (at most 9223372036854775807)"}},
        {"a year that is no number keeps its words", {"forms", "--json", "2009x"}, 2, {},
         {"vemo-host: YEAR must be a number, not \"2009x\""}},
        // An unknown command is named, with the commands there are.
        {"a misspelt command", {"chek", jahr2011, naechste}, 2, {},
         {"vemo-host: unknown command \"chek\"; the commands are check, field, forms and plugin"}},
        {"a command after --plugin PATH", {"--plugin", PRUVO_MODULE_PATH, "forsm", "2009"}, 2, {},
         {"vemo-host: unknown command \"forsm\"; the commands are check, field, forms and "
          "plugin"}},
        // An on/off option takes no value, however the value is spelt.
        {"--quiet=false", {"check", "--json", "--quiet=false", jahr2011, naechste}, 2, {},
         {"vemo-host: --quiet takes no value: write --quiet, not --quiet=false"}},
        {"--quiet=yes", {"check", "--quiet=yes", "--json", jahr2011, naechste}, 2, {},
         {"vemo-host: --quiet takes no value: write --quiet, not --quiet=yes"}},
        {"--json=1", {"check", "--json=1", jahr2011, naechste}, 2, {},
         {"vemo-host: --json takes no value: write --json, not --json=1"}},
        {"--log= after the files", {"check", "--json", jahr2011, naechste, "--log="}, 2, {},
         {"vemo-host: --log takes no value: write --log, not --log="}},
        {"--json=true of field", {"field", "--json=true", "2009", "6000016"}, 2, {},
         {"vemo-host: --json takes no value: write --json, not --json=true"}},
        {"--help=1 gives no help", {"check", "--help=1", jahr2011, naechste}, 2, {},
         {"vemo-host: --help takes no value: write --help, not --help=1"}},
    };
    // clang-format on
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        e2e::HostRun const lauf = e2e::runHost(f.args);
        EXPECT_EQ(lauf.status, f.status) << lauf;
        EXPECT_TRUE(lauf.badLines.empty()) << lauf;
        EXPECT_EQ(dateienUndUrteile(lauf), f.dateien) << lauf;
        std::vector<std::string> zeilen = lauf.errLines();
        std::vector<std::string> soll = f.fehler;
        if (f.dateien.empty() && f.status == 2) {
            // Refused as a whole: the reason, then the usage of the command given.
            EXPECT_TRUE(lauf.out.empty()) << lauf;
            for (std::string const& z : verwendung(f.args)) soll.push_back(z);
        }
        EXPECT_EQ(anfaenge(zeilen, soll), soll) << lauf;
        if (lauf.lines.empty()) continue;
        json const& letzte = lauf.lines.back();
        if (letzte.value("file", "") == naechste && letzte.value("verdict", "") != "error")
            e2e::expectNextCaseChecked(letzte);
    }
}

// A file name as the JSON of vemo-host writes it, read back: "\\" is a backslash, "\xNN" the
// byte NN, every other character itself. Empty with `ok` false for a text that no name gives.
std::string pfadAusJson(std::string const& text, bool& ok) {
    ok = true;
    std::string s;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            s += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '\\') {
            s += '\\';
            ++i;
            continue;
        }
        auto hex = [](char c) {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        if (i + 3 < text.size() && text[i + 1] == 'x' && hex(text[i + 2]) >= 0 &&
            hex(text[i + 3]) >= 0) {
            s += static_cast<char>(hex(text[i + 2]) * 16 + hex(text[i + 3]));
            i += 3;
            continue;
        }
        ok = false;
        return std::string();
    }
    return s;
}

// Whether the bytes are UTF-8 throughout, with no replacement character (U+FFFD) in them.
bool reinesUtf8(std::string const& s) {
    json const j = s;
    std::string const geschrieben = j.dump(-1, ' ', false, json::error_handler_t::replace);
    return geschrieben == j.dump(-1, ' ', false, json::error_handler_t::ignore) &&
           geschrieben.find("\xef\xbf\xbd") == std::string::npos;
}

// File names that are no UTF-8 stay distinct in JSON and are read back: a byte outside
// well-formed UTF-8 is "\xNN", a backslash "\\", and a UTF-8 name without a backslash is
// unchanged. Standard error and the output for a person escape them alike.
TEST(BadCommandLine, DateinamenOhneUtf8BleibenInJsonUnterscheidbar) {
    std::string const bestanden = "year = 2009\n[[form]]\n6000016 = \"Schmidt\"\n";
    std::string const abgelehnt = "year = 2011\n";
    struct Name {
        char const* was;
        std::string name;  // the bytes of the file name
        std::string json;  // the name as "file" shows it, derived by hand
        bool pruefbar;  // holds `bestanden`; else `abgelehnt`
    };
    std::vector<Name> const namen = {
        {"the byte FE", "x\xfe.toml", "x\\xfe.toml", true},
        {"the byte FF", "x\xff.toml", "x\\xff.toml", false},
        {"a backslash", "x\\xfe.toml", "x\\\\xfe.toml", true},
        {"a backslash at the end", "y\\", "y\\\\", false},
        {"a Latin-1 umlaut", "\xfc.toml", "\\xfc.toml", true},
        {"the same umlaut in UTF-8", "\xc3\xbc.toml", "\xc3\xbc.toml", false},
        {"a four-byte character", "\xf0\x9f\x98\x80.toml", "\xf0\x9f\x98\x80.toml", true},
        {"a cut sequence", "\xe2\x82.toml", "\\xe2\\x82.toml", true},
        {"an overlong slash", "\xc0\xaf.toml", "\\xc0\\xaf.toml", false},
        {"a surrogate", "\xed\xa0\x80.toml", "\\xed\\xa0\\x80.toml", true},
        {"above U+10FFFF", "\xf4\x90\x80\x80.toml", "\\xf4\\x90\\x80\\x80.toml", false},
        {"a tab", "a\tb.toml", "a\tb.toml", false},
    };
    e2e::CaseFile ordner(bestanden, "plain.toml");
    std::vector<std::string> args = {"check", "--json"};
    for (Name const& n : namen) {
        std::string const pfad = ordner.dir() + "/" + n.name;
        FILE* f = std::fopen(pfad.c_str(), "wb");
        ASSERT_NE(f, nullptr) << n.was;
        std::string const& text = n.pruefbar ? bestanden : abgelehnt;
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
        std::fclose(f);
        args.push_back(pfad);
    }
    args.push_back(naechste);
    e2e::HostRun const lauf = e2e::runHost(args);
    EXPECT_EQ(lauf.status, 2) << lauf;
    EXPECT_TRUE(lauf.badLines.empty()) << lauf;
    EXPECT_TRUE(reinesUtf8(lauf.out)) << lauf;
    EXPECT_TRUE(reinesUtf8(lauf.err)) << lauf;
    ASSERT_EQ(lauf.lines.size(), namen.size() + 1) << lauf;
    e2e::expectNextCaseChecked(lauf.lines.back());
    std::set<std::string> gesehen;
    for (size_t i = 0; i < namen.size(); ++i) {
        Name const& n = namen[i];
        SCOPED_TRACE(n.was);
        json const& z = lauf.lines[i];
        std::string const datei = z.value("file", "");
        EXPECT_EQ(datei, ordner.dir() + "/" + n.json) << z.dump();
        EXPECT_TRUE(gesehen.insert(datei).second) << "a name shown twice: " << datei;
        bool ok = false;
        EXPECT_EQ(pfadAusJson(datei, ok), ordner.dir() + "/" + n.name);
        EXPECT_TRUE(ok) << datei;
        EXPECT_EQ(z.value("verdict", ""), n.pruefbar ? "not passed" : "refused") << z.dump();
        if (n.pruefbar) continue;
        // The refusal names the file as standard error does: control characters escaped too.
        std::string mensch = n.json;
        if (mensch == "a\tb.toml") mensch = "a\\tb.toml";
        std::string const anfang = ordner.dir() + "/" + mensch + ":1: ";
        EXPECT_EQ(z.value("error", "").rfind(anfang, 0), 0u) << z.dump();
        EXPECT_TRUE(e2e::hasErrLine(lauf, anfang, "year 2011 is not registered")) << lauf;
    }

    // For a person: the same escapes, with control characters escaped as well.
    e2e::HostRun const mensch =
        e2e::runHost({"check", ordner.dir() + "/x\xfe.toml", ordner.dir() + "/a\tb.toml"});
    EXPECT_TRUE(reinesUtf8(mensch.out)) << mensch;
    EXPECT_NE(mensch.out.find("== " + ordner.dir() + "/x\\xfe.toml\n"), std::string::npos)
        << mensch;
    EXPECT_NE(mensch.out.find(ordner.dir() + "/a\\tb.toml: REFUSED, not checked\n"),
              std::string::npos)
        << mensch;
}

// The module's path in `plugin --json` and --version is escaped alike.
TEST(BadCommandLine, ModulpfadOhneUtf8) {
    e2e::CaseFile ordner("", "leer");
    std::string const modul = ordner.dir() + "/m\xfe\\.so";
    ASSERT_EQ(symlink(PRUVO_MODULE_PATH, modul.c_str()), 0);
    e2e::HostRun const lauf = e2e::runHost({"--plugin", modul, "plugin", "--json"});
    EXPECT_EQ(lauf.status, 0) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    EXPECT_EQ(lauf.lines[0].value("module", ""), ordner.dir() + "/m\\xfe\\\\.so") << lauf;
    e2e::HostRun const version = e2e::runHost({"--plugin", modul, "--version"});
    EXPECT_NE(version.out.find("plug-in          " + ordner.dir() + "/m\\xfe\\\\.so\n"),
              std::string::npos)
        << version;
}

// vemo-host with standard output and standard error on one pipe (2>&1), standard input
// from /dev/null: the status and the one stream.
std::pair<int, std::string> eineLeitung(std::vector<std::string> const& args) {
    e2e::HostRun const lauf =
        e2e::runProgram(VEMO_HOST_PATH, args, std::string(), e2e::Streams::onePipe);
    return {lauf.status, lauf.out};
}

// The lines of the stream that mark where each file stands: a JSON line as "json FILE
// VERDICT", the first two fields of a dialog line, every line that is neither a log line nor
// a part of a file's block for a person (its tables, written values, identity).
std::vector<std::string> marken(std::string const& strom) {
    std::vector<std::string> m;
    size_t anfang = 0;
    while (anfang < strom.size()) {
        size_t ende = strom.find('\n', anfang);
        if (ende == std::string::npos) ende = strom.size();
        std::string const z = strom.substr(anfang, ende - anfang);
        anfang = ende + 1;
        if (z.rfind('{', 0) == 0) {
            json const j = json::parse(z, nullptr, false);
            m.push_back(j.is_discarded()
                            ? "no JSON: " + z
                            : "json " + j.value("file", "?") + " " + j.value("verdict", "?"));
        } else if (z.rfind("dialog\t", 0) == 0) {
            m.push_back(z.substr(0, z.find('\t', 7)));
        } else if (!(z.rfind("log\t", 0) == 0 || z.rfind("  ", 0) == 0 ||
                     z.rfind("findings: ", 0) == 0 || z.rfind("written: ", 0) == 0 ||
                     z.rfind("identity: ", 0) == 0)) {
            m.push_back(z);
        }
    }
    return m;
}

// On one pipe each file's block comes before the next file's diagnostics and the plug-in's
// log lines of its run, in JSON and for a person.
TEST(BadCommandLine, EineLeitungHaeltDieReihenfolgeDerDateien) {
    std::string const j = jahr2011, n = naechste;
    struct Fall {
        char const* was;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> marken;
    };
    // clang-format off
    std::vector<Fall> const faelle = {
        {"JSON", {"check", "--json", n, j, n}, 2,
         {"json " + n + " not passed", ablehnung2011, "json " + j + " refused",
          "json " + n + " not passed"}},
        {"JSON with the log", {"check", "--json", "--log", n, j, n}, 2,
         {"dialog\tinit", "dialog\tclose", "json " + n + " not passed", ablehnung2011,
          "json " + j + " refused", "dialog\tinit", "dialog\tclose", "json " + n + " not passed"}},
        {"for a person with the log", {"check", "--log", n, j}, 2,
         {"dialog\tinit", "dialog\tclose", "== " + n, n + ": NOT PASSED (validate 1)",
          ablehnung2011, "== " + j, j + ": REFUSED, not checked",
          "summary: 2 files, 0 passed, 1 with findings, 1 refused, 0 errors"}},
        {"a warning after the files, before the summary",
         {"check", "--no-logger", "pruvo.Pruvx", n, j}, 2,
         {"== " + n, n + ": NOT PASSED (validate 1)", ablehnung2011, "== " + j,
          j + ": REFUSED, not checked", warnung("pruvo.Pruvx"),
          "summary: 2 files, 0 passed, 1 with findings, 1 refused, 0 errors"}},
    };
    // clang-format on
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        auto const [status, strom] = eineLeitung(f.args);
        EXPECT_EQ(status, f.status) << strom;
        EXPECT_EQ(marken(strom), f.marken) << strom;
    }
}

}  // namespace
