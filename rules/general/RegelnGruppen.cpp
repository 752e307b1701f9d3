// General rules of the totals 6006301 and 6006302 against their parts, of the row groups
// 6005502 to 6005504 and 6007802 to 6007804 with their totals 6005505 and 6008103, of the
// 2005-2006 limits of 6006001 and 6006101, of 6005401 against 6005402 and the exact 2010
// equations of 6006801, 6007002 and 6007202 and the pair 6006902/6006903.
// Fields are read at the current form, row 01, unless a row group walks rows 01 to 99.
// The frame places each rule by its result id in the reporting order.
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

namespace pruvo {
namespace regeln {

namespace {

// 600646 (2010): exactly one of 6006902 and 6006903 given; both are reported.
void regel600646(RegelKontext& k, EigeneRegel const& r) {
    bool erstes = isVorhanden(k, "6006902");
    bool zweites = isVorhanden(k, "6006903");
    if (erstes != zweites) befund(k, r.kanal, r.gemeldet);
}

// 600647 (2010): 6007421 exceeds 6007428 (exact) while neither 6006902 nor 6006903 is
// given; both of them are reported.
void regel600647(RegelKontext& k, EigeneRegel const& r) {
    if (!ANY(k, Liste("6007421;6007428"))) return;
    VemoNumber differenz = getFeldZahl(k, "6007421");
    differenz -= getFeldZahl(k, "6007428");
    if (differenz > 0 && NONE(k, Liste("6006902;6006903"))) befund(k, r.kanal, r.gemeldet);
}

// 600820 (2005-2006): 6006001 and 6006101 exclude each other once both hold positive cents.
void regel600820(RegelKontext& k, EigeneRegel const& r) {
    if (isVorhanden(k, "6006001") && isVorhanden(k, "6006101") &&
        CT(getWertDouble(k, "6006001")) > 0 && CT(getWertDouble(k, "6006101")) > 0)
        befund(k, r.kanal, r.gemeldet);
}

// 600873 (2007-2010): 6005402 below 20 % of 6005401 less one cent (exact).
void regel600873(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6005401") || !isVorhanden(k, "6005402")) return;
    VemoNumber wert = getFeldZahl(k, "6005401");
    VemoNumber anteil = getFeldZahl(k, "6005402");
    if (anteil < wert * VemoNumber("0,2") - VemoNumber("0,01")) befund(k, r.kanal, r.gemeldet);
}

// clang-format off
EigeneRegel const eigeneRegeln[] = {
    // result id, rule id                years       scope    channel  check      reported
    {{id(600646, "Euer_600646"), 2010, OFFEN, JE_FORM, S}, regel600646, {{"6006902", "6006903"}}},
    {{id(600647), 2010, OFFEN, JE_FORM, S}, regel600647, {{"6006902", "6006903"}}},
    {{id(600820), 2005, 2006, JE_FORM, L}, regel600820, {{"6006001", "6006101"}}},
    {{id(600873), 2007, OFFEN, JE_FORM, L}, regel600873, {{"6005401", "6005402"}}},
};
// clang-format on

// 600642 (2010): every existing form gives 6007202.
// clang-format off
PflichtRegel const pflichtRegeln[] = {
    {{id(600642, "Euer_600642"), 2010, OFFEN, JE_FORM, S}, "6007202", mitEX, "6007202"},
};
// clang-format on

// Exact 2010 equations: P(total) and (parts given) and NSUM(parts) != N(total).
// clang-format off
GenaueSummenRegel const genaueSummenRegeln[] = {
    // 600643: 6006801 = 6005501 - 6005601 + 6006202 + 6006401 - 6004803 - 6004804 + 6006702.
    {{id(600643, "Euer_600643"), 2010, OFFEN, JE_FORM, S},
     "6006801",
     perCOUNT,
     Liste("6005501;6005601;6006202;6006401;6004803;6004804;6006702"),
     Liste("6005501;-6005601;6006202;6006401;-6004803;-6004804;6006702"),
     summeZuWert},
    // 600644: 6007002 = 6006801 + 6006903.
    {{id(600644, "Euer_600644"), 2010, OFFEN, JE_FORM, S},
     "6007002", perANY, Liste(), Liste("6006801;6006903"), summeZuWert},
    // 600645: 6007202 = 6007002 + 6007102.
    {{id(600645, "Euer_600645"), 2010, OFFEN, JE_FORM, S},
     "6007202", perANY, Liste(), Liste("6007002;6007102"), summeZuWert},
    // 600899: 6006302 = 6005902 + 6006102 + 6005402.
    {{id(600899, "Euer_600899"), 2010, OFFEN, JE_FORM, S},
     "6006302", perANY, Liste(), Liste("6005902;6006102;6005402"), wertZuSumme},
};
// clang-format on

// 600810, 600840 (2005-2006): upper limits in cents (154000.01 and 307000.01 and above).
// clang-format off
CentGrenzeRegel const centGrenzeRegeln[] = {
    {{id(600810), 2005, 2006, JE_FORM, L}, "6006001", 15400001},
    {{id(600840), 2005, 2006, JE_FORM, L}, "6006101", 30700001},
};
// clang-format on

// Totals given without any part (or, 600878, parts without the total).
// clang-format off
VorhandenRegel const vorhandenRegeln[] = {
    // result id, rule id      years       scope    channel  field    field?    list    any?
    {{id(600860), 2005, 2006, JE_FORM, L},
     "6006301", vorhanden, Liste("6005901;6006001;6006101"), keiner},
    {{id(600878, "Euer_600878"), 2010, OFFEN, JE_FORM, S},
     "6006302", fehlt, Liste("6005902;6006102;6005402"), einer},
    {{id(600880), 2005, 2006, JE_FORM, L},
     "6006302", vorhanden, Liste("6005902;6006002;6006102;6006201"), keiner},
    {{id(600881), 2007, 2008, JE_FORM, L},
     "6006302", vorhanden, Liste("6005902;6006002;6006102;6005402;6006201"), keiner},
    {{id(600882), 2009, 2009, JE_FORM, L},
     "6006302", vorhanden, Liste("6005902;6006102;6005402;6006201"), keiner},
    {{id(600883, "Euer_600883"), 2010, OFFEN, JE_FORM, S},
     "6006302", vorhanden, Liste("6005902;6006102;6005402"), keiner},
    {{id(600861), 2007, 2008, JE_FORM, L},
     "6006301", vorhanden, Liste("6005901;6005401"), keiner},
};
// clang-format on

// Totals against their parts in doubles: P(total) and ANY(parts) and !EQ(SUM(parts), total).
// clang-format off
SummenRegel const summenRegeln[] = {
    {{id(600870), 2005, 2006, JE_FORM, L},
     "6006301", {TOL201}, {Liste("6005901;6006001;6006101")}, summeZuWert},
    {{id(600890), 2005, 2006, JE_FORM, L},
     "6006302", {TOL201}, {Liste("6005902;6006002;6006102;6006201")}, summeZuWert},
    {{id(600891), 2007, 2008, JE_FORM, L},
     "6006302", {TOL001}, {Liste("6005902;6006002;6006102;6005402;6006201")}, summeZuWert},
    {{id(600892), 2009, 2009, JE_FORM, L},
     "6006302", {TOL001}, {Liste("6005902;6006102;6005402;6006201")}, summeZuWert},
    {{id(600871), 2007, 2008, JE_FORM, L},
     "6006301", {TOL001}, {Liste("6005901;6005401")}, summeZuWert},
};
// clang-format on

// Row groups: a row holds all three fields or none of them.
// clang-format off
ZeilenGruppenRegel const zeilenGruppenRegeln[] = {
    {{id(600895), 2007, 2008, JE_FORM, L}, {"6005502", "6005503", "6005504"}},
    {{id(600897), 2009, 2009, JE_FORM, L}, {"6005502", "6005503", "6005504"}},
    {{id(600893), 2009, 2009, JE_FORM, L}, {"6007802", "6007803", "6007804"}},
};
// clang-format on

// Totals of a column over rows 01 to 99: P(total) and ANYROW(column) and
// !EQ001(RSUM(column), total).
// clang-format off
SpaltenRegel const spaltenRegeln[] = {
    // result id   years       scope    channel  total      column     tolerance
    {{id(600896), 2007, 2008, JE_FORM, L}, "6005505", "6005504", TOL001},
    {{id(600898), 2009, 2009, JE_FORM, L}, "6005505", "6005504", TOL001},
    {{id(600894), 2009, 2009, JE_FORM, L}, "6008103", "6007804", TOL001},
};
// clang-format on

// 600872 (2007-2010): a positive 6005401 needs 6005402.
// clang-format off
PartnerRegel const partnerRegeln[] = {
    {{id(600872), 2007, OFFEN, JE_FORM, L}, "6005401", positiv, "6005402", "6005401"},
};
// clang-format on

}  // namespace

void trageRegelnGruppenEin(RegelVerzeichnis& v) {
    v.trageEin(eigeneRegeln);
    v.trageEin(pflichtRegeln);
    v.trageEin(genaueSummenRegeln);
    v.trageEin(centGrenzeRegeln);
    v.trageEin(vorhandenRegeln);
    v.trageEin(summenRegeln);
    v.trageEin(zeilenGruppenRegeln);
    v.trageEin(spaltenRegeln);
    v.trageEin(partnerRegeln);
}

}  // namespace regeln
}  // namespace pruvo
