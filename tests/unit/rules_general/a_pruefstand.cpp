#include "rules_general/a_pruefstand.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <tuple>

#include "checkrun/SteuerIdSatz.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/Zugriff.h"
#include "rules/general/LogischePruefung.h"

namespace pruefstand {

std::string befund(long ergebnisId, std::string const& regel, char const* kanal,
                   std::vector<std::string> const& felder, long form, long zeile) {
    std::ostringstream s;
    s << ergebnisId << " rule=" << regel << " " << kanal << " [";
    for (std::size_t i = 0; i < felder.size(); ++i) s << (i ? ";" : "") << felder[i];
    s << "] form=" << form << " row=" << zeile;
    return s.str();
}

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
    typedef std::tuple<std::string, long, long> Adresse;
    std::map<Adresse, char const*> inhalt;
    std::vector<Adresse> reihe;
    auto setze = [&](Wert const& w) {
        Adresse a(w.feld, w.form, w.zeile);
        if (inhalt.find(a) == inhalt.end()) reihe.push_back(a);
        inhalt[a] = w.wert;
    };
    for (Wert const& w : basis(fall.jahr, fall.formulare)) setze(w);
    for (Wert const& w : fall.werte) setze(w);

    vemo::host::Kopfdaten kopf;
    kopf.kennzeichen = fall.kennzeichen;
    vemo::host::MemorySteuerFall steuerFall(fall.jahr, 77, fall.formulare, kopf);
    for (Adresse const& a : reihe) {
        char const* wert = inhalt[a];
        if (wert != nullptr)
            steuerFall.fuelleFeldWert(std::get<0>(a), std::get<1>(a), std::get<2>(a), wert);
    }
    vemo::host::RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&steuerFall, &ergebnis);
    SteuerIdSatz satz = {};
    Veranlagungszeitraum vz(fall.jahr, "YYYY");
    int fehler = 0;
    pruvo::pruefeAllgemeineRegeln(&steuerFall, &satz, vz, &ergebnis, &fehler);

    std::vector<std::string> texte;
    for (vemo::host::Befund const& b : ergebnis.getBefunde())
        texte.push_back(befund(b.ergebnisId, b.regelText, vemo::host::kanalName(b.kanal), b.felder,
                               b.lfdNr, b.index));
    EXPECT_EQ(fehler, texte.empty() ? 0 : 1) << fall.name << ": error flag";
    return texte;
}

namespace {

std::string zeilen(std::vector<std::string> const& liste) {
    std::string s;
    for (std::string const& t : liste) s += "\n    " + t;
    return liste.empty() ? " (none)" : s;
}

}  // namespace

void pruefeTabelle(std::vector<Fall> const& faelle) {
    for (Fall const& f : faelle) {
        std::vector<std::string> ist = pruefe(f);
        EXPECT_EQ(ist, f.erwartet) << f.name << " (" << f.jahr << ")\n  expected:"
                                   << zeilen(f.erwartet) << "\n  got:" << zeilen(ist);
    }
}

}  // namespace pruefstand
