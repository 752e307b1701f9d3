// Text and number utilities, rounding, settings and the progress dialog of the host.
// Texts are Latin-1; nothing depends on the process's locale.
#pragma once

#include <list>
#include <string>

#include "vemo/export.h"

namespace vemo {
namespace vemoutil {

VEMO_API std::string int2String(int n);
VEMO_API std::string long2String(long n);

// An optional sign and the digits that follow, up to the first other character;
// 0 without a digit; saturates at the type's limits. "12,7" is 12.
VEMO_API int string2Int(std::string const& text);
VEMO_API long string2Long(std::string const& text);
VEMO_API long long string2Int64(std::string const& text);
// The same with an optional decimal comma and its digits; the nearest double, always finite.
VEMO_API double string2Double(std::string const& text);
// Rounded half away from zero to n places; decimal comma, no grouping, never "-0,00".
VEMO_API std::string double2String(double wert, int n);

// Zeros in front up to n characters; a longer text stays as it is.
VEMO_API std::string formatNumeric(std::string const& text, int n);
VEMO_API std::string formatNumericUnsigned(std::string const& text, int n);
// Drop blanks around a number and a leading "+"; any other text stays as it is.
VEMO_API std::string formatNumeric(std::string const& text);
// As formatNumeric, and a 0 is put before a leading comma.
VEMO_API std::string formatFloat(std::string const& text);
// Drops zeros that another digit follows, behind an optional "-": "007" is "7".
VEMO_API std::string trimLeadingZero(std::string const& text);
// Fills on the right with the fill character up to n characters.
VEMO_API std::string formatRight(std::string const& text, int n, char fuell);
// Removes every occurrence of the character.
VEMO_API std::string removeSpecialChars(std::string const& text, char zeichen);
// Replaces every occurrence, from the left, without overlap.
VEMO_API std::string replacePattern(std::string const& text, std::string const& muster,
                                    std::string const& ersatz);
VEMO_API std::string reverse(std::string const& text);
// Latin-1 letters, umlauts included; sharp s and y with diaeresis stay.
VEMO_API std::string toupper(std::string const& text);
VEMO_API std::string tolower(std::string const& text);
// Removes the given characters at both ends.
VEMO_API std::string trim(std::string const& text, std::string const& zeichen = " \t\r\n");
// The part before, or after, the first occurrence of the separator (the whole text, or
// the empty text, when it does not occur).
VEMO_API std::string left(std::string const& text, std::string const& trenner);
VEMO_API std::string right(std::string const& text, std::string const& trenner);
// Not empty, and digits only.
VEMO_API bool isNumeric(std::string const& text);
VEMO_API bool isOnlyDigits(std::string const& text);

// The file names in a directory that match a pattern of "*" and "?".
class VEMO_API DirReader {
public:
    DirReader(std::string const& verzeichnis, std::string const& muster);
    std::list<std::string> const& getDateien() const;

private:
    std::list<std::string> dateien;
};

// The host's settings, read when the object is built.
class VEMO_API Einstellungen {
public:
    Einstellungen();
    virtual ~Einstellungen();
    // True when no dialog may be shown.
    bool basisNoMessageboxes() const;

private:
    bool noMessageboxes;
};

// Progress dialog: ten texts, a value and a maximum.
VEMO_API void initDialog(char const* t1, char const* t2, char const* t3, char const* t4,
                         char const* t5, char const* t6, char const* t7, char const* t8,
                         char const* t9, char const* t10, short wert, short maximum);
VEMO_API void updateDialog(char const* t1, char const* t2, char const* t3, char const* t4,
                           char const* t5, char const* t6, char const* t7, char const* t8,
                           char const* t9, char const* t10, short wert, short maximum);
VEMO_API void closeDialog();

}  // namespace vemoutil

namespace math {
// Half away from zero, to n places.
VEMO_API double round(double wert, int n);
}  // namespace math

}  // namespace vemo
