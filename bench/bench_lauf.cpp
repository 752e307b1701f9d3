// Timing of a whole check run: validate on one generated case, as vemo-host calls it (a new
// tax case and result collector, the call counting armed, no fault injected), beside the
// time of parsing the same case file with toml++. Arguments: forms, filled table rows.
#include <benchmark/benchmark.h>

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <toml++/toml.h>

#include "FallGenerator.h"
#include "masterdata/feldinfo/FeldInfoServiceErweiterungImpl.h"
#include "plugin/PruvoValidierungsService.h"
#include "primitives/Veranlagungsjahre.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"
#include "vemobasis/UfaVzRegistrierung.h"
#include "vemoutil/HostKonfiguration.h"

namespace {

// Used for the generated text, the tax case and the period given to validate, so that all three
// agree. The generator finds fields only for a year that the master data hold.
int const JAHR = 2008;

struct Wert {
    std::string kennzahl;
    // Both count from 1; a value outside a table gets row 1.
    long formular, zeile;
    std::string text;
};

// The case file's contents as the tax case takes them.
struct Fall {
    vemo::host::Kopfdaten kopf;
    long formulare = 0;
    std::vector<Wert> werte;
};

// Flattens the parsed file into one Wert per filled row: 6007020 = { 1 = "a", 2 = "b" } in the
// second form gives (6007020, 2, 1, "a") and (6007020, 2, 2, "b"). Relies on the shape erzeugeFall
// writes: at least one [[form]], and each value a quoted string or a table of quoted strings keyed
// by row number.
Fall leseFall(std::string const& datei) {
    toml::table const t = toml::parse(datei);
    Fall fall;
    // Keys absent from the header become empty texts, as the kind mark and order text do here,
    // since fallText leaves ordnungsBegriff off.
    if (toml::table const* kopf = t["header"].as_table()) {
        fall.kopf.steuernummer = (*kopf)["steuernummer"].value_or(std::string());
        fall.kopf.kennzeichen = (*kopf)["kennzeichen"].value_or(std::string());
        fall.kopf.ordnungsText = (*kopf)["ordnungs_text"].value_or(std::string());
    }
    toml::array const* formulare = t["form"].as_array();
    for (toml::node const& form : *formulare) {
        ++fall.formulare;
        for (auto const& [schluessel, wert] : *form.as_table()) {
            std::string const kennzahl(schluessel.str());
            if (toml::table const* zeilen = wert.as_table()) {
                for (auto const& [zeile, text] : *zeilen)
                    fall.werte.push_back(Wert{kennzahl, fall.formulare,
                                              std::stol(std::string(zeile.str())),
                                              *text.value<std::string>()});
            } else {
                fall.werte.push_back(Wert{kennzahl, fall.formulare, 1, *wert.value<std::string>()});
            }
        }
    }
    return fall;
}

// The static's initialiser runs on the first call only, so the registration happens once per
// process although the library may enter BM_Pruefung several times.
void meldeFeldInfoAn() {
    static bool const gemeldet = [] {
        std::list<Veranlagungszeitraum> jahre;
        for (int j = pruvo::ERSTES_REGISTRIERTES_JAHR; j <= pruvo::LETZTES_REGISTRIERTES_JAHR; ++j)
            jahre.push_back(Veranlagungszeitraum(j, "YYYY"));
        vemo::host::FeldInfoZeitraeume zeitraeume;
        zeitraeume.insert(std::make_pair(Unterfallart(77), jahre));
        vemo::host::registriereFeldInfoDatenService(
            zeitraeume, PLUGIN_NAMESPACE_get_feldinfo_service_instance());
        return true;
    }();
    (void)gemeldet;
}

// Seed and number of tables keep their defaults, so equal arguments give all three benchmarks the
// same text and their times can be set side by side.
std::string fallText(benchmark::State const& state) {
    pruvobench::FallWahl wahl;
    wahl.jahr = JAHR;
    wahl.formulare = static_cast<int>(state.range(0));
    wahl.tabellenZeilen = static_cast<int>(state.range(1));
    return pruvobench::erzeugeFall(wahl);
}

// Only validate and the lifetime of the arming guard are timed; filling and destroying the case
// and the collector fall into the paused stretches.
void BM_Pruefung(benchmark::State& state) {
    meldeFeldInfoAn();
    Fall const fall = leseFall(fallText(state));
    pruvo::PruvoValidierungsService* dienst = pruvo::PruvoValidierungsService::getInstance();
    long aufrufe = 0, befunde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto steuerFall =
            std::make_unique<vemo::host::MemorySteuerFall>(JAHR, 77, fall.formulare, fall.kopf);
        for (Wert const& w : fall.werte)
            steuerFall->fuelleFeldWert(w.kennzahl, w.formular, w.zeile, w.text);
        auto ergebnis = std::make_unique<vemo::host::RecordingPruefErgebnis>();
        vemo::host::neueDatei();
        state.ResumeTiming();
        {
            // The inner block ends the guard before the clock stops and before the call count is
            // read.
            vemo::host::ScharfGeschaltet scharf;
            benchmark::DoNotOptimize(dienst->validate(steuerFall.get(), Unterfallart(77),
                                                      Veranlagungszeitraum(JAHR, "YYYY"), *ergebnis,
                                                      0, nullptr));
        }
        state.PauseTiming();
        // Overwritten in each iteration, so the counters show the last run, not a sum.
        aufrufe = vemo::host::anzahlAufrufe();
        befunde = static_cast<long>(ergebnis->getBefunde().size());
        // Released by hand while the clock stands; left to the end of the loop body, the
        // destructors would run after ResumeTiming and be timed.
        steuerFall.reset();
        ergebnis.reset();
        state.ResumeTiming();
    }
    state.counters["host_calls"] = static_cast<double>(aufrufe);
    state.counters["findings"] = static_cast<double>(befunde);
    state.counters["values"] = static_cast<double>(fall.werte.size());
}
// Four runs: 1 or 3 forms, each with 10 or 99 rows.
BENCHMARK(BM_Pruefung)
    ->ArgNames({"forms", "rows"})
    ->ArgsProduct({{1, 3}, {10, 99}})
    ->Unit(benchmark::kMicrosecond);

// Building the tax case of the same case as vemo-host does before validate: every value
// written with fuelleFeldWert, then the case destroyed.
void BM_FallFuellen(benchmark::State& state) {
    Fall const fall = leseFall(fallText(state));
    for (auto _ : state) {
        // A local of the loop body, so construction and destruction both count, unlike in
        // BM_Pruefung.
        vemo::host::MemorySteuerFall steuerFall(JAHR, 77, fall.formulare, fall.kopf);
        for (Wert const& w : fall.werte)
            steuerFall.fuelleFeldWert(w.kennzahl, w.formular, w.zeile, w.text);
        benchmark::DoNotOptimize(steuerFall.anzahlEintraege());
    }
    state.counters["values"] = static_cast<double>(fall.werte.size());
}
BENCHMARK(BM_FallFuellen)
    ->ArgNames({"forms", "rows"})
    ->ArgsProduct({{1, 3}, {10, 99}})
    ->Unit(benchmark::kMicrosecond);

void BM_TomlParsen(benchmark::State& state) {
    std::string const datei = fallText(state);
    // The parsed table is a temporary, so freeing it is part of the measured time.
    for (auto _ : state) benchmark::DoNotOptimize(toml::parse(datei));
    state.counters["bytes"] = static_cast<double>(datei.size());
}
BENCHMARK(BM_TomlParsen)
    ->ArgNames({"forms", "rows"})
    ->ArgsProduct({{1, 3}, {10, 99}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
