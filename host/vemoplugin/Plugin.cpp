// The host's registration classes and the validation service base.
//
// The registration is the plug-in's call into the host, so each operation the plug-in
// uses is counted. The host keeps copies of everything it is handed.
#include "vemo/plugin.h"

#include "vemoutil/HostKonfiguration.h"

using vemo::host::zaehleAufruf;

VEMOErweiterung::VEMOErweiterung() {}
VEMOErweiterung::~VEMOErweiterung() {}

// The derived constructors pass through here, so creating either kind of extension is counted
// under this name.
VEMOServiceErweiterung::VEMOServiceErweiterung(UnterfallartZeitraeume const& u)
    : unterfallarten(u) {
    zaehleAufruf("VEMOServiceErweiterung::VEMOServiceErweiterung");
}
VEMOServiceErweiterung::~VEMOServiceErweiterung() {}

void VEMOServiceErweiterung::setServiceFactoryName(std::string const& name) {
    zaehleAufruf("VEMOServiceErweiterung::setServiceFactoryName");
    serviceFactoryName = name;
}
// The reference points into this object and must not outlive it; the same holds for the getters
// below. Reading is not counted, setting is.
std::string const& VEMOServiceErweiterung::getServiceFactoryName() const {
    return serviceFactoryName;
}
UnterfallartZeitraeume const& VEMOServiceErweiterung::getUnterfallarten() const {
    return unterfallarten;
}
std::list<Bedingung> const& VEMOServiceErweiterung::getVorbedingungen() const {
    return vorbedingungen;
}

VEMOValidierungsServiceErweiterung::VEMOValidierungsServiceErweiterung(
    UnterfallartZeitraeume const& u)
    : VEMOServiceErweiterung(u) {}
VEMOValidierungsServiceErweiterung::~VEMOValidierungsServiceErweiterung() {}
// The caller owns the copy. Each concrete extension needs its own clone, because VEMOPluginV1
// stores what this returns; copying through a base class would lose the derived type and its
// getArt.
VEMOErweiterung* VEMOValidierungsServiceErweiterung::clone() const {
    return new VEMOValidierungsServiceErweiterung(*this);
}
// A fixed word by which the kinds of extension can be told apart through a base reference.
std::string VEMOValidierungsServiceErweiterung::getArt() const { return "validation"; }

// Conditions are kept in the order of the calls, duplicates included.
void VEMOValidierungsServiceErweiterung::addVorbedingung(Bedingung const& bedingung) {
    zaehleAufruf("VEMOValidierungsServiceErweiterung::addVorbedingung");
    vorbedingungen.push_back(bedingung);
}

VEMOFeldInfoDatenServiceErweiterung::VEMOFeldInfoDatenServiceErweiterung(
    UnterfallartZeitraeume const& u)
    : VEMOServiceErweiterung(u) {}
VEMOFeldInfoDatenServiceErweiterung::~VEMOFeldInfoDatenServiceErweiterung() {}
VEMOErweiterung* VEMOFeldInfoDatenServiceErweiterung::clone() const {
    return new VEMOFeldInfoDatenServiceErweiterung(*this);
}
std::string VEMOFeldInfoDatenServiceErweiterung::getArt() const { return "feldinfo"; }

VEMOPlugin::VEMOPlugin() {}
VEMOPlugin::~VEMOPlugin() {}
void VEMOPlugin::setProduktVersion(std::string const& v) {
    zaehleAufruf("VEMOPlugin::setProduktVersion");
    produktVersion = v;
}
void VEMOPlugin::setFileVersion(std::string const& v) {
    zaehleAufruf("VEMOPlugin::setFileVersion");
    fileVersion = v;
}
std::string const& VEMOPlugin::getProduktVersion() const { return produktVersion; }
std::string const& VEMOPlugin::getFileVersion() const { return fileVersion; }

VEMOPluginV1::VEMOPluginV1() {}
VEMOPluginV1::~VEMOPluginV1() {}

// The call itself is counted before the internal scope opens; the other way round it would fall
// inside that scope. The list takes a clone, so the plug-in may change or destroy its own object
// afterwards.
void VEMOPluginV1::addErweiterung(VEMOErweiterung const& erweiterung) {
    zaehleAufruf("VEMOPluginV1::addErweiterung");
    vemo::host::InternerAufruf intern;
    erweiterungen.push_back(std::shared_ptr<VEMOErweiterung const>(erweiterung.clone()));
}

// Extensions come in the order they were added. The pointers share ownership, so a copied pointer
// keeps its extension alive even after the plug-in object is gone.
std::vector<std::shared_ptr<VEMOErweiterung const>> const& VEMOPluginV1::getErweiterungen() const {
    return erweiterungen;
}

namespace vemo {
namespace service {

// The default for services that bring no check of their own: it reads none of its arguments,
// leaves the PruefErgebnis as it is and returns 0. The count shows that a call ended up here.
int ValidierungsService::checkSammeldatenKonsistenz(vemo::data::SteuerfallListe const&,
                                                    Unterfallart const&,
                                                    Veranlagungszeitraum const&, PruefErgebnis&) {
    zaehleAufruf("ValidierungsService::checkSammeldatenKonsistenz");
    return 0;
}

}  // namespace service
}  // namespace vemo
