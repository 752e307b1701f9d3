#include "rules_tables/t_stand.h"

#include <gtest/gtest.h>

#include <sstream>

#include "checkrun/SteuerIdSatz.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/Primitive.h"
#include "rules/tables/TabellenRegeln.h"

namespace tstand {
namespace {

std::string text(vemo::host::Befund const& b) {
    std::ostringstream s;
    s << vemo::host::kanalName(b.kanal) << " regel " << b.regelId << "/" << b.regelText
      << " id " << b.ergebnisId << "/" << b.ergebnisText << " [";
    for (std::size_t i = 0; i < b.felder.size(); ++i) s << (i ? ";" : "") << b.felder[i];
    s << "] k" << b.kontext << " form " << b.lfdNr << " zeile " << b.index << " '" << b.text
      << "'";
    return s.str();
}

std::vector<vemo::host::Befund> lauf(Fall const& fall, int fehlerVorher) {
    vemo::host::MemorySteuerFall steuerfall(fall.jahr, 77, fall.formulare);
    for (Wert const& w : fall.werte) steuerfall.fuelleFeldWert(w.feld, w.form, w.zeile, w.wert);
    vemo::host::RecordingPruefErgebnis ergebnis;
    pruvo::setzePruefKontext(&steuerfall, &ergebnis);
    SteuerIdSatz satz = {};
    Veranlagungszeitraum vz(fall.jahr, "YYYY");
    int fehler = fehlerVorher;
    pruvo::pruefeTabellenfelder(&steuerfall, &satz, vz, &ergebnis, &fehler);
    std::vector<vemo::host::Befund> befunde = ergebnis.getBefunde();
    EXPECT_EQ(befunde.empty() ? fehlerVorher : 1, fehler)
        << "error flag: " << fall.name << " (" << fall.jahr << ")";
    pruvo::setzePruefKontext(nullptr, nullptr);
    return befunde;
}

}  // namespace

std::string befund(char const* kanal, int regel, long ergebnisId, char const* feld, long form,
                   long zeile) {
    std::ostringstream s;
    s << kanal << " regel " << regel << "/" << regel << " id " << ergebnisId << "/"
      << ergebnisId << " [" << feld << "] k0 form " << form << " zeile " << zeile << " ''";
    return s.str();
}

std::vector<std::string> pruefe(Fall const& fall, int fehlerVorher) {
    std::vector<std::string> r;
    for (vemo::host::Befund const& b : lauf(fall, fehlerVorher)) r.push_back(text(b));
    return r;
}

std::vector<std::string> pruefeNur(Fall const& fall, std::set<long> const& ids) {
    std::vector<std::string> r;
    for (vemo::host::Befund const& b : lauf(fall, 0))
        if (ids.count(b.ergebnisId)) r.push_back(text(b));
    return r;
}

void pruefeTabelle(std::vector<Fall> const& faelle) {
    for (Fall const& f : faelle) EXPECT_EQ(f.erwartet, pruefe(f)) << f.name << " (" << f.jahr << ")";
}

}  // namespace tstand
