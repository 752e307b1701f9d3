// A text as a TOML basic string, for the targets that write a case file and read it back.
#pragma once

#include <cstdio>
#include <string>

#include "Texte.h"

namespace fuzz {

// UTF-8 in quotes, with quote, backslash and every character that a basic string may not hold
// raw (the controls below U+0020 and U+007F) escaped, so that the reader gets these characters.
inline std::string tomlTextUtf8(std::string const& utf8) {
    std::string aus = "\"";
    for (char c : utf8) {
        unsigned char const u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            aus += '\\';
            aus += c;
        } else if (u < 0x20 || u == 0x7F) {
            char puffer[8];
            std::snprintf(puffer, sizeof puffer, "\\u%04X", u);
            aus += puffer;
        } else {
            aus += c;
        }
    }
    return aus + "\"";
}

// A Latin-1 text of the tax case, as the reader would read it from a case file.
inline std::string tomlText(std::string const& latin1) {
    return tomlTextUtf8(vemo::hostprogramm::latin1NachUtf8(latin1));
}

}  // namespace fuzz
