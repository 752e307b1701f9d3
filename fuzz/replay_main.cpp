// The plain driver: runs a fuzz target's LLVMFuzzerTestOneInput on every file named on the
// command line, and on every regular file below a named folder, in name order. It needs no
// fuzzing engine, so gcc builds it and the normal test run replays the corpus with it.
// Status 0 when every input ran; a broken invariant or a sanitizer report ends the process.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    std::vector<fs::path> dateien;
    for (int i = 1; i < argc; ++i) {
        fs::path const p(argv[i]);
        std::error_code fehler;
        if (fs::is_directory(p, fehler)) {
            for (auto const& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else if (fs::is_regular_file(p, fehler)) {
            dateien.push_back(p);
        } else {
            std::fprintf(stderr, "replay: %s is no file or folder\n", argv[i]);
            return 2;
        }
    }
    std::sort(dateien.begin(), dateien.end());
    for (auto const& d : dateien) {
        std::ifstream ein(d, std::ios::binary);
        std::string const inhalt((std::istreambuf_iterator<char>(ein)),
                                 std::istreambuf_iterator<char>());
        if (!ein.good() && !ein.eof()) {
            std::fprintf(stderr, "replay: cannot read %s\n", d.c_str());
            return 2;
        }
        std::fprintf(stderr, "replay: %s\n", d.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<uint8_t const*>(inhalt.data()), inhalt.size());
    }
    std::printf("replay: %zu inputs ran\n", dateien.size());
    return dateien.empty() ? 2 : 0;
}
