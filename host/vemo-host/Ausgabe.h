// Standard output and standard error of vemo-host, and the exit status of its commands.
//
// Results go to standard output (a JSON object a line, or text for a person); diagnostics
// go to standard error in three forms: "FILE:LINE: text" for a line of a case file,
// "FILE: text" for a whole file (with "error:" or "warning:" before a fault of the run),
// "vemo-host: text" for the program itself. A failed write of standard output, or of a
// line of standard error (a diagnostic, a log line), is remembered, and the program then
// ends with status 2.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vemo {
namespace hostprogramm {

// The exit status of a command, and of each file or key it handled; the worse one wins.
enum class Status : int {
    ok = 0,  // every case passed, every key was found
    befunde = 1,  // findings, or a key not found
    fehler = 2  // something could not be done
};

inline Status schlimmer(Status a, Status b) {
    return static_cast<int>(a) >= static_cast<int>(b) ? a : b;
}

class Ausgabe {
public:
    // One JSON object as one line of standard output. Texts in it must be UTF-8 (file names
    // go in through pfadFuerJson); bytes that are not are replaced rather than thrown on.
    void json(nlohmann::ordered_json const& objekt);
    // The same line as a text, with its line end, to be written later with text().
    static std::string jsonZeile(nlohmann::ordered_json const& objekt);
    // Text for a person, written as it is (the caller escapes what it shows).
    void text(std::string const& text);
    // One diagnostic line on standard error (a line end is added). Standard output is
    // flushed first, as before every line the host writes there, so that the two streams keep
    // their order where they go to one pipe.
    void meldung(std::string const& zeile);
    // "FILE:LINE: what is wrong" on standard error; the file name is escaped for a person.
    void meldung(std::string const& datei, long zeile, std::string const& was);
    // "FILE: what is wrong" on standard error, for the whole file.
    void meldung(std::string const& datei, std::string const& was);
    // Diagnostic lines built in advance, each with its line end; allocates nothing.
    void meldungFertig(std::string_view zeilen);
    // Flushes standard output; true when every write of standard output and every line of
    // standard error succeeded. Called at the end of each file of `check` as well as at the
    // end of the program. Once a line of standard error is lost no other is written there,
    // so the program's closing "cannot write standard output" shows only where standard
    // output alone failed.
    bool abschliessen();
    // A write of standard output failed.
    bool fehlgeschlagen() const { return fehler; }

private:
    bool fehler = false;
};

// Aligned columns for a person: the first row is the heading; cells are UTF-8 and
// counted in characters; a row may have fewer cells than the heading. Two blanks between
// columns, no blanks at the end of a line.
class Tabelle {
public:
    // `rechts[i]`: column i is aligned to the right (numbers); missing entries mean left.
    explicit Tabelle(std::vector<std::string> kopf, std::vector<bool> rechts = {});
    void zeile(std::vector<std::string> z);
    bool leer() const { return zeilen.size() <= 1; }
    // Every row, each line begun with `einzug`.
    std::string text(std::string const& einzug = std::string()) const;

private:
    std::vector<std::vector<std::string>> zeilen;
    std::vector<bool> rechtsbuendig;
};

}  // namespace hostprogramm
}  // namespace vemo
