/*
 * Turns the description of a test case into one run of a rule entry and renders the findings as
 * texts that can be compared in order. Each run builds a fresh in-memory case, fills in the year's
 * base and then the case's own values, and hands it to the chosen entry with a new collector and
 * error flag. The checking functions all go through this one run, so its checks on the flag and on
 * unwanted writes apply to each of them.
 */
#include "rules/Regelpruefstand.h"

#include <gtest/gtest.h>

#include <cctype>

#include "gemeinsam/Pruefstand.h"
#include "rules/general/AllgemeineRegeln.h"
#include "rules/tables/TabellenRegeln.h"

namespace pruefstand {

namespace {

bool nurZiffern(std::string const& t) {
    if (t.empty()) return false;
    // The cast keeps a negative char, such as an umlaut byte, away from std::isdigit, whose
    // argument must be EOF or an unsigned char value.
    for (char c : t)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::string befund(char const* kanal, Regel const& regel, long ergebnisId, char const* feld,
                   long form, long zeile) {
    return gemeinsam::erwarteterBefund(kanal, regel.text, regel.nummer, ergebnisId, feld, form,
                                       zeile);
}

std::vector<vemo::host::Befund> lauf(Regeln regeln, Fall const& f, int fehlerVorher) {
    vemo::host::Kopfdaten kopf;
    kopf.kennzeichen = f.kennzeichen;
    vemo::host::MemorySteuerFall fall(f.jahr, 77, f.formulare, kopf);
    fuelle(fall, regeln, f);
    int fehler = fehlerVorher;
    gemeinsam::FlagErgebnis ergebnis;
    // The collector watches the same flag that the rules set, which lets it note the flag's value
    // at the moment each finding arrives.
    ergebnis.flag = &fehler;
    SteuerIdSatz satz = {};
    switch (regeln) {
        case Regeln::allgemein:
            gemeinsam::laufe(pruvo::pruefeAllgemeineRegeln, fall, ergebnis, f.jahr, &fehler, &satz);
            break;
        case Regeln::tabellen:
            gemeinsam::laufe(pruvo::pruefeTabellenfelder, fall, ergebnis, f.jahr, &fehler, &satz);
            break;
        case Regeln::einzel:
            gemeinsam::laufe(pruvo::pruefeEinzelfelder, fall, ergebnis, f.jahr, &fehler, &satz);
            break;
    }
    std::vector<vemo::host::Befund> befunde = ergebnis.getBefunde();
    // Without a finding the flag must keep its start value: a run that starts at 1 and finds
    // nothing ends at 1, so an entry may not reset it.
    EXPECT_EQ(befunde.empty() ? fehlerVorher : 1, fehler)
        << "error flag: " << f.name << " (" << f.jahr << ")";
    for (int flag : ergebnis.flagBeiMeldung)
        EXPECT_EQ(1, flag) << "flag not set before a report: " << f.name << " (" << f.jahr << ")";
    EXPECT_TRUE(fall.getGeschrieben().empty())
        << "the rules wrote into the case: " << f.name << " (" << f.jahr << ")";
    return befunde;
}

}  // namespace

Regel::Regel(int n) : text(std::to_string(n)), nummer(n) {}
// `text` is declared before `nummer` and therefore initialised first, which this initialiser
// relies on. "600573" gives the number 600573, while "Euer_600573" and an empty text give 0.
Regel::Regel(char const* t) : text(t), nummer(nurZiffern(text) ? std::stol(text) : 0) {}

std::string L(long ergebnisId, char const* feld, long form, long zeile) {
    return befund("list", Regel(1), ergebnisId, feld, form, zeile);
}
std::string LD(long ergebnisId, Regel const& regel, char const* feld, long form, long zeile) {
    return befund("list", regel, ergebnisId, feld, form, zeile);
}
std::string S(long ergebnisId, Regel const& regel, char const* feld, long form, long zeile) {
    return befund("single", regel, ergebnisId, feld, form, zeile);
}

std::vector<Wert> basis(Regeln regeln, int jahr) {
    if (regeln != Regeln::allgemein) return {};
    std::vector<Wert> werte = {{"6000016", "Muster Handel GmbH"},
                               {"6000017", "1"},
                               {"6000018", "1"},
                               {"6000013", "3"},
                               {"6000019", "1"},
                               {"6000301", "1000,00"},
                               {"6001201", "1000,00"}};
    // 6005301 stays in the base for every year from 2009, whereas the additions below it hold for
    // a single year each.
    if (jahr >= 2009) werte.push_back({"6005301", "0,00"});
    if (jahr == 2009) werte.push_back({"6005701", "0,00"});
    if (jahr == 2010) {
        werte.push_back({"6006801", "0,00"});
        werte.push_back({"6007002", "0,00"});
        werte.push_back({"6007202", "0,00"});
    }
    return werte;
}

void fuelle(vemo::host::MemorySteuerFall& fall, Regeln regeln, Fall const& f) {
    gemeinsam::Belegung belegung;
    for (long form = 1; form <= f.formulare; ++form)
        for (Wert const& w : basis(regeln, f.jahr)) belegung.setze(w.feld, form, w.zeile, w.wert);
    // The case's values go in after the base so that they replace it at the same address, or
    // remove it with OHNE. With `formulare` 0 the loop above adds nothing and only these values
    // remain.
    for (Wert const& w : f.werte) belegung.setze(w.feld, w.form, w.zeile, w.wert);
    belegung.fuelle(fall);
}

std::vector<std::string> pruefe(Regeln regeln, Fall const& f, int fehlerVorher) {
    std::vector<std::string> texte;
    for (vemo::host::Befund const& b : lauf(regeln, f, fehlerVorher))
        texte.push_back(gemeinsam::beschreibe(b));
    return texte;
}

std::vector<std::string> pruefeNur(Regeln regeln, Fall const& f, std::set<long> const& ids) {
    std::vector<std::string> texte;
    // The filter works on the finished run, so the flag and write checks still cover the findings
    // left out here. `f.erwartet` is not compared.
    for (vemo::host::Befund const& b : lauf(regeln, f, 0))
        if (ids.count(b.ergebnisId)) texte.push_back(gemeinsam::beschreibe(b));
    return texte;
}

void pruefeFall(Regeln regeln, Fall const& f, int fehlerVorher) {
    EXPECT_TRUE(gemeinsam::gleicheBefunde(f.erwartet, pruefe(regeln, f, fehlerVorher)))
        << f.name << " (" << f.jahr << ")";
}

void pruefeTabelle(Regeln regeln, std::vector<Fall> const& faelle) {
    for (Fall const& f : faelle) pruefeFall(regeln, f);
}

}  // namespace pruefstand
