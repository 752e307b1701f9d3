// Links of 2010 between totals of the form and totals of its tables. Up to 2009 the
// table-column totals carry a table total into an empty form total; for 2010 a form total
// missing beside its table total is reported, and one whose amount differs from it in any
// way (no tolerance). Every finding names the form total at row 1 of the current form.
#include "rules/tables/EinzelRegeln.h"

namespace pruvo {
namespace tabellen {
namespace einzel {
namespace {

struct Verknuepfung {
    long fehltId;  // the form total is missing
    char const* fehltText;
    long abweichungId;  // the two amounts differ (0: not compared here)
    char const* abweichungText;
    int vonJahr;
    int bisJahr;
    Feld formSumme;
    Feld tabellenSumme;
};

void pruefe(TabellenKontext& k, Verknuepfung const& v) {
    if (isFeldVorhanden(k, v.tabellenSumme) && !isFeldVorhanden(k, v.formSumme))
        meldeEinzeln(k, v.fehltText, v.fehltId, v.formSumme);

    if (v.abweichungId == 0) return;
    if (!isFeldVorhanden(k, v.formSumme) || !isFeldVorhanden(k, v.tabellenSumme)) return;
    double const a = getWertDouble(k, v.formSumme);
    double const b = getWertDouble(k, v.tabellenSumme);
    if (a == b) return;
    meldeEinzeln(k, v.abweichungText, v.abweichungId, v.formSumme);
}

// In this order. The rule id texts are the rules' own: the link of 6002001 reports 606849
// with "Euer_606847" and 606839 with "Euer_606848". The amounts of 6003302 and 6017399
// are compared by the table rules (607846).
// clang-format off
Verknuepfung const verknuepfungen[] = {
    // missing rule id        differing rule id        from  to     form total table total
    {606840,   "Euer_606840", 606846,   "Euer_606846", 2010, OFFEN, "6001901", "6007071"},
    {606849,   "Euer_606847", 606839,   "Euer_606848", 2010, OFFEN, "6002001", "6007227"},
    {607847,   "Euer_607847", 607848,   "Euer_607848", 2010, OFFEN, "6002201", "6007371"},
    {607849,   "Euer_607849", 607850,   "Euer_607850", 2010, OFFEN, "6002101", "6007372"},
    {607851,   "Euer_607851", 0,        nullptr,       2010, OFFEN, "6003302", "6017399"},
};
// clang-format on

}  // namespace
}  // namespace einzel

void pruefeEinzelVerknuepfungen(TabellenKontext& k) {
    for (einzel::Verknuepfung const& v : einzel::verknuepfungen)
        if (imJahr(v, k.jahr)) einzel::pruefe(k, v);
}

std::vector<regeln::Zeilenangabe> einzelVerknuepfungsAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (einzel::Verknuepfung const& v : einzel::verknuepfungen) {
        angaben.push_back(
            {v.vonJahr, v.bisJahr, v.fehltId, v.fehltId, {v.formSumme, v.tabellenSumme}});
        if (v.abweichungId != 0)
            angaben.push_back({v.vonJahr,
                               v.bisJahr,
                               v.abweichungId,
                               v.abweichungId,
                               {v.formSumme, v.tabellenSumme}});
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
