/*
 * Loads the form rows into maps owned by the object and answers questions about years, case types
 * and sort ids from them. The constructor copies each row into a form and files it under its year,
 * its numeric key and its text key. Queries by case type scan the forms filed by year, while a
 * lookup by sort id goes through the numeric key. The queries never insert: they use find or plain
 * iteration, so asking for an unknown year leaves the maps as they are. Most of them bracket their
 * work with a begin and an end trace.
 */
#include "masterdata/FormularTabelle.h"

#include <algorithm>
#include <cstring>

#include "vemo/logger.h"

namespace pruvo {

namespace {
char const* const KATEGORIE = "vemodata.vemo.master.data.impl.FormularTabelle";
char const* const KLASSE = "FormularTabelle()";

// The form stores its case type as a plain number; it is wrapped so that Unterfallart's own
// compare decides, with 0 meaning equal.
bool hatUnterfallart(Formular const& formular, Unterfallart const& ufa) {
    return Unterfallart(formular.unterfallart).compare(ufa) == 0;
}
}  // namespace

FormularTabelle::FormularTabelle()
    : formularByKey(10, FormularKey()), formulareByJahr(), formularByJahrName() {
    using vemo::logger::Logger;
    logger = Logger::getInstance(KATEGORIE);
    trace(&Logger::traceKonstruktorBeginn, KLASSE);
    FormularDatenVerzeichnis const* verzeichnis = getFormularDaten();
    for (int i = 0; i < verzeichnis->anzahl; ++i) {
        t_formular const& zeile = verzeichnis->daten[i];
        Formular formular(zeile.jahr, static_cast<std::uint32_t>(zeile.sortId));
        formular.unterfallart = zeile.unterfallart;
        // The copy stops at the first zero or at the end of the array, so a name that fills the
        // array is read no further.
        formular.vordruckName.assign(zeile.vordruckName,
                                     strnlen(zeile.vordruckName, sizeof zeile.vordruckName));
        formular.zusatz1 = static_cast<std::uint32_t>(zeile.zusatz1);
        formular.zusatz2 = static_cast<std::uint32_t>(zeile.zusatz2);
        // The form must be complete by now, since each map keeps its own copy and the text key is
        // built from the name. Should two rows share year and sort id, this list keeps both, while
        // the keyed map below keeps the later one.
        formulareByJahr[formular.jahr].push_back(formular);
        formularByKey[formular.getFormularKey()] = formular;
        formularByJahrName[formular.getStringKey()] = formular;
    }
    trace(&Logger::traceKonstruktorEnde, KLASSE);
}

FormularTabelle::~FormularTabelle() {
    using vemo::logger::Logger;
    traceImDestruktor(&Logger::traceDestruktorBeginn, KLASSE);
    traceImDestruktor(&Logger::traceDestruktorEnde, KLASSE);
}

std::set<Unterfallart> FormularTabelle::sammleUnterfallarten() {
    std::set<Unterfallart> ergebnis;
    // Many forms can share a case type; the set drops the repeats and makes the map's own order
    // irrelevant.
    for (FormularByKeyMap::value_type const& eintrag : formularByKey)
        ergebnis.insert(Unterfallart(eintrag.second.unterfallart));
    return ergebnis;
}

std::list<Veranlagungszeitraum> FormularTabelle::getSupportedVeranlagungszeitraeume(
    Unterfallart const& ufa) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "getSupportedVeranlagungszeitraeume()");
    // The map of years has no order of its own: walk the years ascending.
    std::vector<int> jahre;
    for (FormulareByJahrMap::value_type const& eintrag : formulareByJahr)
        jahre.push_back(eintrag.first);
    std::sort(jahre.begin(), jahre.end());
    std::list<Veranlagungszeitraum> ergebnis;
    for (int jahr : jahre) {
        // The find cannot miss, because the years were collected from this same map.
        for (Formular const& formular : formulareByJahr.find(jahr)->second) {
            // Periods are not merged: two matching forms in 2008 and one in 2009 give 2008, 2008,
            // 2009. A caller that wants distinct years has to drop the repeats.
            if (hatUnterfallart(formular, ufa))
                ergebnis.push_back(Veranlagungszeitraum(formular.jahr, "YYYY"));
        }
    }
    trace(&Logger::traceEnde, "getSupportedVeranlagungszeitraeume()");
    return ergebnis;
}

bool FormularTabelle::checkByUnterfallArt(Unterfallart const& ufa) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "checkByUnterfallArt()");
    for (FormulareByJahrMap::value_type const& eintrag : formulareByJahr) {
        for (Formular const& formular : eintrag.second) {
            if (hatUnterfallart(formular, ufa)) {
                // The first match settles the answer, so the end trace is written here too,
                // keeping begin and end paired on the early return.
                trace(&Logger::traceEnde, "checkByUnterfallArt()");
                return true;
            }
        }
    }
    trace(&Logger::traceEnde, "checkByUnterfallArt()");
    return false;
}

std::vector<Formular> FormularTabelle::findByJahrAndUnterfallArt(Veranlagungszeitraum const& vz,
                                                                 Unterfallart const& ufa) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "findByJahrAndUnterfallArt");
    std::vector<Formular> ergebnis;
    FormulareByJahrMap::const_iterator jahr = formulareByJahr.find(vz.jahr);
    if (jahr != formulareByJahr.end()) {
        // The forms are copied into the result, so a caller may change them without touching the
        // table.
        for (Formular const& formular : jahr->second) {
            if (hatUnterfallart(formular, ufa)) ergebnis.push_back(formular);
        }
    }
    trace(&Logger::traceEnde, "findByJahrAndUnterfallArt");
    return ergebnis;
}

bool FormularTabelle::checkByJahrAndUnterfallArt(Veranlagungszeitraum const& vz,
                                                 Unterfallart const& ufa) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "checkByJahrAndUnterfallArt");
    FormulareByJahrMap::const_iterator jahr = formulareByJahr.find(vz.jahr);
    if (jahr != formulareByJahr.end()) {
        for (Formular const& formular : jahr->second) {
            // Same test as in findByJahrAndUnterfallArt, but it stops at the first hit and copies
            // no form.
            if (hatUnterfallart(formular, ufa)) {
                trace(&Logger::traceEnde, "checkByJahrAndUnterfallArt");
                return true;
            }
        }
    }
    trace(&Logger::traceEnde, "checkByJahrAndUnterfallArt");
    return false;
}

Formular FormularTabelle::findByJahrAndSortId(Veranlagungszeitraum const& vz,
                                              unsigned long sortId) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "findByJahrAndSortId");
    // This form is what a miss returns: built by the default constructor, with leer true, year and
    // sort id 0 and an empty name.
    Formular ergebnis;
    ergebnis.unterfallart = 0;
    ergebnis.zusatz1 = 0;
    ergebnis.zusatz2 = 0;
    // A sort id beyond 32 bits names no form (rather than the one its low bits would name).
    if (sortId <= 0xFFFFFFFFul) {
        // The cast loses nothing after the range test; without that test, 4294967297 would be
        // looked up as sort id 1 where unsigned long has 64 bits.
        FormularByKeyMap::const_iterator eintrag =
            formularByKey.find(FormularKey(vz.jahr, static_cast<std::uint32_t>(sortId)));
        if (eintrag != formularByKey.end()) ergebnis = eintrag->second;
    }
    trace(&Logger::traceEnde, "findByJahrAndSortId");
    return ergebnis;
}

std::string FormularTabelle::findVordruckNameByJahrAndSortId(Veranlagungszeitraum const& vz,
                                                             unsigned long sortId) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "findVordruckNameByJahrAndSortId");
    // The lookup writes its own pair of traces between the two of this method. A miss yields the
    // default form and with it the empty name.
    std::string name = findByJahrAndSortId(vz, sortId).vordruckName;
    trace(&Logger::traceEnde, "findVordruckNameByJahrAndSortId");
    return name;
}

}  // namespace pruvo
