// General rules of the header and base fields: the kind, the tax-office and business codes,
// the period of the business year, the required fields and the total of the business
// income 6001201 against its ten items.
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

#include "vemo/util.h"

namespace pruvo {
namespace regeln {

namespace {

// The ten items of the business income total 6001201, in the order they are added.
constexpr char EINNAHMEN[] =
    "6000101;6000301;6000401;6000501;6000601;6000701;6000801;6000901;6001001;6001101";

// The kinds of statement (6000013) that require the business year's dates from 2009.
constexpr char ARTEN_MIT_ZEITRAUM[] = "1;2;7";

// --- rows of repeating shape -----------------------------------------------------------

// clang-format off
PflichtRegel const pflichtRegeln[] = {
    // result id   years        scope    channel  field      EX?     reported
    {id(600035),   2005, OFFEN, FORM1,   S,       "6000016", ohneEX, "6000016"},
    {id(600019),   2009, OFFEN, JE_FORM, S,       "6000013", mitEX,  "6000013"},
    {id(600010),   2005, OFFEN, JE_FORM, L,       "6000017", ohneEX, "???????"},
    {id(600253),   2009, OFFEN, JE_FORM, S,       "6001201", mitEX,  "6001201"},
};
// clang-format on

// clang-format off
TeilweiseRegel const teilweiseRegeln[] = {
    // some but not all of the fields given; each of them is reported
    // result id   years        scope    channel  fields
    {id(600013),   2009, OFFEN, FORM1,   S,       "6000023;6000024;6000025"},
    {id(600022),   2009, OFFEN, JE_FORM, S,       "6000302;6000303"},
};
// clang-format on

// clang-format off
WertebereichRegel const wertebereichRegeln[] = {
    // the kind of statement 6000013 outside its codes (whole texts)
    // result id   years        scope    channel  field      codes
    {id(600008),   2005, 2006,  JE_FORM, L,       "6000013", "1;2;3;4;5;6"},
    {id(600018),   2007, OFFEN, JE_FORM, L,       "6000013", "1;2;3;4;5;6;7;8;9"},
};
// clang-format on

// clang-format off
PartnerRegel const partnerRegeln[] = {
    // result id                years        scope    channel  field      value test  partner    reported
    {id(600043, "Euer_600043"), 2010, OFFEN, JE_FORM, S,       "6000502", nurVorhanden, "6006702", "6006702"},
    {id(600210),                2005, OFFEN, JE_FORM, L,       "6000201", nurVorhanden, "6000101", "6000201"},
    {id(600240),                2005, OFFEN, JE_FORM, L,       "6000401", nichtNull,    "6000601", "6000401"},
};
// clang-format on

// clang-format off
NurSummeRegel const nurSummeRegeln[] = {
    // a non-zero total 6001201 without any of its items
    // result id                years        scope    channel  total      items
    {id(600260, "Euer_600260"), 2005, OFFEN, JE_FORM, LD,      "6001201", {EINNAHMEN}},
};
// clang-format on

// clang-format off
SummenRegel const summenRegeln[] = {
    // result id                          years        scope    channel  total      tolerance         items        compared
    {id(600270, 1, 2007, 600271, 1),      2005, OFFEN, JE_FORM, L,       "6001201", {TOL501, TOL001}, {EINNAHMEN}, summeZuWert},
};
// clang-format on

// --- rules of their own ----------------------------------------------------------------

// 600011: a case identified by kind "O" must name the tax office's data (6000023 to
// 6000026) on form 1. KZ is asked first; the fields only then, up to the first one given.
void regel600011(RegelKontext& k, EigeneRegel const& r) {
    if (KZ(k) != "O") return;
    if (NONE(k, "6000023;6000024;6000025;6000026")) befund(k, r.kanal, r.gemeldet);
}

// 600014: 6000024 on form 1 is a text of five characters that the host takes for digits.
void regel600014(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000024")) return;
    std::string const& text = getWertText(k, "6000024");
    if (LEN(text) != 5 || !ISNUM(text)) befund(k, r.kanal, r.gemeldet);
}

// 600021: kinds 1, 2 and 7 state the business year (6000302 or 6000303).
void regel600021(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000013") || !IN(getWertText(k, "6000013"), ARTEN_MIT_ZEITRAUM)) return;
    if (NONE(k, "6000302;6000303")) befund(k, r.kanal, r.gemeldet);
}

// The year part of the end of the business year 6000303: its characters 6 to 9.
VemoNumber jahrVon6000303(RegelKontext& k) { return NUM(SUB(getWertText(k, "6000303"), 6, 4)); }

// 600023: the business year ends in the assessment year or the year after.
void regel600023(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000303")) return;
    VemoNumber jahr = jahrVon6000303(k);
    if (jahr < k.jahr || jahr > k.jahr + 1) befund(k, r.kanal, r.gemeldet);
}

// 600024: only kinds 1, 2 and 7 may end their business year in the year after.
void regel600024(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000013") || IN(getWertText(k, "6000013"), ARTEN_MIT_ZEITRAUM)) return;
    if (!isVorhanden(k, "6000303")) return;
    if (jahrVon6000303(k) == k.jahr + 1) befund(k, r.kanal, r.gemeldet);
}

// 600025: the business year does not end before it begins; its beginning 6000302 is a day
// and month of the assessment year ("01.04.").
void regel600025(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000302") || !isVorhanden(k, "6000303")) return;
    VemoDate ende = DATE(getWertText(k, "6000303"));
    VemoDate beginn = DATE(getWertText(k, "6000302") + vemo::vemoutil::int2String(k.jahr));
    if (ende < beginn) befund(k, r.kanal, r.gemeldet);
}

// 600009: the business code 6000014 has exactly six digits.
void regel600009(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000014")) return;
    std::string const& text = getWertText(k, "6000014");
    if (!(LEN(text) == 6 && DIGITS(text))) befund(k, r.kanal, r.gemeldet);
}

// 600042: 6000018 is required and must be "1". A missing field is reported on the
// single-field channel with rule id 0, a wrong text on the list channel.
void regel600042(RegelKontext& k, EigeneRegel const& r) {
    Feld const feld = r.gemeldet.f[0];
    if (!isVorhanden(k, feld)) {
        setzeFehler(k);
        melde(k, *k.form, S, RegelNr(0), k.kennung->ergebnisId, feld, 1);
    } else if (getWertText(k, feld) != "1") {
        setzeFehler(k);
        melde(k, L, feld);
    }
}

// 600250: the 7 % rule between 6000401 and 6000601, in whole cents: the cents of 6000601
// must not lie below those of 6000401 * 0.07 - 1.0 (a negative 6000401 is not checked).
void regel600250(RegelKontext& k, EigeneRegel const& r) {
    if (!isVorhanden(k, "6000601") || !isVorhanden(k, "6000401")) return;
    double basis = getWertDouble(k, "6000401");
    if (CT(basis) < 0) return;
    if (CT(getWertDouble(k, "6000601")) < CT(basis * 0.07 - 1.0)) befund(k, r.kanal, r.gemeldet);
}

// clang-format off
EigeneRegel const eigeneRegeln[] = {
    // result id   years        scope    channel  rule         reported
    {id(600011),   2009, OFFEN, FORM1,   S,       regel600011, {"6000023", "6000024", "6000025", "6000026"}},
    {id(600014),   2009, OFFEN, FORM1,   S,       regel600014, {"6000024"}},
    {id(600021),   2009, OFFEN, JE_FORM, S,       regel600021, {"6000013"}},
    {id(600023),   2009, OFFEN, JE_FORM, S,       regel600023, {"6000303"}},
    {id(600024),   2009, OFFEN, JE_FORM, S,       regel600024, {"6000013"}},
    {id(600025),   2009, OFFEN, JE_FORM, S,       regel600025, {"6000303"}},
    {id(600009),   2005, 2005,  JE_FORM, L,       regel600009, {"6000014"}},
    {id(600042),   2005, 2007,  JE_FORM, L,       regel600042, {"6000018"}},
    {id(600250),   2005, OFFEN, JE_FORM, L,       regel600250, {"6000601", "6000401"}},
};
// clang-format on

}  // namespace

void trageRegelnKopfEin(RegelVerzeichnis& v) {
    v.trageEin(pflichtRegeln);
    v.trageEin(teilweiseRegeln);
    v.trageEin(wertebereichRegeln);
    v.trageEin(partnerRegeln);
    v.trageEin(nurSummeRegeln);
    v.trageEin(summenRegeln);
    v.trageEin(eigeneRegeln);
}

}  // namespace regeln
}  // namespace pruvo
