// The values a run wrote into an in-memory case, in order, and their comparison with the
// writes a test expects, write by write.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/vemobasis/MemorySteuerFall.h"

namespace gemeinsam {

// One write: field, form, row and the text written.
struct Geschrieben {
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

// The same number of writes, and each write equal to the expected one at its place.
inline void vergleiche(std::vector<Geschrieben> const& ist, std::vector<Geschrieben> const& soll) {
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < soll.size(); ++i) {
        SCOPED_TRACE("write " + std::to_string(i) + " " + soll[i].kennzahl);
        EXPECT_EQ(ist[i].kennzahl, soll[i].kennzahl);
        EXPECT_EQ(ist[i].lfdNr, soll[i].lfdNr);
        EXPECT_EQ(ist[i].index, soll[i].index);
        EXPECT_EQ(ist[i].wert, soll[i].wert);
    }
}

}  // namespace gemeinsam
