// vemo-host's command line and the command `plugin`.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/host_run.h"

namespace {

using e2e::json;

// Calls that cannot be carried out: status 2, a diagnostic, nothing on standard output.
TEST(HostAufruf, FalscheAufrufeGebenStatus2) {
    // The next test checks this same file and gets status 1, so a status 2 here comes from the
    // arguments and not from the case.
    std::string const fall = e2e::casePath("host/vorsatz_2.toml");
    std::vector<std::vector<std::string>> const faelle = {
        {},
        {"pruefe", fall},
        {"check"},
        {"check", "--json"},
        {"check", "--unbekannt", fall},
        {"check", "--fail-at", "0", fall},
        {"check", "--fail-at", "x", fall},
        {"check", "--fail-at"},
        {"check", "--fail-from", "-1", fall},
        {"check", "--fail-at", "2", "--fail-from", "3", fall},
        {"check", "--json=1", fall},
        {"plugin", "extra"},
        {"forms"},
        {"forms", "zwei"},
        {"field", "2009"},
        {"field", "--form", "x", "2009", "6000016"},
    };
    for (auto const& args : faelle) {
        e2e::HostRun lauf = e2e::runHost(args);
        EXPECT_EQ(lauf.status, 2) << lauf;
        // A refused file also gives status 2 but still prints its JSON object. Empty output
        // together with "usage:" tells a bad call from a refused case, also in the rows with
        // --json.
        EXPECT_TRUE(lauf.out.empty()) << lauf;
        EXPECT_NE(lauf.err.find("usage:"), std::string::npos) << lauf;
    }
}

// Options may stand after the files; "--" ends the options.
TEST(HostAufruf, OptionenUndDateien) {
    std::string const fall = e2e::casePath("host/vorsatz_2.toml");
    // Both orders must give the same result. The temporary vector lives until the loop ends, so
    // args stays valid.
    for (auto const& args : std::vector<std::vector<std::string>>{
             {"check", fall, "--json"}, {"check", "--json", "--", fall}}) {
        e2e::HostRun lauf = e2e::runHost(args);
        EXPECT_EQ(lauf.status, 1) << lauf;
        // ASSERT leaves the test here, before lines[0] would be read from an empty list.
        ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
        EXPECT_EQ(lauf.lines[0].value("file", ""), fall);
    }
    // After "--" a name that looks like an option is a file.
    e2e::HostRun lauf = e2e::runHost({"check", "--json", "--", "--json"});
    // The call itself is valid, so this status 2 belongs to the file and an object is still
    // printed. The name is relative, so the test needs a working directory without a file called
    // "--json".
    EXPECT_EQ(lauf.status, 2) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    EXPECT_EQ(lauf.lines[0].value("file", ""), "--json");
    EXPECT_NE(lauf.err.find("--json: cannot be read"), std::string::npos) << lauf;
}

// What the registration handed the host, as the plug-in's registration makes it: type 1,
// the two versions (16 and 15 bytes with their NUL), the validation extension for case
// type 77 and the years 2005 to 2010 with the preconditions 3 and 1, then the
// field-information extension for the same years without preconditions.
TEST(HostAufruf, PluginZeigtDieRegistrierung) {
    e2e::HostRun lauf = e2e::runHost({"plugin", "--json"});
    EXPECT_EQ(lauf.status, 0) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    json const& p = lauf.lines[0];
    // at() throws on a missing key, which GoogleTest reports as a failure of this test.
    EXPECT_EQ(p.at("types"), json::array({1}));
    EXPECT_EQ(p.at("initialize"), true);
    EXPECT_EQ(p.at("product_version"), "17, 4, 6, 64001");
    EXPECT_EQ(p.at("file_version"), "2013, 3, 15, 0");
    // The version has 15 characters, and its NUL makes 16 bytes. The parentheses around the object
    // are needed because the preprocessor would split the macro's arguments at the commas inside
    // the braces.
    EXPECT_EQ(p.at("version_functions").at("getVemoSharedLibProductversion"),
              (json{{"text", "17, 4, 6, 64001"}, {"bytes", 16}, {"terminated", true}}));
    EXPECT_EQ(p.at("version_functions").at("getVemoSharedLibFileversion"),
              (json{{"text", "2013, 3, 15, 0"}, {"bytes", 15}, {"terminated", true}}));
    EXPECT_EQ(p.at("module"), PRUVO_MODULE_PATH);

    struct Erwartet {
        char const* kind;
        char const* factory;
        std::vector<int> preconditions;
    };
    std::vector<Erwartet> const erwartet = {
        {"validation", "vemo_plugin_get_check_service", {3, 1}},
        {"feldinfo", "PLUGIN_NAMESPACE_get_feldinfo_service_instance", {}},
    };
    // Extensions are compared by position, so their order counts as well as their number.
    ASSERT_EQ(p.at("extensions").size(), erwartet.size()) << p.dump(2);
    for (size_t i = 0; i < erwartet.size(); ++i) {
        SCOPED_TRACE(erwartet[i].kind);
        json const& e = p.at("extensions").at(i);
        EXPECT_EQ(e.at("kind"), erwartet[i].kind);
        EXPECT_EQ(e.at("factory"), erwartet[i].factory);
        // An empty vector becomes the JSON array [], so an extension without preconditions must
        // show an empty array and not null. The order counts too: 3 before 1.
        EXPECT_EQ(e.at("preconditions"), json(erwartet[i].preconditions));
        ASSERT_EQ(e.at("case_types").size(), 1u) << e.dump(2);
        json const& u = e.at("case_types").at(0);
        EXPECT_EQ(u.at("code"), 77);
        EXPECT_EQ(u.at("name"), "77");
        ASSERT_EQ(u.at("periods").size(), 6u) << u.dump(2);
        // k runs from 0 to 5, so the periods must stand in ascending order from 2005 to 2010, the
        // year as a number and the text as a string.
        for (int k = 0; k < 6; ++k) {
            json const& vz = u.at("periods").at(k);
            EXPECT_EQ(vz.at("year"), 2005 + k) << vz.dump();
            EXPECT_EQ(vz.at("text"), std::to_string(2005 + k)) << vz.dump();
            EXPECT_EQ(vz.at("invalid"), 0) << vz.dump();
            // The key sets must be equal, so an added key fails just as a missing one does. For
            // kind, period, day and quarter only the presence is checked, not the value.
            EXPECT_EQ(std::set<std::string>(
                          {"kind", "year", "period", "day", "quarter", "text", "invalid"}),
                      ([&vz] {
                          std::set<std::string> s;
                          for (auto it = vz.begin(); it != vz.end(); ++it) s.insert(it.key());
                          return s;
                      }()));
        }
    }

    // The same for a person.
    e2e::HostRun text = e2e::runHost({"plugin"});
    EXPECT_EQ(text.status, 0) << text;
    EXPECT_NE(text.out.find("\"17, 4, 6, 64001\", 16 bytes written"), std::string::npos) << text;
    EXPECT_NE(text.out.find("\"2013, 3, 15, 0\", 15 bytes written"), std::string::npos) << text;
    EXPECT_NE(text.out.find("preconditions   3, 1"), std::string::npos) << text;
}

// A standard output that cannot be written gives status 2.
TEST(HostAufruf, SchreibfehlerDerAusgabeGibtStatus2) {
    std::string const fall = e2e::casePath("host/vorsatz_2.toml");
    // /dev/full accepts no byte.
    int const ausgabe = open("/dev/full", O_WRONLY);
    ASSERT_GE(ausgabe, 0);
    // The child is started by hand because its standard output must be /dev/full.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        dup2(ausgabe, 1);
        int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, 2);
        char const* argv[] = {VEMO_HOST_PATH, "check", "--json", fall.c_str(), nullptr};
        execv(VEMO_HOST_PATH, const_cast<char**>(argv));
        // Reached only if execv failed. _exit ends the copied test process without running its
        // exit handlers or flushing its buffers, and 127 differs from the expected 2, so a host
        // that cannot be started fails the test.
        _exit(127);
    }
    close(ausgabe);
    int status = 0;
    waitpid(pid, &status, 0);
    // A host ended by a signal fails here; WEXITSTATUS has a meaning only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    // With a writable output the same call gives status 1, so the write error must take precedence
    // over the result of the check.
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
