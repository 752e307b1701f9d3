// General rules of the business expenses 6001401 to 6005101 and of their total 6005301:
// goods against income, depreciation and its base, the difference 6002801 and the total
// given alone or differing from its items.
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

#include "vemo/util.h"

namespace pruvo {
namespace regeln {

namespace {

// Fields that 6001501 excludes (2005-2006).
constexpr char LISTE_B1[] =
    "6001601;6002601;6002701;6002801;6002901;6003101;6003201;6004002;6004102;6004201;"
    "6004302;6004601;6004701;6004801;6005001";

// Items of the total of business expenses 6005301 in 2005 and 2006.
constexpr char LISTE_B2[] =
    "6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6002301;"
    "6002401;6002801;6002901;6003101;6003201;6003301;6003701;6003802;6004002;6004102;"
    "6004201;6004302;6004601;6004701;6004801;6004901;6005001;6005101;6005201";

// The same from 2007, without 6002901; later years append their new items.
constexpr char LISTE_B3[] =
    "6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6002301;"
    "6002401;6002801;6003101;6003201;6003301;6003701;6003802;6004002;6004102;6004201;"
    "6004302;6004601;6004701;6004801;6004901;6005001;6005101;6005201";

// Items of 6005301 in 2010.
constexpr char LISTE_B4[] =
    "6001401;6001501;6001601;6001701;6001801;6001901;6002001;6002101;6002201;6003102;"
    "6002301;6003302;6002401;6003201;6003703;6003301;6003901;6004003;6004801;6004202;"
    "6004303;6005001;6005101;6005201;6004901;6004002;6004102;6005002;6003101;6004302;"
    "6005303;6002601;6002701;6003702";

// --- rows ------------------------------------------------------------------------------

// clang-format off
PartnerRegel const partnerRegeln[] = {
    // result id   years        scope    channel  field      value test    partner    reported
    {id(600530),   2005, 2008,  JE_FORM, L,       "6001401", nurVorhanden, "6001201", "6001401"},
};
// clang-format on

// clang-format off
VorhandenRegel const vorhandenRegeln[] = {
    // result id   years        scope    channel  field      given?     list            any?
    {id(600550),   2005, 2006,  JE_FORM, L,       "6001501", vorhanden, LISTE_B1,       einer},
    {id(600580),   2005, 2009,  JE_FORM, L,       "6002801", vorhanden, "6002601;6002701", keiner},
};
// clang-format on

// clang-format off
OhneGrundlageRegel const ohneGrundlageRegeln[] = {
    // result id                years        scope    channel  some of          none of                    reported
    {id(600560, "Euer_600560"), 2005, 2009,  JE_FORM, S,       "6002701;6000901", "6002101;6002601;6003701", {"6002701", "6000901"}},
    {id(600561, "Euer_600561"), 2010, OFFEN, JE_FORM, S,       "6002701;6000901", "6002101;6002601;6004202", {"6002701", "6000901"}},
};
// clang-format on

// clang-format off
UebersteigtRegel const uebersteigtRegeln[] = {
    // result id                years        scope    channel  switch     switch               left               right                      ANY(right)?  reported
    {id(600574, "Euer_600574"), 2005, 2009,  JE_FORM, S,       nullptr,   Schalter::egal,      "6002701;6000901", "6002101;6002601;6003701", true,  {"6000901", "6002701"}},
    {id(600575, "Euer_600575"), 2010, OFFEN, JE_FORM, S,       "6007321", Schalter::ohne,      "6002701;6000901", "6002101;6002601;6004202", true,  {"6000901", "6002701"}},
    {id(600572, "Euer_600572"), 2010, OFFEN, JE_FORM, S,       "6007321", Schalter::mit,       "6002701;6000901", "6007321;6002601;6004202", false, {"6000901", "6002701"}},
};
// clang-format on

// clang-format off
SummenRegel const summenRegeln[] = {
    // result id                       years        scope    channel  total      tolerance         items                 compared
    {id(600590, 1, 2007, 600591, 1),   2005, 2009,  JE_FORM, L,       "6002801", {TOL201, TOL001}, {"6002601;-6002701"}, wertZuSumme},
    {id(600610),                       2005, 2006,  JE_FORM, L,       "6005301", {TOL501},         {LISTE_B2},           summeZuWert},
};
// clang-format on

// clang-format off
VorzeichenRegel const vorzeichenRegeln[] = {
    // result id   years        scope    channel  a          sign  b          sign
    {id(600595),   2005, 2006,  JE_FORM, L,       "6005101", -1,   "6000701", 1},
    {id(600596),   2005, 2009,  JE_FORM, L,       "6005101", 1,    "6000701", -1},
};
// clang-format on

// clang-format off
PflichtRegel const pflichtRegeln[] = {
    // result id   years        scope    channel  field      EX?    reported
    {id(600597),   2009, OFFEN, JE_FORM, S,       "6005301", mitEX, "6005301"},
};
// clang-format on

// clang-format off
NurSummeRegel const nurSummeRegeln[] = {
    // a non-zero total of business expenses 6005301 without any of its items
    // result id                                   years        scope    channel  total      items by year
    {id(600600),                                   2005, 2006,  JE_FORM, LD,      "6005301", {LISTE_B2}},
    {id(600601, "Betriebsausg_nurSumme1", 2008, 600602, "Betriebsausg_nurSumme2", 2009, 600603, "Euer_600603"),
                                                   2007, 2009,  JE_FORM, LD,      "6005301",
     {LISTE_B3, {LISTE_B3, "6003102;6003302"}, {LISTE_B3, "6003102;6003302;6003702"}}},
    {id(600604, "Euer_600604"),                    2010, OFFEN, JE_FORM, LD,      "6005301", {LISTE_B4}},
};
// clang-format on

// --- rules of their own ----------------------------------------------------------------

// 600540 (2005-2006), 600545 (2007-2010): the goods 6001401 exceed the business income
// 6001201 (exact numbers; a zero 6001401 is not checked).
void regel600540(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6001401") || !isVorhanden(k, "6001201")) return;
    VemoNumber waren = getFeldZahl(k, "6001401");
    if (waren != 0 && waren > getFeldZahl(k, "6001201")) befund(k, r.kanal, r.gemeldet);
}

// 600555: a negative depreciation 6002101 is admitted only for the kinds 1, 2 and 7. The
// form comes through the call's text stream: the current form text is appended and the
// number just appended is read back. Both findings stand at row 0, with two rule ids.
void regel600555(RegelKontext& k, EigeneRegel const& r) {
    long nummer = 0;
    k.strom << k.aktuell.text;
    k.strom >> nummer;
    k.strom.clear();

    Vordruck const form{
        nummer, vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(nummer), 5)};
    Vordruck const* vorher = k.form;
    k.form = &form;
    bool befunden =
        isVorhanden(k, "6002101") && isVorhanden(k, "6000013") && getFeldZahl(k, "6002101") < 0;
    if (befunden) {
        VemoNumber art = getFeldZahl(k, "6000013");
        befunden = art != 1 && art != 2 && art != 7;
    }
    k.form = vorher;
    if (!befunden) return;
    setzeFehler(k);
    melde(k, form, r.kanal, "AfA_negativ", k.kennung->ergebnisId, r.gemeldet.f[0], 0);
    melde(k, form, r.kanal, "Afa_negativ", k.kennung->ergebnisId, r.gemeldet.f[1], 0);
}

// clang-format off
EigeneRegel const eigeneRegeln[] = {
    // result id                                              years        scope    channel  rule         reported
    {id(600540, "Euer_600540", 2007, 600545, "Euer_600545"),  2005, OFFEN, JE_FORM, LD,      regel600540, {"6001401"}},
    {id(600555, "AfA_negativ"),                               2005, 2007,  JE_FORM, LD,      regel600555, {"6002101", "6000013"}},
};
// clang-format on

}  // namespace

void trageRegelnFelderEin(RegelVerzeichnis& v) {
    v.trageEin(partnerRegeln);
    v.trageEin(vorhandenRegeln);
    v.trageEin(ohneGrundlageRegeln);
    v.trageEin(uebersteigtRegeln);
    v.trageEin(summenRegeln);
    v.trageEin(vorzeichenRegeln);
    v.trageEin(pflichtRegeln);
    v.trageEin(nurSummeRegeln);
    v.trageEin(eigeneRegeln);
}

}  // namespace regeln
}  // namespace pruvo
