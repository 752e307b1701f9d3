/*
 * Overlays a test row's changes on a base case for the year, runs the general rules on it and
 * turns the recorded findings into comparable texts. Expected and actual findings both go through
 * befund, so its format can change in one place.
 */
#include "rules_general/a_pruefstand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "gemeinsam/Pruefstand.h"
#include "rules/general/AllgemeineRegeln.h"

namespace pruefstand {

std::string befund(long ergebnisId, std::string const& regel, char const* kanal,
                   std::vector<std::string> const& felder, long form, long zeile) {
    std::ostringstream s;
    s << ergebnisId << " rule=" << regel << " " << kanal << " [";
    // The separator goes before every field but the first: fields A and B give [A;B], an empty
    // list gives [].
    for (std::size_t i = 0; i < felder.size(); ++i) s << (i ? ";" : "") << felder[i];
    s << "] form=" << form << " row=" << zeile;
    return s.str();
}

// Each form gets its own set: 7 values before 2009, 9 for 2009, 11 for 2010.
std::vector<Wert> basis(int jahr, long formulare) {
    std::vector<Wert> werte;
    for (long f = 1; f <= formulare; ++f) {
        werte.push_back({"6000016", "Muster Handel GmbH", f});
        werte.push_back({"6000017", "1", f});
        werte.push_back({"6000018", "1", f});
        werte.push_back({"6000013", "3", f});
        werte.push_back({"6000019", "1", f});
        werte.push_back({"6000301", "1000,00", f});
        werte.push_back({"6001201", "1000,00", f});
        if (jahr >= 2009) werte.push_back({"6005301", "0,00", f});
        if (jahr == 2009) werte.push_back({"6005701", "0,00", f});
        if (jahr == 2010) {
            werte.push_back({"6006801", "0,00", f});
            werte.push_back({"6007002", "0,00", f});
            werte.push_back({"6007202", "0,00", f});
        }
    }
    return werte;
}

std::vector<std::string> pruefe(Fall const& fall) {
    gemeinsam::Belegung belegung;
    for (Wert const& w : basis(fall.jahr, fall.formulare))
        belegung.setze(w.feld, w.form, w.zeile, w.wert);
    // Must come after the base loop, so that a row's value replaces the base value at the same
    // field, form and row.
    for (Wert const& w : fall.werte) belegung.setze(w.feld, w.form, w.zeile, w.wert);

    vemo::host::Kopfdaten kopf;
    kopf.kennzeichen = fall.kennzeichen;
    vemo::host::MemorySteuerFall steuerFall(fall.jahr, 77, fall.formulare, kopf);
    belegung.fuelle(steuerFall);
    vemo::host::RecordingPruefErgebnis ergebnis;
    SteuerIdSatz satz = {};
    int fehler = 0;
    gemeinsam::laufe(pruvo::pruefeAllgemeineRegeln, steuerFall, ergebnis, fall.jahr, &fehler,
                     &satz);

    std::vector<std::string> texte;
    for (vemo::host::Befund const& b : ergebnis.getBefunde())
        texte.push_back(befund(b.ergebnisId, b.regelText, vemo::host::kanalName(b.kanal), b.felder,
                               b.lfdNr, b.index));
    // The flag started at 0. EXPECT does not return early, so the caller still gets the findings
    // to compare.
    EXPECT_EQ(fehler, texte.empty() ? 0 : 1) << fall.name << ": error flag";
    return texte;
}

void pruefeTabelle(std::vector<Fall> const& faelle) {
    // A failing row does not stop the loop; name and year tell which row it was.
    for (Fall const& f : faelle)
        EXPECT_TRUE(gemeinsam::gleicheBefunde(f.erwartet, pruefe(f)))
            << f.name << " (" << f.jahr << ")";
}

}  // namespace pruefstand
