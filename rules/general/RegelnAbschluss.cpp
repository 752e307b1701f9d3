// General rules that close each pass of the form loop: 6005401 against 6000801, the parts
// of 6006301 from 2009, the rule on 6006601 with its threshold of 2050, the total 6004401
// against its six parts, the four pairs of fields that must agree in every year, for 2005
// the totals of the table columns and the general fields that equal a table total, and for
// 2010 the pair 6007421/6007428.
// Fields are read at the current form, row 01; the 2005 column rules sum rows 01 to 99.
// The frame places each rule by its result id in the reporting order.
#include "primitives/Steuerwerte.h"
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

namespace pruvo {
namespace regeln {

namespace {

// 600874 (2007-2010): 6005401 must not exceed 6000801; both are reported.
void regel600874(RegelKontext& k, EigeneRegel const& r) {
    if (isVorhanden(k, "6005401") && isVorhanden(k, "6000801") &&
        getWertDouble(k, "6005401") > getWertDouble(k, "6000801"))
        befund(k, r.kanal, r.gemeldet);
}

// 600900 (2005-2009): with 6003801 + 6003802 of at least 2050.01 and no 6000801 (within
// 0.001 of zero), 6006601 must not hold fewer cents than 6000901 + 6001001.
void regel600900(RegelKontext& k, EigeneRegel const& r) {
    if (isVorhanden(k, "6006601") && CT(SUM(k, Liste("6003801;6003802"))) > FESTBETRAG_EURO * 100 &&
        CT(getWertDouble(k, "6006601")) < CT(SUM(k, Liste("6000901;6001001"))) &&
        EQ001(getWertDouble(k, "6000801"), 0.0))
        befund(k, r.kanal, r.gemeldet);
}

// 600901 (2010): with 6004303 above 2050,00, 6006601 must be given and not be exceeded by
// 6000901 + 6001001 (exact), once either of those is given.
void regel600901(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000901") && !isVorhanden(k, "6001001")) return;
    if (isVorhanden(k, "6006601")) {
        VemoNumber summe = getFeldZahl(k, "6000901");
        summe += getFeldZahl(k, "6001001");
        if (!(summe > getFeldZahl(k, "6006601"))) return;
    }
    if (isVorhanden(k, "6004303") && getFeldZahl(k, "6004303") > VemoNumber(FESTBETRAG_EURO))
        befund(k, r.kanal, r.gemeldet);
}

// clang-format off
EigeneRegel const eigeneRegeln[] = {
    // result id, rule id                years       scope    channel  check      reported
    {{id(600874), 2007, OFFEN, JE_FORM, L}, regel600874, {{"6005401", "6000801"}}},
    {{id(600900), 2005, 2009, JE_FORM, L}, regel600900, {{"6006601"}}},
    {{id(600901, "Euer_600901"), 2010, OFFEN, JE_FORM, S}, regel600901, {{"6006601"}}},
};
// clang-format on

// Totals given without any part.
// clang-format off
VorhandenRegel const vorhandenRegeln[] = {
    // result id   years       scope    channel  field      field?     list    any?
    {{id(600862), 2009, OFFEN, JE_FORM, L},
     "6006301", vorhanden, Liste("6005901;6006901;6005401"), keiner},
    {{id(602010), 2005, 2009, JE_FORM, L},
     "6004401", vorhanden, Liste("6003701;6003802;6004002;6004102;6004201;6004302"), keiner},
};
// clang-format on

// Totals against their parts in doubles: P(total) and ANY(parts) and !EQ(SUM(parts), total).
// clang-format off
SummenRegel const summenRegeln[] = {
    {{id(600875), 2009, OFFEN, JE_FORM, L},
     "6006301", {TOL001}, {Liste("6005901;6006901;6005401")}, summeZuWert},
    {{id(602020), 2005, 2006, JE_FORM, L},
     "6004401", {TOL501}, {Liste("6003701;6003802;6004002;6004102;6004201;6004302")},
     summeZuWert},
    {{id(602021), 2007, 2009, JE_FORM, L},
     "6004401", {TOL001}, {Liste("6003701;6003802;6004002;6004102;6004201;6004302")},
     summeZuWert},
};
// clang-format on

// Pairs that must agree within 0.001; both fields are reported.
// clang-format off
PaarRegel const paarRegeln[] = {
    // result id   years       scope    channel  first      second
    {{id(604010), 2005, OFFEN, JE_FORM, L}, "6001101", "6006302"},
    {{id(604020), 2005, OFFEN, JE_FORM, L}, "6005201", "6006301"},
    {{id(604030), 2005, OFFEN, JE_FORM, L}, "6005501", "6001201"},
    {{id(604040), 2005, OFFEN, JE_FORM, L}, "6005601", "6005301"},
    // 2005: table totals that equal a general field.
    {{id(606040), 2005, 2005, JE_FORM, L}, "6007901", "6001901"},
    {{id(606240), 2005, 2005, JE_FORM, L}, "6009801", "6002001"},
    {{id(606350), 2005, 2005, JE_FORM, L}, "6010701", "6002201"},
    {{id(606360), 2005, 2005, JE_FORM, L}, "6010901", "6002101"},
};
// clang-format on

// 2005: the total of a table column (row 01) against the sum of its rows 01 to 99.
// clang-format off
SpaltenRegel const spaltenRegeln[] = {
    // result id   years       scope    channel  total      column     tolerance
    {{id(606010), 2005, 2005, JE_FORM, L}, "6007603", "6007601", TOL501},
    {{id(606020), 2005, 2005, JE_FORM, L}, "6007604", "6007602", TOL501},
    {{id(606030), 2005, 2005, JE_FORM, L}, "6007901", "6007801", TOL501},
    {{id(606110), 2005, 2005, JE_FORM, L}, "6008903", "6008901", TOL501},
    {{id(606120), 2005, 2005, JE_FORM, L}, "6008904", "6008902", TOL501},
    {{id(606130), 2005, 2005, JE_FORM, L}, "6008905", "6008701", TOL501},
    {{id(606210), 2005, 2005, JE_FORM, L}, "6009903", "6009901", TOL501},
    {{id(606220), 2005, 2005, JE_FORM, L}, "6009904", "6009902", TOL501},
    {{id(606230), 2005, 2005, JE_FORM, L}, "6009801", "6009701", TOL501},
    {{id(606310), 2005, 2005, JE_FORM, L}, "6011203", "6011201", TOL501},
    {{id(606320), 2005, 2005, JE_FORM, L}, "6011204", "6011202", TOL501},
    {{id(606330), 2005, 2005, JE_FORM, L}, "6010701", "6010601", TOL501},
    {{id(606340), 2005, 2005, JE_FORM, L}, "6010901", "6010801", TOL501},
};
// clang-format on

// 606400 (2010): 6007421 and 6007428 are given together or not at all.
// clang-format off
TeilweiseRegel const teilweiseRegeln[] = {
    {{id(606400), 2010, OFFEN, JE_FORM, S}, Liste("6007421;6007428")},
};
// clang-format on

}  // namespace

void trageRegelnAbschlussEin(RegelVerzeichnis& v) {
    v.trageEin(eigeneRegeln);
    v.trageEin(vorhandenRegeln);
    v.trageEin(summenRegeln);
    v.trageEin(paarRegeln);
    v.trageEin(spaltenRegeln);
    v.trageEin(teilweiseRegeln);
}

}  // namespace regeln
}  // namespace pruvo
