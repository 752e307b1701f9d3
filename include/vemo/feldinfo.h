// The host's field-information interfaces.
//
// Service and vemo::service::FeldInfoDatenService are header code: their inline
// constructors and destructors are compiled into the plug-in that implements the
// interface. The order of the virtual operations is fixed: the host calls them by slot.
//
// The field-meta service UfaVzDatenService is the host's (libvemobasis): it answers the
// metadata of field addresses of one case type and year from the field-information service
// that a plug-in registered for them.
#pragma once

#include <list>
#include <string>

#include "vemo/export.h"
#include "vemo/metainfo.h"
#include "vemo/valuetypes.h"

// Root class of the host's services.
class VEMO_API Service {
public:
    Service() : aktiv(true) {}
    virtual ~Service() {}

private:
    [[maybe_unused]] bool aktiv;  // declared by the host; nothing here reads it
};

namespace vemo {
namespace service {

// Field information of one plug-in: metadata of field addresses, selection lists and the
// forms of case types and years. The service object belongs to the plug-in; the host
// never deletes it.
class VEMO_API FeldInfoDatenService : public Service {
public:
    FeldInfoDatenService() {}
    virtual ~FeldInfoDatenService() {}

    // Fills `meta` with the metadata of the field address; false, `meta` untouched, when
    // the field is unknown at that form. May throw std::logic_error for a year that the
    // service does not know.
    virtual bool getKennzahlMetaInformation(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                            FeldSchluessel const& feld,
                                            vemo::data::KennzahlMetaInformation& meta) = 0;
    // Replaces `listen` by the selection lists of the field (of every field when the name
    // is empty); true when there is at least one.
    virtual bool getAuswahllisten(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                  std::string const& feldName,
                                  std::list<vemo::data::AuswahllistenInformation>& listen) = 0;
    // Whether a form of the case type and year holds the field.
    virtual bool hatFormularZuFeldName(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                       std::string const& feldName) = 0;
    // The forms of the case type and year, in the host's form order.
    virtual std::list<vemo::common::Formular> getFormulare(Unterfallart const& ufa,
                                                           Veranlagungszeitraum const& vz) = 0;
    // Fills `formular` with the form that holds the field; false, `formular` untouched,
    // when there is none.
    virtual bool getFormularZuFeldName(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                       std::string const& feldName,
                                       vemo::common::Formular& formular) = 0;
};

// The field-meta service of one case type and year.
class VEMO_API UfaVzDatenService {
public:
    UfaVzDatenService(Unterfallart const& ufa, Veranlagungszeitraum const& vz);
    virtual ~UfaVzDatenService();

    // The metadata of the field address, the address passed on unchanged; false, `meta`
    // untouched, when the field is unknown or no service serves the case type and year.
    virtual bool getKennzahlMetaInformation(FeldSchluessel const& feld,
                                            vemo::data::KennzahlMetaInformation& meta);

    Unterfallart const& getUnterfallart() const;
    Veranlagungszeitraum const& getVeranlagungszeitraum() const;

private:
    UfaVzDatenService(UfaVzDatenService const&);
    UfaVzDatenService& operator=(UfaVzDatenService const&);

    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
};

// A new field-meta service for the case type and year, on every call; the caller deletes it.
VEMO_API UfaVzDatenService* getUfaVzDatenService(Unterfallart const& ufa,
                                                 Veranlagungszeitraum const& vz);

}  // namespace service
}  // namespace vemo

// Signature of a plug-in's field-information factory, as the host looks it up.
extern "C" {
typedef vemo::service::FeldInfoDatenService* (*vemo_feldinfo_service_fn)();
}
