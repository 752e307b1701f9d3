// Group totals of the table blocks in row 01: each equals the sum of the column totals it
// adds up (checkSumme over row 1: within 2.01 with the old id in 2006, within 0.001 with
// the new id from 2007). The total and at least one summand must have an entry.
#include "rules/tables/RegelFamilien.h"

#include <algorithm>

namespace pruvo {
namespace tabellen {
namespace {

struct Summand {
    char const* feld;
    int bisJahr;  // the last year in which it is added
};

struct GruppenRegel {
    long alteId;  // 2006; 0: not compared in 2006
    long neueId;  // from 2007; jahresId6007071: the run's id of 6007071
    int vonJahr;
    int bisJahr;
    char const* summe;
    Summand summanden[3];  // in the order they are added; unused ones are null
};

long const jahresId6007071 = -1;  // 607831 in 2007, 607839 in 2008, 607840 from 2009

// In the order in which they run within one form.
// clang-format off
GruppenRegel const gruppenRegeln[] = {
    // old id, new id, from, to, total, summands (up to their last year)
    {606831, jahresId6007071, 2006, OFFEN, "6007071",
     {{"6007019", 2007}, {"6007039", OFFEN}, {"6007059", OFFEN}}},
    {606832, 607832, 2006, 2007, "6007151", {{"6007119", OFFEN}, {"6007139", OFFEN}}},
    {606833, 607833, 2006, 2008, "6007251", {{"6007219", OFFEN}, {"6007239", OFFEN}}},
    {0, 607836, 2009, 2009, "6007251", {{"6007219", OFFEN}, {"6007239", OFFEN}}},
    {606834, 607834, 2006, OFFEN, "6007371",
     {{"6007319", OFFEN}, {"6007339", OFFEN}, {"6007359", OFFEN}}},
    {606835, 607835, 2006, 2008, "6007372",
     {{"6007321", OFFEN}, {"6007341", OFFEN}, {"6007361", OFFEN}}},
    {0, 607837, 2009, OFFEN, "6007372",
     {{"6007321", OFFEN}, {"6007341", OFFEN}, {"6007361", OFFEN}}},
};
// clang-format on

}  // namespace

void pruefeSummenDerSummen(TabellenKontext& k) {
    for (GruppenRegel const& r : gruppenRegeln) {
        if (!imJahr(r, k.jahr)) continue;
        for (Summand const& s : r.summanden)
            if (s.feld && k.jahr <= s.bisJahr) k.liste1.push_back(s.feld);
        long const neueId = r.neueId == jahresId6007071 ? k.ergebnisId6007071 : r.neueId;
        checkSumme(k.liste1, r.summe, k.satz, k.jahrText, k.form->text, k.fehler, r.alteId, neueId,
                   false);
        k.liste1.clear();
    }
}

std::vector<regeln::Zeilenangabe> summenDerSummenAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (GruppenRegel const& r : gruppenRegeln) {
        // The id of 6007071 from 2007 is the run's (ids6007071 in TabellenRegeln.cpp).
        long const neueId = r.neueId == jahresId6007071 ? 0 : r.neueId;
        angaben.push_back({r.vonJahr, r.bisJahr, r.alteId, neueId, {r.summe}});
        for (Summand const& s : r.summanden)
            if (s.feld)
                angaben.push_back({r.vonJahr, std::min(r.bisJahr, s.bisJahr), 0, 0, {s.feld}});
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
