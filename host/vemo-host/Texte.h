// Text conversions of vemo-host: case files and output are UTF-8, the tax case and the
// plug-in speak Latin-1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vemo {
namespace hostprogramm {

// Latin-1 bytes as UTF-8; every byte is one character, so this never fails.
std::string latin1NachUtf8(std::string const& latin1);

// Result of turning UTF-8 into Latin-1.
struct Latin1Text {
    std::string text;  // the Latin-1 bytes, when ok
    bool ok = true;
    unsigned long zeichen = 0;  // when not ok: the first code point that has no Latin-1 byte
                                // (or 0 for U+0000); 0xFFFFFFFF for a broken UTF-8 sequence
};

// UTF-8 as Latin-1. Refuses a character above U+00FF, the character U+0000 (the plug-in
// hands texts on as C strings) and broken UTF-8.
Latin1Text utf8NachLatin1(std::string const& utf8);

// For a person: the Latin-1 text as UTF-8 with control characters (below 0x20, 0x7F and
// 0x80 to 0x9F) and the backslash written as escapes (\t, \n, \r, \\, \xnn).
std::string fuerMenschLatin1(std::string const& latin1);

// For a person: a text meant to be UTF-8 (file names, arguments), with control bytes below
// 0x20, 0x7F, the backslash and every byte that is not part of well-formed UTF-8 escaped
// (\t, \n, \r, \\, \xnn); other bytes stay as they are.
std::string fuerMenschUtf8(std::string const& utf8);

// A file name for JSON: each backslash doubled and each byte that is not part of well-formed
// UTF-8 as \xnn, so that distinct names stay distinct and can be read back (docs/output.md).
std::string pfadFuerJson(std::string const& pfad);

// The parts one after the other, built in one allocation (for messages made in a loop).
std::string verbunden(std::initializer_list<std::string_view> teile);

// "U+00FF" style name of a code point.
std::string codePunktName(unsigned long zeichen);

}  // namespace hostprogramm
}  // namespace vemo
