// Presence pairs of 2010. Up to 2009 the single-field computations fill the partner of a
// pair and the total of its parts; for 2010 nothing is computed, so a field that stands
// without its partner, a total without any of its parts and parts without their total
// are reported. Only presence counts (an entry with 0 or an empty text is present); no
// value is read. Every finding names row 1 of the current form with the rule's own rule
// id text.
#include "rules/tables/EinzelRegeln.h"

namespace pruvo {
namespace tabellen {
namespace einzel {
namespace {

struct PaarRegel;
typedef void (*PaarPruefung)(TabellenKontext& k, PaarRegel const& r);

struct PaarRegel {
    long ergebnisId;
    char const* regelText;  // the rule's own text, not derived from the result id
    int vonJahr;
    int bisJahr;
    PaarPruefung pruefe;
    Feld ausloeser[3];  // at least one present ...
    Feld partner[3];  // ... and none of these: a finding on `gemeldet`
    Feld gemeldet;
    char const* liste = nullptr;  // the count rule only: the field-key list
};

void ohnePartner(TabellenKontext& k, PaarRegel const& r) {
    if (!einerExistiert(k, r.ausloeser)) return;
    if (einerExistiert(k, r.partner)) return;
    meldeEinzeln(k, r.regelText, r.ergebnisId, r.gemeldet);
}

// 607414: some but not all of the listed fields present (the host's getAnzahl against
// getAlle); reported on 6012402.
void einigeNichtAlle(TabellenKontext& k, PaarRegel const& r) {
    FeldSchluesselListe const liste(r.liste);
    unsigned long const form = static_cast<unsigned long>(k.form->nummer);
    unsigned long const anzahl = vemo::vemobasis::getAnzahl(*k.fall, liste, form, 1);
    if (anzahl == 0) return;
    if (!(anzahl < vemo::vemobasis::getAlle(*k.fall, liste, form, 1))) return;
    meldeEinzeln(k, r.regelText, r.ergebnisId, r.gemeldet);
}

// The first year of the pairs: the first in which the computations fill no partner.
constexpr int abJahr = ERSTES_JAHR_OHNE_BERECHNUNG;

// Before the links of form totals and table totals, in this order. Both rules of a
// both-or-none pair report the pair's first field.
// clang-format off
PaarRegel const paareVorVerknuepfung[] = {
    // result, rule id, from, to, check, trigger, partners, reported
    {604008, "Euer_604008", abJahr, OFFEN, ohnePartner, {"6001101"}, {"6006302"}, "6001101"},
    {604009, "Euer_604009", abJahr, OFFEN, ohnePartner, {"6006302"}, {"6001101"}, "6001101"},
    {604018, "Euer_604018", abJahr, OFFEN, ohnePartner, {"6005201"}, {"6006301"}, "6005201"},
    {604019, "Euer_604019", abJahr, OFFEN, ohnePartner, {"6006301"}, {"6005201"}, "6005201"},
    {604028, "Euer_604028", abJahr, OFFEN, ohnePartner, {"6005501"}, {"6001201"}, "6005501"},
    {604029, "Euer_604029", abJahr, OFFEN, ohnePartner, {"6001201"}, {"6005501"}, "6005501"},
    {604038, "Euer_604038", abJahr, OFFEN, ohnePartner, {"6005601"}, {"6005301"}, "6005601"},
    {604039, "Euer_604039", abJahr, OFFEN, ohnePartner, {"6005301"}, {"6005601"}, "6005601"},
    {607414, "Euer_607414", abJahr, OFFEN, einigeNichtAlle, {}, {}, "6012402", "6012401;6012402"},
    {606473, "Euer_606472", abJahr, OFFEN, ohnePartner, {"6013901"}, {"6007102"}, "6007102"},
};
// clang-format on

// After the links, in this order. Each total-and-parts pair reports its total; in the
// pair of 6013901 the even rule is the total without parts.
// clang-format off
PaarRegel const paareNachVerknuepfung[] = {
    {600859, "Euer_600859", abJahr, OFFEN, ohnePartner, {"6005901", "6006901", "6005401"},
     {"6006301"}, "6006301"},
    {606408, "Euer_606408", abJahr, OFFEN, ohnePartner, {"6012201", "6012301"}, {"6012401"},
     "6012401"},
    {606409, "Euer_606409", abJahr, OFFEN, ohnePartner, {"6012401"}, {"6012201", "6012301"},
     "6012401"},
    {606418, "Euer_606418", abJahr, OFFEN, ohnePartner, {"6012501", "6012402"}, {"6012601"},
     "6012601"},
    {606419, "Euer_606419", abJahr, OFFEN, ohnePartner, {"6012601"}, {"6012501", "6012402"},
     "6012601"},
    {606448, "Euer_606448", abJahr, OFFEN, ohnePartner, {"6012701", "6012801"}, {"6013201"},
     "6013201"},
    {606449, "Euer_606449", abJahr, OFFEN, ohnePartner, {"6013201"}, {"6012701", "6012801"},
     "6013201"},
    {606428, "Euer_606428", abJahr, OFFEN, ohnePartner, {"6012901", "6013001", "6013202"},
     {"6013301"}, "6013301"},
    {606429, "Euer_606429", abJahr, OFFEN, ohnePartner, {"6013301"},
     {"6012901", "6013001", "6013202"}, "6013301"},
    {606438, "Euer_606438", abJahr, OFFEN, ohnePartner, {"6013301"}, {"6013401"}, "6013401"},
    {606439, "Euer_606439", abJahr, OFFEN, ohnePartner, {"6013401"}, {"6013301"}, "6013401"},
    {606458, "Euer_606458", abJahr, OFFEN, ohnePartner, {"6013501", "6013601"}, {"6013801"},
     "6013801"},
    {606459, "Euer_606459", abJahr, OFFEN, ohnePartner, {"6013801"}, {"6013501", "6013601"},
     "6013801"},
    {606468, "Euer_606468", abJahr, OFFEN, ohnePartner, {"6013901"}, {"6013401", "6013801"},
     "6013901"},
    {606469, "Euer_606469", abJahr, OFFEN, ohnePartner, {"6013401", "6013801"}, {"6013901"},
     "6013901"},
};
// clang-format on

}  // namespace
}  // namespace einzel

void pruefeEinzelPaareVorVerknuepfung(TabellenKontext& k) {
    einzel::pruefeZeilen(k, einzel::paareVorVerknuepfung);
}

void pruefeEinzelPaareNachVerknuepfung(TabellenKontext& k) {
    einzel::pruefeZeilen(k, einzel::paareNachVerknuepfung);
}

std::vector<regeln::Zeilenangabe> einzelPaarAngaben() {
    std::vector<regeln::Zeilenangabe> angaben;
    auto gib = [&angaben](einzel::PaarRegel const& r) {
        regeln::Zeilenangabe a{r.vonJahr, r.bisJahr, r.ergebnisId, r.ergebnisId, {}};
        fuelle(a.felder, r.ausloeser);
        fuelle(a.felder, r.partner);
        a.felder.push_back(r.gemeldet);  // the count rule's list text is the host's
        angaben.push_back(a);
    };
    for (einzel::PaarRegel const& r : einzel::paareVorVerknuepfung) gib(r);
    for (einzel::PaarRegel const& r : einzel::paareNachVerknuepfung) gib(r);
    return angaben;
}

}  // namespace tabellen
}  // namespace pruvo
