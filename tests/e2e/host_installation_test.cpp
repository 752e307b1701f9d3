// The installed tree: `cmake --install` of the build folder that made this test, moved to
// another folder, runs there with its own plug-in and gives the build tree's output; every
// RUNPATH in it is relative to the file. Its pages name only files it holds, and their examples
// run in the pages' folder as they do in the source tree.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "e2e/doku_seiten.h"
#include "e2e/host_run.h"

namespace {

using e2e::json;

// A program found on PATH, as a shell would; empty when there is none.
std::string aufDemPfad(std::string const& name) {
    char const* pfad = std::getenv("PATH");
    std::string rest = pfad ? pfad : "/usr/bin:/bin";
    size_t anfang = 0;
    while (anfang <= rest.size()) {
        size_t ende = rest.find(':', anfang);
        if (ende == std::string::npos) ende = rest.size();
        std::string kandidat = rest.substr(anfang, ende - anfang) + "/" + name;
        if (access(kandidat.c_str(), X_OK) == 0) return kandidat;
        anfang = ende + 1;
    }
    return std::string();
}

// The case files below `ordner`, relative to it, sorted.
std::vector<std::string> fallDateien(std::string const& ordner, std::string const& unter = "") {
    std::vector<std::string> dateien;
    DIR* d = opendir(e2e::darin(ordner, unter).c_str());
    if (!d) return dateien;
    while (dirent* e = readdir(d)) {
        std::string const name = e->d_name;
        if (name == "." || name == "..") continue;
        std::string const pfad = unter.empty() ? name : e2e::darin(unter, name);
        struct stat st;
        if (stat(e2e::darin(ordner, pfad).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) {
            std::vector<std::string> const tiefer = fallDateien(ordner, pfad);
            dateien.insert(dateien.end(), tiefer.begin(), tiefer.end());
        } else if (name.size() > 5 && name.compare(name.size() - 5, 5, ".toml") == 0) {
            dateien.push_back(pfad);
        }
    }
    closedir(d);
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

// The build folder: VEMO_HOST_PATH is <build>/bin/vemo-host.
std::string buildOrdner() {
    std::string p = VEMO_HOST_PATH;
    return p.substr(0, p.size() - std::string("/bin/vemo-host").size());
}

TEST(HostInstallation, DerInstallierteBaumLaeuftAnAndererStelle) {
    std::string const cmake = aufDemPfad("cmake");
    std::string const readelf = aufDemPfad("readelf");
    ASSERT_FALSE(cmake.empty()) << "cmake is not on PATH";
    ASSERT_FALSE(readelf.empty()) << "readelf is not on PATH";
    e2e::CaseFile ordner("", "leer");
    std::string const erst = ordner.dir() + "/erst";
    std::string const dann = ordner.dir() + "/dann";
    e2e::HostRun install = e2e::runProgram(cmake, {"--install", buildOrdner(), "--prefix", erst});
    ASSERT_EQ(install.status, 0) << install;
    // Moved: nothing may point back to where it was installed, nor to the build folder.
    ASSERT_EQ(std::rename(erst.c_str(), dann.c_str()), 0);

    std::vector<std::string> const dateien = {"bin/vemo-host",
                                              "lib/libpruvo.so",
                                              "lib/libvemoutil.so",
                                              "lib/libvemobasis.so",
                                              "lib/libvemoplugin.so",
                                              "include/vemo/plugin.h",
                                              "include/vemo/feldinfo.h",
                                              "share/doc/pruvo/case-file.md",
                                              "share/doc/pruvo/output.md"};
    for (auto const& d : dateien) {
        struct stat st;
        EXPECT_EQ(stat((dann + "/").append(d).c_str(), &st), 0) << d << " is not installed";
    }
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(dateien[i]);
        e2e::HostRun elf = e2e::runProgram(readelf, {"-d", dann + "/" + dateien[i]});
        ASSERT_EQ(elf.status, 0) << elf;
        EXPECT_NE(elf.out.find("(RUNPATH)            Library runpath: [$ORIGIN/../lib]\n"),
                  std::string::npos)
            << elf.out;
        EXPECT_EQ(elf.out.find(buildOrdner()), std::string::npos) << elf.out;
        EXPECT_EQ(elf.out.find("(RPATH)"), std::string::npos) << elf.out;
    }

    // Run from a third folder, on an example and a refused file: the build tree's output.
    std::string const beispiel = std::string(EXAMPLES_DIR) + "/euer-2009-ingenieurbuero.toml";
    std::string const abgelehnt = e2e::casePath("host/jahr_fehlt.toml");
    std::vector<std::string> const args = {"check", "--json", beispiel, abgelehnt};
    e2e::HostRun installiert = e2e::runProgram(dann + "/bin/vemo-host", args, ordner.dir());
    e2e::HostRun gebaut = e2e::runHost(args);
    EXPECT_EQ(installiert.status, 2) << installiert;
    EXPECT_EQ(installiert.status, gebaut.status) << installiert << gebaut;
    EXPECT_EQ(installiert.out, gebaut.out) << installiert << gebaut;
    EXPECT_EQ(installiert.err, gebaut.err) << installiert << gebaut;
    ASSERT_EQ(installiert.lines.size(), 2u) << installiert;
    EXPECT_EQ(installiert.lines[0].value("verdict", ""), "passed") << installiert;

    // It loads its own plug-in, beside its bin folder.
    e2e::HostRun plugin =
        e2e::runProgram(dann + "/bin/vemo-host", {"plugin", "--json"}, ordner.dir());
    EXPECT_EQ(plugin.status, 0) << plugin;
    ASSERT_EQ(plugin.lines.size(), 1u) << plugin;
    EXPECT_EQ(plugin.lines[0].value("module", ""), dann + "/lib/libpruvo.so") << plugin;

    // The pages beside the example cases, every case of examples/ among them.
    std::string const doku = e2e::darin(dann, "share/doc/pruvo");
    EXPECT_EQ(fallDateien(e2e::darin(doku, "examples")), fallDateien(EXAMPLES_DIR));
    for (char const* seite : {"case-file.md", "output.md"}) {
        SCOPED_TRACE(seite);
        e2e::DokuPfade const pfade = e2e::dokuPfade(e2e::darin(doku, seite));
        EXPECT_FALSE(pfade.pfade.empty()) << seite << " names no file";
        for (std::string const& p : pfade.pfade)
            EXPECT_TRUE(e2e::gibtEs(e2e::darin(doku, p))) << seite << " names " << p;
        for (std::string const& l : pfade.links)
            EXPECT_TRUE(e2e::gibtEs(e2e::darin(doku, l))) << seite << " links " << l;
        std::vector<e2e::DokuBeispiel> const beispiele =
            e2e::dokuBeispiele(e2e::darin(doku, seite), seite);
        EXPECT_FALSE(beispiele.empty()) << seite << " shows no example of a run";
        for (e2e::DokuBeispiel const& b : beispiele)
            e2e::pruefeBeispiel(b, dann + "/bin/vemo-host", doku);
    }

    e2e::HostRun entfernen = e2e::runProgram(cmake, {"-E", "rm", "-rf", dann});
    EXPECT_EQ(entfernen.status, 0) << entfernen;
}

}  // namespace
