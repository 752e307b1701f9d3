// Which form of a year holds a field: the field table indexed by year and field key.
#pragma once

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "masterdata/DataTabelle.h"
#include "masterdata/Feld.h"
#include "masterdata/Stammdaten.h"
#include "vemo/common.h"
#include "vemo/metainfo.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Field key -> the field records of that key in one year, in the year's list order. The
// records are static data; the map does not own them.
typedef vemo::common::VemoHashmap<std::string, std::list<t_feld const*>,
                                  vemo::common::hash<std::string>, std::equal_to<std::string>>
    FeldJahresMap;
// Year number -> that year's field map.
typedef vemo::common::VemoHashmap<int, FeldJahresMap, vemo::common::hash<int>, std::equal_to<int>>
    FelderByJahrMap;
// The result of findFelderByFeldkennungen.
typedef vemo::common::VemoHashmap<FeldJahrKey, Feld, FeldJahrKey, std::equal_to<FeldJahrKey>>
    FeldByKeyMap;

// The one field table of the process is a member of the field-information service. All
// tables share one class-wide map, which each construction clears and fills anew (so that a
// construction after one that failed part-way lists no record twice); no other operation
// changes it.
// The finders read only the period's year, never throw on their own account and answer an
// empty result for a year or key that the data do not hold.
class FeldTabelle : public DataTabelle {
public:
    FeldTabelle();
    virtual ~FeldTabelle();

    // (key, form sort id) for each record of each given key in the year, grouped by key in
    // the set's order.
    std::list<std::pair<std::string, unsigned long>> findVordruckSortIdByFeldkennung(
        Veranlagungszeitraum const& vz, std::set<std::string> const& feldkennungen);

    // The keys that the form (by its sort id) holds in the year, in no defined order.
    std::vector<std::string> findFelderByJahrAndVordruckIndex(
        Veranlagungszeitraum const& vz, vemo::common::Formular const& formular);

    // The fields matching the (key, sort id) pairs in the year.
    FeldByKeyMap findFelderByFeldkennungen(
        Veranlagungszeitraum const& vz,
        std::list<std::pair<std::string, unsigned long>> const& feldkennungen);

    // The class-wide index, for reading.
    static FelderByJahrMap const& getFelderByJahr();

private:
    // Year -> key -> records; built empty at load time, cleared and filled by each
    // construction, read by everything else.
    static FelderByJahrMap felderByJahr;
};

}  // namespace pruvo
