/*
 * Scans the three places in order and skips null ones, so an all-null array yields false.
 */
#include "rules/tables/EinzelRegeln.h"

namespace pruvo {
namespace tabellen {
namespace einzel {

bool einerExistiert(TabellenKontext& k, Feld const (&felder)[3]) {
    for (Feld f : felder)
        if (f != nullptr && isFeldVorhanden(k, f)) return true;
    return false;
}

}  // namespace einzel
}  // namespace tabellen
}  // namespace pruvo
