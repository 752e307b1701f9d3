// The forms of each year with their case type and sort id, indexed by year and sort id.
#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

#include "masterdata/DataTabelle.h"
#include "masterdata/Formular.h"
#include "masterdata/Stammdaten.h"
#include "vemo/common.h"
#include "vemo/valuetypes.h"

namespace pruvo {

typedef vemo::common::VemoHashmap<FormularKey, Formular, FormularKey, std::equal_to<FormularKey>>
    FormularByKeyMap;
typedef vemo::common::VemoHashmap<int, std::vector<Formular>, vemo::common::hash<int>,
                                  std::equal_to<int>>
    FormulareByJahrMap;
typedef vemo::common::VemoHashmap<std::string, Formular, StringKey, std::equal_to<std::string>>
    FormularByJahrNameMap;

// Each object reads all form rows itself and owns its copies; objects share nothing. No
// query changes the table; a year, case type or sort id that it does not hold gives an
// empty answer, false, the default form or the empty name. Only the period's year is read.
class FormularTabelle : public DataTabelle {
public:
    FormularTabelle();
    virtual ~FormularTabelle();

    // The case types of all forms, each once.
    std::set<Unterfallart> sammleUnterfallarten();
    // One period ("YYYY") per form of the case type, years ascending, a year's entries
    // next to each other.
    std::list<Veranlagungszeitraum> getSupportedVeranlagungszeitraeume(Unterfallart const& ufa);
    bool checkByUnterfallArt(Unterfallart const& ufa);
    // The forms of the year with the case type, in row order.
    std::vector<Formular> findByJahrAndUnterfallArt(Veranlagungszeitraum const& vz,
                                                    Unterfallart const& ufa);
    bool checkByJahrAndUnterfallArt(Veranlagungszeitraum const& vz, Unterfallart const& ufa);
    // The form of the year with the sort id, or a default form whose case type, zusatz1 and
    // zusatz2 are 0.
    Formular findByJahrAndSortId(Veranlagungszeitraum const& vz, unsigned long sortId);
    std::string findVordruckNameByJahrAndSortId(Veranlagungszeitraum const& vz,
                                                unsigned long sortId);

private:
    FormularByKeyMap formularByKey;
    FormulareByJahrMap formulareByJahr;
    FormularByJahrNameMap formularByJahrName;
};

}  // namespace pruvo
