/*
 * Collects the case types of the form table, maps each to its thinned list of periods and hands
 * the map to the host inside an extension object that names the service factory.
 */
#include "masterdata/feldinfo/FeldInfoRegistrierung.h"

#include <set>
#include <string>
#include <utility>

#include "masterdata/FormularTabelle.h"

namespace pruvo {
namespace feldinfo {

namespace {

bool zaehltAlsGleich(Veranlagungszeitraum const& bezug, Veranlagungszeitraum const& vz) {
    return vz.jahr == bezug.jahr && vz.quartal == bezug.quartal && vz.zeitraum == bezug.zeitraum &&
           vz.tag <= bezug.tag;
}

}  // namespace

// Compares with the last kept period, not with the direct predecessor: of the days 10, 5, 8, 12 in
// one period, 10 and 12 stay. Erasing from a std::list leaves the iterator bezug valid.
void entferneBenachbarteDoppel(std::list<Veranlagungszeitraum>& zeitraeume) {
    if (zeitraeume.empty()) return;
    std::list<Veranlagungszeitraum>::iterator bezug = zeitraeume.begin();
    std::list<Veranlagungszeitraum>::iterator it = std::next(bezug);
    while (it != zeitraeume.end()) {
        if (zaehltAlsGleich(*bezug, *it)) {
            it = zeitraeume.erase(it);
        } else {
            bezug = it;
            ++it;
        }
    }
}

// The local objects are destroyed in reverse: extension, case-type set, form table,
// registration map. The host keeps copies of what it needs.
bool registriereFeldInfoService(VEMOPluginV1* plugin) {
    UnterfallartZeitraeume registrierung;
    pruvo::FormularTabelle formularTabelle;
    std::set<Unterfallart> const unterfallarten = formularTabelle.sammleUnterfallarten();
    for (Unterfallart const& eintrag : unterfallarten) {
        Unterfallart const& ufa = eintrag;
        std::list<Veranlagungszeitraum> zeitraeume =
            formularTabelle.getSupportedVeranlagungszeitraeume(ufa);
        entferneBenachbarteDoppel(zeitraeume);
        registrierung.insert(std::make_pair(ufa, zeitraeume));
    }
    VEMOFeldInfoDatenServiceErweiterung erweiterung(registrierung);
    // This text must equal the name of the exported C function in
    // FeldInfoServiceErweiterungImpl.cpp; renaming only one of them breaks the link between
    // extension and factory.
    erweiterung.setServiceFactoryName("PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    plugin->addErweiterung(erweiterung);
    return true;
}

}  // namespace feldinfo
}  // namespace pruvo
