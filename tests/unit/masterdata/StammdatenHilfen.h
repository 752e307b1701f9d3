// Reading the built-in master data back in the tests of the master-data tables.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "masterdata/Stammdaten.h"
#include "primitives/Veranlagungsjahre.h"

namespace stammdatentest {

template <std::size_t N>
std::string text(char const (&feld)[N]) {
    return std::string(feld, strnlen(feld, N));
}

// The row of a registered year in the year-ordered tables.
inline int jahrIndex(int jahr) { return jahr - pruvo::ERSTES_REGISTRIERTES_JAHR; }

inline pruvo::t_feld_jahr const& feldJahr(int jahr) {
    return pruvo::getFeldDaten()->daten[jahrIndex(jahr)];
}

inline pruvo::VordruckGroup const& gruppe(int jahr) {
    return *pruvo::getKennzahlDaten()->daten[jahrIndex(jahr)].yearGroup->gruppen[0];
}

// The keys of a year's field list, in list order.
inline std::vector<std::string> feldKeys(int jahr) {
    std::vector<std::string> keys;
    pruvo::t_feld_jahr const& z = feldJahr(jahr);
    keys.reserve(static_cast<std::size_t>(z.anzahlFelder));
    for (int i = 0; i < z.anzahlFelder; ++i) keys.push_back(text(z.felder[i]->feldkennung));
    return keys;
}

// The metadata record of the key in the year, or null.
inline pruvo::KennzahlDataContainer const* record(int jahr, std::string const& key) {
    pruvo::VordruckGroup const& g = gruppe(jahr);
    for (int i = 0; i < g.anzahl; ++i)
        if (key == g.kennzahlen[i]->feldName) return g.kennzahlen[i];
    return nullptr;
}

// The number of a record's descriptor, 1 to 20.
inline int descNummer(pruvo::KennzahlDataContainer const* r) {
    for (int n = 1; n <= pruvo::ANZAHL_FELDFORMAT_DESC; ++n)
        if (pruvo::getFeldFormatDesc(n) == r->format) return n;
    return 0;
}

inline bool istZahlBuchstabe(char c) { return c == '%' || c == 'P' || c == 'U' || c == 'N'; }

}  // namespace stammdatentest
