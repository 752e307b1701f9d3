// Test surroundings of the single-field rules: a table of cases (year, number of forms,
// field values, the whole ordered list of expected findings) run through
// pruefeEinzelfelder on an in-memory tax case. No base values: an empty form draws no
// finding from these rules in any year, so each list holds exactly what the case's own
// values provoke. Values are texts as the case holds them (decimal comma).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "primitives/Primitive.h"
#include "rules/tables/TabellenRegeln.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"

namespace pruvo {
namespace test_s {

struct Wert {
    Wert(char const* f, char const* t) : form(1), feld(f), zeile(1), text(t) {}
    Wert(long fo, char const* f, long z, char const* t) : form(fo), feld(f), zeile(z), text(t) {}
    long form;
    char const* feld;
    long zeile;
    char const* text;
};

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
           " rule='" + b.regelText + "'/" + std::to_string(b.regelId) + " result=" +
           b.ergebnisText + "/" + std::to_string(b.ergebnisId) + " fields=" + felder +
           " kontext=" + std::to_string(b.kontext) + " form=" + std::to_string(b.lfdNr) +
           " row=" + std::to_string(b.index) + " text='" + b.text + "'";
}

inline std::string text(Befund const& b) {
    bool liste = b.kanal == 'L';
    return std::string(liste ? "list" : "single") + " rule='" + b.regel + "'/" +
           (liste ? "1" : "0") + " result=" + std::to_string(b.ergebnis) + "/" +
           std::to_string(b.ergebnis) + " fields=" + b.feld + " kontext=0 form=" +
           std::to_string(b.form) + " row=1 text=''";
}

// Builds the case, runs the single-field rules once (error flag `fehlerVorher` on entry)
// and compares the whole ordered list and the flag.
inline void pruefeFall(Fall const& f, int fehlerVorher = 0) {
    SCOPED_TRACE(std::string(f.name) + " (" + std::to_string(f.jahr) + ")");
    vemo::host::MemorySteuerFall fall(f.jahr, 77, f.formulare);
    for (Wert const& w : f.werte) fall.fuelleFeldWert(w.feld, w.form, w.zeile, w.text);

    int fehler = fehlerVorher;
    FlagErgebnis ergebnis;
    ergebnis.flag = &fehler;
    setzePruefKontext(&fall, &ergebnis);
    Veranlagungszeitraum vz(f.jahr, "YYYY");
    pruefeEinzelfelder(&fall, nullptr, vz, &ergebnis, &fehler);

    std::vector<std::string> ist, soll;
    for (vemo::host::Befund const& b : ergebnis.getBefunde()) ist.push_back(text(b));
    for (Befund const& b : f.erwartet) soll.push_back(text(b));
    EXPECT_EQ(soll, ist);
    EXPECT_EQ(f.erwartet.empty() ? fehlerVorher : 1, fehler);
    for (int flag : ergebnis.flagBeiMeldung) EXPECT_EQ(1, flag) << "flag not set before a report";
    EXPECT_TRUE(fall.getGeschrieben().empty()) << "the rules wrote into the case";
}

inline void pruefeTabelle(std::vector<Fall> const& faelle) {
    for (Fall const& f : faelle) pruefeFall(f);
}

}  // namespace test_s
}  // namespace pruvo
