// The recording result collector of the stand-in host.
#include "vemobasis/RecordingPruefErgebnis.h"

#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace host {

// Gives the fixed word for the operation a finding came through. The three add operations below
// set that channel by way of neuerBefund, and the texts are literals, so the pointer stays valid
// for the whole run.
char const* kanalName(Kanal k) {
    switch (k) {
        case Kanal::liste: return "list";
        case Kanal::einzeln: return "single";
        case Kanal::allgemein: return "general";
    }
    // Reached only by a value outside the enumerators, which a cast can produce. Without a default
    // label in the switch, compilers can warn when a new channel is not handled.
    return "general";
}

RecordingPruefErgebnis::RecordingPruefErgebnis() {}
RecordingPruefErgebnis::~RecordingPruefErgebnis() {}

namespace {

// Fills what the three operations have in common. Fields, context, form and row keep the defaults
// of Befund, which is the final state for a general finding; the other two set them afterwards.
Befund neuerBefund(Kanal k, RegelId const& regel, PruefErgebnisId const& ergebnis,
                   std::string const& text) {
    Befund b;
    b.kanal = k;
    b.regelText = regel.text;
    b.regelId = regel.id;
    b.ergebnisText = ergebnis.text;
    b.ergebnisId = ergebnis.id;
    b.text = text;
    return b;
}

}  // namespace

// Counts before building anything, so a count that throws leaves no finding behind. An empty list
// still records a finding, just without fields.
bool RecordingPruefErgebnis::addFehlerListe(RegelId const& regel, PruefErgebnisId const& ergebnis,
                                            FeldSchluesselListe const& felder, int kontext,
                                            long lfdNr, long index, std::string const& text) {
    zaehleAufruf("PruefErgebnis::addFehlerListe");
    Befund b = neuerBefund(Kanal::liste, regel, ergebnis, text);
    // Keeps only the key of each list entry, in list order and with duplicates.
    for (FeldSchluessel const& f : felder.liste) b.felder.push_back(f.kennzahl);
    b.kontext = kontext;
    b.lfdNr = lfdNr;
    b.index = index;
    befunde.push_back(b);
    return true;
}

bool RecordingPruefErgebnis::addFehler(RegelId const& regel, PruefErgebnisId const& ergebnis,
                                       int kontext, std::string const& kennzahl, long lfdNr,
                                       long index, std::string const& text) {
    zaehleAufruf("PruefErgebnis::addFehler");
    Befund b = neuerBefund(Kanal::einzeln, regel, ergebnis, text);
    // Adds the key even if it is empty, so a single finding has exactly one field.
    b.felder.push_back(kennzahl);
    b.kontext = kontext;
    b.lfdNr = lfdNr;
    b.index = index;
    befunde.push_back(b);
    return true;
}

bool RecordingPruefErgebnis::addFehlerAllgemein(RegelId const& regel,
                                                PruefErgebnisId const& ergebnis,
                                                std::string const& text) {
    zaehleAufruf("PruefErgebnis::addFehlerAllgemein");
    befunde.push_back(neuerBefund(Kanal::allgemein, regel, ergebnis, text));
    return true;
}

// Returns the live vector, not a snapshot: later findings appear in it, and adding one or calling
// leeren invalidates references and iterators to its elements.
std::vector<Befund> const& RecordingPruefErgebnis::getBefunde() const { return befunde; }
void RecordingPruefErgebnis::leeren() { befunde.clear(); }

}  // namespace host
}  // namespace vemo
