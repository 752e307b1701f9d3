// Processor time of a whole check run against the time of merely parsing its files.
//
//     vergleich_toml [--rounds K] VEMO_HOST FILE...
//
// In one run, K times (3 by default) in turn: parses every file with toml++ in this
// process, then runs `VEMO_HOST check --json FILE...` once over all files (standard output
// to a temporary file, standard error discarded) and takes the child's processor time (user
// and system) from wait4. Prints the least time of each over the rounds (the one least
// disturbed by other work on the machine), per file and as the ratio, and how many files
// vemo-host refused or could not check, which would make the figures meaningless.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <toml++/toml.h>

namespace {

double sekunden(rusage const& r) {
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

// Processor time of parsing every file with toml++ in this process.
double parseZeit(std::vector<std::string> const& dateien) {
    rusage vorher{}, nachher{};
    getrusage(RUSAGE_SELF, &vorher);
    for (std::string const& d : dateien) {
        toml::table const t = toml::parse_file(d);
        if (t.empty()) std::fprintf(stderr, "vergleich_toml: %s is empty\n", d.c_str());
    }
    getrusage(RUSAGE_SELF, &nachher);
    return sekunden(nachher) - sekunden(vorher);
}

struct Pruefung {
    double zeit = 0;
    int status = 0;
    long zeilen = 0, fehler = 0;
};

// One run of vemo-host check --json over every file.
Pruefung pruefZeit(char* host, std::vector<std::string> const& dateien) {
    Pruefung p;
    char ausgabe[] = "/tmp/vergleich_tomlXXXXXX";
    int const fd = mkstemp(ausgabe);
    if (fd < 0) {
        std::perror("vergleich_toml: mkstemp");
        std::exit(2);
    }
    std::vector<char*> args;
    args.push_back(host);
    args.push_back(const_cast<char*>("check"));
    args.push_back(const_cast<char*>("--json"));
    for (std::string const& d : dateien) args.push_back(const_cast<char*>(d.c_str()));
    args.push_back(nullptr);
    pid_t const kind = fork();
    if (kind == 0) {
        dup2(fd, 1);
        int const null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        execv(host, args.data());
        _exit(127);
    }
    rusage lauf{};
    wait4(kind, &p.status, 0, &lauf);
    close(fd);
    p.zeit = sekunden(lauf);
    std::ifstream ein(ausgabe);
    for (std::string z; std::getline(ein, z);) {
        ++p.zeilen;
        if (z.find("\"error\":") != std::string::npos) ++p.fehler;
    }
    unlink(ausgabe);
    return p;
}

}  // namespace

int main(int argc, char** argv) {
    int runden = 3;
    int erstes = 1;
    if (argc > 2 && std::string(argv[1]) == "--rounds") {
        runden = std::atoi(argv[2]);
        erstes = 3;
    }
    if (argc < erstes + 2 || runden < 1) {
        std::fprintf(stderr, "usage: vergleich_toml [--rounds K] VEMO_HOST FILE...\n");
        return 2;
    }
    std::vector<std::string> const dateien(argv + erstes + 1, argv + argc);
    double parsen = 0;
    Pruefung pruefung;
    for (int r = 0; r < runden; ++r) {
        double const t = parseZeit(dateien);
        Pruefung const p = pruefZeit(argv[erstes], dateien);
        if (r == 0 || t < parsen) parsen = t;
        if (r == 0 || p.zeit < pruefung.zeit) pruefung = p;
    }
    double const n = static_cast<double>(dateien.size());
    std::printf("files                   %zu, least of %d rounds\n", dateien.size(), runden);
    std::printf("toml++ parse           %8.3f s  %8.3f ms a file\n", parsen, 1e3 * parsen / n);
    std::printf("vemo-host check --json %8.3f s  %8.3f ms a file\n", pruefung.zeit,
                1e3 * pruefung.zeit / n);
    std::printf("ratio                  %8.2f\n", pruefung.zeit / parsen);
    std::printf("vemo-host exit %d, %ld result lines, %ld files not checked\n",
                WIFEXITED(pruefung.status) ? WEXITSTATUS(pruefung.status) : -1, pruefung.zeilen,
                pruefung.fehler);
    return pruefung.zeilen == static_cast<long>(dateien.size()) && pruefung.fehler == 0 ? 0 : 1;
}
