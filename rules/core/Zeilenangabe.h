// A rule row as a check against independent facts sees it: its years, its result ids and
// the fields it names. The rule families hand their rows out in this form so that tests
// can hold them against the master data without restating them.
#pragma once

#include <vector>

#include "rules/core/RegelKontext.h"

namespace pruvo {
namespace regeln {

struct Zeilenangabe {
    int vonJahr;
    int bisJahr;
    long alteId;  // the result id in 2005 and 2006 (0: not checked in those years)
    long neueId;  // the result id from 2007
    std::vector<Feld> felder;
};

}  // namespace regeln
}  // namespace pruvo
