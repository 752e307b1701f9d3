// Capturing the host's log lines (standard error under --log) in the master-data tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "vemoutil/HostKonfiguration.h"

namespace stammdatentest {

// Switches the host's logging on (with or without debug output) for the scope and captures
// standard error; zeilen() answers the lines of one category without "log", the category
// and the tabs, as "operation|argument|...".
class Protokoll {
public:
    explicit Protokoll(bool debug = true) {
        vemo::host::HostKonfiguration k;
        k.log = true;
        k.debug = debug;
        vemo::host::setzeKonfiguration(k);
        ::testing::internal::CaptureStderr();
        aktiv = true;
    }
    ~Protokoll() {
        beenden();
        vemo::host::setzeKonfiguration(vemo::host::HostKonfiguration());
    }

    std::vector<std::string> zeilen(std::string const& kategorie) {
        beenden();
        std::vector<std::string> ergebnis;
        std::istringstream in(text);
        std::string zeile;
        std::string const anfang = "log\t" + kategorie + "\t";
        while (std::getline(in, zeile)) {
            if (zeile.rfind(anfang, 0) != 0) continue;
            std::string rest = zeile.substr(anfang.size());
            for (char& c : rest)
                if (c == '\t') c = '|';
            ergebnis.push_back(rest);
        }
        return ergebnis;
    }

private:
    void beenden() {
        if (!aktiv) return;
        text = ::testing::internal::GetCapturedStderr();
        aktiv = false;
    }

    bool aktiv = false;
    std::string text;
};

}  // namespace stammdatentest
