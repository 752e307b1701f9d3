// The header record of a check run: the case's identity, dates, header texts and long text
// in fixed-width fields of plain characters.
#pragma once

#include <cstddef>

#include "vemo/steuerfall.h"

namespace pruvo {

// 3601 bytes. A field of width w holds at most w-1 characters followed by NUL bytes up to
// its end; only the header text 53 may fill its five bytes with no NUL.
struct DBEndsV {
    char satzart[5];  // "0005"
    char jahr[5];  // year of the case, 4 characters
    char kennzeichen[2];  // kind mark, 1 character ("O": the case carries an order term)
    char steuerNummer[14];  // tax number, 13 characters
    char id2[12];  // second identification text
    char id3[12];  // third identification text
    char zeitraum[5];  // period text of the identity
    char unterfallart[3];  // case type name ("77")
    char vorsatzArt[3];  // header kind code
    char datum2[9];  // second date, %Y%m%d, or "00000000"
    char zeit2[7];  // second date, %H%M%S, or "000000"
    char datum1[9];  // first date, %Y%m%d, or "00000000"
    char zeit1[7];  // first date, %H%M%S, or "000000"
    char kopfText48[6];
    char lieferant1[46];
    char lieferant2[31];
    char lieferant3[6];
    char lieferant4[30];
    char kopfText49[51];
    char kopfText47[10];
    char ordnungsText[9];
    char kopfText53[5];  // five characters, no room for a NUL
    char kopfText51[11];
    char text80[11];
    char text81[291];
    char langText[3001];
};
static_assert(sizeof(DBEndsV) == 3601, "the header record has 3601 bytes");
static_assert(offsetof(DBEndsV, kopfText48) == 93, "header text 48 at offset 93");
static_assert(offsetof(DBEndsV, kopfText53) == 282, "header text 53 at offset 282");
static_assert(offsetof(DBEndsV, langText) == 600, "long text at offset 600");

// Fills every field of the record from the tax case; bytes outside the fields' texts are
// NUL. Missing dates are not an error. Exceptions of the host's getters pass through;
// a date handed out by the host is always deleted.
void transformiereSteuerfall(vemo::data::VEMOSteuerFallBase* fall, DBEndsV* satz);

}  // namespace pruvo
