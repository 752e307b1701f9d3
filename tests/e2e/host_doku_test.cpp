// The pages are true: the case files shown in the README and in docs/case-file.md are correct
// case files (vemo-host checks each of them, none is refused), every example command of a page
// shows what a run of vemo-host shows (see e2e/doku_seiten.h), and every file a page names is
// there.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/doku_seiten.h"
#include "e2e/host_run.h"

namespace {

using e2e::sourcePath;

// Every ```toml block of a Markdown file.
std::vector<std::string> tomlBloecke(std::string const& pfad) {
    std::ifstream in(pfad);
    std::vector<std::string> bloecke;
    std::string zeile;
    bool drin = false;
    while (std::getline(in, zeile)) {
        if (!drin && zeile == "```toml") {
            drin = true;
            bloecke.emplace_back();
        } else if (drin && zeile == "```") {
            drin = false;
        } else if (drin) {
            bloecke.back() += zeile + "\n";
        }
    }
    return bloecke;
}

TEST(HostDoku, BeispieleSindGueltigeFallDateien) {
    for (char const* datei : {"README.md", "docs/case-file.md"}) {
        std::vector<std::string> const bloecke = tomlBloecke(sourcePath(datei));
        EXPECT_FALSE(bloecke.empty()) << datei << " shows no case file";
        for (size_t i = 0; i < bloecke.size(); ++i) {
            SCOPED_TRACE(std::string(datei) + ", case file " + std::to_string(i + 1));
            e2e::CaseFile fall(bloecke[i]);
            e2e::HostRun lauf = e2e::runHost({"check", "--json", fall.path()});
            EXPECT_NE(lauf.status, 2) << bloecke[i] << lauf;
            ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
            EXPECT_NE(lauf.lines[0].value("verdict", ""), "refused") << bloecke[i] << lauf;
            EXPECT_TRUE(lauf.err.empty()) << bloecke[i] << lauf;
        }
    }
}

// The examples run in the top of the source tree, where `examples/` is.
TEST(HostDoku, BeispieleZeigenWasDerLaufZeigt) {
    for (char const* seite : {"README.md", "docs/case-file.md", "docs/output.md"}) {
        std::vector<e2e::DokuBeispiel> const beispiele =
            e2e::dokuBeispiele(sourcePath(seite), seite);
        EXPECT_FALSE(beispiele.empty()) << seite << " shows no example of a run";
        for (e2e::DokuBeispiel const& b : beispiele)
            e2e::pruefeBeispiel(b, VEMO_HOST_PATH, sourcePath(""));
    }
}

// Paths are relative to the top of the source tree (a build's own files are not there before it
// is built), links to the page's folder.
TEST(HostDoku, GenannteDateienGibtEs) {
    for (char const* seite : {"README.md", "docs/case-file.md", "docs/output.md",
                              "docs/performance.md", "docs/fuzzing.md", "docs/changing.md"}) {
        std::string const ordner = std::string(seite).find('/') == std::string::npos ? "" : "docs/";
        e2e::DokuPfade const pfade = e2e::dokuPfade(sourcePath(seite));
        EXPECT_FALSE(pfade.pfade.empty() && pfade.links.empty()) << seite << " cannot be read";
        for (std::string const& p : pfade.pfade) {
            if (p.rfind("build/", 0) == 0) continue;
            EXPECT_TRUE(e2e::gibtEs(sourcePath(p))) << seite << " names " << p;
        }
        for (std::string const& l : pfade.links)
            EXPECT_TRUE(e2e::gibtEs(sourcePath(ordner + l))) << seite << " links " << l;
    }
}

// docs/changing.md names, for each change, the test that fails when a step is forgotten: each
// test it names (`Suite.Name`) is defined in tests/.
TEST(HostDoku, DieGenanntenTestsGibtEs) {
    std::set<std::string> definiert;
    std::regex const test("TEST(?:_F|_P)?\\(\\s*([A-Za-z0-9_]+),\\s*([A-Za-z0-9_]+)\\)");
    for (auto const& eintrag : std::filesystem::recursive_directory_iterator(sourcePath("tests"))) {
        if (!eintrag.is_regular_file() || eintrag.path().extension() != ".cpp") continue;
        std::ifstream in(eintrag.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string const inhalt = text.str();
        for (std::sregex_iterator it(inhalt.begin(), inhalt.end(), test), ende; it != ende; ++it)
            definiert.insert((*it)[1].str() + "." + (*it)[2].str());
    }
    std::regex const genannt("`([A-Z][A-Za-z0-9]*\\.[A-Z][A-Za-z0-9]*)`");
    size_t anzahl = 0;
    for (std::string const& zeile : e2e::dateiZeilen(sourcePath("docs/changing.md"))) {
        for (std::sregex_iterator it(zeile.begin(), zeile.end(), genannt), ende; it != ende; ++it) {
            ++anzahl;
            EXPECT_EQ(definiert.count((*it)[1].str()), 1u)
                << "docs/changing.md names the test " << (*it)[1]
                << ", which tests/ does not define";
        }
    }
    EXPECT_GT(anzahl, 0u) << "docs/changing.md names no test";
}

}  // namespace
