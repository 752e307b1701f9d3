// The host's metadata, selection-list and form descriptions.
//
// Each operation the plug-in calls counts as one of its calls into the host; the
// destructors count without ever throwing. The copy of a metadata object is the host's
// own work and does not count.
#include <sstream>

#include "vemo/feldformat.h"
#include "vemo/metainfo.h"
#include "vemoutil/HostKonfiguration.h"

using vemo::host::zaehleAufruf;
using vemo::host::zaehleAufrufOhneFehler;

namespace vemo {
namespace data {

// Keeps the description of one field as plain values that the plug-in fills through the setters,
// starting from zero, false and VEMO_EINGEF_KZ_UNBEKANNT. Counting is the last step here, after
// the members stand; should it throw, no object comes into being and its destructor is neither run
// nor counted. The setters turn this round: they count first and assign second, so a throwing
// count leaves the old value in place. None of them checks its argument or depends on another, so
// they may be called in any order and repeatedly, the last value winning.
KennzahlMetaInformation::KennzahlMetaInformation()
    : zeilenindex(0),
      hatFuehrende0(false),
      lfdNrVordruck(0),
      maxLaenge(0),
      maxMZI(0),
      eingefKZ(VEMO_EINGEF_KZ_UNBEKANNT) {
    zaehleAufruf("KennzahlMetaInformation::KennzahlMetaInformation");
}

// Copying is silent but destroying the copy is not: one object built and copied once gives one
// constructor count and two destructor counts. The copy shares the format object through the
// shared_ptr; the texts are its own.
KennzahlMetaInformation::KennzahlMetaInformation(KennzahlMetaInformation const& other) = default;
KennzahlMetaInformation& KennzahlMetaInformation::operator=(KennzahlMetaInformation const& other) =
    default;

// Uses the counter that does not throw, because an exception leaving a destructor would end the
// program.
KennzahlMetaInformation::~KennzahlMetaInformation() {
    zaehleAufrufOhneFehler("KennzahlMetaInformation::~KennzahlMetaInformation");
}

void KennzahlMetaInformation::setFeldName(std::string const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setFeldName");
    feldName = wert;
}

void KennzahlMetaInformation::setVeranlagungszeitraum(Veranlagungszeitraum const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setVeranlagungszeitraum");
    veranlagungszeitraum = wert;
}

void KennzahlMetaInformation::setSonderDruck(std::string const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setSonderDruck");
    sonderDruck = wert;
}

void KennzahlMetaInformation::setSachbereich(std::string const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setSachbereich");
    sachbereich = wert;
}

void KennzahlMetaInformation::setUntersachbereich(std::string const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setUntersachbereich");
    untersachbereich = wert;
}

void KennzahlMetaInformation::setKennzahl(std::string const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setKennzahl");
    kennzahl = wert;
}

void KennzahlMetaInformation::setZeilenindex(unsigned long const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setZeilenindex");
    zeilenindex = wert;
}

void KennzahlMetaInformation::setHatFuehrende0(bool wert) {
    zaehleAufruf("KennzahlMetaInformation::setHatFuehrende0");
    hatFuehrende0 = wert;
}

void KennzahlMetaInformation::setLfdNrVordruck(unsigned long const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setLfdNrVordruck");
    lfdNrVordruck = wert;
}

void KennzahlMetaInformation::setMaxLaenge(int const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setMaxLaenge");
    maxLaenge = wert;
}

void KennzahlMetaInformation::setMaxMZI(unsigned int const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setMaxMZI");
    maxMZI = wert;
}

void KennzahlMetaInformation::setEingefKZ(vemo_eingef_kennzahl_t const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setEingefKZ");
    eingefKZ = wert;
}

// Takes a share in the format and gives up the share in the one held before. The format is const,
// so holders of the same pointer cannot change it through this class. An empty pointer is stored
// as it is.
void KennzahlMetaInformation::setFormat(
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> const& wert) {
    zaehleAufruf("KennzahlMetaInformation::setFormat");
    format = wert;
}

AuswahllistenInformation::AuswahllistenInformation() {
    zaehleAufruf("AuswahllistenInformation::AuswahllistenInformation");
}

AuswahllistenInformation::AuswahllistenInformation(AuswahllistenInformation const& other) = default;
AuswahllistenInformation& AuswahllistenInformation::operator=(
    AuswahllistenInformation const& other) = default;

AuswahllistenInformation::~AuswahllistenInformation() {
    zaehleAufrufOhneFehler("AuswahllistenInformation::~AuswahllistenInformation");
}

void AuswahllistenInformation::setFeldName(std::string const& name) {
    zaehleAufruf("AuswahllistenInformation::setFeldName");
    feldName = name;
}

// The parameter is a non-const reference, so a temporary cannot be passed, although the body only
// assigns from it.
void AuswahllistenInformation::setEnumerationSet(AuswahlWerte& neueWerte) {
    zaehleAufruf("AuswahllistenInformation::setEnumerationSet");
    werte = neueWerte;
}

// The two getters do not count, unlike the setters, and return references that last only as long
// as this object.
std::string const& AuswahllistenInformation::getFeldName() const { return feldName; }
AuswahlWerte const& AuswahllistenInformation::getEnumerationSet() const { return werte; }

}  // namespace data

namespace common {

// An unfilled form: its sort number 0 could also be a real one, so istGesetzt is what tells the
// two apart.
Formular::Formular() : sortId(0), zusatz1(0), zusatz2(0), gesetzt(false) {
    zaehleAufruf("Formular::Formular");
}

// Marks the form as set whatever the arguments hold, even an empty name or a sort number of 0.
Formular::Formular(Veranlagungszeitraum const& vz, Unterfallart const& ufa, std::string const& name,
                   unsigned long sortId_, unsigned long const& zusatz1_,
                   unsigned long const& zusatz2_)
    : veranlagungszeitraum(vz),
      sortId(sortId_),
      zusatz1(zusatz1_),
      zusatz2(zusatz2_),
      vordruckName(name),
      unterfallart(ufa),
      gesetzt(true) {
    zaehleAufruf("Formular::Formular");
}

Formular::~Formular() { zaehleAufrufOhneFehler("Formular::~Formular"); }

// Puts the sort number in brackets after the name: "EUER" with 3 gives "EUER (3)". The stream
// takes the global C++ locale, so a locale with digit grouping would also show in larger numbers.
std::string Formular::toString() const {
    zaehleAufruf("Formular::toString");
    std::ostringstream out;
    out << vordruckName << " (" << sortId << ")";
    return out.str();
}

// Orders by sort number alone. Two forms with the same number but different names are equivalent,
// so a std::set using this order would keep only the first. Each comparison is one counted call,
// so sorting or looking up forms raises the count; the member is read directly, since getSortId
// would count again.
bool Formular::operator<(Formular const& other) const {
    zaehleAufruf("Formular::operator<");
    return sortId < other.sortId;
}

std::string const& Formular::getVordruckName() const { return vordruckName; }
// Counted, unlike the other getters of this class; swapping it for a direct read would change the
// number of calls a run reports.
unsigned long Formular::getSortId() const {
    zaehleAufruf("Formular::getSortId");
    return sortId;
}
unsigned long Formular::getZusatz1() const { return zusatz1; }
unsigned long Formular::getZusatz2() const { return zusatz2; }
Veranlagungszeitraum const& Formular::getVeranlagungszeitraum() const {
    return veranlagungszeitraum;
}
Unterfallart const& Formular::getUnterfallart() const { return unterfallart; }
bool Formular::istGesetzt() const { return gesetzt; }

}  // namespace common
}  // namespace vemo
