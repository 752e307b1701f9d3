// Shapes of rule rows beyond those of RegelTerme.h, used by the rules of the totals
// (RegelnSummen.cpp), of the row groups and 2010 equations (RegelnGruppen.cpp) and of the
// closing totals (RegelnAbschluss.cpp). Each shape is one row type with one interpreter,
// written on the terms of RegelTerme.h; rows are handed to the index like any other.
#pragma once

#include "rules/general/RegelTerme.h"

namespace pruvo {
namespace regeln {

// How an exact sum rule decides that some part is given.
enum class TeilTest {
    einer,   // ANY(teile), asked through the presence test, stopping at the first entry
    anzahl   // COUNT(anzahl) != 0, the host's count over the list text `anzahl`
};
constexpr TeilTest perANY = TeilTest::einer;
constexpr TeilTest perCOUNT = TeilTest::anzahl;

// P(summe) and [ANY(teile) | COUNT(anzahl) != 0] and NSUM(teile) != N(summe)  ->  summe.
// The exact sum runs from the decimal zero over the signed keys of `teile` in their order
// (a "-" key is subtracted). `anzahl` is the unsigned list text the host counts; it is
// read only with perCOUNT. No tolerance: one cent of difference is a finding.
// `vergleich` says which side the rule reads first, as its condition is written:
// summeZuWert the parts, then the total; wertZuSumme the total, then the parts.
struct GenaueSummenRegel : Regel {
    Feld summe;
    TeilTest test;
    Liste anzahl;
    Liste teile;
    Vergleich vergleich;
};
void pruefe(RegelKontext& k, GenaueSummenRegel const& r);

// Row groups of a multi-row table: for r = 1 to 99, all three fields are asked at row r;
// a row that holds one or two of them (not none, not all three) is reported at once as
// "???????" at row r. Up to 99 findings per form.
struct ZeilenGruppenRegel : Regel {
    Feld felder[3];
};
void pruefe(RegelKontext& k, ZeilenGruppenRegel const& r);

// P(feld) and CT(D(feld)) >= grenze  ->  feld. The limit is in whole cents.
struct CentGrenzeRegel : Regel {
    Feld feld;
    long long grenze;
};
void pruefe(RegelKontext& k, CentGrenzeRegel const& r);

}  // namespace regeln
}  // namespace pruvo
