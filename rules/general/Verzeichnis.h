// The index of every general rule and the reporting order through which the frame runs
// them.
//
// How the frame orders them
// -------------------------
// AllgemeineRegeln.cpp holds the reporting order as one list of result ids. The frame
// looks each id up in the index once per process and, in every pass of the form loop,
// walks that list: a rule runs at an id when the year lies within its years and the id is
// the rule's result id of that year. A rule whose id changes with the year therefore
// stands at each of its ids and runs at one of them; a rule listed twice (600573) runs
// twice. Before calling a rule the frame sets the rule's ids for the year and the form the
// rule reads (the current form, or form 1 for the scopes FORM1 and VOR_SCHLEIFE) in the
// context. The rules store 1 into the error flag once per finding rule and report in the
// order of their reported fields; they never skip another rule.
//
// Ownership: the context borrows the tax case, the key record, the result collector and the
// error flag from the caller for one call; rows and texts are constants of the plug-in.
// Nothing here catches an exception: what the host throws passes to the caller.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "rules/core/Regel.h"

namespace pruvo {
namespace regeln {

typedef void (*RegelAufruf)(RegelKontext& k, Regel const& r);
// Appends the field keys that the row names in the year (a row's lists by the year's
// generation) to `felder`, for the checks of the rows against the master data.
typedef void (*FelderAufruf)(Regel const& r, int jahr, std::vector<std::string>& felder);

template <class Zeile>
void lauf(RegelKontext& k, Regel const& r) {
    pruefe(k, static_cast<Zeile const&>(r));
}

template <class Zeile>
void felderVon(Regel const& r, int jahr, std::vector<std::string>& felder) {
    felderDer(static_cast<Zeile const&>(r), jahr, felder);
}

class RegelVerzeichnis {
public:
    struct Eintrag {
        long ergebnisId;
        Regel const* regel;
        RegelAufruf lauf;
        FelderAufruf felder;
    };

    // Every row of a table of one shape, under each of its result ids.
    template <class Zeile, std::size_t N>
    void trageEin(Zeile const (&zeilen)[N]) {
        for (Zeile const& z : zeilen) trageEin(z, &lauf<Zeile>, &felderVon<Zeile>);
    }
    void trageEin(Regel const& regel, RegelAufruf lauf, FelderAufruf felder);

    // The rule standing under the result id, or null.
    Eintrag const* finde(long ergebnisId) const;
    std::vector<Eintrag> const& eintraege() const { return liste; }

private:
    std::vector<Eintrag> liste;
};

// One step of the reporting order.
struct Schritt {
    long ergebnisId;
    Regel const* regel;
    RegelAufruf lauf;
};

// The index of every general rule, built once per process.
RegelVerzeichnis const& regelVerzeichnis();
// The form-1 block (before the loop) and the rules of one pass, in reporting order; ids of
// the order without a rule are left out. Built once per process.
std::vector<Schritt> const& schritteVorSchleife();
std::vector<Schritt> const& schritteJeForm();
// The reporting order as result ids (600573 twice), and the form-1 block's.
std::vector<long> const& reihenfolgeJeForm();
std::vector<long> const& reihenfolgeVorSchleife();

// Runs one step for the context's year: when the year lies within the rule's years and
// the step's id is the rule's id of that year, sets ids and form and calls the rule.
void fuehreAus(RegelKontext& k, Schritt const& s);

// The rule files. Each hands all its tables to the index.
void trageRegelnVorblockEin(RegelVerzeichnis& v);  // AllgemeineRegeln.cpp: 600050, 600051
void trageRegelnKopfEin(RegelVerzeichnis& v);  // RegelnKopf.cpp: header and base fields
void trageRegelnFelderEin(RegelVerzeichnis& v);  // RegelnFelder.cpp: 6001401 to 6005301
void trageRegelnSummenEin(RegelVerzeichnis& v);  // RegelnSummen.cpp: 6005301, 6005701, 6006602
void trageRegelnGruppenEin(RegelVerzeichnis& v);  // RegelnGruppen.cpp: 6006301/2, row groups, 2010
void trageRegelnAbschlussEin(
    RegelVerzeichnis& v);  // RegelnAbschluss.cpp: closing totals, pairs, 2005

}  // namespace regeln
}  // namespace pruvo
