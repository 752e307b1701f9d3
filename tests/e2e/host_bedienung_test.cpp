// vemo-host as a person and an integrator use it: help and version, --plugin, the summary
// line and --quiet, the values of findings in JSON, and messages that say what to write.
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/doku_seiten.h"
#include "e2e/host_run.h"

namespace {

using e2e::json;

std::string const vorsatz2 = e2e::casePath("host/vorsatz_2.toml");
std::string const jahrFehlt = e2e::casePath("host/jahr_fehlt.toml");
std::string const beispiel = std::string(EXAMPLES_DIR) + "/euer-2009-ingenieurbuero.toml";

// The line of the help that begins with the option (after blanks, and after a short form
// such as "-q,"), or empty.
std::string hilfeZeile(std::string const& hilfe, std::string const& option) {
    std::istringstream in(hilfe);
    std::string zeile;
    while (std::getline(in, zeile)) {
        size_t anfang = zeile.find_first_not_of(' ');
        if (anfang == std::string::npos) continue;
        if (zeile.compare(anfang, 1, "-") == 0 && zeile.compare(anfang + 2, 1, ",") == 0 &&
            zeile.compare(anfang, 2, option) != 0)
            anfang += 3;
        if (zeile.compare(anfang, option.size(), option) == 0 &&
            (anfang + option.size() == zeile.size() || zeile[anfang + option.size()] == ' '))
            return zeile;
    }
    return std::string();
}

// Every option of the program and of each command is explained in the help that
// `--help`, `-h` and `COMMAND --help` print on standard output, with status 0.
TEST(HostBedienung, HilfeErklaertJedeOption) {
    struct Fall {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> optionen;  // option, a word of its line
    };
    // clang-format off
    std::vector<Fall> const faelle = {
        {{"--help"}, {{"--plugin", "PATH"}, {"--version", "version"}, {"check", "check"},
                      {"field", "field"}, {"forms", "forms"}, {"plugin", "registration"}}},
        {{"-h"}, {{"--plugin", "PATH"}, {"--version", "version"}}},
        {{"help"}, {{"--plugin", "PATH"}}},
        {{"check", "--help"},
         {{"--json", "JSON"}, {"--quiet", "did not pass"}, {"--log", "logger"}, {"--debug", "debug"},
          {"--no-logger", "CATEGORY"}, {"--no-messageboxes", "message boxes"},
          {"--allow-unknown", "warning"}, {"--fail-at", "inject a fault"},
          {"--fail-from", "inject faults"}, {"FILE", "case files"}}},
        {{"check", "-h"}, {{"--fail-at", "inject"}}},
        {{"field", "--help"}, {{"--json", "JSON"}, {"--form", "form N"}, {"--row", "row N"},
                               {"YEAR", "year"}, {"KEY", "keys"}}},
        {{"forms", "--help"}, {{"--json", "JSON"}, {"YEAR", "year"}}},
        {{"plugin", "--help"}, {{"--json", "JSON"}}},
    };
    // clang-format on
    for (auto const& f : faelle) {
        SCOPED_TRACE(f.args.front() + (f.args.size() > 1 ? " " + f.args[1] : ""));
        e2e::HostRun lauf = e2e::runHost(f.args);
        EXPECT_EQ(lauf.status, 0) << lauf;
        EXPECT_TRUE(lauf.err.empty()) << lauf;
        for (auto const& o : f.optionen) {
            std::string const zeile = hilfeZeile(lauf.out, o.first);
            EXPECT_NE(zeile.find(o.second), std::string::npos)
                << o.first << " is not explained with \"" << o.second << "\"" << lauf;
        }
    }
}

// The words of a text, blanks and line ends aside.
std::vector<std::string> woerter(std::vector<std::string> const& zeilen) {
    std::vector<std::string> w;
    for (std::string const& z : zeilen) {
        std::istringstream in(z);
        std::string wort;
        while (in >> wort) w.push_back(wort);
    }
    return w;
}

// The usage in the README's "Using vemo-host" is the one the program prints after a wrong
// command line (a new command forgotten in the one or the other fails here).
TEST(HostBedienung, VerwendungImReadmeIstDieDesProgramms) {
    std::vector<std::string> const readme = e2e::dateiZeilen(e2e::sourcePath("README.md"));
    std::vector<std::string> block;
    bool drin = false;
    for (std::string const& z : readme) {
        if (z == "## Using vemo-host") {
            drin = true;
        } else if (drin && z.rfind("    ", 0) == 0) {
            block.push_back(z);
        } else if (drin && !block.empty()) {
            break;
        }
    }
    ASSERT_FALSE(block.empty()) << "README.md shows no usage under \"## Using vemo-host\"";
    e2e::HostRun const lauf = e2e::runHost({});
    EXPECT_EQ(lauf.status, 2) << lauf;
    std::vector<std::string> fehler = lauf.errLines();
    ASSERT_GE(fehler.size(), 2u) << lauf;
    EXPECT_EQ(fehler.front(), "vemo-host: no command given") << lauf;
    fehler.erase(fehler.begin());
    std::vector<std::string> programm = woerter(fehler);
    ASSERT_EQ(programm.front(), "usage:") << lauf;
    programm.erase(programm.begin());
    EXPECT_EQ(woerter(block), programm) << lauf;
}

// --version: the host's version, then the plug-in's file and its two version texts.
TEST(HostBedienung, VersionNenntHostUndPlugin) {
    e2e::HostRun lauf = e2e::runHost({"--version"});
    EXPECT_EQ(lauf.status, 0) << lauf;
    EXPECT_TRUE(lauf.err.empty()) << lauf;
    EXPECT_EQ(lauf.out, std::string("vemo-host 17.4.6\n") + "plug-in          " +
                            PRUVO_MODULE_PATH + "\n" + "product version  17, 4, 6, 64001\n" +
                            "file version     2013, 3, 15, 0\n")
        << lauf;
}

// --plugin PATH loads that module (before or after the command, as --plugin=PATH too); a
// module that cannot be loaded ends with status 2 and the reason.
TEST(HostBedienung, PluginPfadLaedtDiesesModul) {
    for (auto const& args : std::vector<std::vector<std::string>>{
             {"--plugin", PRUVO_MODULE_PATH, "plugin", "--json"},
             {"plugin", "--json", std::string("--plugin=") + PRUVO_MODULE_PATH}}) {
        e2e::HostRun lauf = e2e::runHost(args);
        EXPECT_EQ(lauf.status, 0) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_EQ(lauf.lines[0].value("module", ""), PRUVO_MODULE_PATH);
    }
#ifdef FAKE_HOST_PATH
    // The stand-in plug-in beside the copy of the program, loaded by the real program.
    std::string fake = FAKE_HOST_PATH;
    fake = fake.substr(0, fake.size() - std::string("/bin/vemo-host").size()) + "/lib/libpruvo.so";
    e2e::HostRun anders = e2e::runHost({"--plugin", fake, "plugin", "--json"});
    ASSERT_EQ(anders.lines.size(), 1u) << anders;
    EXPECT_EQ(anders.lines[0].value("module", ""), fake);
#endif
    e2e::CaseFile ordner("", "kein-modul.so");
    e2e::HostRun fehlt = e2e::runHost({"--plugin", ordner.dir() + "/fehlt.so", "check", vorsatz2});
    EXPECT_EQ(fehlt.status, 2) << fehlt;
    EXPECT_TRUE(fehlt.out.empty()) << fehlt;
    EXPECT_NE(fehlt.err.find("vemo-host: cannot load " + ordner.dir() + "/fehlt.so"),
              std::string::npos)
        << fehlt;
    e2e::HostRun version = e2e::runHost({"--plugin", ordner.path(), "--version"});
    EXPECT_EQ(version.status, 2) << version;
    EXPECT_EQ(version.out, "vemo-host 17.4.6\n") << version;
}

// "--" before the command: the first argument after it is the command, every one after that
// an operand of it, options included.
TEST(HostBedienung, ZweiStricheVorDemBefehl) {
    struct Fall {
        std::vector<std::string> args;
        int status;
        std::vector<std::string> aus;  // lines that standard output holds, in this order
        std::string fehler;  // the first line of standard error
    };
    // clang-format off
    std::vector<Fall> const faelle = {
        {{"--", "check", "--json", vorsatz2}, 2,
         {"== --json", "--json: REFUSED, not checked", "== " + vorsatz2,
          vorsatz2 + ": NOT PASSED (validate 1)",
          "summary: 2 files, 0 passed, 1 with findings, 1 refused, 0 errors"},
         "--json: cannot be read: No such file or directory"},
        {{"--", "forms", "2009"}, 0, {"ESt1A  77001", "EUER   77002"}, ""},
        {{"--", "--json", "forms", "2009"}, 2, {},
         "vemo-host: unknown command \"--json\"; the commands are check, field, forms and plugin"},
        {{"--"}, 2, {}, "vemo-host: no command given"},
    };
    // clang-format on
    for (Fall const& f : faelle) {
        e2e::HostRun const lauf = e2e::runHost(f.args);
        EXPECT_EQ(lauf.status, f.status) << lauf;
        std::istringstream in(lauf.out);
        std::string zeile;
        size_t naechste = 0;
        while (std::getline(in, zeile))
            if (naechste < f.aus.size() && zeile == f.aus[naechste]) ++naechste;
        EXPECT_EQ(naechste, f.aus.size())
            << "missing: " << (naechste < f.aus.size() ? f.aus[naechste] : "") << lauf;
        if (f.aus.empty()) {
            EXPECT_TRUE(lauf.out.empty()) << lauf;
        }
        std::vector<std::string> const fehler = lauf.errLines();
        EXPECT_EQ(fehler.empty() ? std::string() : fehler.front(), f.fehler) << lauf;
    }
}

// After several files a person gets one summary line; --quiet leaves out the files that
// passed. One file alone has no summary.
TEST(HostBedienung, ZusammenfassungUndQuiet) {
    std::string const summe = "summary: 3 files, 1 passed, 1 with findings, 1 refused, 0 errors\n";
    e2e::HostRun alle = e2e::runHost({"check", beispiel, vorsatz2, jahrFehlt});
    EXPECT_EQ(alle.status, 2) << alle;
    ASSERT_GE(alle.out.size(), summe.size()) << alle;
    EXPECT_EQ(alle.out.substr(alle.out.size() - summe.size()), summe) << alle;
    EXPECT_NE(alle.out.find("== " + beispiel + "\n"), std::string::npos) << alle;

    e2e::HostRun leise = e2e::runHost({"check", "--quiet", beispiel, vorsatz2, jahrFehlt});
    EXPECT_EQ(leise.status, 2) << leise;
    EXPECT_EQ(leise.out.find(beispiel), std::string::npos) << leise;
    EXPECT_NE(leise.out.find(vorsatz2 + ": NOT PASSED (validate 1)\n"), std::string::npos) << leise;
    EXPECT_NE(leise.out.find(jahrFehlt + ": REFUSED, not checked\n"), std::string::npos) << leise;
    ASSERT_GE(leise.out.size(), summe.size()) << leise;
    EXPECT_EQ(leise.out.substr(leise.out.size() - summe.size()), summe) << leise;

    e2e::HostRun fehler = e2e::runHost({"check", "-q", "--fail-at", "1", beispiel, vorsatz2});
    EXPECT_EQ(fehler.status, 2) << fehler;
    EXPECT_NE(fehler.out.find("summary: 2 files, 0 passed, 0 with findings, 0 refused, 2 errors\n"),
              std::string::npos)
        << fehler;

    e2e::HostRun einzeln = e2e::runHost({"check", vorsatz2});
    EXPECT_EQ(einzeln.out.find("summary:"), std::string::npos) << einzeln;
    e2e::HostRun einzelnLeise = e2e::runHost({"check", "--quiet", beispiel});
    EXPECT_EQ(einzelnLeise.out, "summary: 1 file, 1 passed, 0 with findings, 0 refused, 0 errors\n")
        << einzelnLeise;
    // JSON Lines hold one object for each file, and no summary; --quiet leaves out the passed.
    e2e::HostRun jsonLeise = e2e::runHost({"check", "--json", "--quiet", beispiel, vorsatz2});
    ASSERT_EQ(jsonLeise.lines.size(), 1u) << jsonLeise;
    EXPECT_EQ(jsonLeise.lines[0].value("file", ""), vorsatz2);
    EXPECT_TRUE(jsonLeise.badLines.empty()) << jsonLeise;
}

// A finding gives the value standing at each of its fields after the run, null where there
// is none, as the human output shows it. The file gives 6001401 = "200,00" on form 2 and
// 6013501 = "900,00" and "50,00" on forms 1 and 2; the other fields of its findings
// (6000016, 6000018, the list "???????") have no entry.
TEST(HostBedienung, BefundeNennenDenStehendenWert) {
    std::string const pfad = e2e::casePath("comp/einzelfelder_2005.toml");
    std::map<std::pair<std::string, long>, std::string> const gegeben = {
        {{"6001401", 2}, "200,00"}, {{"6013501", 1}, "900,00"}, {{"6013501", 2}, "50,00"}};
    e2e::HostRun lauf = e2e::runHost({"check", "--json", pfad});
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    json const& findings = lauf.lines[0].at("findings");
    ASSERT_FALSE(findings.empty()) << lauf;
    size_t mitWert = 0;
    for (auto const& b : findings) {
        ASSERT_TRUE(b.contains("values")) << b.dump();
        ASSERT_EQ(b.at("values").size(), b.at("fields").size()) << b.dump();
        for (size_t i = 0; i < b.at("fields").size(); ++i) {
            auto it =
                gegeben.find({b.at("fields")[i].get<std::string>(), b.at("form").get<long>()});
            json const soll = it == gegeben.end() ? json() : json(it->second);
            EXPECT_EQ(b.at("values")[i], soll) << b.dump();
            if (it != gegeben.end()) ++mitWert;
        }
    }
    EXPECT_EQ(mitWert, 3u) << lauf;
    e2e::HostRun mensch = e2e::runHost({"check", pfad});
    EXPECT_NE(mensch.out.find("6001401     2    1  \"200,00\""), std::string::npos) << mensch;
}

bool hatZeile(e2e::HostRun const& lauf, std::string const& zeile) {
    for (auto const& z : lauf.errLines())
        if (z == zeile) return true;
    return false;
}

// Messages say what to write: an amount with a decimal comma, the nearest keys of the
// year, a date of the format; a file with faults of syntax and of master data gets all.
TEST(HostBedienung, MeldungenSagenWasZuSchreibenIst) {
    e2e::CaseFile fall(
        "year = 2009\n"
        "jahr = 2009\n"
        "[[form]]\n"
        "6000301 = \"1.200,00\"\n"
        "6000061 = \"x\"\n"
        "6000303 = \"2009-12-31\"\n"
        "6000302 = \"29.02.\"\n"
        "6009999 = \"1\"\n");
    e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path(), vorsatz2});
    EXPECT_EQ(lauf.status, 2) << lauf;
    std::string const& p = fall.path();
    std::vector<std::string> const soll = {
        p + ":2: unknown name 'jahr'",
        p + ":4: 6000301 = \"1.200,00\" is no number: write a decimal comma and no thousands "
            "separator, such as 1234,56 or -17 (up to 12 digits before the comma and up to 4 "
            "after it)",
        p + ":5: key 6000061 is not a field of 2009; did you mean 6000011, 6000016 or 6000021?",
        p + ":6: 6000303 = \"2009-12-31\" is no date of the format TT.MM.JJJJ: write a calendar "
            "date, such as 31.12.2009",
        p + ":7: 6000302 = \"29.02.\" is no date of the format TT.MM. in 2009: write a day of "
            "the case's year, such as 31.12.",
        p + ":8: key 6009999 is not a field of 2009",
    };
    EXPECT_EQ(lauf.errLines(), soll) << lauf;
    ASSERT_EQ(lauf.lines.size(), 2u) << lauf;
    json const& a = lauf.lines[0];
    EXPECT_EQ(a.value("line", 0), 2) << a.dump();
    ASSERT_EQ(a.at("errors").size(), soll.size()) << a.dump();
    long const zeilen[] = {2, 4, 5, 6, 7, 8};
    for (size_t i = 0; i < soll.size(); ++i) {
        EXPECT_EQ(a.at("errors")[i].at("line"), zeilen[i]) << a.dump();
        EXPECT_EQ(
            p + ":" + std::to_string(zeilen[i]) + ": " + a.at("errors")[i].value("message", ""),
            soll[i]);
    }
    // The checked file after it.
    EXPECT_EQ(lauf.lines[1].value("verdict", ""), "not passed") << lauf;

    // With --allow-unknown the unknown keys are warnings that still name the nearest keys.
    e2e::CaseFile zulassen("year = 2009\n[[form]]\n6000061 = \"x\"\n");
    e2e::HostRun warn = e2e::runHost({"check", "--allow-unknown", "--json", zulassen.path()});
    EXPECT_TRUE(hatZeile(warn, zulassen.path() +
                                   ":3: warning: key 6000061 is not a field of 2009; "
                                   "did you mean 6000011, 6000016 or 6000021?; admitted"))
        << warn;
    ASSERT_EQ(warn.lines.size(), 1u) << warn;
    EXPECT_EQ(e2e::schluessel(warn.lines[0]), e2e::checkedKeys()) << warn;
}

// Every refusal of a file is listed, up to 50; the rest are counted.
TEST(HostBedienung, HoechstensFuenfzigAblehnungen) {
    for (int anzahl : {50, 51, 80}) {
        SCOPED_TRACE(anzahl);
        std::string text = "year = 2009\n[[form]]\n";
        for (int i = 0; i < anzahl; ++i) text += "k" + std::to_string(i) + " = \"1\"\n";
        e2e::CaseFile fall(text);
        e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path()});
        EXPECT_EQ(lauf.status, 2) << lauf;
        auto const zeilen = lauf.errLines();
        size_t const gezeigt = std::min(anzahl, 50);
        ASSERT_EQ(zeilen.size(), gezeigt + (anzahl > 50 ? 1 : 0)) << lauf;
        EXPECT_EQ(zeilen[0], fall.path() + ":3: field key 'k0' is not seven digits");
        EXPECT_EQ(zeilen[gezeigt - 1], fall.path() + ":" + std::to_string(gezeigt + 2) +
                                           ": field key 'k" + std::to_string(gezeigt - 1) +
                                           "' is not seven digits");
        if (anzahl > 50) {
            EXPECT_EQ(zeilen.back(), fall.path() + ": and " + std::to_string(anzahl - 50) +
                                         " more refusals, not shown");
        }
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_EQ(lauf.lines[0].at("errors").size(), gezeigt);
        EXPECT_EQ(lauf.lines[0].value("errors_not_shown", -1), anzahl - static_cast<int>(gezeigt));
    }
}

}  // namespace
