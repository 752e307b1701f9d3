// vemo-host: the stand-in host program. It loads the check plug-in, checks case files with
// its validation service and shows what the plug-in registered and what its field
// information answers. The command line is read here (with CLI11); the commands are in
// Befehle.h. Results go to standard output, diagnostics to standard error; the exit
// status is 0, 1 (findings, a key not found) or 2 (something could not be done, a wrong
// command line included). It never sets a locale and writes no file.
#include <algorithm>
#include <charconv>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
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

// The name of a command on the command line; nullptr for a value that is no command.
constexpr char const* befehlsName(Befehl befehl) {
    switch (befehl) {
        case Befehl::check: return "check";
        case Befehl::field: return "field";
        case Befehl::forms: return "forms";
        case Befehl::plugin: return "plugin";
    }
    return nullptr;
}

// Every command, in the order of the enumeration (its values run from 0 without a gap).
std::vector<Befehl> alleBefehle() {
    std::vector<Befehl> befehle;
    for (int i = 0; befehlsName(static_cast<Befehl>(i)) != nullptr; ++i)
        befehle.push_back(static_cast<Befehl>(i));
    return befehle;
}

std::optional<Befehl> befehlNamens(std::string const& name) {
    for (Befehl b : alleBefehle())
        if (name == befehlsName(b)) return b;
    return std::nullopt;
}

char const* befehlsBeschreibung(Befehl befehl) {
    switch (befehl) {
        case Befehl::check: return "check each case FILE with the plug-in's validation service";
        case Befehl::field: return "show the field information of each KEY in YEAR";
        case Befehl::forms: return "list the forms of YEAR in their sort order";
        case Befehl::plugin: return "show what the plug-in's registration handed the host";
    }
    return "";
}

// "check, field, forms and plugin".
std::string befehlsListe() {
    std::vector<Befehl> const befehle = alleBefehle();
    std::string liste;
    for (size_t i = 0; i < befehle.size(); ++i) {
        if (i > 0) liste += i + 1 == befehle.size() ? " and " : ", ";
        liste += befehlsName(befehle[i]);
    }
    return liste;
}

// The usage of a command, a line each, after "usage: " or the blanks under it.
std::vector<std::string> verwendungsZeilen(Befehl befehl) {
    switch (befehl) {
        case Befehl::check:
            return {"vemo-host [--plugin PATH] check [--json] [--quiet] [--log] [--debug]",
                    "          [--no-logger CATEGORY] [--no-messageboxes] [--allow-unknown]",
                    "          [--fail-at N | --fail-from N] FILE..."};
        case Befehl::field:
            return {"vemo-host [--plugin PATH] field [--json] [--form N] [--row N] YEAR KEY..."};
        case Befehl::forms: return {"vemo-host [--plugin PATH] forms [--json] YEAR"};
        case Befehl::plugin: return {"vemo-host [--plugin PATH] plugin [--json]"};
    }
    return {};
}

// The usage after a wrong command line: that of the command given, or of the whole program.
std::string verwendung(std::optional<Befehl> befehl) {
    std::vector<std::string> zeilen;
    if (befehl) {
        zeilen = verwendungsZeilen(*befehl);
        zeilen.push_back(std::string("vemo-host ") + befehlsName(*befehl) + " --help");
    } else {
        for (Befehl b : alleBefehle())
            for (std::string const& z : verwendungsZeilen(b)) zeilen.push_back(z);
        zeilen.emplace_back("vemo-host --version | --help | COMMAND --help");
    }
    std::string s;
    for (size_t i = 0; i < zeilen.size(); ++i) s += (i == 0 ? "usage: " : "\n       ") + zeilen[i];
    return s;
}

// A wrong command line: the reason, and the command whose usage follows it (none: the
// program's).
struct Befehlszeilenfehler {
    std::string text;
    std::optional<Befehl> befehl;
};

[[noreturn]] void falsch(std::string text) {
    throw Befehlszeilenfehler{std::move(text), std::nullopt};
}

enum class Zahl { gelesen, keine, zuGross, zuKlein };

// A decimal integer from `min` to `max`, optionally signed: the whole text, digits only (no
// base prefix, no blanks), leading zeros read. zuGross or zuKlein for a number beyond the
// bounds however many digits it has, keine for a text that is no number.
Zahl leseZahl(std::string const& text, bool vorzeichenErlaubt, long long min, long long max,
              long long& zahl) {
    bool const zeichen = vorzeichenErlaubt && !text.empty() && (text[0] == '-' || text[0] == '+');
    size_t const i = zeichen ? 1 : 0;
    if (i >= text.size() || !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                                         [](char c) { return c >= '0' && c <= '9'; }))
        return Zahl::keine;
    bool const negativ = zeichen && text[0] == '-';
    // from_chars reads a minus sign, not a plus.
    char const* anfang = text.data() + (negativ ? 0 : i);
    long long wert = 0;
    if (std::from_chars(anfang, text.data() + text.size(), wert).ec ==
        std::errc::result_out_of_range)
        return negativ ? Zahl::zuKlein : Zahl::zuGross;
    if (wert < min) return Zahl::zuKlein;
    if (wert > max) return Zahl::zuGross;
    zahl = wert;
    return Zahl::gelesen;
}

// The refusal of a number beyond its bounds; `name` is the option or operand.
[[noreturn]] void ausserhalb(Zahl zahl, std::string const& name, std::string const& wert,
                             long long min, long long max) {
    if (zahl == Zahl::zuGross)
        falsch(name + " " + fuerMenschUtf8(wert) + " is too large (at most " + std::to_string(max) +
               ")");
    falsch(name + " " + fuerMenschUtf8(wert) + " is too small (at least " + std::to_string(min) +
           ")");
}

long positiveZahl(std::string const& option, std::string const& wert) {
    long long n = 0;
    // 0 and a sign are no number "from 1 up"; only a number past the top is too large.
    Zahl const z = leseZahl(wert, false, 0, LONG_MAX, n);
    if (z == Zahl::zuGross) ausserhalb(z, option, wert, 1, LONG_MAX);
    if (z != Zahl::gelesen || n < 1)
        falsch(option + " needs a whole number from 1 up, not \"" + fuerMenschUtf8(wert) + "\"");
    return static_cast<long>(n);
}

long ganzeZahl(std::string const& option, std::string const& wert) {
    long long n = 0;
    Zahl const z = leseZahl(wert, true, LONG_MIN, LONG_MAX, n);
    if (z == Zahl::zuGross || z == Zahl::zuKlein) ausserhalb(z, option, wert, LONG_MIN, LONG_MAX);
    if (z != Zahl::gelesen)
        falsch(option + " needs a whole number, not \"" + fuerMenschUtf8(wert) + "\"");
    return static_cast<long>(n);
}

long long jahrZahl(std::string const& wert) {
    long long n = 0;
    Zahl const z = leseZahl(wert, false, 0, LLONG_MAX, n);
    if (z == Zahl::zuGross) ausserhalb(z, "YEAR", wert, 0, LLONG_MAX);
    if (z != Zahl::gelesen) falsch("YEAR must be a number, not \"" + fuerMenschUtf8(wert) + "\"");
    return n;
}

struct Aufruf {
    bool version = false;  // --version: no command
    Befehl befehl = Befehl::plugin;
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
    bool pluginJson = false;
};

// The options that leseBefehlszeile reads after CLI11 has parsed, and the commands.
struct Optionen {
    CLI::Option* plugin = nullptr;
    CLI::Option* failAt = nullptr;
    CLI::Option* failFrom = nullptr;
    std::vector<CLI::Option*> operanden;  // the operands of every command
    std::vector<std::pair<Befehl, CLI::App*>> befehle;
};

// The option `name` ("--json", "-q") of the program or of one of its commands, or null.
CLI::Option const* findeOption(CLI::App& app, std::string const& name) {
    std::vector<CLI::App*> befehle = app.get_subcommands([](CLI::App*) { return true; });
    befehle.push_back(&app);
    for (CLI::App* b : befehle) {
        CLI::Option const* o = b->get_option_no_throw(name);
        if (o && !o->get_positional()) return o;
    }
    return nullptr;
}

bool nimmtWert(CLI::App& app, std::string const& name) {
    CLI::Option const* o = findeOption(app, name);
    return o && o->get_items_expected_max() > 0;
}

// Whether `name` is an on/off option of the program or of the command `befehl`.
bool ohneWert(CLI::App& app, std::optional<std::string> const& befehl, std::string const& name) {
    std::vector<CLI::App*> orte = {&app};
    if (befehl && befehlNamens(*befehl)) orte.push_back(app.get_subcommand(*befehl));
    for (CLI::App* ort : orte) {
        CLI::Option const* o = ort->get_option_no_throw(name);
        if (o && !o->get_positional() && o->get_items_expected_max() == 0) return true;
    }
    return false;
}

// The command line as read before CLI11 sees it (CLI11 takes `args` and empties it).
struct Vorlauf {
    std::vector<std::string> args;  // for CLI11, in reverse order as it takes them
    std::vector<std::string> operanden;  // what follows "--", in order
    std::optional<std::string> befehlsWort;  // the first operand of the program
    bool version = false;
    std::string fehler;  // the first fault that CLI11 does not see, or empty
};

// Reads the arguments in order. An option's value is never an option, a command or "--".
// "--NAME=" (nothing after the sign) of an option that takes a value goes on as "--NAME" and
// an empty argument: CLI11 would take the argument after it as the value, and a file name
// would be lost; the empty value is then refused like any other that does not fit.
// "--NAME=VALUE" of an option that takes none (--json, --quiet, --help) is refused here, the
// same for all of them, and left out. The first "--" ends the options wherever it stands:
// what follows is kept apart and given to the command as operands after its own (the first
// one is the command when none came before), since CLI11 hands it to the program once the
// command's operand has a value.
Vorlauf vorlauf(CLI::App& app, int argc, char** argv) {
    Vorlauf v;
    bool wert = false;  // the argument is the value of the option before it
    auto fehler = [&v](std::string text) {
        if (v.fehler.empty()) v.fehler = std::move(text);
    };
    auto befehlsWort = [&](std::string const& a) {
        v.befehlsWort = a;
        if (!befehlNamens(a))
            fehler("unknown command \"" + fuerMenschUtf8(a) + "\"; the commands are " +
                   befehlsListe());
    };
    for (int i = 1; i < argc; ++i) {
        std::string const a = argv[i];
        if (wert) {
            wert = false;
        } else if (a == "--") {
            int k = i + 1;
            if (!v.befehlsWort && k < argc) {
                befehlsWort(argv[k]);
                v.args.emplace_back(argv[k]);
                ++k;
            }
            for (; k < argc; ++k) v.operanden.emplace_back(argv[k]);
            break;
        } else if (a.size() > 2 && a.compare(0, 2, "--") == 0 && a.find('=') != std::string::npos) {
            std::string const name = a.substr(0, a.find('='));
            if (ohneWert(app, v.befehlsWort, name)) {
                std::string text = name;
                text.append(" takes no value: write ").append(name).append(", not ");
                fehler(text.append(fuerMenschUtf8(a)));
                continue;
            }
            if (a.back() == '=' && nimmtWert(app, name)) {
                v.args.push_back(name);
                v.args.emplace_back();
                continue;
            }
        } else if (a.size() > 1 && a[0] == '-') {
            wert = nimmtWert(app, a);
            if (a == "--version") v.version = true;
        } else if (!v.befehlsWort) {
            befehlsWort(a);
        }
        v.args.push_back(a);
    }
    if (v.version && v.befehlsWort)
        fehler("--version stands alone: write vemo-host --version, without a command");
    std::reverse(v.args.begin(), v.args.end());
    return v;
}

// The command's options; its operands are kept in `o.operanden` too.
void legeOptionenAn(Befehl befehl, CLI::App* app, Aufruf& a, Texte& t, Optionen& o) {
    auto flag = [app](std::string const& name, bool& ziel, std::string const& text) {
        app->add_flag(name, ziel, text)->disable_flag_override();
    };
    auto operand = [app, &o](std::string const& name, auto& ziel, std::string const& text) {
        CLI::Option* op = app->add_option(name, ziel, text)->required()->type_name("");
        o.operanden.push_back(op);
        return op;
    };
    switch (befehl) {
        case Befehl::check: {
            flag("--json", a.check.json, "write one JSON object a line, one for each file");
            flag("-q,--quiet", a.check.leise,
                 "show only the files that did not pass, and the summary line");
            flag("--log", a.konfiguration.log,
                 "write every call of the plug-in's loggers and progress dialog to standard "
                 "error");
            flag("--debug", a.konfiguration.debug,
                 "also turn the loggers' debug level on (implies --log)");
            // One value for each occurrence: a vector option of CLI11 also takes the operands
            // after its value unless extra arguments are turned off, and the files would be
            // lost.
            app->add_option("--no-logger", t.noLogger,
                            "give the plug-in no logger for CATEGORY (repeatable; a CATEGORY "
                            "that the plug-in never asks for gets a warning)")
                ->type_name("CATEGORY")
                ->expected(1)
                ->allow_extra_args(false)
                ->take_all();
            flag("--no-messageboxes", a.konfiguration.noMessageboxes,
                 "tell the plug-in that the host's settings forbid message boxes (no progress "
                 "dialog)");
            flag("--allow-unknown", a.check.allowUnknown,
                 "admit a key the year does not have and a row beyond a field's last, with a "
                 "warning");
            o.failAt = app->add_option("--fail-at", t.failAt,
                                       "inject a fault: the N-th call of the plug-in into the "
                                       "host (counted for each file) throws");
            o.failAt->type_name("N");
            o.failFrom = app->add_option("--fail-from", t.failFrom,
                                         "inject faults: every call of the plug-in into the "
                                         "host from the N-th on throws (not with --fail-at)");
            o.failFrom->type_name("N");
            operand("FILE", a.check.dateien, "case files, checked in this order");
            return;
        }
        case Befehl::field:
            flag("--json", a.feld.json, "write one JSON object a line, one for each key");
            app->add_option("--form", t.form, "ask at form N (1 unless given)")->type_name("N");
            app->add_option("--row", t.row, "ask at row N (1 unless given)")->type_name("N");
            operand("YEAR", t.jahr, "the assessment year");
            operand("KEY", a.feld.kennzahlen, "seven-digit field keys");
            return;
        case Befehl::forms:
            flag("--json", a.forms.json, "write one JSON object a line, one for each form");
            operand("YEAR", t.jahr, "the assessment year");
            return;
        case Befehl::plugin: flag("--json", t.pluginJson, "write it as one JSON object"); return;
    }
}

// CLI11's words for operands that no operand of the command takes.
[[noreturn]] void nichtErwartet(std::vector<std::string> const& rest) {
    std::string s = rest.size() == 1 ? "The following argument was not expected:"
                                     : "The following arguments were not expected:";
    for (std::string const& r : rest) s += " " + fuerMenschUtf8(r);
    falsch(s);
}

// The operands of the command: those CLI11 read, then those after "--", in order.
void leseOperanden(Befehl befehl, CLI::App* app, Aufruf& a, Texte& t,
                   std::vector<std::string> const& nachher) {
    switch (befehl) {
        case Befehl::check:
            a.check.dateien.insert(a.check.dateien.end(), nachher.begin(), nachher.end());
            if (a.check.dateien.empty()) falsch("FILE is required");
            return;
        case Befehl::field: {
            std::vector<std::string> alle;
            if (app->get_option("YEAR")->count() > 0) alle.push_back(t.jahr);
            alle.insert(alle.end(), a.feld.kennzahlen.begin(), a.feld.kennzahlen.end());
            alle.insert(alle.end(), nachher.begin(), nachher.end());
            if (alle.empty()) falsch("YEAR is required");
            if (alle.size() == 1) falsch("KEY is required");
            t.jahr = alle.front();
            a.feld.kennzahlen.assign(alle.begin() + 1, alle.end());
            return;
        }
        case Befehl::forms: {
            std::vector<std::string> alle;
            if (app->get_option("YEAR")->count() > 0) alle.push_back(t.jahr);
            alle.insert(alle.end(), nachher.begin(), nachher.end());
            if (alle.empty()) falsch("YEAR is required");
            if (alle.size() > 1) nichtErwartet({alle.begin() + 1, alle.end()});
            t.jahr = alle.front();
            return;
        }
        case Befehl::plugin:
            if (!nachher.empty()) nichtErwartet(nachher);
            return;
    }
}

// The numbers and the rest of what the command was asked.
void leseWerte(Befehl befehl, Aufruf& a, Texte const& t, Optionen const& o) {
    switch (befehl) {
        case Befehl::check:
            a.json = a.check.json;
            if (a.konfiguration.debug) a.konfiguration.log = true;
            for (auto const& k : t.noLogger) a.konfiguration.ohneLogger.insert(k);
            // Given is given: an empty value is no number, not an option left out.
            if (o.failAt->count() > 0) a.konfiguration.failAt = positiveZahl("--fail-at", t.failAt);
            if (o.failFrom->count() > 0)
                a.konfiguration.failFrom = positiveZahl("--fail-from", t.failFrom);
            if (o.failAt->count() > 0 && o.failFrom->count() > 0)
                falsch("--fail-at and --fail-from exclude each other");
            return;
        case Befehl::field:
            a.json = a.feld.json;
            a.feld.formular = ganzeZahl("--form", t.form);
            a.feld.zeile = ganzeZahl("--row", t.row);
            a.feld.jahr = jahrZahl(t.jahr);
            return;
        case Befehl::forms:
            a.json = a.forms.json;
            a.forms.jahr = jahrZahl(t.jahr);
            return;
        case Befehl::plugin: a.json = t.pluginJson; return;
    }
}

// What is asked for; throws CLI::CallForHelp for --help, Befehlszeilenfehler for a wrong
// command line (with the command given, for its usage).
Aufruf leseBefehlszeile(CLI::App& app, int argc, char** argv) {
    Aufruf a;
    Texte t;
    Optionen o;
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
    o.plugin = app.add_option("--plugin", a.pluginPfad,
                              "load the plug-in module from PATH instead of ../lib/libpruvo.so "
                              "beside the program")
                   ->type_name("PATH");
    app.add_flag("--version", a.version,
                 "print the host's version and the plug-in's product and file versions, and "
                 "exit (with no command)")
        ->disable_flag_override();
    for (Befehl b : alleBefehle()) {
        CLI::App* befehl = app.add_subcommand(befehlsName(b), befehlsBeschreibung(b));
        legeOptionenAn(b, befehl, a, t, o);
        o.befehle.emplace_back(b, befehl);
    }

    Vorlauf v = vorlauf(app, argc, argv);
    std::optional<Befehl> const gegeben =
        v.befehlsWort ? befehlNamens(*v.befehlsWort) : std::nullopt;
    try {
        // The operands after "--" may be all there are.
        if (!v.operanden.empty())
            for (CLI::Option* op : o.operanden) op->required(false);
        try {
            app.parse(v.args);
        } catch (CLI::Success const&) {
            throw;
        } catch (CLI::ParseError const& e) {
            // A fault that CLI11 did not see stands first in the line, or explains CLI11's.
            if (!v.fehler.empty()) falsch(v.fehler);
            falsch(fuerMenschUtf8(e.what()));
        }
        if (!v.fehler.empty()) falsch(v.fehler);
        // Given is given: an empty path names no module, not the one beside the program.
        if (o.plugin->count() > 0 && a.pluginPfad.empty())
            falsch("--plugin needs a path, not \"\"");
        CLI::App* befehlsApp = nullptr;
        for (auto const& [b, unter] : o.befehle) {
            if (!unter->parsed()) continue;
            a.befehl = b;
            befehlsApp = unter;
        }
        if (!befehlsApp) {
            if (!a.version) falsch("no command given");
            return a;
        }
        leseOperanden(a.befehl, befehlsApp, a, t, v.operanden);
        leseWerte(a.befehl, a, t, o);
    } catch (Befehlszeilenfehler& f) {
        f.befehl = gegeben;
        throw;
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
        if (aufruf.version) zeigeVersion(plugin, false, ausgabe);
        // `plugin` still shows what a registration that answered false handed over.
        if (!aufruf.version && stand == PluginModul::Stand::initFalsch &&
            aufruf.befehl == Befehl::plugin)
            befehlPlugin(plugin, aufruf.json, ausgabe);
        return Status::fehler;
    }
    if (aufruf.version) return zeigeVersion(plugin, true, ausgabe);
    switch (aufruf.befehl) {
        case Befehl::check: return befehlCheck(plugin, aufruf.check, ausgabe);
        case Befehl::field: return befehlField(plugin, aufruf.feld, ausgabe);
        case Befehl::forms: return befehlForms(plugin, aufruf.forms, ausgabe);
        case Befehl::plugin: return befehlPlugin(plugin, aufruf.json, ausgabe);
    }
    return Status::fehler;  // not reached: every command has its case above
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
    } catch (Befehlszeilenfehler const& f) {
        ausgabe.meldung("vemo-host: " + f.text);
        ausgabe.meldung(verwendung(f.befehl));
        return 2;
    } catch (CLI::Error const& e) {
        ausgabe.meldung("vemo-host: " + fuerMenschUtf8(e.what()));
        ausgabe.meldung(verwendung(std::nullopt));
        return 2;
    }
    Status status = Status::fehler;
    try {
        status = ausfuehren(aufruf, ausgabe);
    } catch (std::bad_alloc const&) {
        // The one message of exhausted memory outside a file's check, written without
        // allocating (check says it for the file whose reading or check ran out).
        ausgabe.meldungFertig("vemo-host: error: out of memory\n");
        status = Status::fehler;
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
