// The plug-in's abstract base of its field-information service: it owns the table of
// selection lists and answers getAuswahllisten; the other four operations are the derived
// service's.
#pragma once

#include <list>
#include <string>

#include "masterdata/KennzahlTabelle.h"
#include "vemo/feldinfo.h"
#include "vemo/metainfo.h"
#include "vemo/valuetypes.h"

class FeldInfoDatenServiceBase : public vemo::service::FeldInfoDatenService {
public:
    FeldInfoDatenServiceBase();
    virtual ~FeldInfoDatenServiceBase();

    // Replaces `listen` by the selection lists of the field (of every field of the year
    // when the name is empty); true when there is one. The case type is not read. A year
    // outside 2005 to 2010 throws std::logic_error and leaves `listen` as it was.
    bool getAuswahllisten(Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                          std::string const& feldName,
                          std::list<vemo::data::AuswahllistenInformation>& listen) override;

protected:
    pruvo::KennzahlTabelle kennzahlTabelle;
};
