// The rule families of the table- and single-field rules, one function per family, and
// the values of one call that the two entry operations hand to every family.
//
// pruefeTabellenfelder and pruefeEinzelfelder (TabellenRegeln.cpp) walk the EUER forms
// (and, for the table rules, the rows 1 to 99) and call the families of this header in
// their fixed order and years; each family then selects its own rules by year. A family
// reports through the check primitives or through the collector in the context, stores 1
// into *fehler right before each finding (the sum checks do that themselves) and never
// stores anything else there. Nothing here catches: what the host throws passes on.
//
// Ownership: the context borrows the tax case, the key record, the collector and the error
// flag from the caller for one call; it owns the texts and the two field-key lists, which
// live for the whole call. A family that fills a list empties it again before it returns.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "primitives/Primitive.h"
#include "primitives/SteuerIdSatz.h"
#include "rules/core/Jahre.h"
#include "rules/core/Meldungen.h"
#include "rules/core/RegelKontext.h"
#include "rules/core/Terme.h"
#include "rules/core/Zeilenangabe.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {
namespace tabellen {

// The rule context of the table rules: that of the rule core, with the row of the row loop
// and the call's two field-key lists. The year is taken from the period's text.
struct TabellenKontext : regeln::RegelKontext {
    TabellenKontext(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                    Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler);

    // Sets the row of the pass of the row loop (its text filled to two digits).
    void setzeZeile(int zeile);

    // The current row inside the row loop of pruefeTabellenfelder; row 1 ("01") elsewhere.
    int zeile = 1;
    std::string zeilenText = "01";

    // The year's new result id of the total check of 6007071 (pruefeTabellenfelder only).
    long ergebnisId6007071 = 0;

    // The call's two field-key lists, reused by the sum-check families.
    FeldListe liste1;
    FeldListe liste2;
};

using regeln::Feld;
using regeln::imJahr;
using regeln::OFFEN;

// Appends the non-null keys of a rule row's key array to the list (the call's FeldListe, or
// the fields of a row's Zeilenangabe), in order.
template <class Liste, std::size_t N>
void fuelle(Liste& liste, char const* const (&felder)[N]) {
    for (char const* f : felder)
        if (f) liste.push_back(f);
}

// Some row 1 to 99 of the column has an entry in the current form (the tax case's
// isFeldVorhanden, stopping at the first row found).
bool spalteGefuellt(TabellenKontext& k, char const* spalte);

// ---- pruefeTabellenfelder ---------------------------------------------------------------

// Row completeness of the table blocks: members filled in a row without their lead field.
// Current row of the current form; from 2006.
void pruefeZeilenVollstaendigkeit(TabellenKontext& k);
// Column totals against the sum of their column over rows 1 to 99; from 2006. From the
// first year without computations (2010) calls pruefeExakteSpaltensummen at its place in
// the sequence.
void pruefeSpaltensummen(TabellenKontext& k);
// The six exact column sums of 6007245 to 6007250; from 2010.
void pruefeExakteSpaltensummen(TabellenKontext& k);
// Group totals against the column totals they add up; from 2006.
void pruefeSummenDerSummen(TabellenKontext& k);
// Balances of the table blocks and the sums on 6017399; from 2007.
void pruefeSalden(TabellenKontext& k);
// 6017399 equal to 6003302 (607846); from 2009, the last rule of a form.
void pruefeGleichheit6017399(TabellenKontext& k);

// The rows of each family as the checks against the master data see them (its years, ids
// and the fields its row names; the fields that a check of its own names in its code are
// not part of them). A row whose parts end in different years gives one entry for each
// part's years, with no result id.
std::vector<regeln::Zeilenangabe> zeilenRegelAngaben();
std::vector<regeln::Zeilenangabe> spaltenSummenAngaben();
std::vector<regeln::Zeilenangabe> exakteSpaltenAngaben();
std::vector<regeln::Zeilenangabe> summenDerSummenAngaben();
std::vector<regeln::Zeilenangabe> saldenAngaben();
std::vector<regeln::Zeilenangabe> gleichheit6017399Angaben();
std::vector<regeln::Zeilenangabe> einzelSummenAngaben();
std::vector<regeln::Zeilenangabe> einzelVergleichsAngaben();
std::vector<regeln::Zeilenangabe> einzelPaarAngaben();
std::vector<regeln::Zeilenangabe> einzelVerknuepfungsAngaben();
std::vector<regeln::Zeilenangabe> einzelSpaltenAngaben();
std::vector<regeln::Zeilenangabe> einzelSummenVorhandenAngaben();

// ---- pruefeEinzelfelder (defined in the Einzel* files) ---------------------------------

// Sum, difference and 6 % rules of the fields 6012201 to 6013401; every year.
void pruefeEinzelSummen(TabellenKontext& k);
// Remainder, minimum, sign and equality rules of the single fields; every year.
void pruefeEinzelVergleiche(TabellenKontext& k);
// From 2010: the presence pairs up to 606473 (604008, 604009, 604018, 604019, 604028,
// 604029, 604038, 604039, 607414, 606473).
void pruefeEinzelPaareVorVerknuepfung(TabellenKontext& k);
// From 2010: links between form totals and table totals (606840, 606846, 606849, 606839,
// 607847 to 607851).
void pruefeEinzelVerknuepfungen(TabellenKontext& k);
// From 2010: the presence pairs from 600859 on (600859, 606408, 606409, 606418, 606419,
// 606448, 606449, 606428, 606429, 606438, 606439, 606458, 606459, 606468, 606469).
void pruefeEinzelPaareNachVerknuepfung(TabellenKontext& k);
// From 2010: a filled column without its total.
void pruefeEinzelSpaltenVollstaendigkeit(TabellenKontext& k);
// From 2010: the group totals 6007071, 6007371, 6007372 filled exactly with their parts.
void pruefeEinzelSummenVorhanden(TabellenKontext& k);

}  // namespace tabellen
}  // namespace pruvo
