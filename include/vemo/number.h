// The host's exact decimal number.
//
// A signed 64-bit mantissa and a scale of 0 to 18 decimal places. Arithmetic is exact:
// an overflow, or a result that would need more than 18 places, throws
// vemo::exception::VemoException; nothing wraps and no double is used inside.
#pragma once

#include <string>

#include "vemo/export.h"
#include "vemo/valuetypes.h"

class VEMO_API VemoNumber {
public:
    VemoNumber();  // zero
    VemoNumber(long long ganzzahl);  // a whole number
    // Reads an optional sign, digits and an optional decimal comma with digits, up to the
    // first other character ("12,7x" is 12,7; no digit gives 0). Throws when it does not fit.
    explicit VemoNumber(std::string const& text);
    explicit VemoNumber(char const* text);
    VemoNumber(VemoNumber const& other);
    VemoNumber& operator=(VemoNumber const& other);
    virtual ~VemoNumber();

    VemoNumber operator+(VemoNumber const& other) const;
    VemoNumber operator-(VemoNumber const& other) const;
    VemoNumber operator*(VemoNumber const& other) const;
    VemoNumber operator*(long long faktor) const;
    VemoNumber& operator+=(VemoNumber const& other);
    VemoNumber& operator-=(VemoNumber const& other);

    bool operator==(VemoNumber const& other) const;
    bool operator!=(VemoNumber const& other) const;
    bool operator<(VemoNumber const& other) const;
    bool operator>(VemoNumber const& other) const;
    bool operator<=(VemoNumber const& other) const;
    bool operator>=(VemoNumber const& other) const;
    bool operator==(long long other) const;
    bool operator!=(long long other) const;
    bool operator<(long long other) const;
    bool operator>(long long other) const;

    // The number with `stellen` decimal places, a decimal comma, no grouping, never "-0".
    // rundungsModus 0: half away from zero; 1: toward zero; 2: away from zero.
    // kuerzen true drops zeros at the end of the fraction (and a comma left bare).
    // The text constructor reads every output back.
    std::string toString(int stellen, bool kuerzen, int rundungsModus) const;

    VemoSafeInt mantisse;
    int skala;  // decimal places, 0 to 18
};
