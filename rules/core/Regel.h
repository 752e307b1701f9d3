// The columns every row of the general rules begins with: its result ids by year, its
// first and last year, its scope and its channel. The columns of the row's shape follow.
#pragma once

#include "rules/core/Jahre.h"
#include "rules/core/Kennungen.h"
#include "rules/core/Meldungen.h"

namespace pruvo {
namespace regeln {

enum class Bereich {
    jeForm,  // every pass of the loop, on the current form
    jeFormForm1,  // every pass of the loop, but read from and reported on form 1
    vorSchleife  // once per call, before the loop, on form 1
};
constexpr Bereich JE_FORM = Bereich::jeForm;
constexpr Bereich FORM1 = Bereich::jeFormForm1;
constexpr Bereich VOR_SCHLEIFE = Bereich::vorSchleife;

struct Regel {
    Kennungen kennungen;
    int vonJahr;
    int bisJahr;
    Bereich bereich;
    Kanal kanal;
};

// The generation of the rule's ids that holds in the year, or null outside its years.
// *generation receives its index (0 to 2) when given.
Kennung const* kennungFuer(Regel const& regel, int jahr, int* generation = nullptr);

}  // namespace regeln
}  // namespace pruvo
