// General rules of the totals of business expenses (6005301), of the balance 6005701 and of
// 6006602, with the dependency of 6000501 on 6001102, the comparison of 6003102 with 6006202,
// the upper limit of 6004804 and the required fields 6005701, 6006801 and 6007002.
// Every rule reads the current form at row 01 and reports the current form at row 01.
// The frame places each rule by its result id in the reporting order.
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

namespace pruvo {
namespace regeln {

namespace {

// The expense items that make up the total 6005301 from 2007 (28 keys); 2008 adds
// 6003102 and 6003302, 2009 also 6003702.
#define AUSGABEN_AB_2007                                                               \
    "6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6002301;" \
    "6002401;6002801;6003101;6003201;6003301;6003701;6003802;6004002;6004102;6004201;" \
    "6004302;6004601;6004701;6004801;6004901;6005001;6005101;6005201"

// The items of 6005301 in 2010 up to 6002601; the full list continues with 6002701 and
// 6003702. 6002701 is deducted: the exact sum adds the others in list order and then
// subtracts it.
#define AUSGABEN_2010_ANFANG                                                           \
    "6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6003102;" \
    "6002301;6003302;6002401;6003201;6003703;6003301;6003901;6004003;6004801;6004202;" \
    "6004303;6005001;6005101;6005201;6004901;6004002;6004102;6005002;6003101;6004302;" \
    "6005303;6002601"

// 600573 (2010): the value of 6003102 must not exceed that of 6006202 (exact).
void regel600573(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6003102") || !isVorhanden(k, "6006202")) return;
    VemoNumber wert = getFeldZahl(k, "6003102");
    if (wert > getFeldZahl(k, "6006202")) befund(k, r.kanal, r.gemeldet);
}

// 600632 (2007-2010): 6004804 above 200000.00 (strictly, in doubles).
void regel600632(RegelKontext& k, EigeneRegel const& r) {
    if (isVorhanden(k, "6004804") && getWertDouble(k, "6004804") > 200000.0)
        befund(k, r.kanal, r.gemeldet);
}

// 600251 (2009-2010): a non-zero 6001102 needs 6000501.
// clang-format off
PartnerRegel const partnerRegeln[] = {
    // result id   years       scope    channel  field      value test  partner    reported
    {{id(600251), 2009, OFFEN, JE_FORM, S}, "6001102", nichtNull, "6000501", "6000501"},
};
// clang-format on

// clang-format off
EigeneRegel const eigeneRegeln[] = {
    // result id, rule id                years       scope    channel  check        reported
    {{id(600573, "Euer_600573"), 2010, OFFEN, JE_FORM, S}, regel600573, {{"6003102"}}},
    {{id(600632), 2007, OFFEN, JE_FORM, L}, regel600632, {{"6004804"}}},
};
// clang-format on

// Totals against their parts in doubles: P(total) and ANY(parts) and !EQ(SUM(parts), total).
// clang-format off
SummenRegel const summenRegeln[] = {
    // 600611 (2007), 600612 (2008), 600613 (2009): 6005301 against the expense items.
    {{id(600611, 1, 2008, 600612, 1, 2009, 600613, 1), 2007, 2009, JE_FORM, L},
     "6005301",
     {TOL001},
     {Liste(AUSGABEN_AB_2007), Liste(AUSGABEN_AB_2007, "6003102;6003302"),
      Liste(AUSGABEN_AB_2007, "6003102;6003302;6003702")},
     summeZuWert},
    // 600630 (2005-2006): 6005701 = 6005501 - 6005601 within 2.01.
    {{id(600630), 2005, 2006, JE_FORM, L},
     "6005701",
     {TOL201},
     {Liste("6005501;-6005601")},
     summeZuWert},
    // 600631 (2007), 600636 (2008-2010): the balance 6005701.
    {{id(600631, 1, 2008, 600636, 1), 2007, OFFEN, JE_FORM, L},
     "6005701",
     {TOL001},
     {Liste("6005501;-6005601;-6004802;-6004803;-6004804"),
      Liste("6005501;-6005601;6006202;-6006602")},
     summeZuWert},
    // 600635 (2008): 6006602 = 6004802 + 6004803 + 6004804.
    {{id(600635), 2008, 2008, JE_FORM, L},
     "6006602",
     {TOL001},
     {Liste("6004802;6004803;6004804")},
     summeZuWert},
    // 600639 (2009): 6006602 = 6004803 + 6004804.
    {{id(600639), 2009, 2009, JE_FORM, L},
     "6006602",
     {TOL001},
     {Liste("6004803;6004804")},
     summeZuWert},
};
// clang-format on

// 600614 (2010): 6005301 equals its items exactly, once any item is counted.
// clang-format off
GenaueSummenRegel const genaueSummenRegeln[] = {
    {{id(600614, "Euer_600614"), 2010, OFFEN, JE_FORM, S},
     "6005301",
     perCOUNT,
     Liste(AUSGABEN_2010_ANFANG ";6002701;6003702"),
     Liste(AUSGABEN_2010_ANFANG ";6003702", "-6002701"),
     wertZuSumme},
};
// clang-format on

// 600620 (2005-2006): 6005701 given without 6005501 and 6005601.
// clang-format off
VorhandenRegel const vorhandenRegeln[] = {
    // result id   years       scope    channel  field      field?     list                 any?
    {{id(600620), 2005, 2006, JE_FORM, L}, "6005701", vorhanden, Liste("6005501;6005601"), keiner},
};
// clang-format on

// 600621 (2007), 600622 (2008): a non-zero 6005701 without any of its parts (exact zero
// test, host count).
// clang-format off
NurSummeRegel const nurSummeRegeln[] = {
    {{id(600621, "Betriebsausg_keine_Summe_VZ07", 2008, 600622,
         "Betriebsausg_keine_Summe_abVZ08"),
      2007, 2008, JE_FORM, LD},
     "6005701",
     {Liste("6005501;6005601;6004802;6004803;6004804"),
      Liste("6005501;6005601;6004802;6004803;6004804", "6006202")}},
};
// clang-format on

// Required fields of every existing form.
// clang-format off
PflichtRegel const pflichtRegeln[] = {
    // result id, rule id            years       scope    channel  field      EX?    reported
    {{id(600638), 2009, 2009, JE_FORM, S}, "6005701", mitEX, "6005701"},
    {{id(600640, "Euer_600640"), 2010, OFFEN, JE_FORM, S}, "6006801", mitEX, "6006801"},
    {{id(600641, "Euer_600641"), 2010, OFFEN, JE_FORM, S}, "6007002", mitEX, "6007002"},
};
// clang-format on

#undef AUSGABEN_AB_2007
#undef AUSGABEN_2010_ANFANG

}  // namespace

void trageRegelnSummenEin(RegelVerzeichnis& v) {
    v.trageEin(partnerRegeln);
    v.trageEin(eigeneRegeln);
    v.trageEin(summenRegeln);
    v.trageEin(genaueSummenRegeln);
    v.trageEin(vorhandenRegeln);
    v.trageEin(nurSummeRegeln);
    v.trageEin(pflichtRegeln);
}

}  // namespace regeln
}  // namespace pruvo
