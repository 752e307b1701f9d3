/*
 * Answers the host's questions about field metadata and forms by combining the field, metadata and
 * form tables. A metadata request replaces zero numbers by 1, fetches the entries, copies the best
 * fitting one into the caller's object and finally clears code numbers that do not belong to the
 * requested row. getFormularZuFeldName is the shared step from a field name to its form. The
 * exported function at the end hands out the single service object.
 */
#include "masterdata/feldinfo/FeldInfoServiceErweiterungImpl.h"

#include <set>
#include <utility>
#include <vector>

#include "masterdata/Kennzahl.h"
#include "masterdata/feldinfo/KennzahlUebertragung.h"
#include "vemo/logger.h"

namespace pruvo {
namespace feldinfo {

namespace {

void schreibeDebug(std::string const& text) {
    vemo::logger::Logger* logger = getFeldInfoLogger();
    if (logger != nullptr && logger->isDebugAktiv()) logger->debug(text);
}

}  // namespace

// The members are built in declaration order after the base's selection-list table:
// field table, metadata table, form table; and destroyed in reverse.
FeldInfoServiceErweiterungImpl::FeldInfoServiceErweiterungImpl()
    : FeldInfoDatenServiceBase(), feldTabelle(), kennzahlTabelle(), formularTabelle() {}

FeldInfoServiceErweiterungImpl::~FeldInfoServiceErweiterungImpl() {}

// Form number 0 and row index 0 both stand for 1. When no entry is found the answer is false and
// meta is left as the caller passed it.
bool FeldInfoServiceErweiterungImpl::getKennzahlMetaInformation(
    Unterfallart const& ufa, Veranlagungszeitraum const& vz, FeldSchluessel const& feld,
    vemo::data::KennzahlMetaInformation& meta) {
    unsigned long const erbetenesFormular =
        feld.lfdNr == 0 ? 1UL : static_cast<unsigned long>(feld.lfdNr);
    unsigned long const lfdNrVordruck =
        ermittleLfdNrVordruck(ufa, vz, feld.kennzahl, erbetenesFormular);

    // Throws std::logic_error for a year outside 2005 to 2010; `meta` is untouched then.
    long const formularNummer = static_cast<long>(lfdNrVordruck);
    std::vector<pruvo::Kennzahl> const kennzahlen =
        kennzahlTabelle.findAllByJahrFeldLfdNrVordruck(vz, formularNummer, feld.kennzahl);
    if (kennzahlen.empty()) return false;

    // The first entry serves as the fallback for a row without an entry of its own; if the loop
    // finds the requested row, its values are transferred over it.
    uebertrageKennzahl(kennzahlen.front(), meta);

    unsigned long const zeile = feld.index == 0 ? 1UL : static_cast<unsigned long>(feld.index);
    for (pruvo::Kennzahl const& kennzahl : kennzahlen) {
        if (kennzahl.getZeilenindex() == zeile) {
            uebertrageKennzahl(kennzahl, meta);
            break;
        }
    }

    bereinigeKennzahlMetaInformation(ufa, vz, feld.kennzahl, zeile, meta);
    return true;
}

// The number comes back unchanged whether or not a form is found; the lookup only decides if a
// debug message is written.
unsigned long FeldInfoServiceErweiterungImpl::ermittleLfdNrVordruck(
    Unterfallart const& ufa, Veranlagungszeitraum const& vz, std::string const& feldName,
    unsigned long const& lfdNrVordruck) {
    vemo::common::Formular formular;
    if (!this->getFormularZuFeldName(ufa, vz, feldName, formular)) {
        schreibeDebug("Kein Formular zu FeldName gefunden: " + feldName);
    }
    return lfdNrVordruck;
}

vemo::data::KennzahlMetaInformation&
FeldInfoServiceErweiterungImpl::bereinigeKennzahlMetaInformation(
    Unterfallart const& ufa, Veranlagungszeitraum const& vz, std::string const& feldName,
    unsigned long const& zeile, vemo::data::KennzahlMetaInformation& meta) {
    vemo::common::Formular formular;
    // Without a form, meta stays as it is. Otherwise row 3 against a metadata row of 1 loses its
    // three code texts, row 3 against 3 keeps them, and row 1 is never cleared.
    if (!this->getFormularZuFeldName(ufa, vz, feldName, formular)) {
        schreibeDebug("Keine Formular zu FeldName gefunden: " + feldName);
    } else if (zeile != 1 && zeile != meta.getZeilenindex()) {
        // A further row of a field without metadata of its own carries no code numbers.
        meta.setSachbereich(std::string());
        meta.setUntersachbereich(std::string());
        meta.setKennzahl(std::string());
    }
    return meta;
}

bool FeldInfoServiceErweiterungImpl::hatFormularZuFeldName(Unterfallart const& ufa,
                                                           Veranlagungszeitraum const& vz,
                                                           std::string const& feldName) {
    vemo::common::Formular formular;
    return this->getFormularZuFeldName(ufa, vz, feldName, formular);
}

// Uses the fixed numbers 1 and 0 where getFormularZuFeldName passes the form's own zusatz1 and
// zusatz2. The final sort replaces the table's order by that of the host type's comparison.
std::list<vemo::common::Formular> FeldInfoServiceErweiterungImpl::getFormulare(
    Unterfallart const& ufa, Veranlagungszeitraum const& vz) {
    std::vector<pruvo::Formular> const formulare =
        formularTabelle.findByJahrAndUnterfallArt(vz, ufa);
    std::list<vemo::common::Formular> liste;
    unsigned long const eins = 1;
    unsigned long const null = 0;
    for (pruvo::Formular const& f : formulare) {
        vemo::common::Formular const beschreibung(vz, ufa, f.vordruckName, f.sortId, eins, null);
        liste.push_back(beschreibung);
    }
    liste.sort();
    return liste;
}

bool FeldInfoServiceErweiterungImpl::getFormularZuFeldName(Unterfallart const& ufa,
                                                           Veranlagungszeitraum const& vz,
                                                           std::string const& feldName,
                                                           vemo::common::Formular& formular) {
    std::set<std::string> const namen{feldName};
    std::list<std::pair<std::string, unsigned long>> const paare =
        feldTabelle.findVordruckSortIdByFeldkennung(vz, namen);

    bool gefunden = false;
    // The loop does not stop at a match, so the last matching pair determines the result. Without
    // a match, formular keeps the value the caller gave it.
    for (std::pair<std::string, unsigned long> const& paar : paare) {
        if (paar.first != feldName) continue;
        pruvo::Formular const form = formularTabelle.findByJahrAndSortId(vz, paar.second);
        // A sort id without a form of that year yields the table's default form, which
        // describes no form: such a pair matches nothing.
        if (form.sortId != paar.second || form.vordruckName.empty()) continue;
        if (form.unterfallart != ufa.code) continue;
        unsigned long const zusatz1 = form.zusatz1;
        unsigned long const zusatz2 = form.zusatz2;
        vemo::common::Formular const beschreibung(vz, ufa, form.vordruckName, form.sortId, zusatz1,
                                                  zusatz2);
        formular = beschreibung;
        gefunden = true;
    }
    return gefunden;
}

}  // namespace feldinfo
}  // namespace pruvo

// C linkage keeps the name unmangled and default visibility exports it, so it can be found by the
// text given at registration.
extern "C" __attribute__((visibility("default"))) vemo::service::FeldInfoDatenService*
PLUGIN_NAMESPACE_get_feldinfo_service_instance() {
    // Built on the first call, which also runs the sort in KennzahlTabelle's constructor, so no
    // other thread may be searching that data then. Later calls return the same object; the caller
    // must not delete it.
    static pruvo::feldinfo::FeldInfoServiceErweiterungImpl dienst;
    return &dienst;
}
