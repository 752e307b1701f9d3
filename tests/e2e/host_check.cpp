// vemo-host check: the JSON of a run, the exit statuses, the fault injection and the
// output for a person.
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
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
    // A general finding has no fields, no form and no row.
    EXPECT_EQ(schluessel(z.at("findings").at(0)),
              (std::set<std::string>{"rule", "result", "channel"}));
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
            EXPECT_EQ(k, (std::set<std::string>{"rule", "result", "channel"})) << b.dump();
        else
            EXPECT_EQ(k, (std::set<std::string>{"rule", "result", "channel", "fields", "form",
                                                "row", "values"}))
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

// A fault far beyond the run's last call changes nothing.
TEST(HostCheck, FailAtJenseitsDesLaufsAendertNichts) {
    for (char const* option : {"--fail-at", "--fail-from"}) {
        e2e::HostRun lauf = e2e::runHost({"check", "--json", option, "100000000", vorsatz2});
        EXPECT_EQ(lauf.status, 1) << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_TRUE(e2e::sameFindings(lauf.lines[0], {e2e::general("0", 10072)}));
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
        if (w.size() >= 3 && w[0] == "10072" && w[1] == "0" && w[2] == "general") befund = true;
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

}  // namespace
