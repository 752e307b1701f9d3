// The host's field-meta service, answering from the registered field-information services.
#include <vector>

#include "vemobasis/UfaVzRegistrierung.h"
#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace host {

namespace {

struct Eintrag {
    Unterfallart unterfallart;
    int jahr;
    vemo::service::FeldInfoDatenService* dienst;
};

std::vector<Eintrag>& eintraege() {
    static std::vector<Eintrag> liste;
    return liste;
}

}  // namespace

void registriereFeldInfoDatenService(FeldInfoZeitraeume const& zeitraeume,
                                     vemo::service::FeldInfoDatenService* dienst) {
    if (dienst == nullptr) return;
    for (auto const& paar : zeitraeume) {
        for (Veranlagungszeitraum const& vz : paar.second) {
            eintraege().push_back(Eintrag{paar.first, vz.jahr, dienst});
        }
    }
}

void entferneFeldInfoDatenServices() { eintraege().clear(); }

vemo::service::FeldInfoDatenService* findeFeldInfoDatenService(Unterfallart const& ufa,
                                                               Veranlagungszeitraum const& vz) {
    for (Eintrag const& e : eintraege()) {
        if (e.jahr == vz.jahr && e.unterfallart.compare(ufa) == 0) return e.dienst;
    }
    return nullptr;
}

}  // namespace host

namespace service {

UfaVzDatenService::UfaVzDatenService(Unterfallart const& ufa, Veranlagungszeitraum const& vz)
    : unterfallart(ufa), veranlagungszeitraum(vz) {}

UfaVzDatenService::~UfaVzDatenService() {
    vemo::host::zaehleAufrufOhneFehler("UfaVzDatenService::~UfaVzDatenService");
}

bool UfaVzDatenService::getKennzahlMetaInformation(FeldSchluessel const& feld,
                                                   vemo::data::KennzahlMetaInformation& meta) {
    vemo::host::zaehleAufruf("UfaVzDatenService::getKennzahlMetaInformation");
    // Forwarded outside any internal scope: the plug-in's calls made on the way count.
    FeldInfoDatenService* dienst =
        vemo::host::findeFeldInfoDatenService(unterfallart, veranlagungszeitraum);
    if (dienst == nullptr) return false;
    // A field's format and leading-zero flag are the same on every form, and the built-in
    // metadata hold the one group of form 1: ask for a value of any form at form 1, with the
    // value's own key, row and context, so that every form's values are normalised alike.
    FeldSchluessel amErstenFormular = feld;
    amErstenFormular.lfdNr = 1;
    return dienst->getKennzahlMetaInformation(unterfallart, veranlagungszeitraum, amErstenFormular,
                                              meta);
}

Unterfallart const& UfaVzDatenService::getUnterfallart() const { return unterfallart; }
Veranlagungszeitraum const& UfaVzDatenService::getVeranlagungszeitraum() const {
    return veranlagungszeitraum;
}

UfaVzDatenService* getUfaVzDatenService(Unterfallart const& ufa, Veranlagungszeitraum const& vz) {
    vemo::host::zaehleAufruf("getUfaVzDatenService");
    return new UfaVzDatenService(ufa, vz);
}

}  // namespace service
}  // namespace vemo
