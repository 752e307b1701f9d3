/*
 * Turns the static field rows into an index of two levels, year number and then field key, and
 * answers lookups from it. The constructor fills the class-wide map, so a table must have been
 * constructed before a finder can give anything but an empty result. Each finder first looks up
 * the year, then either goes straight to given keys or walks all keys of the year to pick a form.
 * The lists hold pointers to the static records, and texts are copied out only for the results.
 */
#include "masterdata/FeldTabelle.h"

#include <cstring>

#include "vemo/logger.h"
#include "vemo/util.h"

namespace pruvo {

namespace {
char const* const KATEGORIE = "vemodata.vemo.master.data.impl.FeldTabelle";
char const* const KLASSE = "FeldTabelle()";

// The length is capped at the array's size, so a key that fills the whole array needs no
// terminating zero.
std::string kennungText(t_feld const& feld) {
    return std::string(feld.feldkennung, strnlen(feld.feldkennung, sizeof feld.feldkennung));
}
}  // namespace

FelderByJahrMap FeldTabelle::felderByJahr;

FeldTabelle::FeldTabelle() {
    using vemo::logger::Logger;
    // The logger has to be set before the first trace, because trace() writes nothing while it is
    // null.
    logger = Logger::getInstance(KATEGORIE);
    trace(&Logger::traceKonstruktorBeginn, KLASSE);
    // A second table (after a construction that failed part-way) rebuilds the index, so that
    // no record is listed twice.
    felderByJahr.clear();
    FeldDatenVerzeichnis const* verzeichnis = getFeldDaten();
    for (int i = 0; i < verzeichnis->anzahl; ++i) {
        t_feld_jahr const& zeile = verzeichnis->daten[i];
        // The year's map is created on first access, so a year listed with no fields is still
        // found, with an empty map.
        FeldJahresMap& jahresMap = felderByJahr[zeile.jahr];
        for (int j = 0; j < zeile.anzahlFelder; ++j) {
            t_feld const* feld = zeile.felder[j];
            // One key may stand on several forms, so each record is appended to the key's list
            // rather than replacing the one before.
            jahresMap[kennungText(*feld)].push_back(feld);
        }
    }
    trace(&Logger::traceKonstruktorEnde, KLASSE);
}

// The shared index stays filled when a table goes away.
FeldTabelle::~FeldTabelle() {
    using vemo::logger::Logger;
    traceImDestruktor(&Logger::traceDestruktorBeginn, KLASSE);
    traceImDestruktor(&Logger::traceDestruktorEnde, KLASSE);
}

FelderByJahrMap const& FeldTabelle::getFelderByJahr() { return felderByJahr; }

std::list<std::pair<std::string, unsigned long>> FeldTabelle::findVordruckSortIdByFeldkennung(
    Veranlagungszeitraum const& vz, std::set<std::string> const& feldkennungen) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "findVordruckSortIdByFeldkennung");
    std::list<std::pair<std::string, unsigned long>> ergebnis;
    FelderByJahrMap::const_iterator jahr = felderByJahr.find(vz.jahr);
    if (jahr != felderByJahr.end()) {
        for (std::string const& kennung : feldkennungen) {
            FeldJahresMap::const_iterator eintrag = jahr->second.find(kennung);
            if (eintrag == jahr->second.end()) continue;
            for (t_feld const* feld : eintrag->second) {
                if (feld == nullptr) continue;
                ergebnis.push_back(std::make_pair(
                    kennungText(*feld), static_cast<unsigned long>(feld->vordruckSortId)));
            }
        }
    }
    trace(&Logger::traceEnde, "findVordruckSortIdByFeldkennung");
    return ergebnis;
}

std::vector<std::string> FeldTabelle::findFelderByJahrAndVordruckIndex(
    Veranlagungszeitraum const& vz, vemo::common::Formular const& formular) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "findFelderByJahrAndVordruckIndex");
    std::vector<std::string> ergebnis;
    FelderByJahrMap::const_iterator jahr = felderByJahr.find(vz.jahr);
    if (jahr != felderByJahr.end()) {
        unsigned long const sortId = formular.getSortId();
        for (FeldJahresMap::value_type const& eintrag : jahr->second) {
            for (t_feld const* feld : eintrag.second) {
                // A key is added once per matching record, so two records of one key on the same
                // form list it twice.
                if (feld != nullptr && static_cast<unsigned long>(feld->vordruckSortId) == sortId)
                    ergebnis.push_back(eintrag.first);
            }
        }
    }
    trace(&Logger::traceEnde, "findFelderByJahrAndVordruckIndex");
    return ergebnis;
}

FeldByKeyMap FeldTabelle::findFelderByFeldkennungen(
    Veranlagungszeitraum const& vz,
    std::list<std::pair<std::string, unsigned long>> const& feldkennungen) {
    FeldByKeyMap ergebnis(10, FeldJahrKey());
    FelderByJahrMap::const_iterator jahr = felderByJahr.find(vz.jahr);
    if (jahr == felderByJahr.end()) return ergebnis;
    for (std::pair<std::string, unsigned long> const& paar : feldkennungen) {
        FeldJahresMap::const_iterator eintrag = jahr->second.find(paar.first);
        if (eintrag == jahr->second.end()) continue;
        for (t_feld const* feld : eintrag->second) {
            // Both halves of the pair must match: with "6000101" on forms 3 and 7, the pair
            // ("6000101", 7) picks just the second record.
            if (feld == nullptr || static_cast<unsigned long>(feld->vordruckSortId) != paar.second)
                continue;
            Feld f(vemo::vemoutil::int2String(vz.jahr), kennungText(*feld));
            f.vordruckSortId = feld->vordruckSortId;
            // The key carries no sort id. If ("6000101", 3) and ("6000101", 7) both match, the
            // pair later in the list replaces the earlier one's field.
            ergebnis[f.getFeldJahrKey()] = f;
        }
    }
    return ergebnis;
}

}  // namespace pruvo
