// The check run as the host sees it: registration data, answers, findings, written values,
// the progress dialog and the log of whole runs through vemo-host.
#include <string>
#include <vector>

#include "e2e/host_run.h"

namespace {

using e2e::json;

// vemo-host `check --json` with the options on a case file kept in tests/e2e/cases.
e2e::HostRun pruefeJson(std::vector<std::string> const& optionen, std::string const& fall) {
    std::vector<std::string> args = {"check", "--json"};
    args.insert(args.end(), optionen.begin(), optionen.end());
    args.push_back(e2e::casePath(fall));
    return e2e::runHost(args);
}

// The lines of standard error that the check run, the header check and the dialog write,
// in order; every other category is left out.
std::vector<std::string> laufZeilen(e2e::HostRun const& lauf) {
    std::vector<std::string> result;
    for (std::string const& z : lauf.errLines()) {
        if (z.rfind("log\tpruvo.Pruvo\t", 0) == 0 || z.rfind("log\tcheck.Vorsatz\t", 0) == 0 ||
            z.rfind("dialog\t", 0) == 0 || z.find("warning") != std::string::npos) {
            result.push_back(z);
        }
    }
    return result;
}

std::string lauf(std::string const& text) {
    return "log\tpruvo.Pruvo\tmeldung\tZadeza DIV\t99\t" + text + "\t99";
}
std::string vorsatz(std::string const& text) {
    return "log\tcheck.Vorsatz\tmeldung\tDireda Devoveriravoz\t99\t" + text + "\t99";
}
std::string dialogUpdate(std::string const& label, std::string const& status, int wert) {
    return "dialog\tupdate\tPlausibilit\u00e4tspr\u00fcfung\t \t \t \t \t \t \t \t" + label + "\t" +
           status + "\t" + std::to_string(wert) + "\t100";
}
std::string const DIALOG_INIT = "dialog\tinit\t \t \t \t \t \t \t \t \t \t \t0\t100";
std::string const DIALOG_CLOSE = "dialog\tclose";

::testing::AssertionResult gleicheZeilen(std::vector<std::string> const& ist,
                                         std::vector<std::string> const& soll) {
    if (ist == soll) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "expected, in order:\n";
    for (auto const& z : soll) r << "  " << z << "\n";
    r << "actual, in order:\n";
    for (auto const& z : ist) r << "  " << z << "\n";
    return r;
}

// The messages of every run up to the end of the header check; without `pruvoLog` the
// messages of the run's own logger are left out.
std::vector<std::string> bisVorsatz(bool dialog, bool pruvoLog = true) {
    std::vector<std::string> z;
    auto m = [&](std::string const& t) {
        if (pruvoLog) z.push_back(lauf(t));
    };
    m("Check Vorsatz");
    if (dialog) {
        m("Initialisiere Dialog");
        z.push_back(DIALOG_INIT);
        m("Initialisiere Dialog beendet");
    }
    m("Transformiere VEMOErklSteuerFall in DBEndsV");
    m("Transformierung beendet");
    z.push_back(vorsatz("Begin checkVorsatz"));
    z.push_back(vorsatz("Ende checkVorsatz"));
    return z;
}

// The messages of a run whose header check fails: the run stops there and closes its dialog.
std::vector<std::string> vorsatzFehlerLauf(bool dialog) {
    std::vector<std::string> z = bisVorsatz(dialog);
    z.push_back(vorsatz("Fehler im Vorsatz"));
    if (dialog) z.push_back(DIALOG_CLOSE);
    return z;
}

// The messages of a run that passes the header check, up to the start of the formal check.
std::vector<std::string> bisFormalePruefung(bool dialog, bool pruvoLog) {
    std::vector<std::string> z = bisVorsatz(dialog, pruvoLog);
    auto m = [&](std::string const& t) {
        if (pruvoLog) z.push_back(lauf(t));
    };
    if (dialog)
        z.push_back(dialogUpdate(
            "Status :", "Grundangaben gepr\u00fcft. Pr\u00fcfung auf doppelte Angaben ...", 5));
    m("Grundangaben wurden geprueft");
    if (dialog) z.push_back(dialogUpdate("Status:", "Formale Pr\u00fcfung ...", 25));
    m("Pruefung auf formale Plausibilitaet");
    return z;
}

// The messages of a run that passes the header check; with a finding of the rules the two
// messages around the tax numbers are missing.
std::vector<std::string> ganzerLauf(bool dialog, bool pruvoLog, bool befund = false) {
    std::vector<std::string> z = bisFormalePruefung(dialog, pruvoLog);
    auto m = [&](std::string const& t) {
        if (pruvoLog) z.push_back(lauf(t));
    };
    m("Pruefung auf formale Plausibilitaet: Fehlerfrei beendet.");
    if (dialog)
        z.push_back(dialogUpdate("Status:", "Logische Pr\u00fcfung Anlage E\u00dcR ...", 55));
    m("Start Pr\u00fcfung E\u00dcR");
    m("Ende Pr\u00fcfung E\u00dcR");
    if (dialog) z.push_back(dialogUpdate("Status", "Setzen interner Daten ...", 80));
    m("Setzen von internen Werten");
    if (!befund) {
        m("Start: Steuernummern einf\u00fcgen E\u00dcR");
        m("Ende: Steuernummern einf\u00fcgen E\u00dcR");
    }
    m("Plausibilitaetspruefung E\u00dcR beendet  - Fehler koennen ausgewertet werden");
    if (dialog) z.push_back(DIALOG_CLOSE);
    return z;
}

// The written values of one line for the fields that the check run itself writes (the
// internal values, the order term and the tax numbers), in order. Computed and normalised
// values of the other steps are left out.
json eigeneWerte(json const& line) {
    json result = json::array();
    for (json const& w : line.at("written")) {
        std::string const feld = w.at("field");
        if (feld.rfind("010007", 0) == 0 || feld == "6000010" || feld == "6000012" ||
            feld == "6000027")
            result.push_back(w);
    }
    return result;
}

json zeitraum(int jahr) {
    return json{{"kind", 0},   {"year", jahr},  {"period", 0},
                {"day", 0},    {"quarter", -1}, {"text", std::to_string(jahr)},
                {"invalid", 0}};
}

// The identity the host reads back after a run of case type 77.
json identitaet(std::string const& steuernummer, std::string const& id3, int jahr) {
    return json{{"tax_number", steuernummer},
                {"id2", "ID2"},
                {"id3", id3},
                {"case_type", 77},
                {"year", jahr}};
}

// The result line of a case whose header check fails: general finding 10072, nothing written.
void erwarteVorsatzFehler(json const& line) {
    EXPECT_EQ(line.at("result"), 1);
    EXPECT_TRUE(e2e::sameFindings(line, {e2e::general("0", 10072)}));
    EXPECT_TRUE(e2e::sameWritten(line, {}));
}

TEST(CoreE2e, Registrierung) {
    e2e::HostRun const r = e2e::runHost({"plugin", "--json"});
    ASSERT_EQ(r.status, 0) << r;
    ASSERT_EQ(r.lines.size(), 1u) << r;
    json const& j = r.lines[0];
    EXPECT_EQ(j.at("types"), json::array({1}));
    EXPECT_EQ(j.at("initialize"), true);
    EXPECT_EQ(j.at("product_version"), "17, 4, 6, 64001");
    EXPECT_EQ(j.at("file_version"), "2013, 3, 15, 0");
    EXPECT_EQ(j.at("version_functions").at("getVemoSharedLibProductversion"),
              (json{{"text", "17, 4, 6, 64001"}, {"bytes", 16}, {"terminated", true}}));
    EXPECT_EQ(j.at("version_functions").at("getVemoSharedLibFileversion"),
              (json{{"text", "2013, 3, 15, 0"}, {"bytes", 15}, {"terminated", true}}));
    ASSERT_GE(j.at("extensions").size(), 1u) << r;
    json const erwartet = {
        {"kind", "validation"},
        {"factory", "vemo_plugin_get_check_service"},
        {"preconditions", json::array({3, 1})},
        {"case_types",
         json::array(
             {json{{"code", 77},
                   {"name", "77"},
                   {"periods", json::array({zeitraum(2005), zeitraum(2006), zeitraum(2007),
                                            zeitraum(2008), zeitraum(2009), zeitraum(2010)})}}})}};
    EXPECT_EQ(j.at("extensions")[0], erwartet) << j.at("extensions")[0].dump(1);
}

TEST(CoreE2e, VorsatzFehler) {
    e2e::HostRun const r =
        e2e::runHost({"check", "--json", e2e::casePath("core/vorsatz_art_2.toml")});
    ASSERT_EQ(r.status, 1) << r;
    ASSERT_EQ(r.lines.size(), 1u) << r;
    erwarteVorsatzFehler(r.lines[0]);
    EXPECT_EQ(r.lines[0].at("tax_number"), "9198011310010");
}

TEST(CoreE2e, VorsatzFehlerLog) {
    struct Fall {
        char const* name;
        std::vector<std::string> optionen;
        std::vector<std::string> zeilen;
    };
    Fall const faelle[] = {
        {"dialog", {"--log"}, vorsatzFehlerLauf(true)},
        {"no message boxes", {"--log", "--no-messageboxes"}, vorsatzFehlerLauf(false)},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        e2e::HostRun const r = pruefeJson(f.optionen, "core/vorsatz_art_2.toml");
        ASSERT_EQ(r.status, 1) << r;
        EXPECT_TRUE(gleicheZeilen(laufZeilen(r), f.zeilen)) << r;
        EXPECT_TRUE(e2e::sameFindings(r.lines.at(0), {e2e::general("0", 10072)}));
    }
}

TEST(CoreE2e, GesunderVorsatz) {
    e2e::HostRun const r =
        e2e::runHost({"check", "--json", e2e::casePath("core/ohne_formular_2006.toml")});
    ASSERT_EQ(r.status, 0) << r;
    ASSERT_EQ(r.lines.size(), 1u) << r;
    EXPECT_EQ(r.lines[0].at("result"), 0);
    EXPECT_TRUE(e2e::sameFindings(r.lines[0], {}));
    EXPECT_TRUE(e2e::sameWritten(r.lines[0], {e2e::written("0100070", 1, 1, "")}));
    EXPECT_EQ(r.lines[0].at("tax_number"), "9198011310010");
}

TEST(CoreE2e, GanzerLaufLog) {
    struct Fall {
        char const* name;
        std::vector<std::string> optionen;
        bool dialog;
        bool pruvoLog;
    };
    Fall const faelle[] = {
        {"dialog", {"--log"}, true, true},
        {"no message boxes", {"--log", "--no-messageboxes"}, false, true},
        {"no logger of the run", {"--log", "--no-logger", "pruvo.Pruvo"}, true, false},
        {"debug", {"--debug"}, true, true},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        e2e::HostRun const r = pruefeJson(f.optionen, "core/ohne_formular_2006.toml");
        ASSERT_EQ(r.status, 0) << r;
        EXPECT_TRUE(gleicheZeilen(laufZeilen(r), ganzerLauf(f.dialog, f.pruvoLog))) << r;
        EXPECT_TRUE(e2e::sameWritten(r.lines.at(0), {e2e::written("0100070", 1, 1, "")}));
    }
}

// A finding of the rules: the run still goes to its end (internal values, closing message,
// dialog closed) but writes neither the order term nor the tax numbers, and their two
// messages are missing.
TEST(CoreE2e, BefundLaufLog) {
    struct Fall {
        char const* name;
        std::vector<std::string> optionen;
        bool dialog;
    };
    Fall const faelle[] = {
        {"dialog", {"--log"}, true},
        {"no message boxes", {"--log", "--no-messageboxes"}, false},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.name);
        e2e::HostRun const r = pruefeJson(f.optionen, "core/befund_2010.toml");
        ASSERT_EQ(r.status, 1) << r;
        json const& j = r.lines.at(0);
        EXPECT_EQ(j.at("result"), 1);
        EXPECT_TRUE(e2e::sameFindings(j, {e2e::list("1", 600050, {"???????"}, 1, 1)}));
        EXPECT_TRUE(e2e::sameWritten(j, {e2e::written("0100070", 1, 1, "K7")}));
        EXPECT_EQ(j.at("tax_number"), "9198011310010");
        EXPECT_TRUE(gleicheZeilen(laufZeilen(r), ganzerLauf(f.dialog, true, true))) << r;
    }
}

TEST(CoreE2e, ValidateTrace) {
    e2e::HostRun const r =
        e2e::runHost({"check", "--json", "--debug", e2e::casePath("core/ohne_formular_2006.toml"),
                      e2e::casePath("core/vorsatz_art_2.toml")});
    ASSERT_EQ(r.status, 1) << r;
    std::vector<std::string> traces;
    for (std::string const& z : r.errLines())
        if (z.rfind("log\tpruvo.PruvoValidierungsService\t", 0) == 0) traces.push_back(z);
    EXPECT_TRUE(gleicheZeilen(
        traces,
        {"log\tpruvo.PruvoValidierungsService\ttraceBeginn\tVemoCheck.validate",
         "log\tpruvo.PruvoValidierungsService\ttraceEnde\tPruvo.validate erfolgreich",
         "log\tpruvo.PruvoValidierungsService\ttraceBeginn\tVemoCheck.validate",
         "log\tpruvo.PruvoValidierungsService\ttraceEnde\tPruvo.validate nicht erfolgreich"}))
        << r;
}

TEST(CoreE2e, Ordnungsbegriff) {
    e2e::HostRun const r =
        e2e::runHost({"check", "--json", e2e::casePath("core/ordnungsbegriff_2006.toml")});
    ASSERT_EQ(r.status, 0) << r;
    json const& j = r.lines.at(0);
    EXPECT_EQ(j.at("result"), 0);
    EXPECT_TRUE(e2e::sameFindings(j, {}));
    EXPECT_TRUE(e2e::sameWritten(
        j, {e2e::written("0100070", 1, 1, "K7"), e2e::written("6000010", 1, 1, "2006XXXX00K7")}));
    EXPECT_EQ(j.at("tax_number"), "2006XXXX00K7");
    EXPECT_EQ(j.at("identity"), identitaet("2006XXXX00K7", "ID3", 2006));
}

// The header texts of 2010 go into the internal fields. Without a form, the form-1 rule
// 600050 reports the missing 6000019, so no order term and no tax number follow.
TEST(CoreE2e, InterneWerte) {
    // 998 letters, an umlaut as character 999, then letters up to 2500 characters.
    std::string lang(998, 'a');
    lang += "\u00fc";
    lang += std::string(1500, 'b');
    lang += std::string(1, 'c');
    // clang-format off
    e2e::CaseFile fall("year = 2010\n"
                       "[header]\n"
                       "kennzeichen = \"O\"\n"
                       "steuernummer = \"9198011310010\"\n"
                       "ordnungs_text = \"Ordnung 1\"\n"
                       "text80 = \"Zw\u00f6lf\"\n"
                       "text81 = \"Text 81\"\n"
                       "lang_text = \"" + lang + "\"\n"
                       "art_kennzahl = 1\n"
                       "art_text = \"2\"\n"
                       "ja_nein = \"ja\"\n");
    // clang-format on
    e2e::HostRun const r = e2e::runHost({"check", "--json", fall.path()});
    ASSERT_EQ(r.status, 1) << r;
    json const& j = r.lines.at(0);
    EXPECT_EQ(j.at("result"), 1);
    EXPECT_TRUE(e2e::sameFindings(j, {e2e::list("1", 600050, {"???????"}, 1, 1)}));
    EXPECT_TRUE(e2e::sameWritten(
        j, {e2e::written("0100070", 1, 1, "Ordnung 1"), e2e::written("0100071", 1, 1, "Zw\u00f6lf"),
            e2e::written("0100072", 1, 1, "Text 81"),
            e2e::written("0100073", 1, 1, std::string(998, 'a') + "\u00fc"),
            e2e::written("0100074", 1, 1, std::string(999, 'b')),
            e2e::written("0100075", 1, 1, std::string(501, 'b') + "c"),
            e2e::written("0100076", 0, 0, "1")}));
    EXPECT_EQ(j.at("tax_number"), "9198011310010");
}

TEST(CoreE2e, SteuernummernInJedemFormular) {
    e2e::HostRun const r = e2e::runHost(
        {"check", "--json", "--allow-unknown", e2e::casePath("core/steuernummer_2006.toml")});
    ASSERT_EQ(r.status, 0) << r;
    json const& j = r.lines.at(0);
    EXPECT_EQ(j.at("result"), 0);
    EXPECT_TRUE(e2e::sameFindings(j, {}));
    EXPECT_EQ(eigeneWerte(j), json::array({e2e::written("0100070", 1, 1, ""),
                                           e2e::written("6000012", 1, 1, "9198/113/10010"),
                                           e2e::written("6000012", 2, 1, "9198/113/10010"),
                                           e2e::written("6000027", 2, 1, "9198/113/10010")}))
        << j.dump(1);
    EXPECT_EQ(j.at("tax_number"), "9198011310010");
}

TEST(CoreE2e, OrdnungsbegriffMitFormular) {
    e2e::HostRun const r = e2e::runHost({"check", "--json", "--allow-unknown",
                                         e2e::casePath("core/ordnungsbegriff_formular_2006.toml")});
    ASSERT_EQ(r.status, 0) << r;
    json const& j = r.lines.at(0);
    EXPECT_EQ(j.at("result"), 0);
    EXPECT_TRUE(e2e::sameFindings(j, {}));
    EXPECT_EQ(eigeneWerte(j), json::array({e2e::written("0100070", 1, 1, "K7"),
                                           e2e::written("6000010", 1, 1, "2006YMDT05K7"),
                                           e2e::written("6000027", 1, 1, "9198/113/10010")}))
        << j.dump(1);
    EXPECT_EQ(j.at("identity"), identitaet("2006YMDT05K7", "", 2006));
}

TEST(CoreE2e, ZweiFaelleNacheinander) {
    e2e::HostRun const r =
        e2e::runHost({"check", "--json", e2e::casePath("core/vorsatz_art_2.toml"),
                      e2e::casePath("core/ordnungsbegriff_2006.toml")});
    ASSERT_EQ(r.status, 1) << r;
    ASSERT_EQ(r.lines.size(), 2u) << r;
    erwarteVorsatzFehler(r.lines[0]);
    EXPECT_EQ(r.lines[1].at("result"), 0);
    EXPECT_TRUE(e2e::sameFindings(r.lines[1], {}));
    EXPECT_TRUE(e2e::sameWritten(r.lines[1], {e2e::written("0100070", 1, 1, "K7"),
                                              e2e::written("6000010", 1, 1, "2006XXXX00K7")}));
}

// The 50th call of the plug-in into the host fails in the first case, while the formal
// normalisation asks for 0200003 (after the transformation, the header check and two
// dialog updates). The dialog is still closed. The header check of the second case fails
// after fewer than 50 calls, so it is checked as usual, with a warning that no fault was
// injected into it, which names its calls.
TEST(CoreE2e, FehlerEndetNurEinenFall) {
    e2e::HostRun const r = e2e::runHost({"check", "--json", "--log", "--fail-at", "50",
                                         e2e::casePath("core/ohne_formular_2006.toml"),
                                         e2e::casePath("core/vorsatz_art_2.toml")});
    ASSERT_EQ(r.status, 2) << r;
    ASSERT_EQ(r.lines.size(), 2u) << r;
    json const& erster = r.lines[0];
    ASSERT_TRUE(erster.contains("error")) << r;
    EXPECT_NE(erster.at("error").get<std::string>().find("call 50"), std::string::npos) << r;
    EXPECT_FALSE(erster.contains("result"));
    EXPECT_TRUE(e2e::sameFindings(erster, {}));
    EXPECT_TRUE(e2e::sameWritten(erster, {}));

    erwarteVorsatzFehler(r.lines[1]);

    // Both runs close their dialog themselves: the host never has to. The second run's
    // last line is the warning.
    std::vector<std::string> zeilen = laufZeilen(r);
    ASSERT_FALSE(zeilen.empty()) << r;
    std::string const warnung = zeilen.back();
    zeilen.pop_back();
    std::string const anfang = e2e::casePath("core/vorsatz_art_2.toml") +
                               ": warning: --fail-at 50 injected no fault: the plug-in made ";
    std::string const ende = " calls into the host for this file";
    ASSERT_EQ(warnung.rfind(anfang, 0), 0u) << r;
    ASSERT_GT(warnung.size(), anfang.size() + ende.size()) << r;
    EXPECT_EQ(warnung.substr(warnung.size() - ende.size()), ende) << r;
    long const aufrufe = std::stol(warnung.substr(anfang.size()));
    EXPECT_GT(aufrufe, 1) << r;
    EXPECT_LT(aufrufe, 50) << r;
    std::vector<std::string> erwartet = bisFormalePruefung(true, true);
    erwartet.push_back(DIALOG_CLOSE);
    std::vector<std::string> const zweiterLauf = vorsatzFehlerLauf(true);
    erwartet.insert(erwartet.end(), zweiterLauf.begin(), zweiterLauf.end());
    EXPECT_TRUE(gleicheZeilen(zeilen, erwartet)) << r;
}

}  // namespace
