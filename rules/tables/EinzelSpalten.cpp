// Completeness of the table totals in 2010, where the check run computes no totals:
// a column filled in any of the rows 1 to 99 needs its total in row 1, and the three group
// totals 6007071, 6007371 and 6007372 stand exactly when one of their parts does. Only
// presence counts (an entry with 0 or an empty text is present); no value is read. Every
// finding names the total at row 1 of the current form, with the rule's own id text.
#include "rules/tables/EinzelRegeln.h"

namespace pruvo {
namespace tabellen {
namespace einzel {
namespace {

// From the first year in which the check run computes no totals.
constexpr int jahrDerVollstaendigkeit = ERSTES_JAHR_OHNE_BERECHNUNG;

struct SpaltenSumme {
    long ergebnisId;
    char const* regelText;
    Feld spalte;
    Feld summe;
};

// In this order (ascending column keys): the columns whose totals the column-sum rules
// check in 2010.
// clang-format off
SpaltenSumme const spaltenSummen[] = {
    // result rule id        column     total
    {607700,  "Euer_607700", "6007012", "6007013"},
    {606700,  "Euer_606700", "6007014", "6007015"},
    {606707,  "Euer_606707", "6007016", "6007017"},
    {606708,  "Euer_606708", "6007020", "6007021"},
    {606709,  "Euer_606709", "6007022", "6007023"},
    {606710,  "Euer_606710", "6007032", "6007033"},
    {606717,  "Euer_606717", "6007034", "6007035"},
    {606718,  "Euer_606718", "6007036", "6007037"},
    {606719,  "Euer_606719", "6007038", "6007039"},
    {606720,  "Euer_606720", "6007040", "6007041"},
    {606727,  "Euer_606727", "6007042", "6007043"},
    {606728,  "Euer_606728", "6007052", "6007053"},
    {606729,  "Euer_606729", "6007054", "6007055"},
    {606730,  "Euer_606730", "6007056", "6007057"},
    {606737,  "Euer_606737", "6007058", "6007059"},
    {606738,  "Euer_606738", "6007060", "6007061"},
    {606739,  "Euer_606739", "6007062", "6007063"},
    {606740,  "Euer_606740", "6007112", "6007113"},
    {606747,  "Euer_606747", "6007114", "6007115"},
    {606748,  "Euer_606748", "6007116", "6007117"},
    {606749,  "Euer_606749", "6007120", "6007121"},
    {606750,  "Euer_606750", "6007122", "6007123"},
    {606757,  "Euer_606757", "6007132", "6007133"},
    {606758,  "Euer_606758", "6007134", "6007135"},
    {606759,  "Euer_606759", "6007136", "6007137"},
    {606760,  "Euer_606760", "6007138", "6007139"},
    {606767,  "Euer_606767", "6007140", "6007141"},
    {606768,  "Euer_606768", "6007142", "6007143"},
    {606871,  "Euer_606871", "6007312", "6007313"},
    {606872,  "Euer_606872", "6007314", "6007315"},
    {606873,  "Euer_606873", "6007316", "6007317"},
    {606874,  "Euer_606874", "6007318", "6007319"},
    {606875,  "Euer_606875", "6007320", "6007321"},
    {606876,  "Euer_606876", "6007322", "6007323"},
    {606877,  "Euer_606877", "6007324", "6007325"},
    {606878,  "Euer_606878", "6007332", "6007333"},
    {606879,  "Euer_606879", "6007334", "6007335"},
    {606880,  "Euer_606880", "6007336", "6007337"},
    {606881,  "Euer_606881", "6007338", "6007339"},
    {606882,  "Euer_606882", "6007340", "6007341"},
    {606883,  "Euer_606883", "6007342", "6007343"},
    {606884,  "Euer_606884", "6007344", "6007345"},
    {606885,  "Euer_606885", "6007352", "6007353"},
    {606886,  "Euer_606886", "6007354", "6007355"},
    {606887,  "Euer_606887", "6007356", "6007357"},
    {606888,  "Euer_606888", "6007358", "6007359"},
    {606889,  "Euer_606889", "6007360", "6007361"},
    {606890,  "Euer_606890", "6007362", "6007363"},
    {606891,  "Euer_606891", "6007364", "6007365"},
    {606901,  "Euer_606901", "6007384", "6007393"},
    {606902,  "Euer_606902", "6007385", "6007394"},
    {606903,  "Euer_606903", "6007386", "6007395"},
    {606911,  "Euer_606911", "6007412", "6007413"},
    {606912,  "Euer_606912", "6007414", "6007415"},
    {606913,  "Euer_606913", "6007416", "6007417"},
    {606914,  "Euer_606914", "6007420", "6007421"},
    {606915,  "Euer_606915", "6007422", "6007423"},
    {606921,  "Euer_606921", "6007427", "6007428"},
    {606931,  "Euer_606931", "6007432", "6007433"},
    {606932,  "Euer_606932", "6007434", "6007435"},
    {606933,  "Euer_606933", "6007436", "6007437"},
    {606934,  "Euer_606934", "6007440", "6007441"},
    {606935,  "Euer_606935", "6007442", "6007443"},
    {606941,  "Euer_606941", "6007512", "6007513"},
    {606942,  "Euer_606942", "6007514", "6007515"},
    {606943,  "Euer_606943", "6007516", "6007517"},
    {606944,  "Euer_606944", "6007518", "6007519"},
};
// clang-format on

void pruefe(TabellenKontext& k, SpaltenSumme const& s) {
    if (!spalteGefuellt(k, s.spalte)) return;
    if (isFeldVorhanden(k, s.summe)) return;
    meldeEinzeln(k, s.regelText, s.ergebnisId, s.summe);
}

enum class Fehlend {
    summe,  // a part is present and the total is not
    teile  // the total is present and none of its parts
};

struct SummeDerTeile {
    long ergebnisId;
    char const* regelText;
    Fehlend fehlend;
    Feld teile[3];  // asked in this order, stopping at the first present
    Feld summe;  // asked and reported
};

// In this order; the two rules of one total exclude each other.
// clang-format off
SummeDerTeile const summenDerTeile[] = {
    {606951, "Euer_606951", Fehlend::summe, {"6007039", "6007059"}, "6007071"},
    {606952, "Euer_606952", Fehlend::teile, {"6007039", "6007059"}, "6007071"},
    {606955, "Euer_606955", Fehlend::summe, {"6007319", "6007339", "6007359"}, "6007371"},
    {606956, "Euer_606956", Fehlend::teile, {"6007319", "6007339", "6007359"}, "6007371"},
    {606957, "Euer_606957", Fehlend::summe, {"6007321", "6007341", "6007361"}, "6007372"},
    {606958, "Euer_606958", Fehlend::teile, {"6007321", "6007341", "6007361"}, "6007372"},
};
// clang-format on

void pruefe(TabellenKontext& k, SummeDerTeile const& s) {
    bool fehlt;
    if (s.fehlend == Fehlend::summe)
        fehlt = einerExistiert(k, s.teile) && !isFeldVorhanden(k, s.summe);
    else
        fehlt = isFeldVorhanden(k, s.summe) && !einerExistiert(k, s.teile);
    if (fehlt) meldeEinzeln(k, s.regelText, s.ergebnisId, s.summe);
}

}  // namespace
}  // namespace einzel

void pruefeEinzelSpaltenVollstaendigkeit(TabellenKontext& k) {
    if (k.jahr < einzel::jahrDerVollstaendigkeit) return;
    for (einzel::SpaltenSumme const& s : einzel::spaltenSummen) einzel::pruefe(k, s);
}

void pruefeEinzelSummenVorhanden(TabellenKontext& k) {
    if (k.jahr < einzel::jahrDerVollstaendigkeit) return;
    for (einzel::SummeDerTeile const& s : einzel::summenDerTeile) einzel::pruefe(k, s);
}

std::vector<regeln::Zeilenangabe> einzelSpaltenAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (einzel::SpaltenSumme const& s : einzel::spaltenSummen)
        angaben.push_back({einzel::jahrDerVollstaendigkeit,
                           OFFEN,
                           s.ergebnisId,
                           s.ergebnisId,
                           {s.spalte, s.summe}});
    return angaben;
}

std::vector<regeln::Zeilenangabe> einzelSummenVorhandenAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    for (einzel::SummeDerTeile const& s : einzel::summenDerTeile) {
        regeln::Zeilenangabe a{
            einzel::jahrDerVollstaendigkeit, OFFEN, s.ergebnisId, s.ergebnisId, {}};
        fuelle(a.felder, s.teile);
        a.felder.push_back(s.summe);
        angaben.push_back(a);
    }
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
