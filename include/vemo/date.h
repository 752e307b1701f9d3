// The host's date.
#pragma once

#include <string>

#include "vemo/export.h"

class VEMO_API VemoDate {
public:
    VemoDate();  // not a date
    // Reads DD.MM.YYYY, optionally followed by a blank and HH:MM:SS. A text that is no
    // calendar date gives a date that is neither before nor after any date.
    explicit VemoDate(std::string const& text);
    VemoDate(VemoDate const& other);
    VemoDate& operator=(VemoDate const& other);
    virtual ~VemoDate();

    bool isGueltig() const;
    // strftime-like: %Y %m %d %H %M %S. An invalid date formats as zeros.
    std::string getFormatted(std::string const& format) const;
    // Chronological; false whenever either date is invalid.
    bool operator<(VemoDate const& other) const;

private:
    int jahr, monat, tag, stunde, minute, sekunde;
    bool gueltig;
};
