// Row completeness of the table blocks: in every row of a form, no member field of a block
// may have an entry while the block's lead field has none. Only presence is asked.
#include "rules/tables/RegelFamilien.h"

namespace pruvo {
namespace tabellen {
namespace {

enum class Art {
    gruppe,  // each member with an entry is reported (meldeFehler, rule id 1)
    leit  // the missing lead field is reported once (addFehler, rule id 1)
};

struct ZeilenRegel {
    long ergebnisId;
    int vonJahr;
    int bisJahr;
    Art art;
    char const* leitFeld;
    char const* mitglieder[8];  // test and report order, ended by null
};

// In the order in which they run within one row.
// clang-format off
ZeilenRegel const zeilenRegeln[] = {
    {606500, 2006, OFFEN, Art::gruppe, "6007011",
     {"6007012", "6007014", "6007016", "6007018", "6007020", "6007022"}},
    {606501, 2006, OFFEN, Art::gruppe, "6007031",
     {"6007032", "6007034", "6007036", "6007038", "6007040", "6007042"}},
    {606502, 2006, OFFEN, Art::gruppe, "6007051",
     {"6007052", "6007054", "6007056", "6007058", "6007060", "6007062"}},
    {606503, 2006, OFFEN, Art::gruppe, "6007111",
     {"6007112", "6007114", "6007116", "6007118", "6007120", "6007122"}},
    {606504, 2006, OFFEN, Art::gruppe, "6007131",
     {"6007132", "6007134", "6007136", "6007138", "6007140", "6007142"}},
    {606505, 2006, 2009, Art::gruppe, "6007211",
     {"6007212", "6007214", "6007216", "6007218", "6007220", "6007222"}},
    {606506, 2006, 2009, Art::gruppe, "6007231",
     {"6007232", "6007234", "6007236", "6007238", "6007240", "6007242"}},
    {606515, 2010, OFFEN, Art::gruppe, "6007244",
     {"6007245", "6007246", "6007247", "6007248", "6007249", "6007250"}},
    {606507, 2006, OFFEN, Art::gruppe, "6007311",
     {"6007312", "6007314", "6007316", "6007318", "6007320", "6007322", "6007324"}},
    {606508, 2006, OFFEN, Art::gruppe, "6007331",
     {"6007332", "6007334", "6007336", "6007338", "6007340", "6007342", "6007344"}},
    {606509, 2006, OFFEN, Art::gruppe, "6007351",
     {"6007352", "6007354", "6007356", "6007358", "6007360", "6007362", "6007364"}},
    {606514, 2009, OFFEN, Art::leit, "6007381", {"6007384", "6007385", "6007386"}},
    {606510, 2006, OFFEN, Art::gruppe, "6007411",
     {"6007412", "6007414", "6007416", "6007420", "6007422"}},
    {606511, 2006, OFFEN, Art::gruppe, "6007424", {"6007427"}},
    {606512, 2006, OFFEN, Art::gruppe, "6007431",
     {"6007432", "6007434", "6007436", "6007440", "6007442"}},
    {606513, 2006, OFFEN, Art::gruppe, "6007511", {"6007512", "6007514", "6007516", "6007518"}},
};
// clang-format on

// The two presence tests at the current row: through the check primitive (texts) and
// through the tax case (numbers).
typedef bool (*Vorhanden)(TabellenKontext& k, char const* feld);

bool isVorhandenInZeile(TabellenKontext& k, char const* feld) {
    return isVorhanden(k.satz, k.jahrText, feld, k.zeilenText, k.form->text);
}

bool isFeldVorhandenInZeile(TabellenKontext& k, char const* feld) {
    return isFeldVorhanden(k, feld, k.zeile);
}

// The lead field has no entry and some member has one (members asked in order, stopping
// at the first found).
bool mitgliedOhneLeitfeld(TabellenKontext& k, ZeilenRegel const& r, Vorhanden test) {
    if (test(k, r.leitFeld)) return false;
    for (char const* const* m = r.mitglieder; *m; ++m)
        if (test(k, *m)) return true;
    return false;
}

void pruefeGruppe(TabellenKontext& k, ZeilenRegel const& r) {
    if (!mitgliedOhneLeitfeld(k, r, isVorhandenInZeile)) return;

    regeln::setzeFehler(k);
    if (!r.mitglieder[1]) {  // a single member was just found: reported without asking again
        regeln::melde(k, *k.form, regeln::L, regeln::RegelNr(), r.ergebnisId, r.mitglieder[0],
                      k.zeile);
        return;
    }
    for (char const* const* m = r.mitglieder; *m; ++m)
        if (isVorhandenInZeile(k, *m))
            regeln::melde(k, *k.form, regeln::L, regeln::RegelNr(), r.ergebnisId, *m, k.zeile);
}

// Asks the tax case directly, with numbers, and reports the lead field once.
void pruefeLeitfeld(TabellenKontext& k, ZeilenRegel const& r) {
    if (!mitgliedOhneLeitfeld(k, r, isFeldVorhandenInZeile)) return;

    regeln::setzeFehler(k);
    regeln::melde(k, *k.form, regeln::S, regeln::RegelNr(1), r.ergebnisId, r.leitFeld, k.zeile);
}

}  // namespace

void pruefeZeilenVollstaendigkeit(TabellenKontext& k) {
    for (ZeilenRegel const& r : zeilenRegeln) {
        if (!imJahr(r, k.jahr)) continue;
        if (r.art == Art::gruppe)
            pruefeGruppe(k, r);
        else
            pruefeLeitfeld(k, r);
    }
}

std::vector<regeln::Zeilenangabe> zeilenRegelAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (ZeilenRegel const& r : zeilenRegeln) {
        regeln::Zeilenangabe a{r.vonJahr, r.bisJahr, r.ergebnisId, r.ergebnisId, {r.leitFeld}};
        for (char const* const* m = r.mitglieder; *m; ++m) a.felder.push_back(*m);
        angaben.push_back(a);
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
