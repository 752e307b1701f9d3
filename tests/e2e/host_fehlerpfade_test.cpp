// vemo-host's error paths that the real plug-in never takes, through the stand-in plug-in
// of tests/fakeplugin: a copy of vemo-host in fakehost/bin loads it from fakehost/lib.
// PRUVO_FAKE_MODE chooses what the stand-in does (tests/fakeplugin/FakePlugin.cpp): a
// comma-separated list; the n-th validate follows the n-th validate mode.
//
// What the stand-in does, in every mode that reaches validate with a finding: rule 7,
// result 600035 on 6000016 at form 1, row 1; in the throwing modes also one write, "12,50"
// into 6001201 at form 2, row 3, before the throw. Both case files below give 6000016 at
// line 5, which the finding names.
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/host_run.h"

#ifdef FAKE_HOST_PATH

namespace {

using e2e::json;

using e2e::schluessel;

// PRUVO_FAKE_MODE for the lifetime of the object; the child inherits it, the old value
// comes back afterwards.
class FakeModus {
public:
    explicit FakeModus(std::string const& modus) {
        char const* alt = std::getenv(name);
        hatteWert = alt != nullptr;
        if (alt) altWert = alt;
        setenv(name, modus.c_str(), 1);
    }
    ~FakeModus() {
        if (hatteWert)
            setenv(name, altWert.c_str(), 1);
        else
            unsetenv(name);
    }
    FakeModus(FakeModus const&) = delete;
    FakeModus& operator=(FakeModus const&) = delete;

private:
    static constexpr char const* name = "PRUVO_FAKE_MODE";
    bool hatteWert = false;
    std::string altWert;
};

e2e::HostRun fakeHost(std::string const& modus, std::vector<std::string> const& args) {
    FakeModus m(modus);
    e2e::HostRun lauf = e2e::runProgram(FAKE_HOST_PATH, args);
    lauf.args.insert(lauf.args.begin(), "PRUVO_FAKE_MODE=" + modus);
    // A sanitizer report would hide behind an expected status 1 or 2.
    EXPECT_EQ(lauf.err.find("Sanitizer"), std::string::npos) << lauf;
    EXPECT_EQ(lauf.err.find("runtime error:"), std::string::npos) << lauf;
    return lauf;
}

// The lines of standard error that name the file and contain the word.
std::vector<std::string> meldungen(e2e::HostRun const& lauf, std::string const& datei,
                                   std::string const& wort) {
    std::vector<std::string> treffer;
    for (auto const& z : lauf.errLines())
        if (z.find(datei) != std::string::npos && z.find(wort) != std::string::npos)
            treffer.push_back(z);
    return treffer;
}

size_t anzahlMit(std::vector<std::string> const& zeilen, std::string const& wort, bool mit) {
    size_t n = 0;
    for (auto const& z : zeilen)
        if ((z.find(wort) != std::string::npos) == mit) ++n;
    return n;
}

json const befund = e2e::at(e2e::single("7", 600035, "6000016", 1, 1), 5);
json const schreiben = e2e::written("6001201", 2, 3, "12,50");

// "Prüfung abgebrochen": the plug-in's Latin-1 text as UTF-8.
std::string const vemoText =
    "Pr\xc3\xbc"
    "fung abgebrochen";

// Two case files, each known to the stand-in's field information.
struct Faelle {
    e2e::CaseFile a{
        "year = 2009\n"
        "[header]\n"
        "steuernummer = \"9198011310010\"\n"
        "[[form]]\n"
        "6000016 = \"Schmidt\"\n",
        "a.toml"};
    e2e::CaseFile b{
        "year = 2006\n"
        "[header]\n"
        "steuernummer = \"5133081508159\"\n"
        "[[form]]\n"
        "6000016 = \"Meyer\"\n",
        "b.toml"};
    std::string steuernummer(size_t i) const { return i == 0 ? "9198011310010" : "5133081508159"; }
    long jahr(size_t i) const { return i == 0 ? 2009 : 2006; }
    std::string const& pfad(size_t i) const { return i == 0 ? a.path() : b.path(); }
};

// What one file of a run gives.
enum class Art {
    beantwortet,  // validate answered: result, identity, findings, written
    geworfen,  // validate threw: error with the findings and writes made so far
    ohneLauf  // a service failed before validate: an error, nothing made
};

struct Datei {
    Art art;
    int result;  // beantwortet: the answer of validate
    std::vector<json> findings;  // beantwortet, geworfen
    std::vector<json> written;  // beantwortet, geworfen
    std::vector<std::string> fehler;  // parts of the error text (geworfen, ohneLauf)
    bool widerspruch;  // a warning that the answer disagrees with the findings
    bool dialog;  // a warning that the dialog was still open
};

struct Case {
    char const* name;
    char const* modus;
    std::vector<Datei> dateien;  // a.toml, then b.toml
    int status;
};

Datei bestanden() { return {Art::beantwortet, 0, {}, {}, {}, false, false}; }
Datei nichtBestanden() { return {Art::beantwortet, 1, {befund}, {}, {}, false, false}; }
Datei geworfen(std::vector<std::string> fehler) {
    return {Art::geworfen, 0, {befund}, {schreiben}, std::move(fehler), false, false};
}
Datei ohneLauf(std::vector<std::string> fehler) {
    return {Art::ohneLauf, 0, {}, {}, std::move(fehler), false, false};
}

// Each mode on one file or two. An exception leaving validate or a service ends that file
// only (status 2, the findings and writes made so far) and the next file is checked; an
// answer that disagrees with the findings is warned about and gives status 2; 2 outranks 1;
// a dialog left open is closed with a warning, and the verdict stands.
TEST(HostFehlerpfade, JederModusMitStatusMeldungenUndDemNaechstenFall) {
    // clang-format off
    std::vector<Case> const faelle = {
        {"pass", "pass", {bestanden(), bestanden()}, 0},
        {"fail", "fail,pass", {nichtBestanden(), bestanden()}, 1},
        {"throw-vemo", "throw-vemo,pass",
         {geworfen({"VemoException", "4711", vemoText}), bestanden()}, 2},
        {"throw-std", "throw-std,pass", {geworfen({"Lauf abgebrochen"}), bestanden()}, 2},
        {"throw-int", "throw-int,pass", {geworfen({}), bestanden()}, 2},
        // Out of memory inside validate is said as every exhaustion of memory is.
        {"throw-bad-alloc", "throw-bad-alloc,pass",
         {geworfen({"out of memory while the file was read or checked"}), bestanden()}, 2},
        {"throw twice", "throw-std", {geworfen({"Lauf abgebrochen"}), geworfen({"Lauf abgebrochen"})},
         2},
        {"2 after 1 outranks", "fail,throw-int", {nichtBestanden(), geworfen({})}, 2},
        {"2 before 1 outranks", "throw-int,fail", {geworfen({}), nichtBestanden()}, 2},
        {"answer 0 with a finding", "answer0-finding,pass",
         {{Art::beantwortet, 0, {befund}, {}, {}, true, false}, bestanden()}, 2},
        {"answer 1 without a finding", "answer1-none,pass",
         {{Art::beantwortet, 1, {}, {}, {}, true, false}, bestanden()}, 2},
        {"answer 1 without a finding, then 1 with one", "answer1-none,fail",
         {{Art::beantwortet, 1, {}, {}, {}, true, false}, nichtBestanden()}, 2},
        {"dialog left open", "dialog-open,pass",
         {{Art::beantwortet, 0, {}, {}, {}, false, true}, bestanden()}, 0},
        {"dialog left open twice", "dialog-open",
         {{Art::beantwortet, 0, {}, {}, {}, false, true},
          {Art::beantwortet, 0, {}, {}, {}, false, true}},
         0},
        {"dialog left open, then a finding", "dialog-open,fail",
         {{Art::beantwortet, 0, {}, {}, {}, false, true}, nichtBestanden()}, 1},
        {"factory missing", "factory-missing",
         {ohneLauf({"fake_get_check_service_fehlt"}), ohneLauf({"fake_get_check_service_fehlt"})},
         2},
        {"factory answers null", "factory-null",
         {ohneLauf({"vemo_plugin_get_check_service"}), ohneLauf({"vemo_plugin_get_check_service"})},
         2},
        {"factory throws once", "factory-throws-first",
         {ohneLauf({"Dienst nicht bereit"}), bestanden()}, 2},
        {"field information throws once", "feldinfo-throws-first",
         {ohneLauf({"Stammdaten nicht geladen"}), bestanden()}, 2},
    };
    // clang-format on
    for (auto const& c : faelle) {
        SCOPED_TRACE(c.name);
        Faelle f;
        std::vector<std::string> args = {"check", "--json"};
        for (size_t i = 0; i < c.dateien.size(); ++i) args.push_back(f.pfad(i));
        e2e::HostRun lauf = fakeHost(c.modus, args);
        EXPECT_EQ(lauf.status, c.status) << lauf;
        EXPECT_TRUE(lauf.badLines.empty()) << lauf;
        ASSERT_EQ(lauf.lines.size(), c.dateien.size()) << lauf;
        for (size_t i = 0; i < c.dateien.size(); ++i) {
            Datei const& d = c.dateien[i];
            json const& z = lauf.lines[i];
            std::string const& pfad = f.pfad(i);
            SCOPED_TRACE(pfad);
            EXPECT_EQ(z.value("file", ""), pfad) << lauf;
            std::vector<std::string> const warnungen = meldungen(lauf, pfad, "warning");
            std::vector<std::string> const fehler = meldungen(lauf, pfad, "error");
            EXPECT_EQ(anzahlMit(warnungen, "dialog", true), d.dialog ? 1u : 0u) << lauf;
            EXPECT_EQ(anzahlMit(warnungen, "dialog", false), d.widerspruch ? 1u : 0u) << lauf;
            switch (d.art) {
                case Art::beantwortet:
                    EXPECT_EQ(schluessel(z), e2e::checkedKeys()) << z.dump();
                    EXPECT_EQ(z.value("result", -1), d.result) << z.dump();
                    EXPECT_EQ(z.value("tax_number", ""), f.steuernummer(i)) << z.dump();
                    EXPECT_EQ(z.value("identity", json()), (json{{"tax_number", f.steuernummer(i)},
                                                                 {"id2", ""},
                                                                 {"id3", ""},
                                                                 {"case_type", 77},
                                                                 {"year", f.jahr(i)}}))
                        << z.dump();
                    EXPECT_TRUE(e2e::sameFindings(z, d.findings));
                    EXPECT_TRUE(e2e::sameWritten(z, d.written));
                    EXPECT_TRUE(fehler.empty()) << lauf;
                    break;
                case Art::geworfen:
                    EXPECT_EQ(schluessel(z), e2e::errorKeys()) << z.dump();
                    EXPECT_TRUE(e2e::sameFindings(z, d.findings));
                    EXPECT_TRUE(e2e::sameWritten(z, d.written));
                    break;
                case Art::ohneLauf:
                    EXPECT_EQ(schluessel(z), e2e::errorKeys()) << z.dump();
                    EXPECT_EQ(z.count("result"), 0u) << z.dump();
                    // Nothing was made before the failure.
                    EXPECT_TRUE(z.value("findings", json::array()).empty()) << z.dump();
                    EXPECT_TRUE(z.value("written", json::array()).empty()) << z.dump();
                    break;
            }
            if (d.art != Art::beantwortet) {
                ASSERT_TRUE(z.contains("error") && z.at("error").is_string()) << z.dump();
                std::string const text = z.at("error").get<std::string>();
                EXPECT_FALSE(text.empty()) << z.dump();
                EXPECT_EQ(fehler.size(), 1u) << lauf;
                for (auto const& teil : d.fehler) {
                    EXPECT_NE(text.find(teil), std::string::npos) << teil << ": " << z.dump();
                    if (!fehler.empty()) {
                        EXPECT_NE(fehler[0].find(teil), std::string::npos) << teil << lauf;
                    }
                }
            }
        }
    }
}

// A person sees the finding and the write made before the throw, and the error.
TEST(HostFehlerpfade, AbgebrochenerLaufFuerEinenMenschen) {
    Faelle f;
    e2e::HostRun lauf = fakeHost("throw-vemo", {"check", f.pfad(0)});
    EXPECT_EQ(lauf.status, 2) << lauf;
    bool befundZeile = false, schreibZeile = false;
    std::istringstream in(lauf.out);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::istringstream woerter(zeile);
        std::vector<std::string> w;
        std::string s;
        while (woerter >> s) w.push_back(s);
        if (w == std::vector<std::string>{f.pfad(0) + ":5:", "600035", "7", "single", "6000016",
                                          "1", "1", "\"Schmidt\""})
            befundZeile = true;
        if (w == std::vector<std::string>{"6001201", "2", "3", "\"12,50\""}) schreibZeile = true;
    }
    EXPECT_TRUE(befundZeile) << lauf;
    EXPECT_TRUE(schreibZeile) << lauf;
    EXPECT_EQ(meldungen(lauf, f.pfad(0), vemoText).size(), 1u) << lauf;
}

// Failures while the plug-in is loaded: status 2 and a diagnostic naming the export; no
// file is checked. `plugin` still shows a registration that answered false.
TEST(HostFehlerpfade, LadenScheitert) {
    struct Laden {
        char const* modus;
        std::vector<std::string> meldung;  // parts of the diagnostic
    };
    std::vector<Laden> const faelle = {
        {"init-false", {"vemo_plugin_initialize", "false"}},
        {"init-throws",
         {"vemo_plugin_initialize", "VemoException", "4712", "Registrierung gescheitert"}},
        {"types-throws", {"vemo_plugin_get_types", "keine Typen"}},
    };
    for (auto const& c : faelle) {
        SCOPED_TRACE(c.modus);
        Faelle f;
        e2e::HostRun lauf = fakeHost(c.modus, {"check", "--json", f.pfad(0), f.pfad(1)});
        EXPECT_EQ(lauf.status, 2) << lauf;
        for (auto const& z : lauf.lines) EXPECT_EQ(z.count("result"), 0u) << lauf;
        for (auto const& teil : c.meldung)
            EXPECT_NE(lauf.err.find(teil), std::string::npos) << teil << lauf;

        e2e::HostRun plugin = fakeHost(c.modus, {"plugin", "--json"});
        EXPECT_EQ(plugin.status, 2) << plugin;
        for (auto const& teil : c.meldung)
            EXPECT_NE(plugin.err.find(teil), std::string::npos) << teil << plugin;
    }

    e2e::HostRun falsch = fakeHost("init-false", {"plugin", "--json"});
    ASSERT_EQ(falsch.lines.size(), 1u) << falsch;
    json const& p = falsch.lines[0];
    EXPECT_EQ(p.value("initialize", true), false) << p.dump();
    EXPECT_EQ(p.value("types", json()), json::array({1})) << p.dump();
    ASSERT_EQ(p.value("extensions", json::array()).size(), 2u) << p.dump();
    EXPECT_EQ(p.at("extensions").at(0).value("kind", ""), "validation");
    EXPECT_EQ(p.at("extensions").at(1).value("kind", ""), "feldinfo");
}

// The copy of the program loads the library beside its own bin folder; in the passing
// mode the registration is that of the real plug-in's case type and years.
TEST(HostFehlerpfade, DieKopieLaedtDieBibliothekNebenSich) {
    std::string programm = FAKE_HOST_PATH;
    std::string const ende = "/bin/vemo-host";
    ASSERT_EQ(programm.substr(programm.size() - ende.size()), ende);
    std::string const modul =
        programm.substr(0, programm.size() - ende.size()) + "/lib/libpruvo.so";

    e2e::HostRun lauf = fakeHost("pass", {"plugin", "--json"});
    EXPECT_EQ(lauf.status, 0) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    json const& p = lauf.lines[0];
    EXPECT_EQ(p.value("module", ""), modul);
    EXPECT_EQ(p.value("initialize", false), true);
    ASSERT_EQ(p.value("extensions", json::array()).size(), 2u) << p.dump();
    json const& v = p.at("extensions").at(0);
    EXPECT_EQ(v.value("factory", ""), "vemo_plugin_get_check_service");
    EXPECT_EQ(v.value("preconditions", json()), json::array({3, 1}));
    ASSERT_EQ(v.value("case_types", json::array()).size(), 1u) << v.dump();
    json const& u = v.at("case_types").at(0);
    EXPECT_EQ(u.value("code", 0), 77);
    std::vector<int> jahre;
    for (auto const& vz : u.value("periods", json::array())) jahre.push_back(vz.value("year", 0));
    EXPECT_EQ(jahre, (std::vector<int>{2005, 2006, 2007, 2008, 2009, 2010})) << u.dump();
}

}  // namespace

#endif  // FAKE_HOST_PATH
