// The case key record: the three identification texts of a case in fixed-width fields.
// Built per run and handed as first argument to the normalisation, the rules, the
// computations and the check primitives, none of which reads its content.
#pragma once

namespace vemo { namespace data { class VEMOSteuerFallBase; } }

struct SteuerIdSatz {
    char steuerNummer[14];  // offset 0: tax number and NUL (room for 13 characters)
    char id2[12];           // offset 14: second identification text and NUL
    char id3[12];           // offset 26: third identification text and NUL
    char kennzeichen;       // offset 38: "O" when built from a number
};
static_assert(sizeof(SteuerIdSatz) == 39, "the case key record has 39 bytes");
