// Balances of the table blocks in row 01, from 2007: a balance field holds its plus fields
// minus its minus fields (checkSummeMitAbzugAb2007: absent fields count 0, compared in
// every case within 0.001, single-field channel). From 2009 also the total 6017399 as the
// sum of its parts (checkSummeEinzelfeld) and, as the last rule of a form, 6017399 equal to
// 6003302 as exact decimals (607846).
#include "rules/tables/RegelFamilien.h"

#include "vemo/number.h"

namespace pruvo {
namespace tabellen {
namespace {

enum class Art {
    saldo,  // total = plus fields - minus fields
    summe  // total = summands (the plus fields); no minus fields
};

struct SaldoRegel {
    long ergebnisId;
    int vonJahr;
    int bisJahr;
    Art art;
    char const* summe;
    char const* plus[3];  // added in this order; unused ones are null
    char const* minus[3];  // subtracted in this order; unused ones are null
};

// In the order in which they run within one form. A balance whose minus fields and id
// change with the year has one row per generation, with disjoint years.
// clang-format off
SaldoRegel const saldoRegeln[] = {
    {608005, 2007, 2007, Art::saldo, "6007023", {"6007015", "6007017"}, {"6007019", "6007021"}},
    {608006, 2008, OFFEN, Art::saldo, "6007023", {"6007015", "6007017"}, {"6007021"}},
    {608010, 2007, OFFEN, Art::saldo, "6007043", {"6007035", "6007037"}, {"6007039", "6007041"}},
    {608015, 2007, OFFEN, Art::saldo, "6007063", {"6007055", "6007057"}, {"6007059", "6007061"}},
    {608020, 2007, 2007, Art::saldo, "6007123", {"6007115", "6007117"}, {"6007119", "6007121"}},
    {608021, 2008, OFFEN, Art::saldo, "6007123", {"6007115", "6007117"}, {"6007121"}},
    {608030, 2007, OFFEN, Art::saldo, "6007143", {"6007135", "6007137"}, {"6007139", "6007141"}},
    {608040, 2007, 2009, Art::saldo, "6007223", {"6007215", "6007217"}, {"6007219", "6007221"}},
    {608045, 2007, 2009, Art::saldo, "6007243", {"6007235", "6007237"}, {"6007239", "6007241"}},
    {608046, 2010, OFFEN, Art::saldo, "6007229", {"6007225", "6007226"}, {"6007227", "6007228"}},
    {608055, 2007, OFFEN, Art::saldo, "6007325", {"6007315", "6007317"},
     {"6007319", "6007321", "6007323"}},
    {608060, 2007, OFFEN, Art::saldo, "6007345", {"6007335", "6007337"},
     {"6007339", "6007341", "6007343"}},
    {608065, 2007, OFFEN, Art::saldo, "6007365", {"6007355", "6007357"},
     {"6007359", "6007361", "6007363"}},
    {608066, 2008, 2008, Art::saldo, "6007395", {"6007392", "6007393"}, {"6007394"}},
    {608067, 2009, OFFEN, Art::saldo, "6007395", {"6007393"}, {"6007394"}},
    {608068, 2009, OFFEN, Art::saldo, "6017394", {"6017392"}, {"6017393"}},
    {608071, 2010, OFFEN, Art::saldo, "6017398", {"6017396"}, {"6017397"}},
    {608069, 2009, 2009, Art::summe, "6017399", {"6007394", "6017393"}, {}},
    {608072, 2010, OFFEN, Art::summe, "6017399", {"6007394", "6017393", "6017397"}, {}},
    {608070, 2007, OFFEN, Art::saldo, "6007423", {"6007415", "6007417"}, {"6007421"}},
    {608075, 2007, OFFEN, Art::saldo, "6007443", {"6007435", "6007437"}, {"6007441"}},
    {608080, 2007, OFFEN, Art::saldo, "6007519", {"6007513", "6007515"}, {"6007517"}},
};
// clang-format on

}  // namespace

void pruefeSalden(TabellenKontext& k) {
    for (SaldoRegel const& r : saldoRegeln) {
        if (!imJahr(r, k.jahr)) continue;
        fuelle(k.liste1, r.plus);
        fuelle(k.liste2, r.minus);
        if (r.art == Art::saldo)
            checkSummeMitAbzugAb2007(k.liste1, k.liste2, r.summe, k.satz, k.jahrText, k.form->text,
                                     k.fehler, r.ergebnisId, false);
        else
            checkSummeEinzelfeld(k.liste1, r.summe, k.satz, k.jahrText, k.form->text, k.fehler, 0,
                                 r.ergebnisId, false);
        k.liste1.clear();
        k.liste2.clear();
    }
}

// 607846: the table's total 6017399 and the form's field 6003302, both present, must be
// equal as exact decimals; reported on 6003302.
void pruefeGleichheit6017399(TabellenKontext& k) {
    if (!isFeldVorhanden(k, "6017399")) return;
    if (!isFeldVorhanden(k, "6003302")) return;
    VemoNumber const tabelle = getFeldZahl(k, "6017399");
    VemoNumber const formular = getFeldZahl(k, "6003302");
    if (tabelle == formular) return;
    regeln::setzeFehler(k);
    regeln::melde(k, *k.form, regeln::S, regeln::RegelNr(1), 607846, "6003302", 1);
}

std::vector<regeln::Zeilenangabe> saldenAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (SaldoRegel const& r : saldoRegeln) {
        regeln::Zeilenangabe a{r.vonJahr, r.bisJahr, r.ergebnisId, r.ergebnisId, {r.summe}};
        fuelle(a.felder, r.plus);
        fuelle(a.felder, r.minus);
        angaben.push_back(a);
    }
    return angaben;
}

// From 2009, the first year of its step in TabellenRegeln.cpp.
std::vector<regeln::Zeilenangabe> gleichheit6017399Angaben() {
    return {{2009, OFFEN, 607846, 607846, {"6017399", "6003302"}}};
}

}  // namespace tabellen
}  // namespace pruvo
