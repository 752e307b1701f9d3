// The sample cases in examples/ are sound returns of each year: checked through vemo-host as a
// person would run them, each passes with no finding.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/host_run.h"

namespace {

// Gathers the .toml paths in EXAMPLES_DIR, hands them all to a single host run and expects one
// clean JSON line per file. A directory that cannot be opened gives an empty list, which the count
// check in the test turns into a failure.
std::vector<std::string> beispielDateien() {
    std::vector<std::string> dateien;
    if (DIR* dir = opendir(EXAMPLES_DIR)) {
        while (dirent* eintrag = readdir(dir)) {
            std::string name = eintrag->d_name;
            // The length test comes first because size() - 5 would wrap around for short names
            // such as "..".
            if (name.size() > 5 && name.compare(name.size() - 5, 5, ".toml") == 0)
                dateien.push_back(std::string(EXAMPLES_DIR) + "/" + name);
        }
        closedir(dir);
    }
    std::sort(dateien.begin(), dateien.end());
    return dateien;
}

TEST(Beispiele, JedesJahrEinFallOhneBefund) {
    std::vector<std::string> dateien = beispielDateien();
    ASSERT_EQ(dateien.size(), 6u) << "one sample case for each year 2005 to 2010";

    std::vector<std::string> args = {"check", "--json"};
    args.insert(args.end(), dateien.begin(), dateien.end());
    e2e::HostRun run = e2e::runHost(args);
    EXPECT_EQ(run.status, 0) << run;
    ASSERT_EQ(run.lines.size(), dateien.size()) << run;

    std::vector<long> jahre;
    for (auto const& zeile : run.lines) {
        EXPECT_FALSE(zeile.contains("error")) << zeile.dump();
        EXPECT_EQ(zeile.value("result", -1), 0) << zeile.dump();
        // contains() must guard the lookup: operator[] on a const json requires the key to exist.
        EXPECT_TRUE(zeile.contains("findings") && zeile["findings"].empty()) << zeile.dump();
        if (zeile.contains("identity")) jahre.push_back(zeile["identity"].value("year", 0L));
    }
    std::sort(jahre.begin(), jahre.end());
    // Comparing whole lists also catches a year covered twice while another is absent, which six
    // files alone would not reveal.
    EXPECT_EQ(jahre, (std::vector<long>{2005, 2006, 2007, 2008, 2009, 2010}));
}

}  // namespace
