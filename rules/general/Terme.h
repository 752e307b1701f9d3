// The terms in which the general rules state their conditions, beyond the presence and
// value terms of the rule core: the form's presence, the identification kind, terms over
// lists of fields and over rows 1 to 99, comparisons within the tolerances, and terms over
// texts. In the comments of the rules P, T, D and N stand for isVorhanden, getWertText,
// getWertDouble and getFeldZahl (rules/core/Terme.h). Every field is read at the
// context's form, row 1 unless a row is given.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "rules/core/RegelKontext.h"
#include "rules/core/Terme.h"
#include "vemo/date.h"
#include "vemo/number.h"

namespace pruvo {
namespace regeln {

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

// Calls f(key, negativ) for every key of the list, in order, the keys of `zusatz` after
// those of `text`; f returns false to stop the walk, and the result tells whether the walk
// went to the end. The keys are short texts (seven digits), so building them allocates
// nothing.
template <class F>
bool fuerJedenTeil(char const* text, F&& f) {
    if (text == nullptr) return true;
    char const* p = text;
    while (*p != '\0') {
        char const* ende = std::strchr(p, ';');
        if (ende == nullptr) ende = p + std::strlen(p);
        bool negativ = false;
        char const* anfang = p;
        if (anfang < ende && *anfang == '-') {
            negativ = true;
            ++anfang;
        }
        if (anfang < ende) {
            if (!f(std::string(anfang, ende), negativ)) return false;
        }
        p = (*ende == ';') ? ende + 1 : ende;
    }
    return true;
}

template <class F>
bool fuerJeden(Liste const& liste, F&& f) {
    return fuerJedenTeil(liste.text, f) && fuerJedenTeil(liste.zusatz, f);
}

// Per-generation data of a row: entry g, or the last one given before it.
Liste const& jeGeneration(Liste const (&werte)[3], int g);
enum class Toleranz;
Toleranz jeGeneration(Toleranz const (&werte)[3], int g);

bool EX(RegelKontext& k);  // the context's form exists
std::string KZ(RegelKontext& k);  // identification kind; std::bad_cast for a case of another type

bool ANY(RegelKontext& k, Liste const& liste, int zeile = 1);  // stops at the first entry
bool ALL(RegelKontext& k, Liste const& liste, int zeile = 1);  // stops at the first without
bool NONE(RegelKontext& k, Liste const& liste, int zeile = 1);  // !ANY
double SUM(RegelKontext& k, Liste const& liste);  // 0.0, then +/- D of each key in order
VemoNumber NSUM(RegelKontext& k, Liste const& liste);  // the same, exact, from the decimal zero
bool ANYROW(RegelKontext& k, Feld feld);  // some row 1..99 (all 99 are asked)
double RSUM(RegelKontext& k, Feld feld);  // D over rows 1..99 in order, from 0.0

// The host's getAnzahl and getAlle over the list's text, at the context's form and row 1.
unsigned long COUNT(RegelKontext& k, Liste const& liste);
unsigned long ALLE(RegelKontext& k, Liste const& liste);
// COUNT != 0 and COUNT < ALLE: some but not all of the fields have an entry.
bool TEILWEISE(RegelKontext& k, Liste const& liste);

bool EQ001(double a, double b);  // isGleich:      b - 0.001 < a < b + 0.001
bool EQ201(double a, double b);  // isGleichMax2:  the same within 2.01
bool EQ501(double a, double b);  // isGleichMax5:  the same within 5.01
bool EQCT(VemoNumber& a, VemoNumber const& b);  // isGleichAufCent; a is rounded in place

enum class Toleranz { keine, t001, t201, t501 };
constexpr Toleranz TOL001 = Toleranz::t001;
constexpr Toleranz TOL201 = Toleranz::t201;
constexpr Toleranz TOL501 = Toleranz::t501;
bool EQ(Toleranz t, double a, double b);

std::size_t LEN(std::string const& t);
bool DIGITS(std::string const& t);  // every character a digit 0-9
bool ISNUM(std::string const& t);  // the host's isNumeric
std::string SUB(std::string const& t, std::size_t i, std::size_t n);  // "" from beyond the end
VemoNumber NUM(std::string const& t);
VemoDate DATE(std::string const& t);
long LONG(std::string const& t);  // the host's string2Long
bool IN(std::string const& t, char const* werte);  // t equals one of the ";"-separated texts

}  // namespace regeln
}  // namespace pruvo
