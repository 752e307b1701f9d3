// The plug-in's field-information service and its exported factory.
#pragma once

#include <list>
#include <string>

#include "masterdata/FeldInfoDatenServiceBase.h"
#include "masterdata/FeldTabelle.h"
#include "masterdata/FormularTabelle.h"
#include "masterdata/KennzahlTabelle.h"
#include "vemo/feldinfo.h"
#include "vemo/metainfo.h"
#include "vemo/valuetypes.h"

namespace pruvo {
namespace feldinfo {

// The one field-information service of the process: a function-local static object of the
// factory, built with its tables on the factory's first call and destroyed at exit. It
// answers from the built-in master data and never reads a tax case. A lookup adds nothing
// to the tables (a year or key that they lack is looked up with find and answers empty);
// calls must still not overlap, since a map key keeps its hash once computed
// (GemerkterHash.h). Results go into objects the caller owns; an object passed in stays
// untouched when the answer is false. Only the metadata and selection-list operations throw,
// with std::logic_error for a year outside the registered years (2005 to 2010).
class FeldInfoServiceErweiterungImpl : public FeldInfoDatenServiceBase {
public:
    FeldInfoServiceErweiterungImpl();
    virtual ~FeldInfoServiceErweiterungImpl();

    bool getKennzahlMetaInformation(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                    FeldSchluessel const& feld,
                                    vemo::data::KennzahlMetaInformation& meta) override;
    bool hatFormularZuFeldName(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                               std::string const& feldName) override;
    std::list<vemo::common::Formular> getFormulare(Unterfallart const& ufa,
                                                   Veranlagungszeitraum const& vz) override;
    bool getFormularZuFeldName(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                               std::string const& feldName,
                               vemo::common::Formular& formular) override;

private:
    FeldInfoServiceErweiterungImpl(FeldInfoServiceErweiterungImpl const&) = delete;
    FeldInfoServiceErweiterungImpl& operator=(FeldInfoServiceErweiterungImpl const&) = delete;

    // First step of the metadata lookup: asks for the field's form (for a debug text only)
    // and gives back the form number unchanged.
    unsigned long ermittleLfdNrVordruck(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                        std::string const& feldName,
                                        unsigned long const& lfdNrVordruck);
    // Last step: empties subject area, sub-area and code number of a row other than 1 that
    // has no record of its own, when a form of the case type holds the field.
    vemo::data::KennzahlMetaInformation& bereinigeKennzahlMetaInformation(
        Unterfallart const& ufa, Veranlagungszeitraum const& vz, std::string const& feldName,
        unsigned long const& zeile, vemo::data::KennzahlMetaInformation& meta);

    pruvo::FeldTabelle feldTabelle;
    pruvo::KennzahlTabelle kennzahlTabelle;
    pruvo::FormularTabelle formularTabelle;
};

}  // namespace feldinfo
}  // namespace pruvo

// The address of the one field-information service object, built on the first call; never
// null. The object belongs to the plug-in: the host must not delete it. An exception of the
// construction passes to the caller, and the next call builds afresh.
extern "C" __attribute__((visibility("default"))) vemo::service::FeldInfoDatenService*
PLUGIN_NAMESPACE_get_feldinfo_service_instance();
