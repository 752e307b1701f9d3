// The ids a finding of a rule carries: a result id and a rule id, by year.
#pragma once

#include "vemo/valuetypes.h"

namespace pruvo {
namespace regeln {

// Rule id of a finding: a number (1 or 0), or only a text such as "Euer_600043".
struct RegelNr {
    constexpr RegelNr() : nummer(1), text(nullptr) {}
    constexpr RegelNr(int n) : nummer(n), text(nullptr) {}
    constexpr RegelNr(char const* t) : nummer(0), text(t) {}
    RegelId alsRegelId() const;

    int nummer;
    char const* text;  // null: the rule id is the number
};

// Result id and rule id from a year on (abJahr 0: from the rule's first year).
struct Kennung {
    int abJahr = 0;
    long ergebnisId = 0;
    RegelNr regel;
};

// The ids of a rule over its years: one to three generations in rising years.
struct Kennungen {
    Kennung k[3];
    int anzahl = 0;
};

// id(600035): one result id, rule id 1. id(600043, "Euer_600043"): with its rule id.
// id(600270, 1, 2007, 600271, 1): result id 600271 from 2007. Up to three generations.
constexpr Kennungen id(long ergebnisId, RegelNr regel = RegelNr()) {
    Kennungen r;
    r.k[0] = Kennung{0, ergebnisId, regel};
    r.anzahl = 1;
    return r;
}
constexpr Kennungen id(long id1, RegelNr r1, int ab2, long id2, RegelNr r2) {
    Kennungen r = id(id1, r1);
    r.k[1] = Kennung{ab2, id2, r2};
    r.anzahl = 2;
    return r;
}
constexpr Kennungen id(long id1, RegelNr r1, int ab2, long id2, RegelNr r2, int ab3, long id3,
                       RegelNr r3) {
    Kennungen r = id(id1, r1, ab2, id2, r2);
    r.k[2] = Kennung{ab3, id3, r3};
    r.anzahl = 3;
    return r;
}

}  // namespace regeln
}  // namespace pruvo
