// Fuzz target: whole check runs. The input is a case file; vemo-host's own `check --json`
// (reader, master-data check, tax case, validate, output) runs on it with the plug-in loaded
// as vemo-host loads it. An input whose first byte is '#' is checked with --allow-unknown, so
// that keys outside the master data reach the plug-in too.
//
// Cases of more than 20 forms are left to the reader's target.
//
// Asserted: the same file checked twice gives the same output, messages and status; a file
// that was checked has validate's answer 0 or 1, 1 exactly when there are findings or the
// header check failed (then nothing was written), and the status is that answer; a refused
// file has status 2; every text the plug-in wrote reads back through the case-file reader.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "Befehle.h"
#include "FallDatei.h"
#include "Invariante.h"
#include "PluginModul.h"
#include "Texte.h"
#include "TomlText.h"

using namespace vemo::hostprogramm;

namespace {

PluginModul* plugin = nullptr;
long const formulareJeLauf = 20;
std::string datei;

struct Ergebnis {
    int status = 0;
    std::string aus, fehler;  // standard output and standard error of the command
};

// Standard output and error of the command go into memory (the host writes them with stdio).
Ergebnis pruefe(bool allowUnknown) {
    Ergebnis e;
    char* aus = nullptr;
    char* fehler = nullptr;
    size_t ausLaenge = 0, fehlerLaenge = 0;
    FILE* const altAus = stdout;
    FILE* const altFehler = stderr;
    stdout = open_memstream(&aus, &ausLaenge);
    stderr = open_memstream(&fehler, &fehlerLaenge);
    {
        CheckAufruf aufruf;
        aufruf.json = true;
        aufruf.allowUnknown = allowUnknown;
        aufruf.dateien.push_back(datei);
        Ausgabe ausgabe;
        e.status = static_cast<int>(befehlCheck(*plugin, aufruf, ausgabe));
        if (!ausgabe.abschliessen()) e.status = 2;
    }
    std::fclose(stdout);
    std::fclose(stderr);
    stdout = altAus;
    stderr = altFehler;
    e.aus.assign(aus, ausLaenge);
    e.fehler.assign(fehler, fehlerLaenge);
    std::free(aus);
    std::free(fehler);
    return e;
}

// The last text written at each occurrence that a case file can name, as a case file.
std::string geschriebenAlsFallDatei(
    nlohmann::json const& lauf, std::map<std::tuple<long, std::string, long>, std::string>& werte) {
    long formulare = 0;
    for (auto const& w : lauf["written"]) {
        long const form = w["form"], zeile = w["row"];
        std::string const feld = w["field"];
        if (form < 1 || form > 999 || zeile < 1 || zeile > 99 || feld.size() != 7 ||
            feld.find_first_not_of("0123456789") != std::string::npos)
            continue;
        werte[std::make_tuple(form, feld, zeile)] = w["value"].get<std::string>();
        formulare = std::max(formulare, form);
    }
    std::string s = "year = " + std::to_string(lauf["identity"]["year"].get<long>()) + "\n";
    auto it = werte.begin();
    for (long k = 1; k <= formulare; ++k) {
        s += "[[form]]\n";
        for (; it != werte.end() && std::get<0>(it->first) == k; ++it)
            s += std::get<1>(it->first) + " = { " + std::to_string(std::get<2>(it->first)) + " = " +
                 fuzz::tomlTextUtf8(it->second) + " }\n";
    }
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plugin = new PluginModul();  // lives until the process ends, as in vemo-host
    std::string fehler;
    if (plugin->laden(std::string(), fehler) != PluginModul::Stand::geladen) {
        std::fprintf(stderr, "check_run: cannot load the plug-in: %s\n", fehler.c_str());
        std::abort();
    }
    char const* tmp = std::getenv("TMPDIR");
    datei = std::string(tmp && *tmp ? tmp : "/tmp") + "/pruvo-check-run-" +
            std::to_string(::getpid()) + ".toml";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse) {
    // A form costs a check run some hundred thousand host calls; the limit of forms is the
    // reader's (case_reader), and a run here keeps well inside the time-out.
    FallLesung const vorab =
        leseFallText(std::string(reinterpret_cast<char const*>(daten), groesse), datei);
    if (vorab.ok() && vorab.fall.anzahlFormulare > formulareJeLauf) return -1;
    {
        FILE* f = std::fopen(datei.c_str(), "wb");
        FUZZ_INVARIANTE(f != nullptr, "cannot write %s", datei.c_str());
        std::fwrite(daten, 1, groesse, f);
        std::fclose(f);
    }
    bool const allowUnknown = groesse > 0 && daten[0] == '#';
    Ergebnis const a = pruefe(allowUnknown);
    Ergebnis const b = pruefe(allowUnknown);
    std::remove(datei.c_str());
    FUZZ_INVARIANTE(a.status == b.status && a.aus == b.aus && a.fehler == b.fehler,
                    "the same file checked twice differs:\n%s%s--\n%s%s", a.aus.c_str(),
                    a.fehler.c_str(), b.aus.c_str(), b.fehler.c_str());

    nlohmann::json const lauf = nlohmann::json::parse(a.aus, nullptr, false);
    FUZZ_INVARIANTE(lauf.is_object(), "the output is not one JSON object:\n%s", a.aus.c_str());
    if (lauf.contains("error")) {
        FUZZ_INVARIANTE(a.status == 2, "status %d for a file that was not checked", a.status);
        FUZZ_INVARIANTE(!lauf.contains("result"), "a file with an error has a result");
        return 0;
    }
    int const antwort = lauf["result"];
    bool const befunde = !lauf["findings"].empty();
    FUZZ_INVARIANTE(antwort == 0 || antwort == 1, "validate answered %d", antwort);
    FUZZ_INVARIANTE(antwort == 1 || !befunde, "validate answered 0 with findings:\n%s",
                    a.aus.c_str());
    // Without findings, 1 means the header check failed, which ends the run before any write.
    FUZZ_INVARIANTE(antwort == 0 || befunde || lauf["written"].empty(),
                    "validate answered 1 without findings, after writing:\n%s", a.aus.c_str());
    FUZZ_INVARIANTE(a.status == antwort, "status %d for validate's answer %d:\n%s", a.status,
                    antwort, a.fehler.c_str());

    std::map<std::tuple<long, std::string, long>, std::string> werte;
    std::string const zurueck = geschriebenAlsFallDatei(lauf, werte);
    FallLesung const wieder = leseFallText(zurueck, "written.toml");
    FUZZ_INVARIANTE(
        wieder.ok(), "the written texts as a case file were refused at line %ld: %s\n%s",
        wieder.ablehnungen.front().zeile, wieder.ablehnungen.front().text.c_str(), zurueck.c_str());
    FUZZ_INVARIANTE(wieder.fall.eintraege.size() == werte.size(),
                    "%zu of %zu written texts read back", wieder.fall.eintraege.size(),
                    werte.size());
    for (auto const& e : wieder.fall.eintraege) {
        std::string const& soll = werte[std::make_tuple(e.formular, e.kennzahl, e.zeile)];
        FUZZ_INVARIANTE(latin1NachUtf8(e.wert) == soll,
                        "%s at form %ld row %ld was written as '%s', reads back as '%s'",
                        e.kennzahl.c_str(), e.formular, e.zeile, soll.c_str(),
                        latin1NachUtf8(e.wert).c_str());
    }
    return 0;
}
