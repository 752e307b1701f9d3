// vemo-host: the stand-in host program. It loads the check plug-in, checks case files with
// its validation service and shows what the plug-in registered and what its field
// information answers. The command line is read here (with CLI11); the commands are in
// Befehle.h. Results go to standard output, diagnostics to standard error; the exit
// status is 0, 1 (findings, a key not found) or 2 (something could not be done, a wrong
// command line included). It never sets a locale and writes no file.
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Ausgabe.h"
#include "Befehle.h"
#include "PluginModul.h"
#include "Texte.h"
#include "vemoutil/HostKonfiguration.h"

#ifndef VEMO_HOST_VERSION
#define VEMO_HOST_VERSION "0"
#endif

namespace {

using namespace vemo::hostprogramm;

char const* const verwendung =
    "usage: vemo-host [--plugin PATH] check [--json] [--quiet] [--log] [--debug]\n"
    "                 [--no-logger CATEGORY] [--no-messageboxes] [--allow-unknown]\n"
    "                 [--fail-at N | --fail-from N] FILE...\n"
    "       vemo-host [--plugin PATH] field [--json] [--form N] [--row N] YEAR KEY...\n"
    "       vemo-host [--plugin PATH] forms [--json] YEAR\n"
    "       vemo-host [--plugin PATH] plugin [--json]\n"
    "       vemo-host --version | --help | COMMAND --help\n";

struct Befehlszeilenfehler {
    std::string text;
};

[[noreturn]] void falsch(std::string text) { throw Befehlszeilenfehler{std::move(text)}; }

// A decimal integer, optionally signed; the whole text (no base prefix, no blanks).
bool leseZahl(std::string const& text, long long& zahl, bool vorzeichenErlaubt) {
    if (text.empty()) return false;
    size_t i = 0;
    if (vorzeichenErlaubt && (text[0] == '-' || text[0] == '+')) i = 1;
    if (i >= text.size() || text.size() - i > 18) return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9') return false;
    zahl = std::stoll(text);
    return true;
}

long positiveZahl(std::string const& option, std::string const& wert) {
    long long n = 0;
    if (!leseZahl(wert, n, false) || n < 1 || n > LONG_MAX)
        falsch(option + " needs a whole number from 1 up, not \"" + fuerMenschUtf8(wert) + "\"");
    return static_cast<long>(n);
}

long ganzeZahl(std::string const& option, std::string const& wert) {
    long long n = 0;
    if (!leseZahl(wert, n, true) || n < LONG_MIN || n > LONG_MAX)
        falsch(option + " needs a whole number, not \"" + fuerMenschUtf8(wert) + "\"");
    return static_cast<long>(n);
}

long long jahrZahl(std::string const& wert) {
    long long n = 0;
    if (!leseZahl(wert, n, false))
        falsch("YEAR must be a number, not \"" + fuerMenschUtf8(wert) + "\"");
    return n;
}

struct Aufruf {
    std::string befehl;  // empty for --version
    bool json = false;
    std::string pluginPfad;
    CheckAufruf check;
    FeldAufruf feld;
    FormsAufruf forms;
    vemo::host::HostKonfiguration konfiguration;
};

// The options as texts, as CLI11 collects them; turned into numbers in leseBefehlszeile.
struct Texte {
    std::string failAt, failFrom, form = "1", row = "1", jahr;
    std::vector<std::string> noLogger, operanden;
};

// Whether `name` is an option of the program or of one of its commands that takes a value.
bool nimmtWert(CLI::App& app, std::string const& name) {
    std::vector<CLI::App*> befehle = app.get_subcommands([](CLI::App*) { return true; });
    befehle.push_back(&app);
    for (CLI::App* b : befehle) {
        CLI::Option const* o = b->get_option_no_throw(name);
        if (o && !o->get_positional() && o->get_items_expected_max() > 0) return true;
    }
    return false;
}

// The arguments for CLI11, in reverse order as it takes them, with "--NAME=" (nothing after
// the sign) of an option that takes a value written as "--NAME" and an empty argument: CLI11
// would take the argument after it as the value, and a file name would be lost. An empty
// value is then refused like any other that does not fit. A value and what follows "--"
// are left as they are.
std::vector<std::string> argumenteFuerCli(CLI::App& app, int argc, char** argv) {
    std::vector<std::string> args;
    bool wert = false;  // the argument is the value of the option before it
    bool operanden = false;  // after "--"
    for (int i = 1; i < argc; ++i) {
        std::string const a = argv[i];
        if (wert || operanden) {
            wert = false;
        } else if (a == "--") {
            operanden = true;
        } else if (a.size() > 3 && a.compare(0, 2, "--") == 0 && a.back() == '=' &&
                   nimmtWert(app, a.substr(0, a.size() - 1))) {
            args.push_back(a.substr(0, a.size() - 1));
            args.emplace_back();
            continue;
        } else {
            wert = nimmtWert(app, a);
        }
        args.push_back(a);
    }
    return std::vector<std::string>(args.rbegin(), args.rend());
}

// What is asked for; throws CLI::Error for --help and for what CLI11 refuses,
// Befehlszeilenfehler for a value that is no number of the kind needed.
Aufruf leseBefehlszeile(CLI::App& app, int argc, char** argv) {
    Aufruf a;
    Texte t;
    bool version = false;
    app.description(
        "The stand-in host: loads the check plug-in (libpruvo.so in ../lib beside the program)\n"
        "as a tax-filing host does, checks case files (TOML) with its validation service and\n"
        "shows what it registered and what its field information answers.\n"
        "Exit status: 0 every case passed (every key found), 1 findings (a key not found),\n"
        "2 something could not be done (a refused file, an error, a wrong command line).");
    app.footer(
        "Run 'vemo-host COMMAND --help' for the options of a command; --plugin PATH may\n"
        "stand before or after the command. The case file, the output and the messages are\n"
        "described in docs/case-file.md and docs/output.md (share/doc/pruvo when installed).");
    app.set_help_flag("-h,--help", "print this help and exit");
    app.fallthrough();
    app.require_subcommand(0, 1);
    app.add_option(
           "--plugin", a.pluginPfad,
           "load the plug-in module from PATH instead of ../lib/libpruvo.so beside the program")
        ->type_name("PATH");
    app.add_flag("--version", version,
                 "print the host's version and the plug-in's product and file versions, and exit")
        ->disable_flag_override();

    auto flag = [](CLI::App* befehl, std::string const& name, bool& ziel, std::string const& text) {
        befehl->add_flag(name, ziel, text)->disable_flag_override();
    };

    CLI::App* check =
        app.add_subcommand("check", "check each case FILE with the plug-in's validation service");
    flag(check, "--json", a.check.json, "write one JSON object a line, one for each file");
    flag(check, "-q,--quiet", a.check.leise,
         "show only the files that did not pass, and the summary line");
    flag(check, "--log", a.konfiguration.log,
         "write every call of the plug-in's loggers and progress dialog to standard error");
    flag(check, "--debug", a.konfiguration.debug,
         "also turn the loggers' debug level on (implies --log)");
    // One value for each occurrence: a vector option of CLI11 also takes the operands after
    // its value unless extra arguments are turned off, and the files would be lost.
    check
        ->add_option("--no-logger", t.noLogger,
                     "give the plug-in no logger for CATEGORY (repeatable; a CATEGORY that the "
                     "plug-in never asks for gets a warning)")
        ->type_name("CATEGORY")
        ->expected(1)
        ->allow_extra_args(false)
        ->take_all();
    flag(check, "--no-messageboxes", a.konfiguration.noMessageboxes,
         "tell the plug-in that the host's settings forbid message boxes (no progress dialog)");
    flag(check, "--allow-unknown", a.check.allowUnknown,
         "admit a key the year does not have and a row beyond a field's last, with a warning");
    CLI::Option* failAt = check->add_option("--fail-at", t.failAt,
                                            "inject a fault: the N-th call of the plug-in into the "
                                            "host (counted for each file) throws");
    failAt->type_name("N");
    CLI::Option* failFrom = check->add_option("--fail-from", t.failFrom,
                                              "inject faults: every call of the plug-in into the "
                                              "host from the N-th on throws (not with --fail-at)");
    failFrom->type_name("N");
    check->add_option("FILE", a.check.dateien, "case files, checked in this order")
        ->required()
        ->type_name("");

    CLI::App* field = app.add_subcommand("field", "show the field information of each KEY in YEAR");
    flag(field, "--json", a.feld.json, "write one JSON object a line, one for each key");
    field->add_option("--form", t.form, "ask at form N (1 unless given)")->type_name("N");
    field->add_option("--row", t.row, "ask at row N (1 unless given)")->type_name("N");
    field->add_option("YEAR", t.jahr, "the assessment year")->required()->type_name("");
    field->add_option("KEY", a.feld.kennzahlen, "seven-digit field keys")
        ->required()
        ->type_name("");

    CLI::App* forms = app.add_subcommand("forms", "list the forms of YEAR in their sort order");
    flag(forms, "--json", a.forms.json, "write one JSON object a line, one for each form");
    forms->add_option("YEAR", t.jahr, "the assessment year")->required()->type_name("");

    CLI::App* plugin =
        app.add_subcommand("plugin", "show what the plug-in's registration handed the host");
    bool pluginJson = false;
    flag(plugin, "--json", pluginJson, "write it as one JSON object");

    app.parse(argumenteFuerCli(app, argc, argv));

    if (check->parsed()) {
        a.befehl = "check";
        a.json = a.check.json;
        if (a.konfiguration.debug) a.konfiguration.log = true;
        for (auto const& k : t.noLogger) a.konfiguration.ohneLogger.insert(k);
        // Given is given: an empty value is no number, not an option left out.
        if (failAt->count() > 0) a.konfiguration.failAt = positiveZahl("--fail-at", t.failAt);
        if (failFrom->count() > 0)
            a.konfiguration.failFrom = positiveZahl("--fail-from", t.failFrom);
        if (failAt->count() > 0 && failFrom->count() > 0)
            falsch("--fail-at and --fail-from exclude each other");
    } else if (field->parsed()) {
        a.befehl = "field";
        a.json = a.feld.json;
        a.feld.formular = ganzeZahl("--form", t.form);
        a.feld.zeile = ganzeZahl("--row", t.row);
        a.feld.jahr = jahrZahl(t.jahr);
    } else if (forms->parsed()) {
        a.befehl = "forms";
        a.json = a.forms.json;
        a.forms.jahr = jahrZahl(t.jahr);
    } else if (plugin->parsed()) {
        a.befehl = "plugin";
        a.json = pluginJson;
    } else if (!version) {
        falsch("no command given");
    }
    return a;
}

// vemo-host --version: the host's version, then the plug-in's, as its version functions
// write them.
Status zeigeVersion(PluginModul& plugin, bool geladen, Ausgabe& ausgabe) {
    std::string s = std::string("vemo-host ") + VEMO_HOST_VERSION + "\n";
    if (geladen) {
        PluginVersionen const v = pluginVersionen(plugin);
        s += "plug-in          " + fuerMenschUtf8(plugin.pfad()) + "\n";
        s += "product version  " + fuerMenschLatin1(v.produkt) + "\n";
        s += "file version     " + fuerMenschLatin1(v.datei) + "\n";
    }
    ausgabe.text(s);
    return geladen ? Status::ok : Status::fehler;
}

Status ausfuehren(Aufruf const& aufruf, Ausgabe& ausgabe) {
    // Before the plug-in is loaded: the plug-in asks for its loggers already while it registers.
    vemo::host::setzeKonfiguration(aufruf.konfiguration);

    PluginModul plugin;
    std::string fehler;
    PluginModul::Stand const stand = plugin.laden(aufruf.pluginPfad, fehler);
    if (stand != PluginModul::Stand::geladen) {
        ausgabe.meldung("vemo-host: " + fuerMenschUtf8(fehler));
        if (aufruf.befehl.empty()) zeigeVersion(plugin, false, ausgabe);
        // `plugin` still shows what a registration that answered false handed over.
        if (stand == PluginModul::Stand::initFalsch && aufruf.befehl == "plugin")
            befehlPlugin(plugin, aufruf.json, ausgabe);
        return Status::fehler;
    }
    if (aufruf.befehl.empty()) return zeigeVersion(plugin, true, ausgabe);
    if (aufruf.befehl == "check") return befehlCheck(plugin, aufruf.check, ausgabe);
    if (aufruf.befehl == "field") return befehlField(plugin, aufruf.feld, ausgabe);
    if (aufruf.befehl == "forms") return befehlForms(plugin, aufruf.forms, ausgabe);
    return befehlPlugin(plugin, aufruf.json, ausgabe);
}

int beende(Status status, Ausgabe& ausgabe) {
    if (!ausgabe.abschliessen()) {
        ausgabe.meldung("vemo-host: cannot write standard output");
        status = Status::fehler;
    }
    return static_cast<int>(status);
}

// The program; main() runs it.
int programm(int argc, char** argv) {
    Ausgabe ausgabe;
    // `vemo-host help` is `vemo-host --help`.
    char hilfe[] = "--help";
    if (argc == 2 && std::string(argv[1]) == "help") argv[1] = hilfe;
    CLI::App app("", "vemo-host");
    Aufruf aufruf;
    try {
        aufruf = leseBefehlszeile(app, argc, argv);
    } catch (CLI::CallForHelp const&) {
        // The help of the command given, or of the program.
        ausgabe.text(app.help());
        return beende(Status::ok, ausgabe);
    } catch (CLI::Error const& e) {
        ausgabe.meldung("vemo-host: " + fuerMenschUtf8(e.what()));
        ausgabe.meldung(std::string(verwendung, std::string(verwendung).size() - 1));
        return 2;
    } catch (Befehlszeilenfehler const& f) {
        ausgabe.meldung("vemo-host: " + f.text);
        ausgabe.meldung(std::string(verwendung, std::string(verwendung).size() - 1));
        return 2;
    }
    Status status = Status::fehler;
    try {
        status = ausfuehren(aufruf, ausgabe);
    } catch (...) {
        // Only the host's own faults get here; the plug-in's exceptions are caught per file.
        ausgabe.meldung("vemo-host: error: " + beschreibeAktuelleAusnahme());
        status = Status::fehler;
    }
    return beende(status, ausgabe);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed standard output must end in status 2, not in death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // What still escapes the program (no memory for a message, an exception while another
    // one is reported) ends in status 2, not in std::terminate.
    try {
        return programm(argc, argv);
    } catch (...) {
        std::fflush(stdout);
        std::fputs("vemo-host: error: an exception escaped the program\n", stderr);
        return 2;
    }
}
