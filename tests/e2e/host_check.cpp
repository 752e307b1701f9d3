// vemo-host check: the JSON of a run, the exit statuses, the fault injection and the
// output for a person.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/host_run.h"

namespace {

using e2e::json;

using e2e::schluessel;

std::string const vorsatz2 = e2e::casePath("host/vorsatz_2.toml");

// The header kind 2 of case type 77 fails the header check: one finding 10072 with rule id
// 0 and no field, nothing written, validate answers 1.
TEST(HostCheck, KopfFehlerGibtEinenBefundOhneFeldUndStatus1) {
    e2e::HostRun lauf = e2e::runHost({"check", "--json", vorsatz2});
    EXPECT_EQ(lauf.status, 1) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    json const& z = lauf.lines[0];
    ASSERT_EQ(schluessel(z), e2e::checkedKeys()) << z.dump();
    EXPECT_EQ(z.at("file"), vorsatz2);
    EXPECT_EQ(z.at("result"), 1);
    EXPECT_EQ(z.at("tax_number"), "9198011310010");
    EXPECT_TRUE(e2e::sameFindings(z, {e2e::general("0", 10072)}));
    EXPECT_TRUE(e2e::sameWritten(z, {}));
    // A general finding has no fields, no form and no row, and no line of the file.
    EXPECT_EQ(schluessel(z.at("findings").at(0)),
              (std::set<std::string>{"rule", "result", "channel", "line"}));
    EXPECT_EQ(z.at("findings").at(0).at("line"), json()) << z.dump();
}

// The identity as the case file gives it: steuernummer, id2, id3, the case type and the
// year. Texts go in as Latin-1 and come out as UTF-8: 0200003 is upper-cased by the check
// run in Latin-1, so "mä" comes back as "MÄ" (as raw UTF-8 bytes it would stay "mä").
TEST(HostCheck, JsonMitIdentitaetUndLatin1AlsUtf8) {
    e2e::CaseFile fall(
        "year = 2009\n"
        "[header]\n"
        "kennzeichen = \"S\"\n"
        "steuernummer = \"9198011310010\"\n"
        "id2 = \"Zwei \xc3\xbc\"\n"
        "id3 = \"Drei\"\n"
        "[[form]]\n"
        "0200003 = \"m\xc3\xa4\"\n");
    struct stat vorher;
    ASSERT_EQ(stat(fall.path().c_str(), &vorher), 0);
    e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path()});
    ASSERT_NE(lauf.status, 2) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    json const& z = lauf.lines[0];
    ASSERT_EQ(schluessel(z), e2e::checkedKeys()) << z.dump();
    EXPECT_EQ(z.at("identity"), (json{{"tax_number", "9198011310010"},
                                      {"id2", "Zwei \xc3\xbc"},
                                      {"id3", "Drei"},
                                      {"case_type", 77},
                                      {"year", 2009}}))
        << z.dump();
    EXPECT_EQ(z.at("tax_number"), z.at("identity").at("tax_number"));
    EXPECT_EQ(e2e::lastWritten(z, "0200003", 1, 1), "M\xc3\x84") << z.dump();
    // Every finding and every write has exactly its documented keys.
    for (auto const& b : z.at("findings")) {
        std::set<std::string> k = schluessel(b);
        if (b.at("channel") == "general")
            EXPECT_EQ(k, (std::set<std::string>{"rule", "result", "channel", "line"})) << b.dump();
        else
            EXPECT_EQ(k, (std::set<std::string>{"rule", "result", "channel", "fields", "form",
                                                "row", "line", "values"}))
                << b.dump();
    }
    for (auto const& w : z.at("written"))
        EXPECT_EQ(schluessel(w), (std::set<std::string>{"field", "form", "row", "value"}))
            << w.dump();
    // The status follows the answer of validate.
    EXPECT_EQ(lauf.status, z.at("result").get<int>()) << lauf;

    // The input file is not changed.
    struct stat nachher;
    ASSERT_EQ(stat(fall.path().c_str(), &nachher), 0);
    EXPECT_EQ(vorher.st_size, nachher.st_size);
    EXPECT_EQ(vorher.st_mtim.tv_sec, nachher.st_mtim.tv_sec);
    EXPECT_EQ(vorher.st_mtim.tv_nsec, nachher.st_mtim.tv_nsec);
}

// 2 outranks 1: a refused file among checked ones ends in 2, whatever its place.
TEST(HostCheck, ExitStatus) {
    std::string const refused = e2e::casePath("host/zeile_100.toml");
    struct Fall {
        std::vector<std::string> dateien;
        int status;
        size_t zeilen;
    };
    std::vector<Fall> const faelle = {
        {{vorsatz2}, 1, 1},          {{vorsatz2, vorsatz2}, 1, 2}, {{refused}, 2, 1},
        {{refused, vorsatz2}, 2, 2}, {{vorsatz2, refused}, 2, 2},
    };
    for (auto const& f : faelle) {
        std::vector<std::string> args = {"check", "--json"};
        args.insert(args.end(), f.dateien.begin(), f.dateien.end());
        e2e::HostRun lauf = e2e::runHost(args);
        EXPECT_EQ(lauf.status, f.status) << lauf;
        EXPECT_EQ(lauf.lines.size(), f.zeilen) << lauf;
    }
}

// --fail-at N: the N-th call of the plug-in into the host throws, counted anew for each
// file; the run ends with an error naming N, the findings and writes made so far, status 2,
// and the next file is checked with its own count.
TEST(HostCheck, FailAtZaehltJeDateiNeu) {
    e2e::HostRun lauf = e2e::runHost({"check", "--json", "--fail-at", "1", vorsatz2, vorsatz2});
    EXPECT_EQ(lauf.status, 2) << lauf;
    ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
    for (auto const& z : lauf.lines) {
        EXPECT_EQ(schluessel(z), e2e::errorKeys()) << z.dump();
        EXPECT_NE(z.value("error", "").find("call 1 "), std::string::npos) << z.dump();
        EXPECT_TRUE(e2e::sameFindings(z, {}));
        EXPECT_TRUE(e2e::sameWritten(z, {}));
    }
}

// A fault far beyond the run's last call changes nothing on standard output.
TEST(HostCheck, FailAtJenseitsDesLaufsAendertNichts) {
    for (char const* option : {"--fail-at", "--fail-from"}) {
        e2e::HostRun lauf = e2e::runHost({"check", "--json", option, "100000000", vorsatz2});
        EXPECT_EQ(lauf.status, 1) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_TRUE(e2e::sameFindings(lauf.lines[0], {e2e::general("0", 10072)}));
    }
}

// The number of calls that a warning of a fault not injected names, or -1 without one:
// "FILE: warning: OPTION N injected no fault: the plug-in made K call(s) into the host for
// this file".
long nichtInjiziert(e2e::HostRun const& lauf, std::string const& datei, std::string const& option) {
    std::string const anfang = datei + ": warning: " + option + " injected no fault: ";
    long gefunden = -1;
    for (std::string const& z : lauf.errLines()) {
        if (z.rfind(anfang, 0) != 0) continue;
        EXPECT_EQ(gefunden, -1) << "two warnings for " << datei << lauf;
        std::istringstream rest(z.substr(anfang.size()));
        std::string the, plugin, made;
        rest >> the >> plugin >> made >> gefunden;
        EXPECT_EQ(the, "the") << z;
        EXPECT_EQ(plugin, "plug-in") << z;
        EXPECT_EQ(made, "made") << z;
        std::string ende;
        std::getline(rest, ende);
        EXPECT_EQ(ende,
                  std::string(gefunden == 1 ? " call" : " calls") + " into the host for this file")
            << z;
    }
    return gefunden;
}

// A fault injection that no call of a file reached says so for that file, with the number
// of calls its check made, and changes neither its verdict nor the status: a replay knows
// that no fault was tried. The number is the file's last call: --fail-at K injects there,
// --fail-at K+1 again injects nothing. A file reached by the injection, and a refused one,
// get no such warning; each row's sound case after the first is checked as usual.
TEST(HostCheck, FailAtJenseitsDesLaufsSagtEsFuerJedeDatei) {
    std::string const beispiel = e2e::sourcePath("examples/euer-2009-ingenieurbuero.toml");
    std::string const abgelehnt = e2e::casePath("host/zeile_100.toml");
    for (char const* option : {"--fail-at", "--fail-from"}) {
        SCOPED_TRACE(option);
        e2e::HostRun weit =
            e2e::runHost({"check", "--json", option, "100000000", vorsatz2, abgelehnt, beispiel});
        EXPECT_EQ(weit.status, 2) << weit;  // the refused file
        ASSERT_EQ(weit.lines.size(), 3u) << weit;
        EXPECT_EQ(weit.lines[0].value("verdict", ""), "not passed") << weit;
        EXPECT_EQ(weit.lines[1].value("verdict", ""), "refused") << weit;
        EXPECT_EQ(weit.lines[2].value("verdict", ""), "passed") << weit;
        std::string const o = std::string(option) + " 100000000";
        long const kurz = nichtInjiziert(weit, vorsatz2, o);
        long const lang = nichtInjiziert(weit, beispiel, o);
        EXPECT_EQ(nichtInjiziert(weit, abgelehnt, o), -1) << weit;
        ASSERT_GT(kurz, 0) << weit;
        ASSERT_GT(lang, kurz) << weit;

        // At the last call the fault is injected; one beyond it, not.
        e2e::HostRun letzter =
            e2e::runHost({"check", "--json", option, std::to_string(kurz), vorsatz2, beispiel});
        EXPECT_EQ(letzter.status, 2) << letzter;
        ASSERT_EQ(letzter.lines.size(), 2u) << letzter;
        EXPECT_EQ(letzter.lines[0].value("verdict", ""), "error") << letzter;
        EXPECT_NE(letzter.lines[0].value("error", "").find("call " + std::to_string(kurz) + " "),
                  std::string::npos)
            << letzter;
        EXPECT_EQ(
            nichtInjiziert(letzter, vorsatz2, std::string(option) + " " + std::to_string(kurz)), -1)
            << letzter;
        EXPECT_EQ(letzter.lines[1].value("verdict", ""), "error") << letzter;

        std::string const dahinter = std::to_string(kurz + 1);
        e2e::HostRun danach = e2e::runHost({"check", option, dahinter, vorsatz2, beispiel});
        EXPECT_EQ(danach.status, 2) << danach;  // the longer case is reached
        EXPECT_EQ(nichtInjiziert(danach, vorsatz2, std::string(option) + " " + dahinter), kurz)
            << danach;
        EXPECT_EQ(nichtInjiziert(danach, beispiel, std::string(option) + " " + dahinter), -1)
            << danach;
        EXPECT_NE(danach.out.find(vorsatz2 + ": NOT PASSED (validate 1)\n"), std::string::npos)
            << danach;
    }
}

bool istAnfang(json const& teil, json const& ganz) {
    if (!teil.is_array() || !ganz.is_array() || teil.size() > ganz.size()) return false;
    return std::equal(teil.begin(), teil.end(), ganz.begin());
}

// Whatever call fails, the findings and writes reported with the error are a beginning of
// those of the whole run; from the first N beyond the run's last call on, the run is whole.
// N walks 1 to 40, then doubles.
TEST(HostCheck, FehlerInJedemAufrufZeigtDasBisherGemachte) {
    std::string const pfad = e2e::casePath("host/zeile_99.toml");
    e2e::HostRun ganz = e2e::runHost({"check", "--json", pfad});
    ASSERT_EQ(ganz.lines.size(), 1u) << ganz;
    ASSERT_FALSE(ganz.lines[0].contains("error")) << ganz;
    json const& voll = ganz.lines[0];
    bool durch = false;
    for (long n = 1; n <= 100000000 && !durch; n = n < 40 ? n + 1 : 2 * n) {
        for (char const* option : {"--fail-at", "--fail-from"}) {
            e2e::HostRun lauf = e2e::runHost({"check", "--json", option, std::to_string(n), pfad});
            ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
            json const& z = lauf.lines[0];
            if (!z.contains("error")) {
                EXPECT_EQ(z, voll) << option << " " << n;
                EXPECT_EQ(lauf.status, ganz.status) << lauf;
                durch = true;
                continue;
            }
            ASSERT_EQ(lauf.status, 2) << lauf;
            EXPECT_NE(z.at("error").get<std::string>().find("call " + std::to_string(n) + " "),
                      std::string::npos)
                << option << " " << n << ": " << z.dump();
            EXPECT_TRUE(istAnfang(z.at("findings"), voll.at("findings")))
                << option << " " << n << lauf;
            EXPECT_TRUE(istAnfang(z.at("written"), voll.at("written")))
                << option << " " << n << lauf;
        }
    }
    EXPECT_TRUE(durch) << "the run never completed under the fault injection";
}

TEST(HostCheck, AusgabeFuerEinenMenschen) {
    e2e::HostRun lauf = e2e::runHost({"check", vorsatz2});
    EXPECT_EQ(lauf.status, 1) << lauf;
    EXPECT_TRUE(lauf.lines.empty()) << lauf;
    // A line for the finding with its result id, rule id and channel; a verdict.
    std::istringstream in(lauf.out);
    std::string zeile;
    bool befund = false;
    while (std::getline(in, zeile)) {
        std::istringstream woerter(zeile);
        std::vector<std::string> w;
        std::string s;
        while (woerter >> s) w.push_back(s);
        if (w.size() >= 4 && w[0] == vorsatz2 + ":" && w[1] == "10072" && w[2] == "0" &&
            w[3] == "general")
            befund = true;
    }
    EXPECT_TRUE(befund) << lauf;
    EXPECT_NE(lauf.out.find(vorsatz2 + ": NOT PASSED"), std::string::npos) << lauf;
}

// Values for a person have their control characters escaped.
TEST(HostCheck, SteuerzeichenInWertenFuerEinenMenschen) {
    e2e::CaseFile fall(
        "year = 2009\n"
        "[header]\n"
        "steuernummer = \"91\\t98\\u0001\"\n");
    e2e::HostRun lauf = e2e::runHost({"check", fall.path()});
    EXPECT_NE(lauf.status, 2) << lauf;
    EXPECT_NE(lauf.out.find("91\\t98\\x01"), std::string::npos) << lauf;
    EXPECT_EQ(lauf.out.find('\t'), std::string::npos) << lauf;
    EXPECT_EQ(lauf.out.find('\x01'), std::string::npos) << lauf;
}

// The where of each finding row for a person, in order: the first word of each row below
// the heading of "findings: N".
std::vector<std::string> befundOrte(std::string const& text) {
    std::vector<std::string> orte;
    std::istringstream in(text);
    std::string zeile;
    bool drin = false, kopf = false;
    while (std::getline(in, zeile)) {
        if (zeile.rfind("findings: ", 0) == 0) {
            drin = true;
            kopf = true;
            continue;
        }
        if (!drin) continue;
        if (zeile.rfind("  ", 0) != 0) {
            drin = false;
            continue;
        }
        std::istringstream woerter(zeile);
        std::string erstes;
        woerter >> erstes;
        if (kopf) {
            EXPECT_EQ(erstes, "where") << zeile;
            kopf = false;
            continue;
        }
        orte.push_back(erstes);
    }
    return orte;
}

// A finding names the line of the case file that holds its value: the line of its field at
// its form and row (table rows given one a line have lines of their own), null where the
// file holds no value there (a missing field, "???????", a general finding). For a person
// the same place is the first column, FILE:LINE: or FILE:, so that a search over many files
// keeps the file. The order and content of the findings stay as the plug-in reported them.
// Each case is followed on the command line by a sound case that still passes.
TEST(HostCheck, BefundeNennenDieZeileIhresWertes) {
    struct Fall {
        std::string pfad;
        // (result id, first field, form, row) -> the line, read off the case file by hand;
        // every other finding has none.
        std::map<std::tuple<long, std::string, long, long>, long> zeilen;
        size_t befunde;  // findings in all
    };
    std::vector<Fall> const faelle = {
        // Line 20: 6013501 of form 1; line 24: 6001401, line 25: 6013501 of form 2.
        {e2e::casePath("comp/einzelfelder_2005.toml"),
         {{{600530, "6001401", 2, 1}, 24},
          {{606461, "6013501", 1, 1}, 20},
          {{606461, "6013501", 2, 1}, 25}},
         9},
        // 6007038 rows 1 and 3 of form 1 at lines 12 and 13, row 4 of form 2 at line 19; row 2
        // of form 2 has its description and no finding.
        {e2e::casePath("core/befund_zeilen_2009.toml"),
         {{{606501, "6007038", 1, 1}, 12},
          {{606501, "6007038", 1, 3}, 13},
          {{606501, "6007038", 2, 4}, 19}},
         11},
        // The header check's general finding and nothing else.
        {vorsatz2, {}, 1},
    };
    std::string const gesund = e2e::sourcePath("examples/euer-2009-ingenieurbuero.toml");
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.pfad);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", f.pfad, gesund});
        EXPECT_EQ(lauf.status, 1) << lauf;
        ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
        json const& z = lauf.lines[0];
        ASSERT_EQ(z.at("findings").size(), f.befunde) << z.dump();
        size_t mitZeile = 0;
        std::vector<std::string> orte;
        for (json const& b : z.at("findings")) {
            ASSERT_TRUE(b.contains("line")) << b.dump();
            json soll;
            if (b.at("channel") != "general") {
                auto const it = f.zeilen.find({b.at("result").get<long>(),
                                               b.at("fields").at(0).get<std::string>(),
                                               b.at("form").get<long>(), b.at("row").get<long>()});
                if (it != f.zeilen.end()) {
                    soll = it->second;
                    ++mitZeile;
                }
            }
            EXPECT_EQ(b.at("line"), soll) << b.dump();
            orte.push_back(f.pfad + (soll.is_null() ? "" : ":" + soll.dump()) + ":");
        }
        EXPECT_EQ(mitZeile, f.zeilen.size()) << z.dump();
        EXPECT_EQ(lauf.lines[1].value("verdict", ""), "passed") << lauf;
        EXPECT_TRUE(e2e::sameFindings(lauf.lines[1], {})) << lauf;

        // For a person: the same places, in the same order, and the same findings otherwise.
        e2e::HostRun mensch = e2e::runHost({"check", f.pfad, gesund});
        EXPECT_EQ(mensch.status, 1) << mensch;
        EXPECT_EQ(befundOrte(mensch.out), orte) << mensch;
        EXPECT_NE(mensch.out.find(gesund + ": passed (validate 0)\n"), std::string::npos) << mensch;
    }
}

// A line of standard error that cannot be written (a diagnostic, a log line) ends the run
// with status 2, as standard output does; every file is still checked and its line written.
// A run that writes nothing to standard error keeps its status. Each row: the input, then a
// sound case on the same command line.
TEST(HostCheck, StandardfehlerNichtGeschriebenGibtStatus2) {
    std::string const gesund = e2e::sourcePath("examples/euer-2009-ingenieurbuero.toml");
    std::string const garten = e2e::sourcePath("examples/euer-2010-gartenbau.toml");
    // 6999999 is no key of 2009: admitted with a warning on standard error.
    e2e::CaseFile unbekannt("year = 2009\n[[form]]\n6999999 = \"1\"\n");
    struct Fall {
        char const* was;
        std::vector<std::string> args;
        e2e::Streams streams;
        int status;
        std::vector<std::string> urteile;  // the verdict of each line
    };
    std::vector<Fall> const faelle = {
        {"the log to a full device",
         {"check", "--json", "--log", gesund, garten},
         e2e::Streams::errFull,
         2,
         {"passed", "passed"}},
        {"the log with standard error closed",
         {"check", "--json", "--log", gesund, garten},
         e2e::Streams::errClosed,
         2,
         {"passed", "passed"}},
        {"a warning to a full device",
         {"check", "--json", "--allow-unknown", unbekannt.path(), gesund},
         e2e::Streams::errFull,
         2,
         {"not passed", "passed"}},
        {"the warning of a fault not injected, standard error closed",
         {"check", "--json", "--fail-at", "100000000", gesund, garten},
         e2e::Streams::errClosed,
         2,
         {"passed", "passed"}},
        {"nothing written to standard error",
         {"check", "--json", gesund, garten},
         e2e::Streams::errFull,
         0,
         {"passed", "passed"}},
        {"nothing written to standard error, closed",
         {"check", "--json", gesund, garten},
         e2e::Streams::errClosed,
         0,
         {"passed", "passed"}},
        {"the same, standard error open",
         {"check", "--json", "--log", gesund, garten},
         e2e::Streams::apart,
         0,
         {"passed", "passed"}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        e2e::HostRun lauf = e2e::runProgram(VEMO_HOST_PATH, f.args, std::string(), f.streams);
        EXPECT_EQ(lauf.status, f.status) << lauf;
        EXPECT_TRUE(lauf.badLines.empty()) << lauf;
        std::vector<std::string> urteile;
        for (json const& z : lauf.lines) urteile.push_back(z.value("verdict", "?"));
        EXPECT_EQ(urteile, f.urteile) << lauf;
    }
    // For a person too, and the summary still stands on standard output.
    e2e::HostRun mensch = e2e::runProgram(VEMO_HOST_PATH, {"check", "--log", gesund, garten},
                                          std::string(), e2e::Streams::errFull);
    EXPECT_EQ(mensch.status, 2) << mensch;
    EXPECT_NE(mensch.out.find("summary: 2 files, 2 passed, 0 with findings, 0 refused, 0 errors\n"),
              std::string::npos)
        << mensch;
}

// The address-space limits below cannot hold under AddressSanitizer, which reserves far more
// address space than any of them at its start.
#ifdef __SANITIZE_ADDRESS__
constexpr bool mitAsan = true;
#else
constexpr bool mitAsan = false;
#endif

// validate ran on a case with a tax number of 16 MiB, but under a limit of 130 MB the output
// of the file (which holds the number several times) cannot be built: one diagnostic, the
// one text of every exhaustion of memory, and a verdict that says what validate did, with
// no findings or writes claimed; exactly one whole JSON line for the file, and the next file
// is checked as usual. (A file of that size takes about 90 MB before validate runs and
// about 180 MB with its output.)
TEST(HostCheck, KeinSpeicherFuerDieAusgabeNachDemLauf) {
    if (mitAsan) GTEST_SKIP() << "an address-space limit under AddressSanitizer";
    std::string const ohneSpeicher = "out of memory while the file was read or checked";
    e2e::CaseFile gross("year = 2009\n[header]\nsteuernummer = \"" +
                        std::string(16 * 1024 * 1024 - 100, '1') + "\"\n");
    for (bool alsJson : {true, false}) {
        SCOPED_TRACE(alsJson ? "JSON" : "for a person");
        std::vector<std::string> args = {"--as=130000000", "--", VEMO_HOST_PATH, "check"};
        if (alsJson) args.push_back("--json");
        args.insert(args.end(), {gross.path(), vorsatz2});
        e2e::HostRun lauf = e2e::runProgram("/usr/bin/prlimit", args);
        EXPECT_EQ(lauf.status, 2) << lauf;
        EXPECT_EQ(lauf.errLines(),
                  std::vector<std::string>{gross.path() + ": error: " + ohneSpeicher})
            << lauf;
        std::string const urteil = "validate answered 1, then " + ohneSpeicher;
        if (alsJson) {
            EXPECT_TRUE(lauf.badLines.empty()) << lauf;
            ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
            EXPECT_EQ(lauf.lines[0], (json{{"file", gross.path()},
                                           {"verdict", "error"},
                                           {"status", 2},
                                           {"error", urteil},
                                           {"findings", nullptr},
                                           {"written", nullptr}}))
                << lauf;
            e2e::expectNextCaseChecked(lauf.lines[1]);
        } else {
            std::string const block = "== " + gross.path() + "\n" + gross.path() +
                                      ": ERROR, checked but not shown (" + urteil + ")\n";
            EXPECT_EQ(lauf.out.rfind(block, 0), 0u) << lauf;
            EXPECT_NE(lauf.out.find(vorsatz2 + ": NOT PASSED (validate 1)\n"), std::string::npos)
                << lauf;
            EXPECT_NE(lauf.out.find("summary: 2 files, 0 passed, 1 with findings, 0 refused, 1 "
                                    "error\n"),
                      std::string::npos)
                << lauf;
        }
    }
}

// From the smallest address space in which vemo-host --version runs up to one in which the
// sample case passes, in steps of 64 KiB: memory runs out while the master data are first built,
// while the file is read, checked or shown. Every run ends with a status of at most 2, every
// line of standard output is whole, and every exhaustion of memory is said in the one way,
// never as an exception's name; a file that ends in it is an error of that file only.
TEST(HostCheck, KeinSpeicherWirdImmerGleichGesagt) {
    if (mitAsan) GTEST_SKIP() << "an address-space limit under AddressSanitizer";
    std::string const ohneSpeicher = "out of memory while the file was read or checked";
    std::string const beispiel = e2e::sourcePath("examples/euer-2009-ingenieurbuero.toml");
    long const schritt = 64L * 1024, bis = 12L * 1024 * 1024;
    auto mitGrenze = [](long grenze, std::vector<std::string> const& hinten) {
        std::vector<std::string> args = {"--as=" + std::to_string(grenze), "--", VEMO_HOST_PATH};
        args.insert(args.end(), hinten.begin(), hinten.end());
        return e2e::runProgram("/usr/bin/prlimit", args);
    };
    // Below the smallest limit at which the program starts, nothing of it runs.
    long von = 4L * 1024 * 1024;
    while (von <= bis && mitGrenze(von, {"--version"}).status > 2) von += schritt;
    ASSERT_LT(von, bis) << "vemo-host --version does not run under " << bis;
    size_t gesehen = 0;
    for (long grenze = von; grenze <= bis; grenze += schritt) {
        for (bool alsJson : {true, false}) {
            SCOPED_TRACE(std::to_string(grenze) + (alsJson ? " JSON" : " for a person"));
            std::vector<std::string> args = {"check"};
            if (alsJson) args.push_back("--json");
            args.insert(args.end(), {beispiel, vorsatz2});
            e2e::HostRun lauf = mitGrenze(grenze, args);
            ASSERT_LE(lauf.status, 2) << lauf;
            EXPECT_EQ(lauf.err.find("bad_alloc"), std::string::npos) << lauf;
            EXPECT_EQ(lauf.out.find("bad_alloc"), std::string::npos) << lauf;
            if (!alsJson) continue;
            EXPECT_TRUE(lauf.badLines.empty()) << lauf;
            for (json const& z : lauf.lines) {
                if (z.value("verdict", "") != "error") continue;
                std::string const fehler = z.value("error", "");
                EXPECT_TRUE(fehler == ohneSpeicher ||
                            fehler == "validate answered 0, then " + ohneSpeicher)
                    << z.dump();
                std::string const datei = z.value("file", "");
                EXPECT_TRUE(e2e::hasErrLine(lauf, datei + ": error: ", ohneSpeicher)) << lauf;
                ++gesehen;
            }
        }
    }
    // Memory ran out in some file of the sweep.
    EXPECT_GT(gesehen, 0u);
}

}  // namespace
