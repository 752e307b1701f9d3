// The examples of the documentation pages, as the page tests read them.
//
// An example is a fenced block whose first line is a command, `$ vemo-host ARG...`, followed
// by what the command writes, as a terminal shows it: standard output and standard error on
// one pipe, in the order the program writes them. A last word `2>/dev/null` shows standard output
// only, `>/dev/null` standard error only. `$ echo $?` and the status below it may follow. JSON
// lines are long: below a
// `--json` command a line that ends in a backslash goes on in the next line, without the
// backslash and without the blanks that begin the next line. The commands run in the folder
// that holds `examples/`: the top of the source tree, or the folder of the installed pages.
//
// A page names a file by a relative link or by a word of inline code or of a command that is
// a relative path with a "/"; such a path is relative to the folder the commands run in, a
// link to the page's own folder. Paths below DIR/ name the install prefix.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/host_run.h"

namespace e2e {

// One example of a page.
struct DokuBeispiel {
    std::string ort;  // page:line of the command
    std::vector<std::string> args;  // after `vemo-host`, without the redirection
    bool ausgabe = true;  // standard output is shown
    bool fehler = true;  // standard error is shown
    std::vector<std::string> zeilen;  // the lines shown
    int status = -1;  // the status shown by `echo $?`, or -1
};

namespace detail {

inline std::vector<std::string> woerter(std::string const& zeile) {
    std::istringstream in(zeile);
    std::vector<std::string> w;
    std::string wort;
    while (in >> wort) w.push_back(wort);
    return w;
}

inline std::vector<std::string> zeilenVon(std::string const& text) {
    std::vector<std::string> zeilen;
    std::istringstream in(text);
    std::string zeile;
    while (std::getline(in, zeile)) zeilen.push_back(zeile);
    return zeilen;
}

}  // namespace detail

// `name` in `ordner`.
inline std::string darin(std::string ordner, std::string const& name) {
    return ordner.append("/").append(name);
}

// Whether a file or folder is there.
inline bool gibtEs(std::string const& pfad) {
    struct stat st;
    return stat(pfad.c_str(), &st) == 0;
}

// The lines of a text file; empty when it cannot be read.
inline std::vector<std::string> dateiZeilen(std::string const& pfad) {
    std::ifstream in(pfad);
    std::stringstream text;
    text << in.rdbuf();
    return detail::zeilenVon(text.str());
}

// Every example of a page, in page order. `name` is the page's name in `ort`.
inline std::vector<DokuBeispiel> dokuBeispiele(std::string const& pfad, std::string const& name) {
    std::vector<std::string> const zeilen = dateiZeilen(pfad);
    std::vector<DokuBeispiel> beispiele;
    bool imBlock = false;
    bool beispiel = false;  // the block is one of examples
    bool ersteZeile = false;
    bool statusFolgt = false;
    bool weiter = false;  // the line continues the one before it
    for (size_t i = 0; i < zeilen.size(); ++i) {
        std::string const& z = zeilen[i];
        if (z.rfind("```", 0) == 0) {
            imBlock = !imBlock;
            ersteZeile = imBlock;
            beispiel = false;
            statusFolgt = false;
            weiter = false;
            continue;
        }
        if (!imBlock) continue;
        bool const befehl = z.rfind("$ vemo-host ", 0) == 0;
        if (ersteZeile) beispiel = befehl;
        ersteZeile = false;
        if (!beispiel) continue;
        if (befehl) {
            DokuBeispiel b;
            b.ort = name + ":" + std::to_string(i + 1);
            std::vector<std::string> w = detail::woerter(z.substr(2));
            w.erase(w.begin());
            if (!w.empty() && w.back() == "2>/dev/null") {
                b.fehler = false;
                w.pop_back();
            } else if (!w.empty() && w.back() == ">/dev/null") {
                b.ausgabe = false;
                w.pop_back();
            }
            b.args = w;
            beispiele.push_back(b);
        } else if (z == "$ echo $?") {
            statusFolgt = true;
        } else if (statusFolgt) {
            beispiele.back().status = std::stoi(z);
            statusFolgt = false;
        } else {
            DokuBeispiel& b = beispiele.back();
            std::string zeile = z;
            if (weiter) zeile.erase(0, zeile.find_first_not_of(' '));
            bool const alsJson = std::find(b.args.begin(), b.args.end(), "--json") != b.args.end();
            bool const bricht = alsJson && !zeile.empty() && zeile.back() == '\\';
            if (bricht) zeile.pop_back();
            if (weiter)
                b.zeilen.back() += zeile;
            else
                b.zeilen.push_back(zeile);
            weiter = bricht;
        }
    }
    return beispiele;
}

// Every file that a page names (see above): the paths relative to the folder the commands
// run in, and the links relative to the page's folder, each once, in page order.
struct DokuPfade {
    std::vector<std::string> pfade;
    std::vector<std::string> links;
};

inline DokuPfade dokuPfade(std::string const& pfad) {
    static std::regex const code("`([^`]+)`");
    static std::regex const link("\\]\\(([^)#:]+)\\)");
    static std::regex const relativ(
        "[A-Za-z0-9_][A-Za-z0-9_.-]*(/[A-Za-z0-9_.-]+)*/[A-Za-z0-9_.-]*");
    DokuPfade ergebnis;
    std::set<std::string> gesehen;
    auto nimm = [&](std::string const& wort) {
        if (!std::regex_match(wort, relativ) || wort.rfind("DIR/", 0) == 0) return;
        if (gesehen.insert(wort).second) ergebnis.pfade.push_back(wort);
    };
    std::vector<std::string> const zeilen = dateiZeilen(pfad);
    bool imBlock = false;
    for (std::string const& z : zeilen) {
        if (z.rfind("```", 0) == 0) {
            imBlock = !imBlock;
            continue;
        }
        if (imBlock) {
            if (z.rfind("$ vemo-host ", 0) == 0)
                for (std::string const& w : detail::woerter(z.substr(2))) nimm(w);
            continue;
        }
        for (std::sregex_iterator it(z.begin(), z.end(), code), ende; it != ende; ++it)
            for (std::string const& w : detail::woerter((*it)[1])) nimm(w);
        for (std::sregex_iterator it(z.begin(), z.end(), link), ende; it != ende; ++it)
            if (gesehen.insert("link " + (*it)[1].str()).second) ergebnis.links.push_back((*it)[1]);
    }
    return ergebnis;
}

// Runs the example with the program in `ordner` and compares what it shows, byte for byte.
inline void pruefeBeispiel(DokuBeispiel const& b, std::string const& programm,
                           std::string const& ordner) {
    SCOPED_TRACE(b.ort);
    // Both streams shown: they go to one pipe, as on a terminal, in the order written.
    bool const beide = b.ausgabe && b.fehler;
    HostRun const lauf =
        runProgram(programm, b.args, ordner, beide ? Streams::onePipe : Streams::apart);
    std::string gezeigt;
    for (std::string const& z : b.zeilen) gezeigt += z + "\n";
    if (b.status >= 0) {
        EXPECT_EQ(lauf.status, b.status) << lauf;
    }
    EXPECT_LT(lauf.status, 3) << lauf;
    // Standard output alone, standard error alone, or both on one pipe.
    EXPECT_EQ(b.ausgabe ? lauf.out : lauf.err, gezeigt) << lauf;
}

}  // namespace e2e
