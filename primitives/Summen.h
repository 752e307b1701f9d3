// Sums over lists of fields and the comparisons within fixed tolerances.
//
// Values are read with getWertDouble (a field without entry or with an empty text counts
// 0.0). Sums are doubles, added in list order from 0.0; a difference starts from the
// first key's value and subtracts the others in list order. The conditional sums ask
// their condition first (both halves) and read no value when it fails.
#pragma once

#include <list>
#include <string>

#include "primitives/Bedingungen.h"
#include "vemo/number.h"

namespace pruvo {

// --- conditional and plain sums --------------------------------------------------------

double summeWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                          FeldListe const& quellen, std::string const& zeileQuellen,
                          SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck);

double summeWennSummeVorhanden(FeldListe const& summen, std::string const& zeileSummen,
                               FeldListe const& summanden, std::string const& zeileSummanden,
                               SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck);

// Note: the row text stands second, directly behind the list.
double summe(FeldListe const& liste, std::string const& zeile, SteuerIdSatz* satz,
             std::string const& jahr, std::string const& vordruck);

double differenzWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                              FeldListe const& quellen, std::string const& zeileQuellen,
                              SteuerIdSatz* satz, std::string const& jahr,
                              std::string const& vordruck);

long long summeWennZieleLeerInt64(FeldListe const& ziele, std::string const& zeileZiele,
                                  FeldListe const& quellen, std::string const& zeileQuellen,
                                  SteuerIdSatz* satz, std::string const& jahr,
                                  std::string const& vordruck);

long long differenzWennZieleLeerInt64(FeldListe const& ziele, std::string const& zeileZiele,
                                      FeldListe const& quellen, std::string const& zeileQuellen,
                                      SteuerIdSatz* satz, std::string const& jahr,
                                      std::string const& vordruck);

// Sum over the sources of value(factor key) * value(source), both at the source row.
double summeMalFeldWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                                 FeldListe const& quellen, std::string const& zeileQuellen,
                                 std::string const& faktorFeld, SteuerIdSatz* satz,
                                 std::string const& jahr, std::string const& vordruck);

// Sum over the sources of factor * value(source).
double summeMalFaktorWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                                   FeldListe const& quellen, std::string const& zeileQuellen,
                                   double const& faktor, SteuerIdSatz* satz,
                                   std::string const& jahr, std::string const& vordruck);

// Sum of value(i-th source) * i-th factor; factor 1 for sources beyond the factors.
double gewichteteSummeWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                                    FeldListe const& quellen, std::string const& zeileQuellen,
                                    std::list<double> const& faktoren, SteuerIdSatz* satz,
                                    std::string const& jahr, std::string const& vordruck);

long long gewichteteSummeWennZieleLeerInt64(FeldListe const& ziele, std::string const& zeileZiele,
                                            FeldListe const& quellen,
                                            std::string const& zeileQuellen,
                                            std::list<int> const& faktoren, SteuerIdSatz* satz,
                                            std::string const& jahr, std::string const& vordruck);

// Sum of value(i-th source) * value(i-th factor key at the factor row); factor 1 beyond
// the factor keys.
long long gewichteteFeldSummeWennZieleLeerInt64(
    FeldListe const& ziele, std::string const& zeileZiele, FeldListe const& quellen,
    std::string const& zeileQuellen, FeldListe const& faktorFelder,
    std::string const& zeileFaktoren, SteuerIdSatz* satz, std::string const& jahr,
    std::string const& vordruck);

// One row text for targets, sources and factor keys; factor 1 beyond the factor keys.
// The first parameter is not read.
double gewichteteFeldSummeWennZieleLeer(int unbenutzt, FeldListe const& ziele,
                                        FeldListe const& quellen, FeldListe const& faktorFelder,
                                        std::string const& zeile, SteuerIdSatz* satz,
                                        std::string const& jahr, std::string const& vordruck);

// As summe, with the row text in its usual place.
double summeListe(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                  std::string const& zeile, std::string const& vordruck);

// Sum of the 64-bit values of the keys that have an entry.
long long summeInt64(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                     std::string const& zeile, std::string const& vordruck);

// Sum of the field's values over the rows von..bis that have an entry.
double spaltensumme(SteuerIdSatz* satz, std::string const& feld, std::string const& jahr, int von,
                    int bis, std::string const& vordruck);
long long spaltensummeInt64(SteuerIdSatz* satz, std::string const& feld, std::string const& jahr,
                            int von, int bis, std::string const& vordruck);

// getWertDouble addressed by numbers.
double getWertDoubleNr(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                       unsigned long vordruck, unsigned long zeile);

// True when n is 0, when the total has no entry at row 1, or when no summand row 1..n has
// one; else whether the total at row 1 equals the sum of the summand's rows with entry,
// exactly. Everything is asked of the given tax case. The two middle parameters are not
// read.
bool pruefeSpaltensumme(SteuerFallFeldWerte* fall, SteuerIdSatz* satz, std::string const& jahr,
                        std::string const& summeFeld, std::string const& summandFeld, long vordruck,
                        int n);

// --- tolerance comparisons (a under test, b the reference; both bounds strict) ---------

// b - 0.001 < a < b + 0.001; false when a or b is not a number.
bool isGleich(double a, double b);
// b - 2.01 < a < b + 2.01.
bool isGleichMax2(double a, double b);
// b - 5.01 < a < b + 5.01.
bool isGleichMax5(double a, double b);

// Replaces the caller's a by a rounded to two places, then b - "0,02" < a < b + "0,02".
bool isGleichAufCent(VemoNumber& a, VemoNumber const& b);

// b equals a rounded to whole units away from zero, or toward zero.
bool isGleichGerundet(VemoNumber const& a, VemoNumber const& b);
// b - 6 < a < b + 6.
bool isGleichUnter6Zahl(VemoNumber const& a, VemoNumber const& b);
// A difference of at most 5, or at most 2.
bool isGleichMax5Int64(long long a, long long b);
bool isGleichMax2Int64(long long a, long long b);

// --- derived-value transfers -----------------------------------------------------------

// When the target is empty and the source has an entry at the row:
// x = (source - deduction) * value(factor key) * factor; a positive x is written into the
// target with two decimals.
void berechneAnteil(std::string const& ziel, std::string const& quelle, std::string const& abzug,
                    std::string const& faktorFeld, double faktor, std::string const& zeile,
                    SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck);

// The same with x = (source - deduction1 - deduction2) * value(factor key) * factor.
void berechneAnteilZweiAbzuege(std::string const& ziel, std::string const& quelle,
                               std::string const& abzug1, std::string const& faktorFeld,
                               std::string const& abzug2, double faktor, std::string const& zeile,
                               SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck);

}  // namespace pruvo
