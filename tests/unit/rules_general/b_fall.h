// Test surroundings of the rules of the totals, row groups and closing totals: a case
// table (year, field values, the whole ordered list of expected findings) run through
// pruefeAllgemeineRegeln on an in-memory tax case.
//
// Every form of a case starts from a base that no general rule objects to in that year
// (the required fields of the year, 6000013 = "3", 6000018 = "1", 6000019 = "1"), so the
// expected list holds only what the case's own values provoke. A value with the text OHNE
// leaves that field without entry (it removes the base value).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "gemeinsam/Pruefstand.h"
#include "primitives/Primitive.h"
#include "rules/general/AllgemeineRegeln.h"

namespace pruvo {
namespace test_b {

constexpr char const* OHNE = nullptr;

using Wert = gemeinsam::Eintrag;  // wert OHNE: no entry

// 'L': arrived through addFehlerListe (list channel, rule id 1 or a rule id of its own);
// 'S': through addFehler.
struct Befund {
    char kanal;
    char const* regel;
    long ergebnis;
    char const* feld;
    long form;
    long zeile;
};

// List channel with rule id 1 (meldeFehler).
inline Befund L(long ergebnis, char const* feld, long form = 1, long zeile = 1) {
    return Befund{'L', "1", ergebnis, feld, form, zeile};
}
// List entry with a rule id of its own.
inline Befund LD(char const* regel, long ergebnis, char const* feld, long form = 1) {
    return Befund{'L', regel, ergebnis, feld, form, 1};
}
// Single-field entry.
inline Befund S(char const* regel, long ergebnis, char const* feld, long form = 1) {
    return Befund{'S', regel, ergebnis, feld, form, 1};
}

struct Fall {
    char const* name;
    int jahr;
    std::vector<Wert> werte;
    std::vector<Befund> erwartet;
    long formulare = 1;
};

// What no general rule of the year objects to, on every form.
inline std::vector<Wert> basis(int jahr) {
    std::vector<Wert> b = {
        {"6000016", "1"}, {"6000017", "1"}, {"6000018", "1"}, {"6000019", "1"}, {"6000013", "3"}};
    if (jahr >= 2009) {
        b.push_back({"6001201", "0"});
        b.push_back({"6005301", "0"});
    }
    if (jahr == 2009) b.push_back({"6005701", "0"});
    if (jahr == 2010) {
        b.push_back({"6006801", "0"});
        b.push_back({"6007002", "0"});
        b.push_back({"6007202", "0"});
    }
    return b;
}

inline std::string text(Befund const& b) {
    std::string regel = b.regel;
    bool ziffern = !regel.empty();
    for (char c : regel)
        if (!std::isdigit(static_cast<unsigned char>(c))) ziffern = false;
    return gemeinsam::erwarteterBefund(b.kanal == 'S' ? "single" : "list", regel,
                                       ziffern ? std::stol(regel) : 0, b.ergebnis, b.feld, b.form,
                                       b.zeile);
}

// Builds the case, runs the general rules once and compares the whole ordered list.
inline void pruefeFall(Fall const& f) {
    SCOPED_TRACE(std::string(f.name) + " (" + std::to_string(f.jahr) + ")");
    gemeinsam::Belegung belegung;
    for (long form = 1; form <= f.formulare; ++form)
        for (Wert const& w : basis(f.jahr)) belegung.setze(w.feld, form, w.zeile, w.wert);
    for (Wert const& w : f.werte) belegung.setze(w.feld, w.form, w.zeile, w.wert);
    vemo::host::MemorySteuerFall fall(f.jahr, 77, f.formulare);
    belegung.fuelle(fall);

    std::vector<std::string> soll;
    for (Befund const& b : f.erwartet) soll.push_back(text(b));
    gemeinsam::pruefeLauf(pruefeAllgemeineRegeln, fall, f.jahr, soll);
}

}  // namespace test_b
}  // namespace pruvo
