// vemo-host: the stand-in host program. It loads the check plug-in, checks case files with
// its validation service and shows what the plug-in registered and what its field
// information answers. Results go to standard output, diagnostics to standard error; the
// exit status is 0, 1 (findings, a key not found) or 2 (something could not be done).
// It never sets a locale and writes no file.
#include <climits>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "Ausgabe.h"
#include "Befehle.h"
#include "FeldInfoBefehle.h"
#include "PluginModul.h"
#include "Texte.h"
#include "vemoutil/HostKonfiguration.h"

namespace {

using namespace vemo::hostprogramm;

char const* const verwendung =
    "usage: vemo-host check [--json] [--log] [--debug] [--no-logger CATEGORY] [--no-messageboxes]\n"
    "                       [--allow-unknown] [--fail-at N | --fail-from N] FILE...\n"
    "       vemo-host field [--json] [--form N] [--row N] YEAR KEY...\n"
    "       vemo-host forms [--json] YEAR\n"
    "       vemo-host plugin [--json]\n";

struct Befehlszeilenfehler {
    std::string text;
};

[[noreturn]] void falsch(std::string text) { throw Befehlszeilenfehler{std::move(text)}; }

// Splits the arguments of one command into options and operands. "--" ends the options;
// "--name=value" is the same as "--name value".
class Argumente {
public:
    Argumente(std::vector<std::string> const& a, std::vector<std::string> mitWert)
        : liste(a), optionenMitWert(std::move(mitWert)) {}

    // Next option name (empty when the next argument is an operand or none is left).
    bool naechste(std::string& name, std::string& wert, std::string& operand) {
        name.clear();
        wert.clear();
        operand.clear();
        if (pos >= liste.size()) return false;
        std::string const& a = liste[pos++];
        if (nurOperanden || a.size() < 2 || a[0] != '-') {
            operand = a;
            return true;
        }
        if (a == "--") {
            nurOperanden = true;
            return naechste(name, wert, operand);
        }
        std::string::size_type gleich = a.find('=');
        name = a.substr(0, gleich);
        bool const braucht = istMitWert(name);
        if (gleich != std::string::npos) {
            if (!braucht) falsch("option " + fuerMenschUtf8(name) + " takes no value");
            wert = a.substr(gleich + 1);
        } else if (braucht) {
            if (pos >= liste.size()) falsch("option " + fuerMenschUtf8(name) + " needs a value");
            wert = liste[pos++];
        }
        return true;
    }

private:
    bool istMitWert(std::string const& name) const {
        for (auto const& o : optionenMitWert)
            if (o == name) return true;
        return false;
    }

    std::vector<std::string> const& liste;
    std::vector<std::string> optionenMitWert;
    size_t pos = 0;
    bool nurOperanden = false;
};

// A decimal integer, optionally signed; the whole text.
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
    if (!leseZahl(wert, n, false) || n < 1)
        falsch(option + " needs a whole number from 1 up, not \"" + fuerMenschUtf8(wert) + "\"");
    return static_cast<long>(n);
}

void unbekannt(std::string const& befehl, std::string const& name) {
    falsch("unknown option " + fuerMenschUtf8(name) + " for " + befehl);
}

struct Aufruf {
    std::string befehl;
    bool json = false;
    CheckAufruf check;
    FeldAufruf feld;
    FormsAufruf forms;
    vemo::host::HostKonfiguration konfiguration;
};

Aufruf leseBefehlszeile(std::vector<std::string> const& args) {
    Aufruf a;
    if (args.empty()) falsch("no command given");
    a.befehl = args[0];
    std::vector<std::string> rest(args.begin() + 1, args.end());
    std::string name, wert, operand;
    if (a.befehl == "check") {
        Argumente arg(rest, {"--no-logger", "--fail-at", "--fail-from"});
        while (arg.naechste(name, wert, operand)) {
            if (name.empty())
                a.check.dateien.push_back(operand);
            else if (name == "--json")
                a.check.json = true;
            else if (name == "--log")
                a.konfiguration.log = true;
            else if (name == "--debug")
                a.konfiguration.debug = a.konfiguration.log = true;
            else if (name == "--no-logger")
                a.konfiguration.ohneLogger.insert(wert);
            else if (name == "--no-messageboxes")
                a.konfiguration.noMessageboxes = true;
            else if (name == "--allow-unknown")
                a.check.allowUnknown = true;
            else if (name == "--fail-at")
                a.konfiguration.failAt = positiveZahl(name, wert);
            else if (name == "--fail-from")
                a.konfiguration.failFrom = positiveZahl(name, wert);
            else
                unbekannt(a.befehl, name);
        }
        if (a.konfiguration.failAt != 0 && a.konfiguration.failFrom != 0)
            falsch("--fail-at and --fail-from exclude each other");
        if (a.check.dateien.empty()) falsch("check needs at least one FILE");
        a.json = a.check.json;
    } else if (a.befehl == "field") {
        Argumente arg(rest, {"--form", "--row"});
        std::vector<std::string> operanden;
        while (arg.naechste(name, wert, operand)) {
            long long n = 0;
            if (name.empty()) {
                operanden.push_back(operand);
            } else if (name == "--json") {
                a.feld.json = true;
            } else if (name == "--form" || name == "--row") {
                if (!leseZahl(wert, n, true) || n < LONG_MIN || n > LONG_MAX)
                    falsch(name + " needs a whole number, not \"" + fuerMenschUtf8(wert) + "\"");
                (name == "--form" ? a.feld.formular : a.feld.zeile) = static_cast<long>(n);
            } else {
                unbekannt(a.befehl, name);
            }
        }
        if (operanden.size() < 2) falsch("field needs a YEAR and at least one KEY");
        if (!leseZahl(operanden[0], a.feld.jahr, false))
            falsch("YEAR must be a number, not \"" + fuerMenschUtf8(operanden[0]) + "\"");
        a.feld.kennzahlen.assign(operanden.begin() + 1, operanden.end());
        a.json = a.feld.json;
    } else if (a.befehl == "forms") {
        Argumente arg(rest, {});
        std::vector<std::string> operanden;
        while (arg.naechste(name, wert, operand)) {
            if (name.empty())
                operanden.push_back(operand);
            else if (name == "--json")
                a.forms.json = true;
            else
                unbekannt(a.befehl, name);
        }
        if (operanden.size() != 1) falsch("forms needs exactly one YEAR");
        if (!leseZahl(operanden[0], a.forms.jahr, false))
            falsch("YEAR must be a number, not \"" + fuerMenschUtf8(operanden[0]) + "\"");
        a.json = a.forms.json;
    } else if (a.befehl == "plugin") {
        Argumente arg(rest, {});
        while (arg.naechste(name, wert, operand)) {
            if (name.empty())
                falsch("plugin takes no operand");
            else if (name == "--json")
                a.json = true;
            else
                unbekannt(a.befehl, name);
        }
    } else {
        falsch("unknown command \"" + fuerMenschUtf8(a.befehl) + "\"");
    }
    return a;
}

int ausfuehren(Aufruf const& aufruf, Ausgabe& ausgabe) {
    // Before the plug-in is loaded: the plug-in asks for its loggers already while it registers.
    vemo::host::setzeKonfiguration(aufruf.konfiguration);

    PluginModul plugin;
    std::string fehler;
    PluginModul::Stand const stand = plugin.laden(fehler);
    if (stand != PluginModul::Stand::geladen) {
        ausgabe.meldung("vemo-host: " + fuerMenschUtf8(fehler));
        // `plugin` still shows what a registration that answered false handed over.
        if (stand == PluginModul::Stand::initFalsch && aufruf.befehl == "plugin")
            befehlPlugin(plugin, aufruf.json, ausgabe);
        return 2;
    }
    if (aufruf.befehl == "check") return befehlCheck(plugin, aufruf.check, ausgabe);
    if (aufruf.befehl == "field") return befehlField(plugin, aufruf.feld, ausgabe);
    if (aufruf.befehl == "forms") return befehlForms(plugin, aufruf.forms, ausgabe);
    return befehlPlugin(plugin, aufruf.json, ausgabe);
}

}  // namespace

int main(int argc, char** argv) {
    // A closed standard output must end in status 2, not in death by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    Ausgabe ausgabe;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "help")) {
        ausgabe.text(verwendung);
        return ausgabe.abschliessen() ? 0 : 2;
    }
    Aufruf aufruf;
    try {
        aufruf = leseBefehlszeile(args);
    } catch (Befehlszeilenfehler const& f) {
        ausgabe.meldung("vemo-host: " + f.text);
        ausgabe.meldung(std::string(verwendung, std::string(verwendung).size() - 1));
        return 2;
    }
    int status = 2;
    try {
        status = ausfuehren(aufruf, ausgabe);
    } catch (...) {
        // Only the host's own faults get here; the plug-in's exceptions are caught per file.
        ausgabe.meldung("vemo-host: error: " + beschreibeAktuelleAusnahme());
        status = 2;
    }
    if (!ausgabe.abschliessen()) {
        ausgabe.meldung("vemo-host: cannot write standard output");
        status = 2;
    }
    return status;
}
