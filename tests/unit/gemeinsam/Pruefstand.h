// Shared test bench of the rule tests: the entries of an in-memory tax case (a sound base
// overlaid by the values of a test row), a collector that notes the error flag at each
// finding, one call of a rule entry as the check run makes it, and findings described as
// one-line texts so that whole ordered lists compare with all their details.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "gemeinsam/Eintrag.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/SteuerIdSatz.h"
#include "primitives/Zugriff.h"

namespace gemeinsam {

// The entries of a case by (form, field, row). A later setze replaces an earlier one at the
// same place; a null text removes the entry, so the field stays without value. The texts
// are copied into the case by fuelle; Belegung keeps only the pointers it was given.
class Belegung {
public:
    void setze(std::string const& feld, long form, long zeile, char const* text) {
        werte[Adresse(form, feld, zeile)] = text;
    }
    void fuelle(vemo::host::MemorySteuerFall& fall) const {
        for (auto const& w : werte)
            if (w.second != nullptr)
                fall.fuelleFeldWert(std::get<1>(w.first), std::get<0>(w.first),
                                    std::get<2>(w.first), w.second);
    }

private:
    typedef std::tuple<long, std::string, long> Adresse;
    std::map<Adresse, char const*> werte;
};

// Notes the error flag at the moment each finding arrives (`flag` must be set before the
// run): a rule raises the flag before it reports.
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
        return RecordingPruefErgebnis::addFehler(regel, ergebnis, kontext, kennzahl, lfdNr, index,
                                                 text);
    }
    int* flag = nullptr;
    std::vector<int> flagBeiMeldung;
};

// The primitives reach the case and the collector for the lifetime of the object; the
// context is cleared on leaving, also when the rule throws.
class PruefKontext {
public:
    PruefKontext(vemo::host::MemorySteuerFall* fall, PruefErgebnis* ergebnis) {
        pruvo::setzePruefKontext(fall, ergebnis);
    }
    ~PruefKontext() { pruvo::setzePruefKontext(nullptr, nullptr); }
    PruefKontext(PruefKontext const&) = delete;
    PruefKontext& operator=(PruefKontext const&) = delete;
};

// Calls a rule entry (pruefeEinzelfelder, pruefeTabellenfelder, pruefeAllgemeineRegeln) once
// on the case for the year, with the error flag *fehler in and out. Exceptions pass through.
template <class Regel>
void laufe(Regel eintrag, vemo::host::MemorySteuerFall& fall, PruefErgebnis& ergebnis, int jahr,
           int* fehler, SteuerIdSatz* satz = nullptr) {
    PruefKontext kontext(&fall, &ergebnis);
    Veranlagungszeitraum vz(jahr, "YYYY");
    eintrag(&fall, satz, vz, &ergebnis, fehler);
}

// A finding as one line: channel, rule (text/id), result (text/id), fields, context, form,
// row and text.
inline std::string beschreibe(std::string const& kanal, std::string const& regelText, long regelId,
                              std::string const& ergebnisText, long ergebnisId,
                              std::vector<std::string> const& felder, long kontext, long form,
                              long zeile, std::string const& text) {
    std::string f;
    for (std::string const& feld : felder) f += (f.empty() ? "" : ";") + feld;
    return kanal + " rule='" + regelText + "'/" + std::to_string(regelId) +
           " result=" + ergebnisText + "/" + std::to_string(ergebnisId) + " fields=" + f +
           " kontext=" + std::to_string(kontext) + " form=" + std::to_string(form) +
           " row=" + std::to_string(zeile) + " text='" + text + "'";
}

// A finding the collector received, described as above.
inline std::string beschreibe(vemo::host::Befund const& b) {
    return beschreibe(vemo::host::kanalName(b.kanal), b.regelText, b.regelId, b.ergebnisText,
                      b.ergebnisId, b.felder, b.kontext, b.lfdNr, b.index, b.text);
}

// An expected finding as the rules report it: result id as its own text, context 0, no text.
inline std::string erwarteterBefund(char const* kanal, std::string const& regelText, long regelId,
                                    long ergebnisId, std::string const& feld, long form,
                                    long zeile) {
    return beschreibe(kanal, regelText, regelId, std::to_string(ergebnisId), ergebnisId, {feld}, 0,
                      form, zeile, "");
}

// Every finding the collector received, in order.
inline std::vector<std::string> beschreibe(vemo::host::RecordingPruefErgebnis const& ergebnis) {
    std::vector<std::string> texte;
    for (vemo::host::Befund const& b : ergebnis.getBefunde()) texte.push_back(beschreibe(b));
    return texte;
}

// The whole ordered lists; on a difference both are shown in full, one finding a line.
inline ::testing::AssertionResult gleicheBefunde(std::vector<std::string> const& erwartet,
                                                 std::vector<std::string> const& ist) {
    if (erwartet == ist) return ::testing::AssertionSuccess();
    auto zeilen = [](std::vector<std::string> const& liste) {
        std::string s;
        for (std::string const& t : liste) s += "\n    " + t;
        return liste.empty() ? std::string(" (none)") : s;
    };
    return ::testing::AssertionFailure()
           << "findings differ\n  expected:" << zeilen(erwartet) << "\n  got:" << zeilen(ist);
}

// Runs the rule entry once on the case (error flag `fehlerVorher` on entry) and checks the
// whole ordered list of findings against `erwartet`, the flag afterwards (1 after any
// finding, else unchanged) and that the flag was already 1 when each finding arrived.
template <class Regel>
void pruefeLauf(Regel eintrag, vemo::host::MemorySteuerFall& fall, int jahr,
                std::vector<std::string> const& erwartet, int fehlerVorher = 0) {
    int fehler = fehlerVorher;
    FlagErgebnis ergebnis;
    ergebnis.flag = &fehler;
    laufe(eintrag, fall, ergebnis, jahr, &fehler);
    EXPECT_TRUE(gleicheBefunde(erwartet, beschreibe(ergebnis)));
    EXPECT_EQ(erwartet.empty() ? fehlerVorher : 1, fehler);
    for (int flag : ergebnis.flagBeiMeldung) EXPECT_EQ(1, flag) << "flag not set before a report";
}

}  // namespace gemeinsam
