// What the fuzz targets assert beyond "no crash". A broken invariant names itself and what was
// found, then aborts: libFuzzer keeps the input as a crash, and the replay driver fails.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_INVARIANTE(bedingung, ...)                                   \
    do {                                                                  \
        if (!(bedingung)) {                                               \
            std::fprintf(stderr, "invariant broken: %s\n  ", #bedingung); \
            std::fprintf(stderr, __VA_ARGS__);                            \
            std::fputc('\n', stderr);                                     \
            std::abort();                                                 \
        }                                                                 \
    } while (0)
