/*
 * Answers the conditions of the rules from the context's case, record and form, or from texts
 * alone. The list terms pass a lambda to fuerJeden, whose return value continues or stops the
 * walk, while COUNT and ALLE join the list into one text for the host's counters. NONE and
 * TEILWEISE are built on these. The only file-wide value, ZEILE_01, is constant, so calls share no
 * state here.
 */
#include "rules/general/Terme.h"

#include <typeinfo>

#include "primitives/Primitive.h"
#include "vemo/util.h"

namespace pruvo {
namespace regeln {

namespace {

std::string const ZEILE_01 = "01";

// Joins both parts with one ";" between them: "a;b" and "c" give "a;b;c". Without a first part no
// leading ";" arises. Signs are copied as they stand.
std::string listenText(Liste const& liste) {
    std::string text = liste.text ? liste.text : "";
    if (liste.zusatz != nullptr && *liste.zusatz != '\0') {
        if (!text.empty()) text += ';';
        text += liste.zusatz;
    }
    return text;
}

}  // namespace

Liste const& jeGeneration(Liste const (&werte)[3], int g) {
    // With entries 0 and 1 set, g = 2 skips the unset entry 2 and yields entry 1. Entry 0 is
    // returned untested, so it may be unset; g must lie in 0 to 2.
    for (int i = g; i > 0; --i)
        if (werte[i].gesetzt()) return werte[i];
    return werte[0];
}

Toleranz jeGeneration(Toleranz const (&werte)[3], int g) {
    for (int i = g; i > 0; --i)
        if (werte[i] != Toleranz::keine) return werte[i];
    return werte[0];
}

bool EX(RegelKontext& k) { return k.fall->isVordruckVorhanden(VordruckId("EUER"), k.form->nummer); }

std::string KZ(RegelKontext& k) {
    // The declaration case is the host's; any other tax case ends the call with bad_cast.
    return dynamic_cast<vemo::data::VEMOErklSteuerFall&>(*k.fall).getKennzeichen();
}

bool ANY(RegelKontext& k, Liste const& liste, int zeile) {
    bool gefunden = false;
    fuerJeden(liste, [&](std::string const& feld, bool) {
        // The sign of a key is ignored here. An empty list leaves the flag false, which makes NONE
        // true.
        gefunden = pruvo::isVorhanden(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
        return !gefunden;
    });
    return gefunden;
}

bool ALL(RegelKontext& k, Liste const& liste, int zeile) {
    // An empty list counts as fulfilled, since the walk reaches its end.
    return fuerJeden(liste, [&](std::string const& feld, bool) {
        return pruvo::isVorhanden(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
    });
}

bool NONE(RegelKontext& k, Liste const& liste, int zeile) { return !ANY(k, liste, zeile); }

double SUM(RegelKontext& k, Liste const& liste) {
    double summe = 0.0;
    fuerJeden(liste, [&](std::string const& feld, bool negativ) {
        double wert = pruvo::getWertDouble(k.satz, k.jahrText, feld, ZEILE_01, k.form->text);
        // For "6005501;-6005601" with 100 and 30 this runs 0 + 100 - 30 = 70. Doubles round at
        // each step, so the order of the keys can change the last digits.
        summe = negativ ? summe - wert : summe + wert;
        return true;
    });
    return summe;
}

VemoNumber NSUM(RegelKontext& k, Liste const& liste) {
    VemoNumber summe;
    fuerJeden(liste, [&](std::string const& feld, bool negativ) {
        VemoNumber const wert = getFeldZahl(k, feld.c_str());
        if (negativ)
            summe -= wert;
        else
            summe += wert;
        return true;
    });
    return summe;
}

bool ANYROW(RegelKontext& k, Feld feld) {
    bool gefunden = false;
    for (int r = 1; r <= 99; ++r)
        if (isVorhanden(k, feld, r)) gefunden = true;
    return gefunden;
}

double RSUM(RegelKontext& k, Feld feld) {
    double summe = 0.0;
    for (int r = 1; r <= 99; ++r) summe += getWertDouble(k, feld, r);
    return summe;
}

unsigned long COUNT(RegelKontext& k, Liste const& liste) {
    return vemo::vemobasis::getAnzahl(*k.fall, FeldSchluesselListe(listenText(liste)),
                                      static_cast<unsigned long>(k.form->nummer), 1);
}

unsigned long ALLE(RegelKontext& k, Liste const& liste) {
    return vemo::vemobasis::getAlle(*k.fall, FeldSchluesselListe(listenText(liste)),
                                    static_cast<unsigned long>(k.form->nummer), 1);
}

bool TEILWEISE(RegelKontext& k, Liste const& liste) {
    unsigned long anzahl = COUNT(k, liste);
    // Two of three fields give true, three of three false. ALLE is not asked when nothing is
    // given.
    return anzahl != 0 && anzahl < ALLE(k, liste);
}

bool EQ001(double a, double b) { return isGleich(a, b); }
bool EQ201(double a, double b) { return isGleichMax2(a, b); }
bool EQ501(double a, double b) { return isGleichMax5(a, b); }
bool EQCT(VemoNumber& a, VemoNumber const& b) { return isGleichAufCent(a, b); }

bool EQ(Toleranz t, double a, double b) {
    switch (t) {
        case Toleranz::t201: return EQ201(a, b);
        case Toleranz::t501: return EQ501(a, b);
        case Toleranz::t001:
        // A row without a tolerance is compared like t001.
        case Toleranz::keine: break;
    }
    return EQ001(a, b);
}

std::size_t LEN(std::string const& t) { return t.size(); }

bool DIGITS(std::string const& t) {
    // An empty text passes, so a caller that needs digits must test the length too, as regel600009
    // does.
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

bool ISNUM(std::string const& t) { return vemo::vemoutil::isNumeric(t); }

std::string SUB(std::string const& t, std::size_t i, std::size_t n) {
    // substr throws when i lies beyond the end. Positions count from 0: SUB("31.12.2010", 6, 4) is
    // "2010", and a shorter text yields just its rest.
    if (i >= t.size()) return std::string();
    return t.substr(i, n);
}

VemoNumber NUM(std::string const& t) { return VemoNumber(t); }
VemoDate DATE(std::string const& t) { return VemoDate(t); }
long LONG(std::string const& t) { return vemo::vemoutil::string2Long(t); }

bool IN(std::string const& t, char const* werte) {
    // The set holds whole texts between ";"; a "-" is part of its text.
    for (char const* p = werte; p != nullptr && *p != '\0';) {
        char const* ende = std::strchr(p, ';');
        std::size_t laenge = ende ? static_cast<std::size_t>(ende - p) : std::strlen(p);
        // Equal length is required, so "1" does not match an entry "12".
        if (t.size() == laenge && t.compare(0, laenge, p, laenge) == 0) return true;
        p = ende ? ende + 1 : p + laenge;
    }
    return false;
}

}  // namespace regeln
}  // namespace pruvo
