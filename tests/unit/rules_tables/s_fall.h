// Test surroundings of the single-field rules: a table of cases (year, number of forms,
// field values, the whole ordered list of expected findings) run through
// pruefeEinzelfelder on an in-memory tax case. No base values: an empty form draws no
// finding from these rules in any year, so each list holds exactly what the case's own
// values provoke. Values are texts as the case holds them (decimal comma).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gemeinsam/Pruefstand.h"
#include "primitives/Primitive.h"
#include "rules/tables/TabellenRegeln.h"

namespace pruvo {
namespace test_s {

using Wert = gemeinsam::Eintrag;

// An expected finding: 'L' through addFehlerListe with rule id 1 (meldeFehler), 'S'
// through addFehler with a rule id that carries only its text (number 0).
struct Befund {
    char kanal;
    char const* regel;
    long ergebnis;
    char const* feld;
    long form;
};

inline Befund L(long ergebnis, char const* feld, long form = 1) {
    return Befund{'L', "1", ergebnis, feld, form};
}
inline Befund S(char const* regel, long ergebnis, char const* feld, long form = 1) {
    return Befund{'S', regel, ergebnis, feld, form};
}

struct Fall {
    char const* name;
    int jahr;
    std::vector<Wert> werte;
    std::vector<Befund> erwartet;
    long formulare = 1;
};

inline std::string text(Befund const& b) {
    bool liste = b.kanal == 'L';
    return gemeinsam::erwarteterBefund(liste ? "list" : "single", b.regel, liste ? 1 : 0,
                                       b.ergebnis, b.feld, b.form, 1);
}

// Puts the case's values into the in-memory case.
inline void fuelle(vemo::host::MemorySteuerFall& fall, Fall const& f) {
    gemeinsam::Belegung belegung;
    for (Wert const& w : f.werte) belegung.setze(w.feld, w.form, w.zeile, w.wert);
    belegung.fuelle(fall);
}

// Builds the case, runs the single-field rules once (error flag `fehlerVorher` on entry)
// and compares the whole ordered list and the flag.
inline void pruefeFall(Fall const& f, int fehlerVorher = 0) {
    SCOPED_TRACE(std::string(f.name) + " (" + std::to_string(f.jahr) + ")");
    vemo::host::MemorySteuerFall fall(f.jahr, 77, f.formulare);
    fuelle(fall, f);

    std::vector<std::string> soll;
    for (Befund const& b : f.erwartet) soll.push_back(text(b));
    gemeinsam::pruefeLauf(pruefeEinzelfelder, fall, f.jahr, soll, fehlerVorher);
    EXPECT_TRUE(fall.getGeschrieben().empty()) << "the rules wrote into the case";
}

inline void pruefeTabelle(std::vector<Fall> const& faelle) {
    for (Fall const& f : faelle) pruefeFall(f);
}

}  // namespace test_s
}  // namespace pruvo
