/*
 * Runs the table rules on an in-memory case holding just the row's own values, and returns the
 * findings as texts. Both pruefe and pruefeNur go through lauf, which builds a new case and result
 * per call and checks the error flag.
 */
#include "rules_tables/t_stand.h"

#include <gtest/gtest.h>

#include "gemeinsam/Pruefstand.h"
#include "rules/tables/TabellenRegeln.h"

namespace tstand {
namespace {

std::vector<vemo::host::Befund> lauf(Fall const& fall, int fehlerVorher) {
    gemeinsam::Belegung belegung;
    for (Wert const& w : fall.werte) belegung.setze(w.feld, w.form, w.zeile, w.wert);
    vemo::host::MemorySteuerFall steuerfall(fall.jahr, 77, fall.formulare);
    belegung.fuelle(steuerfall);
    vemo::host::RecordingPruefErgebnis ergebnis;
    SteuerIdSatz satz = {};
    int fehler = fehlerVorher;
    gemeinsam::laufe(pruvo::pruefeTabellenfelder, steuerfall, ergebnis, fall.jahr, &fehler, &satz);
    std::vector<vemo::host::Befund> befunde = ergebnis.getBefunde();
    // With no findings the entry value must survive: 0 stays 0, 1 stays 1. With findings 1 is
    // expected whatever the entry value.
    EXPECT_EQ(befunde.empty() ? fehlerVorher : 1, fehler)
        << "error flag: " << fall.name << " (" << fall.jahr << ")";
    return befunde;
}

}  // namespace

// The rule number also serves as the rule text: 0 gives "0" and 0.
std::string befund(char const* kanal, int regel, long ergebnisId, char const* feld, long form,
                   long zeile) {
    return gemeinsam::erwarteterBefund(kanal, std::to_string(regel), regel, ergebnisId, feld, form,
                                       zeile);
}

std::vector<std::string> pruefe(Fall const& fall, int fehlerVorher) {
    std::vector<std::string> r;
    for (vemo::host::Befund const& b : lauf(fall, fehlerVorher))
        r.push_back(gemeinsam::beschreibe(b));
    return r;
}

std::vector<std::string> pruefeNur(Fall const& fall, std::set<long> const& ids) {
    std::vector<std::string> r;
    // Filtering comes after the flag check, so a finding left out here still counts for the flag.
    for (vemo::host::Befund const& b : lauf(fall, 0))
        if (ids.count(b.ergebnisId)) r.push_back(gemeinsam::beschreibe(b));
    return r;
}

void pruefeTabelle(std::vector<Fall> const& faelle) {
    for (Fall const& f : faelle)
        EXPECT_TRUE(gemeinsam::gleicheBefunde(f.erwartet, pruefe(f)))
            << f.name << " (" << f.jahr << ")";
}

}  // namespace tstand
