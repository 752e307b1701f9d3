// The building blocks of the general-field rules of the EUER form: the values one call of
// pruefeAllgemeineRegeln holds, the terms in which the rules state their conditions, the
// shapes of rule rows with one small interpreter each, and the index through which the
// frame runs every rule in the reporting order.
//
// How a rule file adds its rules
// ------------------------------
// A rule whose shape repeats is one row of a constant table of that shape (PflichtRegel,
// SummenRegel, ...). Every row begins with the columns of Regel: its result ids by year
// (id(...)), its first and last year, its scope and its channel; the columns of the shape
// follow. A rule with logic of its own is one row of an EigeneRegel table that names its
// function; the function is called regel<result id> and states the condition.
//
//     static PflichtRegel const pflichtRegeln[] = {
//         // result id    years        scope    channel  field      EX?     reported
//         {id(600019),    2009, 2010,  JE_FORM, S,       "6000013", mitEX,  "6000013"},
//     };
//     static void regel600011(RegelKontext& k, EigeneRegel const& r) {...}
//     static EigeneRegel const eigeneRegeln[] = {
//         {id(600011), 2009, 2010, FORM1, S, regel600011,
//          {"6000023", "6000024", "6000025", "6000026"}},
//     };
//     void trageRegelnKopfEin(RegelVerzeichnis& v) {
//         v.trageEin(pflichtRegeln);
//         v.trageEin(eigeneRegeln);
//     }
//
// Each rule file defines one trageRegeln...Ein function (declared at the end of this
// header), which hands all its tables to the index; the order of the rows within the file
// does not matter. A file may define a shape of its own: a row type derived from Regel and
// a pruefe(RegelKontext&, Row const&) beside it in the same namespace, which the index
// finds for that row type.
//
// How the frame orders them
// -------------------------
// AllgemeineRegeln.cpp holds the reporting order as one list of result ids. The frame
// looks each id up in the index once per process and, in every pass of the form loop,
// walks that list: a rule runs at an id when the year lies within its years and the id is
// the rule's result id of that year. A rule whose id changes with the year therefore
// stands at each of its ids and runs at one of them; a rule listed twice (600573) runs
// twice. Before calling a rule the frame sets the rule's ids for the year and the form the
// rule reads (the current form, or form 1 for the scopes FORM1 and VOR_SCHLEIFE) in the
// context. The rules store 1 into the error flag once per finding rule and report in the
// order of their reported fields; they never skip another rule.
//
// Ownership: the context borrows the tax case, the key record, the result collector and the
// error flag from the caller for one call; rows and texts are constants of the plug-in.
// Nothing here catches an exception: what the host throws passes to the caller.
#pragma once

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "primitives/SteuerIdSatz.h"
#include "rules/core/Betraege.h"
#include "vemo/date.h"
#include "vemo/number.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {
namespace regeln {

// A field key literal of seven digits, or "???????" for a finding that names no field.
typedef char const* Feld;

// Field-key list as text: keys separated by ";", in the order the rule reads and adds
// them. In a sum a key may carry a leading "-" (subtracted); lists handed to COUNT carry
// no signs. `zusatz`, when given, continues the list (keys a later year appends).
struct Liste {
    constexpr Liste() : text(nullptr), zusatz(nullptr) {}
    constexpr Liste(char const* t, char const* z = nullptr) : text(t), zusatz(z) {}
    bool gesetzt() const { return text != nullptr; }

    char const* text;
    char const* zusatz;
};

// ---------------------------------------------------------------------------------------
// Ids
// ---------------------------------------------------------------------------------------

// Rule id of a finding: a number (1 or 0), or only a text such as "Euer_600043".
struct RegelNr {
    constexpr RegelNr() : nummer(1), text(nullptr) {}
    constexpr RegelNr(int n) : nummer(n), text(nullptr) {}
    constexpr RegelNr(char const* t) : nummer(0), text(t) {}
    RegelId alsRegelId() const;

    int nummer;
    char const* text;  // null: the rule id is the number
};

// Result id and rule id from a year on (abJahr 0: from the rule's first year).
struct Kennung {
    int abJahr = 0;
    long ergebnisId = 0;
    RegelNr regel;
};

// The ids of a rule over its years: one to three generations in rising years.
struct Kennungen {
    Kennung k[3];
    int anzahl = 0;
};

// id(600035): one result id, rule id 1. id(600043, "Euer_600043"): with its rule id.
// id(600270, 1, 2007, 600271, 1): result id 600271 from 2007. Up to three generations.
constexpr Kennungen id(long ergebnisId, RegelNr regel = RegelNr()) {
    Kennungen r;
    r.k[0] = Kennung{0, ergebnisId, regel};
    r.anzahl = 1;
    return r;
}
constexpr Kennungen id(long id1, RegelNr r1, int ab2, long id2, RegelNr r2) {
    Kennungen r = id(id1, r1);
    r.k[1] = Kennung{ab2, id2, r2};
    r.anzahl = 2;
    return r;
}
constexpr Kennungen id(long id1, RegelNr r1, int ab2, long id2, RegelNr r2, int ab3, long id3,
                       RegelNr r3) {
    Kennungen r = id(id1, r1, ab2, id2, r2);
    r.k[2] = Kennung{ab3, id3, r3};
    r.anzahl = 3;
    return r;
}

// ---------------------------------------------------------------------------------------
// The columns every rule states
// ---------------------------------------------------------------------------------------

enum class Bereich {
    jeForm,          // every pass of the loop, on the current form
    jeFormForm1,     // every pass of the loop, but read from and reported on form 1
    vorSchleife      // once per call, before the loop, on form 1
};
constexpr Bereich JE_FORM = Bereich::jeForm;
constexpr Bereich FORM1 = Bereich::jeFormForm1;
constexpr Bereich VOR_SCHLEIFE = Bereich::vorSchleife;

enum class Kanal {
    L,   // meldeFehler: list entry with rule id 1, row and form as texts
    S,   // PruefErgebnis::addFehler with the row's rule id, form and row as numbers
    LD   // PruefErgebnis::addFehlerListe with the row's rule id and a list of one key
};
constexpr Kanal L = Kanal::L;
constexpr Kanal S = Kanal::S;
constexpr Kanal LD = Kanal::LD;

struct Regel {
    Kennungen kennungen;
    int vonJahr;
    int bisJahr;
    Bereich bereich;
    Kanal kanal;
};

// The generation of the rule's ids that holds in the year, or null outside its years.
// *generation receives its index (0 to 2) when given.
Kennung const* kennungFuer(Regel const& regel, int jahr, int* generation = nullptr);

// The reported fields of a row, in the order of their reports (up to four).
struct Gemeldet {
    Feld f[4] = {nullptr, nullptr, nullptr, nullptr};
};

// ---------------------------------------------------------------------------------------
// The values of one call
// ---------------------------------------------------------------------------------------

struct Formular {
    long nummer;
    std::string text;  // five digits, "00001"
};

class RegelKontext {
public:
    RegelKontext(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                 Veranlagungszeitraum const& vz, PruefErgebnis* ergebnis, int* fehler);
    RegelKontext(RegelKontext const&) = delete;
    RegelKontext& operator=(RegelKontext const&) = delete;

    // Makes form n the pass of the loop (its text filled to five digits).
    void setzeFormular(long n);

    vemo::data::VEMOSteuerFallBase* fall;
    SteuerIdSatz* satz;        // passed to the primitives, never read
    PruefErgebnis* ergebnis;   // for the rules with a rule id of their own
    int* fehler;               // the driver's error flag; rules only ever store 1
    int jahr;                  // the period's year
    std::string jahrText;      // the period's text, handed to every primitive
    Formular const form1;      // {1, "00001"}
    Formular aktuell;          // the pass of the loop
    Formular const* form;      // what the running rule reads and names
    std::string wertText;      // the value text last read by T(...)
    std::stringstream strom;   // one for the whole call (600555)

    // Set by the frame for the running rule.
    Kennung const* kennung = nullptr;
    int generation = 0;
};

// Per-generation data of a row: entry g, or the last one given before it.
Liste const& jeGeneration(Liste const (&werte)[3], int g);
enum class Toleranz;
Toleranz jeGeneration(Toleranz const (&werte)[3], int g);

// ---------------------------------------------------------------------------------------
// Terms. Every field is read at the context's form, row 1 unless a row is given.
// ---------------------------------------------------------------------------------------

// The row text of row r: "01" to "99".
std::string zeilenText(int zeile);

bool P(RegelKontext& k, Feld feld, int zeile = 1);                 // has an entry
std::string const& T(RegelKontext& k, Feld feld, int zeile = 1);   // value text, into k.wertText
double D(RegelKontext& k, Feld feld, int zeile = 1);               // 0.0 without entry or empty
VemoNumber N(RegelKontext& k, Feld feld);                          // exact; zero without entry
bool EX(RegelKontext& k);                                          // the context's form exists
std::string KZ(RegelKontext& k);  // identification kind; std::bad_cast for a case of another type

bool ANY(RegelKontext& k, Liste const& liste, int zeile = 1);   // stops at the first entry
bool ALL(RegelKontext& k, Liste const& liste, int zeile = 1);   // stops at the first without
bool NONE(RegelKontext& k, Liste const& liste, int zeile = 1);  // !ANY
double SUM(RegelKontext& k, Liste const& liste);        // 0.0, then +/- D of each key in order
VemoNumber NSUM(RegelKontext& k, Liste const& liste);   // the same, exact, from the decimal zero
bool ANYROW(RegelKontext& k, Feld feld);                // some row 1..99 (all 99 are asked)
double RSUM(RegelKontext& k, Feld feld);                // D over rows 1..99 in order, from 0.0

// The host's getAnzahl and getAlle over the list's text, at the context's form and row 1.
unsigned long COUNT(RegelKontext& k, Liste const& liste);
unsigned long ALLE(RegelKontext& k, Liste const& liste);
// COUNT != 0 and COUNT < ALLE: some but not all of the fields have an entry.
bool TEILWEISE(RegelKontext& k, Liste const& liste);

bool EQ001(double a, double b);         // isGleich:      b - 0.001 < a < b + 0.001
bool EQ201(double a, double b);         // isGleichMax2:  the same within 2.01
bool EQ501(double a, double b);         // isGleichMax5:  the same within 5.01
bool EQCT(VemoNumber& a, VemoNumber const& b);  // isGleichAufCent; a is rounded in place

enum class Toleranz { keine, t001, t201, t501 };
constexpr Toleranz TOL001 = Toleranz::t001;
constexpr Toleranz TOL201 = Toleranz::t201;
constexpr Toleranz TOL501 = Toleranz::t501;
bool EQ(Toleranz t, double a, double b);

std::size_t LEN(std::string const& t);
bool DIGITS(std::string const& t);                   // every character a digit 0-9
bool ISNUM(std::string const& t);                    // the host's isNumeric
std::string SUB(std::string const& t, std::size_t i, std::size_t n);  // "" from beyond the end
VemoNumber NUM(std::string const& t);
VemoDate DATE(std::string const& t);
long LONG(std::string const& t);                     // the host's string2Long
bool IN(std::string const& t, char const* werte);    // t equals one of the ";"-separated texts

// ---------------------------------------------------------------------------------------
// Reports. The error flag is stored by befund (or setzeFehler) before the first report.
// ---------------------------------------------------------------------------------------

void setzeFehler(RegelKontext& k);

// One finding on `feld` at the context's form and the row, with the running rule's ids,
// on the channel.
void melde(RegelKontext& k, Kanal kanal, Feld feld, int zeile = 1);
// The same with form, channel, rule id, result id and row given.
void melde(RegelKontext& k, Formular const& form, Kanal kanal, RegelNr regel, long ergebnisId,
           Feld feld, long zeile);

// setzeFehler, then one finding on each reported field in order (row 1).
void befund(RegelKontext& k, Kanal kanal, Gemeldet const& felder);
void befund(RegelKontext& k, Kanal kanal, Feld feld);

// ---------------------------------------------------------------------------------------
// Shapes of rule rows and their interpreters
// ---------------------------------------------------------------------------------------

constexpr bool mitEX = true;
constexpr bool ohneEX = false;

// [EX(form) and] !P(feld)  ->  gemeldet.
struct PflichtRegel : Regel {
    Feld feld;
    bool ex;
    Feld gemeldet;
};
void pruefe(RegelKontext& k, PflichtRegel const& r);

enum class WertTest {
    keiner,     // presence alone
    nichtNull,  // and !EQ001(0.0, D(feld))
    positiv     // and D(feld) > 0.0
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
    wertZuSumme   // EQ(D(summe), SUM(teile))
};
constexpr Vergleich summeZuWert = Vergleich::summeZuWert;
constexpr Vergleich wertZuSumme = Vergleich::wertZuSumme;

// P(summe) and ANY(teile) and !EQ(SUM(teile), D(summe))  ->  summe. The presence test
// takes the keys without their signs.
struct SummenRegel : Regel {
    Feld summe;
    Toleranz toleranz[3];  // by generation
    Liste teile[3];        // by generation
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

// ---------------------------------------------------------------------------------------
// The index of all rules
// ---------------------------------------------------------------------------------------

typedef void (*Lauf)(RegelKontext& k, Regel const& r);

template <class Zeile>
void lauf(RegelKontext& k, Regel const& r) {
    pruefe(k, static_cast<Zeile const&>(r));
}

class RegelVerzeichnis {
public:
    struct Eintrag {
        long ergebnisId;
        Regel const* regel;
        Lauf lauf;
    };

    // Every row of a table of one shape, under each of its result ids.
    template <class Zeile, std::size_t N>
    void trageEin(Zeile const (&zeilen)[N]) {
        for (Zeile const& z : zeilen) trageEin(z, &lauf<Zeile>);
    }
    void trageEin(Regel const& regel, Lauf lauf);

    // The rule standing under the result id, or null.
    Eintrag const* finde(long ergebnisId) const;
    std::vector<Eintrag> const& eintraege() const { return liste; }

private:
    std::vector<Eintrag> liste;
};

// One step of the reporting order.
struct Schritt {
    long ergebnisId;
    Regel const* regel;
    Lauf lauf;
};

// The index of every general rule, built once per process.
RegelVerzeichnis const& regelVerzeichnis();
// The form-1 block (before the loop) and the rules of one pass, in reporting order; ids of
// the order without a rule are left out. Built once per process.
std::vector<Schritt> const& schritteVorSchleife();
std::vector<Schritt> const& schritteJeForm();
// The reporting order as result ids (600573 twice), and the form-1 block's.
std::vector<long> const& reihenfolgeJeForm();
std::vector<long> const& reihenfolgeVorSchleife();

// Runs one step for the context's year: when the year lies within the rule's years and
// the step's id is the rule's id of that year, sets ids and form and calls the rule.
void fuehreAus(RegelKontext& k, Schritt const& s);

// The rule files. Each hands all its tables to the index.
void trageRegelnVorblockEin(RegelVerzeichnis& v);   // AllgemeineRegeln.cpp: 600050, 600051
void trageRegelnKopfEin(RegelVerzeichnis& v);       // RegelnKopf.cpp: header and base fields
void trageRegelnFelderEin(RegelVerzeichnis& v);     // RegelnFelder.cpp: 6001401 to 6005301
void trageRegelnSummenEin(RegelVerzeichnis& v);     // RegelnSummen.cpp: 6005301, 6005701, 6006602
void trageRegelnGruppenEin(RegelVerzeichnis& v);    // RegelnGruppen.cpp: 6006301/2, row groups, 2010
void trageRegelnAbschlussEin(RegelVerzeichnis& v);  // RegelnAbschluss.cpp: closing totals, pairs, 2005

}  // namespace regeln
}  // namespace pruvo
