// The arrays that the build generates from masterdata/data/stammdaten.txt. Only Stammdaten.cpp
// and the generated file include this header; everyone else reads the data through the
// directories of Stammdaten.h.
#pragma once

#include "masterdata/Stammdaten.h"

namespace pruvo {
namespace generiert {

constexpr int ANZAHL_JAHRE = 6;
constexpr int ANZAHL_FORMULARE = 12;

extern FeldFormatDesc const feldFormatDescs[ANZAHL_FELDFORMAT_DESC];
extern t_feld_jahr const feldJahre[ANZAHL_JAHRE];
extern t_formular const formulare[ANZAHL_FORMULARE];
extern t_kennzahl_jahr const kennzahlJahre[ANZAHL_JAHRE];

}  // namespace generiert
}  // namespace pruvo
