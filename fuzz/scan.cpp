// Fuzz target: the scan of a case file before the TOML parser, held against the parser.
//
// The scan guards the parser: what it lets through, the parser builds. So the two must not
// drift apart. Asserted:
//  - where the scan stops before the end of a text, the parser refuses the text (else the
//    parser would read what the scan never saw, however deep);
//  - for a text that the parser reads: the scan counted exactly the forms of the tree; when
//    the scan refuses nothing, no value of the tree is nested deeper than a form's table of
//    rows and it holds no array but the forms; when the scan refuses, the reader refuses the
//    tree as well (the scan never refuses a case that the reader would take);
//  - a refusal names a line inside the text, in line order, and none stands after the line
//    where the scan stopped, which is the line of that byte (every line end before it
//    counted, also one that ends a broken string).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "FallLeser.h"
#include "FallVorpruefung.h"
#include "Invariante.h"

using vemo::hostprogramm::FallLesung;
using vemo::hostprogramm::Vorpruefung;

namespace {

struct Baum {
    size_t tiefe = 0;  // the most tables and arrays that hold one value
    bool anderesFeld = false;  // an array other than the top-level 'form'
};

void vermesse(toml::node const& knoten, size_t tiefe, bool formulare, Baum& baum) {
    if (auto const* tabelle = knoten.as_table()) {
        for (auto&& [schluessel, wert] : *tabelle) {
            baum.tiefe = std::max(baum.tiefe, tiefe);
            vermesse(wert, tiefe + 1, false, baum);
        }
    } else if (auto const* feld = knoten.as_array()) {
        if (!formulare) baum.anderesFeld = true;
        for (auto&& element : *feld) {
            baum.tiefe = std::max(baum.tiefe, tiefe);
            vermesse(element, tiefe + 1, false, baum);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(uint8_t const* daten, size_t groesse) {
    std::string const text(reinterpret_cast<char const*>(daten), groesse);
    Vorpruefung const scan = vemo::hostprogramm::vorpruefen(text);
    FUZZ_INVARIANTE(scan.halt <= text.size(), "the scan stopped at %zu of %zu bytes", scan.halt,
                    text.size());
    long const zeilen = 1 + static_cast<long>(std::count(text.begin(), text.end(), '\n'));
    long const haltZeile =
        1 + static_cast<long>(std::count(
                text.begin(), text.begin() + static_cast<std::ptrdiff_t>(scan.halt), '\n'));
    FUZZ_INVARIANTE(scan.haltZeile == haltZeile,
                    "the scan stopped at byte %zu on line %ld, which is on line %ld", scan.halt,
                    scan.haltZeile, haltZeile);
    long vorige = 1;
    for (auto const& m : scan.ablehnungen) {
        FUZZ_INVARIANTE(m.zeile >= vorige && m.zeile <= zeilen && m.zeile <= haltZeile,
                        "a refusal at line %ld (after line %ld, of %ld lines, stopped at %ld): %s",
                        m.zeile, vorige, zeilen, haltZeile, m.text.c_str());
        vorige = m.zeile;
    }
    FUZZ_INVARIANTE(scan.ablehnungen.size() <= vemo::hostprogramm::maxGezeigteAblehnungen &&
                        scan.ablehnungen.size() <= scan.ablehnungen.anzahl() &&
                        (scan.ablehnungen.size() == 0) == (scan.ablehnungen.anzahl() == 0),
                    "%zu refusals kept of %zu", scan.ablehnungen.size(), scan.ablehnungen.anzahl());

    toml::table wurzel;
    try {
        wurzel = toml::parse(text, std::string_view("scan.toml"));
    } catch (toml::parse_error const&) {
        return 0;
    }
    FUZZ_INVARIANTE(scan.bisZumEnde(),
                    "the scan stopped at byte %zu of %zu (0x%02x), yet the parser read the text",
                    scan.halt, text.size(),
                    scan.halt < text.size() ? static_cast<unsigned char>(text[scan.halt]) : 0u);

    toml::array const* formulare = wurzel["form"].as_array();
    long const imBaum = formulare ? static_cast<long>(formulare->size()) : 0;
    FUZZ_INVARIANTE(scan.formulare == imBaum, "the scan counted %ld forms, the tree holds %ld",
                    scan.formulare, imBaum);

    Baum baum;
    for (auto&& [schluessel, wert] : wurzel) vermesse(wert, 1, schluessel.str() == "form", baum);
    if (scan.ablehnungen.empty()) {
        FUZZ_INVARIANTE(baum.tiefe <= 3, "the scan let a value nested %zu deep through",
                        baum.tiefe);
        FUZZ_INVARIANTE(!baum.anderesFeld, "the scan let an array other than the forms through");
        return 0;
    }
    // With a year, so that its absence is not what the reader refuses.
    if (!wurzel.contains("year")) wurzel.insert("year", 2009);
    FallLesung lesung;
    vemo::hostprogramm::lieseTomlBaum(wurzel, lesung);
    FUZZ_INVARIANTE(!lesung.ok(), "the scan refused at line %ld what the reader takes: %s",
                    scan.ablehnungen.front().zeile, scan.ablehnungen.front().text.c_str());
    return 0;
}
