// The values a run wrote into an in-memory case, in order, and their comparison with the
// writes a test expects, as whole ordered lists.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/vemobasis/MemorySteuerFall.h"

namespace gemeinsam {

// One write: field, form, row and the text written. Written either as
// {field, form, row, text} or, for a write at row 01 of form 1 unless said otherwise, as
// {field, text[, form[, row]]}.
struct Geschrieben {
    Geschrieben(std::string k, long l, long i, std::string w)
        : kennzahl(std::move(k)), lfdNr(l), index(i), wert(std::move(w)) {}
    Geschrieben(std::string k, std::string w, long l = 1, long i = 1)
        : kennzahl(std::move(k)), lfdNr(l), index(i), wert(std::move(w)) {}
    std::string kennzahl;
    long lfdNr;
    long index;
    std::string wert;
};

// The case's writes in order. With `nurKontext0` every write must have gone to context 0.
inline std::vector<Geschrieben> geschrieben(vemo::host::MemorySteuerFall const& fall,
                                            bool nurKontext0 = false) {
    std::vector<Geschrieben> result;
    for (vemo::host::Schreibvorgang const& s : fall.getGeschrieben()) {
        if (nurKontext0) {
            EXPECT_EQ(s.kontext, 0) << s.kennzahl;
        }
        result.push_back({s.kennzahl, s.lfdNr, s.index, s.wert});
    }
    return result;
}

// The writes one a line: field, form, row and the text in quotes.
inline std::string beschreibe(std::vector<Geschrieben> const& werte) {
    std::string s;
    for (Geschrieben const& w : werte)
        s += "\n    " + w.kennzahl + " form " + std::to_string(w.lfdNr) + " row " +
             std::to_string(w.index) + " = \"" + w.wert + "\"";
    return werte.empty() ? std::string(" (none)") : s;
}

// The same writes in the same order; on a difference both lists are shown in full.
inline ::testing::AssertionResult gleicheSchreibvorgaenge(std::vector<Geschrieben> const& ist,
                                                          std::vector<Geschrieben> const& soll) {
    auto const gleich = [](Geschrieben const& a, Geschrieben const& b) {
        return a.kennzahl == b.kennzahl && a.lfdNr == b.lfdNr && a.index == b.index &&
               a.wert == b.wert;
    };
    if (ist.size() == soll.size() && std::equal(ist.begin(), ist.end(), soll.begin(), gleich))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "writes differ\n  expected:" << beschreibe(soll) << "\n  written:" << beschreibe(ist);
}

inline void vergleiche(std::vector<Geschrieben> const& ist, std::vector<Geschrieben> const& soll) {
    EXPECT_TRUE(gleicheSchreibvorgaenge(ist, soll));
}

}  // namespace gemeinsam
