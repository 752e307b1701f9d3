// Standard output and standard error of vemo-host.
//
// Results go to standard output (a JSON object a line, or text for a person); diagnostics
// go to standard error. A failed write of standard output is remembered, and the program
// then ends with status 2.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace vemo {
namespace hostprogramm {

class Ausgabe {
public:
    // One JSON object as one line of standard output. Texts in it must be UTF-8; bytes
    // that are not are replaced rather than thrown on.
    void json(nlohmann::ordered_json const& objekt);
    // Text for a person, written as it is (the caller escapes what it shows).
    void text(std::string const& text);
    // One diagnostic line on standard error (a line end is added).
    void meldung(std::string const& zeile);
    // "FILE:LINE: what is wrong" on standard error; the file name is escaped for a person.
    void meldung(std::string const& datei, long zeile, std::string const& was);
    // Flushes standard output; true when every write of standard output succeeded.
    bool abschliessen();
    bool fehlgeschlagen() const { return fehler; }

private:
    bool fehler = false;
};

}  // namespace hostprogramm
}  // namespace vemo
