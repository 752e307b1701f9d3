/*
 * Writes results to standard output, hands diagnostics to the host's stderr functions and lays out
 * text tables. JSON lines take the same write path as plain text, so one flag records a short
 * write of either. Tables keep their rows and measure them only when rendered, because a later row
 * can widen a column.
 */
#include "Ausgabe.h"

#include <cstdio>

#include "Texte.h"
#include "vemoutil/HostText.h"

namespace vemo {
namespace hostprogramm {

std::string Ausgabe::jsonZeile(nlohmann::ordered_json const& objekt) {
    // Indent -1 keeps the object on one line; line breaks inside strings come out escaped.
    return objekt.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

void Ausgabe::json(nlohmann::ordered_json const& objekt) { text(jsonZeile(objekt)); }

void Ausgabe::text(std::string const& text) {
    if (text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) fehler = true;
}

void Ausgabe::meldung(std::string const& zeile) { host::schreibeStderrZeile(zeile); }

void Ausgabe::meldungFertig(std::string_view zeilen) { host::schreibeStderrText(zeilen); }

void Ausgabe::meldung(std::string const& datei, long zeile, std::string const& was) {
    meldung(fuerMenschUtf8(datei) + ":" + std::to_string(zeile) + ": " + was);
}

void Ausgabe::meldung(std::string const& datei, std::string const& was) {
    meldung(fuerMenschUtf8(datei) + ": " + was);
}

bool Ausgabe::abschliessen() {
    // fwrite may only have filled the buffer, so a failed write can first show here. The flag is
    // never cleared, so later calls keep answering false.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) fehler = true;
    return !fehler && !host::stderrFehlgeschlagen();
}

namespace {

// Characters of a UTF-8 text.
size_t laenge(std::string const& s) {
    size_t n = 0;
    // Continuation bytes (10xxxxxx) are skipped: "ä", bytes C3 A4, counts as 1.
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

Tabelle::Tabelle(std::vector<std::string> kopf, std::vector<bool> rechts)
    : rechtsbuendig(std::move(rechts)) {
    zeilen.push_back(std::move(kopf));
}

void Tabelle::zeile(std::vector<std::string> z) { zeilen.push_back(std::move(z)); }

std::string Tabelle::text(std::string const& einzug) const {
    std::vector<size_t> breite;
    for (auto const& z : zeilen) {
        if (breite.size() < z.size()) breite.resize(z.size(), 0);
        for (size_t i = 0; i < z.size(); ++i) breite[i] = std::max(breite[i], laenge(z[i]));
    }
    std::string s;
    for (auto const& z : zeilen) {
        std::string zeile = einzug;
        for (size_t i = 0; i < z.size(); ++i) {
            // The width is the column's maximum, so the unsigned subtraction cannot wrap: width 5
            // and 3 characters give 2 blanks.
            std::string const fuell(breite[i] - laenge(z[i]), ' ');
            bool const letzte = i + 1 == z.size();
            if (i < rechtsbuendig.size() && rechtsbuendig[i])
                zeile += fuell + z[i];
            else
                zeile += z[i] + (letzte ? std::string() : fuell);
            if (!letzte) zeile += "  ";
        }
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        s += zeile + "\n";
    }
    return s;
}

}  // namespace hostprogramm
}  // namespace vemo
