// Timing of the check primitives on an in-memory tax case: the presence test (the hot
// path of every check run) beside the cost of its host calls alone, a value read as a
// double and a 99-row column sum check.
#include <benchmark/benchmark.h>

#include <string>

#include "Aufrufboden.h"
#include "primitives/Primitive.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"

namespace {

// A case of one form with a filled single-row section and a full table column.
struct Umgebung {
    Umgebung() : fall(2008, 77, 1) {
        for (int k = 0; k < 400; ++k)
            fall.fuelleFeldWert(std::to_string(6000100 + k), 1, 1, "1234,56");
        for (int r = 1; r <= 99; ++r) {
            fall.fuelleFeldWert("6007020", 1, r, "10,01");
            fall.fuelleFeldWert("6007040", 1, r, "0,99");
        }
        // The column total of both columns in row 1: 99 * 11,00.
        fall.fuelleFeldWert("6007100", 1, 1, "1089,00");
        pruvo::setzePruefKontext(&fall, &ergebnis);
    }
    vemo::host::MemorySteuerFall fall;
    vemo::host::RecordingPruefErgebnis ergebnis;
    SteuerIdSatz satz{};
};

Umgebung& umgebung() {
    static Umgebung u;
    return u;
}

void BM_Vorhanden(benchmark::State& state) {
    Umgebung& u = umgebung();
    std::string const vorhanden = "6000150", fehlt = "6009999";
    std::string const jahr = "2008", zeile = "01", vordruck = "00001";
    for (auto _ : state) {
        benchmark::DoNotOptimize(pruvo::isVorhanden(&u.satz, jahr, vorhanden, zeile, vordruck));
        benchmark::DoNotOptimize(pruvo::isVorhanden(&u.satz, jahr, fehlt, zeile, vordruck));
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Vorhanden);

// The six calls of BM_Vorhanden (per presence test: string2Long of form and row text, then
// the virtual isFeldVorhanden) into a shared library whose bodies do nothing: the part of
// BM_Vorhanden that no work in the host can take away.
void BM_Aufrufboden(benchmark::State& state) {
    boden::Fall* const fall = boden::neuerFall();
    std::string const vorhanden = "6000150", fehlt = "6009999";
    std::string const zeile = "01", vordruck = "00001";
    auto test = [&](std::string const& feld) {
        long const lfdNr = boden::textLaenge(vordruck);
        long const index = boden::textLaenge(zeile);
        return fall->isFeldVorhanden(0, feld, lfdNr, index);
    };
    for (auto _ : state) {
        benchmark::DoNotOptimize(test(vorhanden));
        benchmark::DoNotOptimize(test(fehlt));
    }
    delete fall;
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_Aufrufboden);

void BM_WertDouble(benchmark::State& state) {
    Umgebung& u = umgebung();
    std::string const feld = "6000150";
    std::string const jahr = "2008", zeile = "01", vordruck = "00001";
    for (auto _ : state)
        benchmark::DoNotOptimize(pruvo::getWertDouble(&u.satz, jahr, feld, zeile, vordruck));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WertDouble);

// Total 6007100 against the columns 6007020 and 6007040 over rows 1 to 99, as the table
// rules check their column totals from 2007.
void BM_Spaltensumme99(benchmark::State& state) {
    Umgebung& u = umgebung();
    pruvo::FeldListe const summanden{"6007020", "6007040"};
    int fehler = 0;
    for (auto _ : state) {
        pruvo::checkSumme(summanden, "6007100", &u.satz, "2008", "00001", &fehler, 606710, 607710,
                          true);
        benchmark::DoNotOptimize(fehler);
    }
    if (fehler != 0 || !u.ergebnis.getBefunde().empty())
        state.SkipWithError("the column total does not balance");
    state.SetItemsProcessed(state.iterations() * 99);
}
BENCHMARK(BM_Spaltensumme99);

}  // namespace

BENCHMARK_MAIN();
