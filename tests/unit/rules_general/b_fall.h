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
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "primitives/Primitive.h"
#include "rules/general/LogischePruefung.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"

namespace pruvo {
namespace test_b {

constexpr char const* OHNE = nullptr;

struct Wert {
    Wert(char const* f, char const* t) : form(1), feld(f), zeile(1), text(t) {}
    Wert(long fo, char const* f, long z, char const* t) : form(fo), feld(f), zeile(z), text(t) {}
    long form;
    char const* feld;
    long zeile;
    char const* text;  // OHNE: no entry
};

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
    std::vector<Wert> b = {{"6000016", "1"}, {"6000017", "1"}, {"6000018", "1"},
                           {"6000019", "1"}, {"6000013", "3"}};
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

// Notes the error flag at the moment each finding arrives.
class FlagErgebnis : public vemo::host::RecordingPruefErgebnis {
public:
    bool addFehlerListe(RegelId const& regel, PruefErgebnisId const& ergebnis,
                        FeldSchluesselListe const& felder, int kontext, long lfdNr, long index,
                        std::string const& text) override {
        flagBeiMeldung.push_back(*flag);
        return RecordingPruefErgebnis::addFehlerListe(regel, ergebnis, felder, kontext, lfdNr,
                                                      index, text);
    }
    bool addFehler(RegelId const& regel, PruefErgebnisId const& ergebnis, int kontext,
                   std::string const& kennzahl, long lfdNr, long index,
                   std::string const& text) override {
        flagBeiMeldung.push_back(*flag);
        return RecordingPruefErgebnis::addFehler(regel, ergebnis, kontext, kennzahl, lfdNr,
                                                 index, text);
    }
    int* flag = nullptr;
    std::vector<int> flagBeiMeldung;
};

inline std::string text(vemo::host::Befund const& b) {
    std::string felder;
    for (std::string const& f : b.felder) felder += (felder.empty() ? "" : ";") + f;
    return std::string(b.kanal == vemo::host::Kanal::liste
                           ? "list"
                           : b.kanal == vemo::host::Kanal::einzeln ? "single" : "general") +
           " rule=" + b.regelText + "/" + std::to_string(b.regelId) + " result=" +
           b.ergebnisText + "/" + std::to_string(b.ergebnisId) + " fields=" + felder +
           " kontext=" + std::to_string(b.kontext) + " form=" + std::to_string(b.lfdNr) +
           " row=" + std::to_string(b.index) + " text='" + b.text + "'";
}

inline std::string text(Befund const& b) {
    std::string regel = b.regel;
    bool ziffern = !regel.empty();
    for (char c : regel)
        if (!std::isdigit(static_cast<unsigned char>(c))) ziffern = false;
    std::string id = ziffern ? regel : "0";
    return std::string(b.kanal == 'S' ? "single" : "list") + " rule=" + regel + "/" + id +
           " result=" + std::to_string(b.ergebnis) + "/" + std::to_string(b.ergebnis) +
           " fields=" + b.feld + " kontext=0 form=" + std::to_string(b.form) +
           " row=" + std::to_string(b.zeile) + " text=''";
}

// Builds the case, runs the general rules once and compares the whole ordered list.
inline void pruefeFall(Fall const& f) {
    SCOPED_TRACE(std::string(f.name) + " (" + std::to_string(f.jahr) + ")");
    typedef std::tuple<long, std::string, long> Adresse;
    std::map<Adresse, char const*> werte;
    for (long form = 1; form <= f.formulare; ++form)
        for (Wert const& w : basis(f.jahr)) werte[Adresse(form, w.feld, w.zeile)] = w.text;
    for (Wert const& w : f.werte) werte[Adresse(w.form, w.feld, w.zeile)] = w.text;

    vemo::host::MemorySteuerFall fall(f.jahr, 77, f.formulare);
    for (auto const& w : werte)
        if (w.second != nullptr)
            fall.fuelleFeldWert(std::get<1>(w.first), std::get<0>(w.first),
                                std::get<2>(w.first), w.second);

    int fehler = 0;
    FlagErgebnis ergebnis;
    ergebnis.flag = &fehler;
    setzePruefKontext(&fall, &ergebnis);
    Veranlagungszeitraum vz(f.jahr, "YYYY");
    pruefeAllgemeineRegeln(&fall, nullptr, vz, &ergebnis, &fehler);

    std::vector<std::string> ist, soll;
    for (vemo::host::Befund const& b : ergebnis.getBefunde()) ist.push_back(text(b));
    for (Befund const& b : f.erwartet) soll.push_back(text(b));
    EXPECT_EQ(soll, ist);
    EXPECT_EQ(f.erwartet.empty() ? 0 : 1, fehler);
    for (int flag : ergebnis.flagBeiMeldung) EXPECT_EQ(1, flag) << "flag not set before a report";
}

}  // namespace test_b
}  // namespace pruvo
