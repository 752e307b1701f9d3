// The shapes of the rows of the general-field rules, one small interpreter each, written
// on the terms of rules/general/Terme.h and the rule core.
//
// How a rule file adds its rules
// ------------------------------
// A rule whose shape repeats is one row of a constant table of that shape (PflichtRegel,
// SummenRegel, ...). Every row begins with the columns of Regel: its result ids by year
// (id(...)), its first and last year (OFFEN when it holds in every year from its first,
// rules/core/Jahre.h), its scope and its channel; the columns of the shape follow. A rule
// with logic of its own is one row of an EigeneRegel table that names its function; the
// function is called regel<result id> and states the condition.
//
// clang-format off
//     static PflichtRegel const pflichtRegeln[] = {
//         // result id    years        scope    channel  field      EX?     reported
//         {id(600019),    2009, OFFEN, JE_FORM, S,       "6000013", mitEX,  "6000013"},
//     };
//     static void regel600011(RegelKontext& k, EigeneRegel const& r) {...}
//     static EigeneRegel const eigeneRegeln[] = {
//         {id(600011), 2009, OFFEN, FORM1, S, regel600011,
//          {"6000023", "6000024", "6000025", "6000026"}},
//     };
//     void trageRegelnKopfEin(RegelVerzeichnis& v) {
//         v.trageEin(pflichtRegeln);
//         v.trageEin(eigeneRegeln);
//     }
//
// Each rule file defines one trageRegeln...Ein function (declared in
// rules/general/Verzeichnis.h), which hands all its tables to the index; the order of the rows within the file
// does not matter. A file may define a shape of its own: a row type derived from Regel, and
// beside it in the same namespace a pruefe(RegelKontext&, Row const&) and a
// felderDer(Row const&, int, std::vector<std::string>&) that names the row's fields, which
// the index finds for that row type (a shape without felderDer does not compile).
//
#pragma once

#include <string>
#include <vector>

#include "rules/core/Regel.h"
#include "rules/general/Terme.h"

namespace pruvo {
namespace regeln {

constexpr bool mitEX = true;
constexpr bool ohneEX = false;

// [EX(form) and] !P(feld)  ->  gemeldet.
struct PflichtRegel : Regel {
    Feld feld;
    bool ex;
    Feld gemeldet;
};
// clang-format on
void pruefe(RegelKontext& k, PflichtRegel const& r);

enum class WertTest {
    keiner,  // presence alone
    nichtNull,  // and !EQ001(0.0, D(feld))
    positiv  // and D(feld) > 0.0
};
constexpr WertTest nurVorhanden = WertTest::keiner;
constexpr WertTest nichtNull = WertTest::nichtNull;
constexpr WertTest positiv = WertTest::positiv;

// P(feld) [and the value test] and !P(partner)  ->  gemeldet.
struct PartnerRegel : Regel {
    Feld feld;
    WertTest test;
    Feld partner;
    Feld gemeldet;
};
void pruefe(RegelKontext& k, PartnerRegel const& r);

constexpr bool vorhanden = true;
constexpr bool fehlt = false;
constexpr bool einer = true;
constexpr bool keiner = false;

// P(feld) = feldVorhanden and ANY(liste) = listeEiner  ->  feld.
// (P(summe) and NONE(teile): a total without parts; P(f) and ANY(...): excluded fields.)
struct VorhandenRegel : Regel {
    Feld feld;
    bool feldVorhanden;
    Liste liste;
    bool listeEiner;
};
void pruefe(RegelKontext& k, VorhandenRegel const& r);

// TEILWEISE(liste)  ->  every key of the list, in order.
struct TeilweiseRegel : Regel {
    Liste liste;
};
void pruefe(RegelKontext& k, TeilweiseRegel const& r);

// P(summe) and N(summe) != 0 and COUNT(teile) = 0  ->  summe (a total given alone).
struct NurSummeRegel : Regel {
    Feld summe;
    Liste teile[3];  // by generation
};
void pruefe(RegelKontext& k, NurSummeRegel const& r);

enum class Vergleich {
    summeZuWert,  // EQ(SUM(teile), D(summe))
    wertZuSumme  // EQ(D(summe), SUM(teile))
};
constexpr Vergleich summeZuWert = Vergleich::summeZuWert;
constexpr Vergleich wertZuSumme = Vergleich::wertZuSumme;

// P(summe) and ANY(teile) and !EQ(SUM(teile), D(summe))  ->  summe. The presence test
// takes the keys without their signs.
struct SummenRegel : Regel {
    Feld summe;
    Toleranz toleranz[3];  // by generation
    Liste teile[3];  // by generation
    Vergleich vergleich;
};
void pruefe(RegelKontext& k, SummenRegel const& r);

// P(summe) and ANYROW(spalte) and !EQ(RSUM(spalte), D(summe))  ->  summe.
struct SpaltenRegel : Regel {
    Feld summe;
    Feld spalte;
    Toleranz toleranz;
};
void pruefe(RegelKontext& k, SpaltenRegel const& r);

// P(a) and P(b) and !EQ001(D(a), D(b))  ->  a, then b.
struct PaarRegel : Regel {
    Feld a;
    Feld b;
};
void pruefe(RegelKontext& k, PaarRegel const& r);

// P(feld) and !IN(T(feld), werte)  ->  feld.
struct WertebereichRegel : Regel {
    Feld feld;
    char const* werte;  // ";"-separated texts, such as "1;2;3;4;5;6"
};
void pruefe(RegelKontext& k, WertebereichRegel const& r);

// A rule with its own logic: the function states the condition and reports; the row
// states ids, years, scope, channel and the reported fields for it.
struct EigeneRegel;
typedef void (*EigenePruefung)(RegelKontext& k, EigeneRegel const& r);
struct EigeneRegel : Regel {
    EigenePruefung pruefung;
    Gemeldet gemeldet;
};
void pruefe(RegelKontext& k, EigeneRegel const& r);

// How an exact sum rule decides that some part is given.
enum class TeilTest {
    irgendeiner,  // ANY(teile), asked through the presence test, stopping at the first entry
    anzahl  // COUNT(anzahl) != 0, the host's count over the list text `anzahl`
};
constexpr TeilTest perANY = TeilTest::irgendeiner;
constexpr TeilTest perCOUNT = TeilTest::anzahl;

// P(summe) and [ANY(teile) | COUNT(anzahl) != 0] and NSUM(teile) != N(summe)  ->  summe.
// The exact sum runs from the decimal zero over the signed keys of `teile` in their order
// (a "-" key is subtracted). `anzahl` is the unsigned list text the host counts; it is
// read only with perCOUNT. No tolerance: one cent of difference is a finding.
// `vergleich` says which side the rule reads first, as its condition is written:
// summeZuWert the parts, then the total; wertZuSumme the total, then the parts.
struct GenaueSummenRegel : Regel {
    Feld summe;
    TeilTest test;
    Liste anzahl;
    Liste teile;
    Vergleich vergleich;
};
void pruefe(RegelKontext& k, GenaueSummenRegel const& r);

// Row groups of a multi-row table: for r = 1 to 99, all three fields are asked at row r;
// a row that holds one or two of them (not none, not all three) is reported at once as
// "???????" at row r. Up to 99 findings per form.
struct ZeilenGruppenRegel : Regel {
    Feld felder[3];
};
void pruefe(RegelKontext& k, ZeilenGruppenRegel const& r);

// P(feld) and CT(D(feld)) >= grenze  ->  feld. The limit is in whole cents.
struct CentGrenzeRegel : Regel {
    Feld feld;
    long long grenze;
};
void pruefe(RegelKontext& k, CentGrenzeRegel const& r);

// COUNT(mit) != 0 and COUNT(ohne) = 0  ->  the reported fields: depreciation base and
// its addition given without any depreciation.
struct OhneGrundlageRegel : Regel {
    Liste mit;
    Liste ohne;
    Gemeldet gemeldet;
};

void pruefe(RegelKontext& k, OhneGrundlageRegel const& r);

// Exact sums: [the switch field as required and] ANY(links) [and ANY(rechts)] and
// NSUM(links) > NSUM(rechts)  ->  the reported fields.
enum class Schalter { egal, ohne, mit };  // no switch; switch field without or with entry

struct UebersteigtRegel : Regel {
    Feld schalterFeld;
    Schalter schalter;
    Liste links;
    Liste rechts;
    bool rechtsVorhanden;  // ANY(rechts) is part of the condition
    Gemeldet gemeldet;
};

void pruefe(RegelKontext& k, UebersteigtRegel const& r);

// P(a) and P(b) and the cents of a and b on the given sides of zero  ->  a.
struct VorzeichenRegel : Regel {
    Feld a;
    int vorzeichenA;  // -1: CT(D(a)) < 0; 1: CT(D(a)) > 0
    Feld b;
    int vorzeichenB;
};

void pruefe(RegelKontext& k, VorzeichenRegel const& r);

// The field keys that a row of each shape names in the year, appended in the row's order:
// its single fields, the keys of its lists (those of the year's generation) and its
// reported fields; a rule of its own gives only its reported fields. The index hands them
// out for the checks of the rows against the master data.
void felderDer(PflichtRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(PartnerRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(VorhandenRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(TeilweiseRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(NurSummeRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(SummenRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(SpaltenRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(PaarRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(WertebereichRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(EigeneRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(GenaueSummenRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(ZeilenGruppenRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(CentGrenzeRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(OhneGrundlageRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(UebersteigtRegel const& r, int jahr, std::vector<std::string>& felder);
void felderDer(VorzeichenRegel const& r, int jahr, std::vector<std::string>& felder);

}  // namespace regeln
}  // namespace pruvo
