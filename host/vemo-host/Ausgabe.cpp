#include "Ausgabe.h"

#include <cstdio>

#include "Texte.h"

namespace vemo {
namespace hostprogramm {

void Ausgabe::json(nlohmann::ordered_json const& objekt) {
    text(objekt.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

void Ausgabe::text(std::string const& text) {
    if (text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) fehler = true;
}

void Ausgabe::meldung(std::string const& zeile) {
    std::string s = zeile + "\n";
    std::fwrite(s.data(), 1, s.size(), stderr);
    std::fflush(stderr);
}

void Ausgabe::meldung(std::string const& datei, long zeile, std::string const& was) {
    meldung(fuerMenschUtf8(datei) + ":" + std::to_string(zeile) + ": " + was);
}

bool Ausgabe::abschliessen() {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) fehler = true;
    return !fehler;
}

}  // namespace hostprogramm
}  // namespace vemo
