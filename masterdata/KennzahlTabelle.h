// The field metadata per year: metadata entries of a field and selection lists.
#pragma once

#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "masterdata/DataTabelle.h"
#include "masterdata/Kennzahl.h"
#include "masterdata/Stammdaten.h"
#include "vemo/feldformat.h"
#include "vemo/metainfo.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Searches the generated record arrays directly, by bisection over field names; builds no
// index and copies no record. Construction sorts every group's pointer array in place
// (process-wide data, no lock: no lookup may run on another thread meanwhile).
//
// Both lookups refuse a year outside 2005 to 2010 with getJahrIndex's std::logic_error
// ("Jahr: <year> wird nicht unterst\xfc" "tzt!"), which they let pass unchanged.
class KennzahlTabelle : public DataTabelle {
public:
    // Over the built-in data (getKennzahlDaten).
    KennzahlTabelle();
    // Over another directory of the same layout, which must outlive the table; the rows
    // stand for 2005 to 2010 by position. For tests of the search rules.
    explicit KennzahlTabelle(KennzahlDatenVerzeichnis const* verzeichnis);
    virtual ~KennzahlTabelle();

    // The entries that describe the field on form number lfdNrVordruck of the period's
    // year; group 1 is the common group and answers for other form numbers up to each
    // record's maxLfdNr. Empty when nothing matches.
    std::vector<Kennzahl> findAllByJahrFeldLfdNrVordruck(Veranlagungszeitraum const& vz,
                                                         long const& lfdNrVordruck,
                                                         std::string const& feldName);

    // The selection list of the field (of every field of the year's first group when the
    // name is empty): the records whose descriptor has type code 11.
    std::list<vemo::data::AuswahllistenInformation> findAuswahllistenByJahrAndFeldName(
        Veranlagungszeitraum const& vz, std::string const& feldName);

    vemo::data::AuswahllistenInformation erzeugeAuswahllistenInformation(
        KennzahlDataContainer const& record);

    // The entry of one record for the request's period and form number.
    Kennzahl erzeugeKennzahl(KennzahlDataContainer const* record, Veranlagungszeitraum const& vz,
                             long const& lfdNrVordruck);

    // A new host format object from the record's descriptor and type letter; empty, with an
    // unconditional error message through the logger, for a type code outside 1 to 11.
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> createEruFeldFormatFromStruct(
        KennzahlDataContainer const* record);

private:
    KennzahlDatenVerzeichnis const* verzeichnis() const;

    KennzahlDatenVerzeichnis const* eigeneDaten;  // null: the built-in data
};

}  // namespace pruvo
