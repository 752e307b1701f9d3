// File names of a directory that match a pattern, in ascending byte order.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

#include "vemo/util.h"
#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace vemoutil {

namespace {

// "*" any run of characters, "?" one character, everything else itself.
bool passt(char const* name, char const* muster) {
    // The last "*" passed and the place in the name from which to retry.
    char const* stern = nullptr;
    char const* nachStern = nullptr;
    while (*name) {
        if (*muster == '?' || (*muster && *muster != '*' && *muster == *name)) {
            ++name;
            ++muster;
        } else if (*muster == '*') {
            stern = muster++;
            nachStern = name;
        } else if (stern) {
            // On a mismatch the last "*" takes one more character. For "a.xml.xml" and "*.xml",
            // the pattern is used up after the first ".xml"; the retries move on until the second
            // one matches at the end.
            muster = stern + 1;
            name = ++nachStern;
        } else {
            return false;
        }
    }
    while (*muster == '*') ++muster;
    return *muster == '\0';
}

}  // namespace

DirReader::DirReader(std::string const& verzeichnis, std::string const& muster) {
    vemo::host::zaehleAufruf("DirReader::DirReader");
    DIR* d = opendir(verzeichnis.c_str());
    // A directory that cannot be opened gives an empty list, not an error.
    if (!d) return;
    std::vector<std::string> namen;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st;
        std::string pfad = verzeichnis;
        pfad += '/';
        pfad += name;
        // stat follows symbolic links, so a link to a regular file counts; directories and entries
        // that cannot be examined are left out.
        if (stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        if (passt(name.c_str(), muster.c_str())) namen.push_back(name);
    }
    closedir(d);
    // readdir promises no order.
    std::sort(namen.begin(), namen.end());
    dateien.assign(namen.begin(), namen.end());
}

// The list dates from construction; files added later do not appear.
std::list<std::string> const& DirReader::getDateien() const {
    vemo::host::zaehleAufruf("DirReader::getDateien");
    return dateien;
}

}  // namespace vemoutil
}  // namespace vemo
