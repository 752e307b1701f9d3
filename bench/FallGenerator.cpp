// Generated case files for the benchmarks.
#include "FallGenerator.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "masterdata/Stammdaten.h"

namespace pruvobench {

namespace {

// A small, fixed pseudo-random sequence, the same on every machine.
class Folge {
public:
    explicit Folge(unsigned saat) : x(0x9E3779B97F4A7C15ULL ^ saat) { naechste(); }
    std::uint64_t naechste() {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return x;
    }
    int bis(int n) { return static_cast<int>(naechste() % static_cast<std::uint64_t>(n)); }
    bool ja(int prozent) { return bis(100) < prozent; }

private:
    std::uint64_t x;
};

char const* const NAMEN[] = {
    "Schmidt & Partner",    "Tischlerei Meier GmbH & Co KG",
    "Otto Wagner",          "Malerbetrieb Kurz",
    "Ingenieurbuero Lang",  "Gartenbau Fischer KG",
    "Dres. Weber und Roth", "Friseur Haar & Co",
};
char const* const GEGENSTAENDE[] = {
    "Lagerhalle", "Lieferwagen", "Hobelbank", "Computer",  "Kopierer",
    "Werkzeug",   "Regal",       "Geruest",   "Anhaenger", "Software",
};

// One field of the year on form 1, as the master data describe it.
struct Feld {
    std::string kennzahl;
    char typ;
    bool mehrzeilig;
};

std::vector<Feld> felderDesJahres(int jahr) {
    std::vector<Feld> felder;
    pruvo::KennzahlDatenVerzeichnis const* daten = pruvo::getKennzahlDaten();
    for (int j = 0; j < daten->anzahl; ++j) {
        if (daten->daten[j].jahr != jahr) continue;
        pruvo::YearGroup const* jahrGruppe = daten->daten[j].yearGroup;
        for (int g = 0; g < jahrGruppe->anzahlGruppen; ++g) {
            pruvo::VordruckGroup const* gruppe = jahrGruppe->gruppen[g];
            if (gruppe->lfdNrVordruck != 1) continue;
            for (int k = 0; k < gruppe->anzahl; ++k) {
                pruvo::KennzahlDataContainer const* c = gruppe->kennzahlen[k];
                felder.push_back(Feld{c->feldName, c->typ, std::strcmp(c->maxMZI, "99") == 0});
            }
        }
    }
    return felder;
}

std::string zweistellig(int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}

// An amount in euros with cents, below `hoechstens` euros.
std::string betrag(Folge& f, int hoechstens) {
    return std::to_string(f.bis(hoechstens)) + "," + zweistellig(f.bis(100));
}

// A value that fits the field's format letter; empty for letters not filled.
std::string wertFuer(Feld const& feld, Folge& f, int jahr, int zeile) {
    switch (feld.typ) {
        case '%': return betrag(f, 20000);
        case 'P': return (f.ja(10) ? "-" : "") + betrag(f, 20000);
        case 'U':
        case 'N': return std::to_string(f.bis(50));
        case 'D':
            return zweistellig(1 + f.bis(28)) + "." + zweistellig(1 + f.bis(12)) + "." +
                   std::to_string(jahr - f.bis(8));
        case 'T': return zweistellig(1 + f.bis(28)) + "." + zweistellig(1 + f.bis(12)) + ".";
        case 'C':
            if (feld.mehrzeilig)
                return std::string(GEGENSTAENDE[f.bis(10)]) + " " + std::to_string(zeile);
            return "";
        default: return "";
    }
}

std::string toml(std::string const& text) { return "\"" + text + "\""; }

// The tables of the year: each multi-row text column with the multi-row number columns
// after it, up to the next text column.
std::vector<std::vector<Feld>> tabellen(std::vector<Feld> const& felder) {
    std::vector<std::vector<Feld>> t;
    for (Feld const& feld : felder) {
        if (!feld.mehrzeilig) continue;
        if (feld.typ == 'C' || t.empty()) t.emplace_back();
        t.back().push_back(feld);
    }
    return t;
}

}  // namespace

std::string erzeugeFall(FallWahl const& wahl) {
    Folge f(wahl.saat * 7919u + static_cast<unsigned>(wahl.jahr));
    std::vector<Feld> const felder = felderDesJahres(wahl.jahr);
    std::vector<std::vector<Feld>> const alleTabellen = tabellen(felder);

    std::string text = "# Generated for the benchmarks.\nyear = " + std::to_string(wahl.jahr) +
                       "\n\n[header]\nsteuernummer = \"9198011310010\"\n";
    if (wahl.ordnungsBegriff) text += "kennzeichen = \"O\"\nordnungs_text = \"A1\"\n";

    for (int form = 1; form <= wahl.formulare; ++form) {
        text += "\n[[form]]\n6000013 = \"1\"\n6000016 = " + toml(NAMEN[f.bis(8)]) + "\n";
        // About half of the single-row amounts and counts.
        for (Feld const& feld : felder) {
            // The totals of the tables (6007xxx and above) are left to the check run.
            if (feld.mehrzeilig || feld.kennzahl < "6000100" || feld.kennzahl >= "6007000")
                continue;
            if (feld.typ != '%' && feld.typ != 'P' && feld.typ != 'U' && feld.typ != 'N') continue;
            if (!f.ja(50)) continue;
            text += feld.kennzahl + " = " + toml(wertFuer(feld, f, wahl.jahr, 1)) + "\n";
        }
        // Whole tables, each column in rows 1 to n.
        for (int t = 0; t < wahl.tabellen && !alleTabellen.empty(); ++t) {
            std::vector<Feld> const& tabelle = alleTabellen[static_cast<std::size_t>(
                f.bis(static_cast<int>(alleTabellen.size())))];
            for (Feld const& spalte : tabelle) {
                std::string zeilen;
                for (int z = 1; z <= wahl.tabellenZeilen; ++z) {
                    std::string const w = wertFuer(spalte, f, wahl.jahr, z);
                    if (w.empty()) continue;
                    zeilen += (zeilen.empty() ? "" : ", ") + std::to_string(z) + " = " + toml(w);
                }
                // A table chosen twice for one form keeps its first rows.
                std::size_t const formAnfang = text.rfind("[[form]]");
                if (!zeilen.empty() &&
                    text.find("\n" + spalte.kennzahl + " = ", formAnfang) == std::string::npos)
                    text += spalte.kennzahl + " = { " + zeilen + " }\n";
            }
        }
    }
    return text;
}

}  // namespace pruvobench
