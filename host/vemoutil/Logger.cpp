// The host's loggers: one line on standard error for each message, under --log.
//
// Loggers are created on first request and never destroyed: the plug-in's destructors
// write to them while the process ends.
#include "vemo/logger.h"

#include <map>
#include <set>
#include <string>

#include "vemoutil/HostKonfiguration.h"
#include "vemoutil/HostText.h"

namespace vemo {
namespace logger {

namespace {

class HostLogger : public Logger {
public:
    explicit HostLogger(std::string const& k) : Logger(k) {}
};

// Deliberately never freed (see above); reachable until the end.
std::map<std::string, Logger*>& alleLogger() {
    static std::map<std::string, Logger*>* logger = new std::map<std::string, Logger*>();
    return *logger;
}

// The categories asked for; kept like the loggers, since destructors ask as well.
std::set<std::string>& erfragt() {
    static std::set<std::string>* kategorien = new std::set<std::string>();
    return *kategorien;
}

void zeile(std::string const& kategorie, char const* operation,
           std::initializer_list<std::string> argumente) {
    std::string z = "log\t";
    z += vemo::host::latin1NachUtf8Escaped(kategorie);
    z += '\t';
    z += operation;
    for (std::string const& a : argumente) {
        z += '\t';
        z += a;
    }
    vemo::host::schreibeStderrZeile(z);
}

std::string text(std::string const& t) { return vemo::host::latin1NachUtf8Escaped(t); }
std::string text(char const* t) { return t ? vemo::host::latin1NachUtf8Escaped(t) : std::string(); }

}  // namespace

Logger* Logger::getInstance(std::string const& kategorie) {
    // Asked in destructors too: exempt from counting.
    vemo::host::zaehleAufrufOhneFehler("Logger::getInstance");
    try {
        erfragt().insert(kategorie);
    } catch (...) {
        // No memory to note the category: only the warning of vemo-host about it is lost.
    }
    vemo::host::HostKonfiguration const& k = vemo::host::konfiguration();
    if (!k.log || k.ohneLogger.count(kategorie) > 0) return nullptr;
    std::map<std::string, Logger*>& alle = alleLogger();
    auto it = alle.find(kategorie);
    if (it != alle.end()) return it->second;
    Logger* neu = new HostLogger(kategorie);
    alle.emplace(kategorie, neu);
    return neu;
}

Logger::Logger(std::string const& k) : kategorie(k) {}
Logger::~Logger() {}

void Logger::debug(std::string const& t) {
    vemo::host::zaehleAufruf("Logger::debug");
    zeile(kategorie, "debug", {text(t)});
}

bool Logger::isDebugAktiv() {
    vemo::host::zaehleAufrufOhneFehler("Logger::isDebugAktiv");  // as getInstance
    return vemo::host::konfiguration().debug;
}

void Logger::traceBeginn(std::string const& methode) {
    vemo::host::zaehleAufruf("Logger::traceBeginn");
    zeile(kategorie, "traceBeginn", {text(methode)});
}

void Logger::traceEnde(std::string const& methode) {
    vemo::host::zaehleAufruf("Logger::traceEnde");
    zeile(kategorie, "traceEnde", {text(methode)});
}

void Logger::traceKonstruktorBeginn(std::string const& klasse) {
    vemo::host::zaehleAufruf("Logger::traceKonstruktorBeginn");
    zeile(kategorie, "traceKonstruktorBeginn", {text(klasse)});
}

void Logger::traceKonstruktorEnde(std::string const& klasse) {
    vemo::host::zaehleAufruf("Logger::traceKonstruktorEnde");
    zeile(kategorie, "traceKonstruktorEnde", {text(klasse)});
}

// Called from destructors: exempt from counting.
void Logger::traceDestruktorBeginn(std::string const& klasse) {
    vemo::host::zaehleAufrufOhneFehler("Logger::traceDestruktorBeginn");
    zeile(kategorie, "traceDestruktorBeginn", {text(klasse)});
}

void Logger::traceDestruktorEnde(std::string const& klasse) {
    vemo::host::zaehleAufrufOhneFehler("Logger::traceDestruktorEnde");
    zeile(kategorie, "traceDestruktorEnde", {text(klasse)});
}

void Logger::meldung(char const* titel, int n1, char const* t, int n2) {
    vemo::host::zaehleAufruf("Logger::meldung");
    zeile(kategorie, "meldung", {text(titel), std::to_string(n1), text(t), std::to_string(n2)});
}

void Logger::meldung(std::string const& titel, int n1, std::string const& t, int n2) {
    vemo::host::zaehleAufruf("Logger::meldung");
    zeile(kategorie, "meldung", {text(titel), std::to_string(n1), text(t), std::to_string(n2)});
}

std::string const& Logger::getKategorie() const { return kategorie; }

}  // namespace logger

namespace host {

std::set<std::string> erfragteLoggerKategorien() { return logger::erfragt(); }

}  // namespace host
}  // namespace vemo
