// Writes generated case files of every year, for measuring vemo-host over many files.
//
//     erzeuge_faelle DIR N
//
// Writes N files DIR/fall-NNNN-YYYY.toml: the registered years (2005 to 2010) in turn, one
// to three forms, 3, 10, 25 or 99 filled rows in two tables of each form, every fifth case
// with an order term. The same N always gives the same files.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "FallGenerator.h"
#include "primitives/Veranlagungsjahre.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: erzeuge_faelle DIR N\n");
        return 2;
    }
    std::string const ordner = argv[1];
    int const anzahl = std::atoi(argv[2]);
    int const zeilen[] = {3, 10, 25, 99};
    int const jahre = pruvo::LETZTES_REGISTRIERTES_JAHR - pruvo::ERSTES_REGISTRIERTES_JAHR + 1;
    for (int i = 0; i < anzahl; ++i) {
        pruvobench::FallWahl wahl;
        wahl.jahr = pruvo::ERSTES_REGISTRIERTES_JAHR + i % jahre;
        wahl.formulare = 1 + (i / jahre) % 3;
        wahl.tabellenZeilen = zeilen[(i / (3 * jahre)) % 4];
        wahl.saat = static_cast<unsigned>(i);
        wahl.ordnungsBegriff = i % 5 == 4;
        char name[64];
        std::snprintf(name, sizeof name, "/fall-%04d-%d.toml", i, wahl.jahr);
        std::ofstream aus(ordner + name, std::ios::binary);
        aus << pruvobench::erzeugeFall(wahl);
        if (!aus) {
            std::fprintf(stderr, "erzeuge_faelle: cannot write %s%s\n", ordner.c_str(), name);
            return 2;
        }
    }
    return 0;
}
