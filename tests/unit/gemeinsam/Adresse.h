// The address of a field value: field number, form and row.
#pragma once

#include <string>

#include "vemo/valuetypes.h"

namespace gemeinsam {

inline FeldSchluessel adresse(std::string const& kennzahl, long lfdNr, long index) {
    FeldSchluessel f;
    f.kennzahl = kennzahl;
    f.lfdNr = lfdNr;
    f.index = index;
    return f;
}

}  // namespace gemeinsam
