// Sums over lists of fields and the comparisons within fixed tolerances.
#include "primitives/Summen.h"

#include <climits>
#include <cstdio>

#include "primitives/Steuerwerte.h"
#include "primitives/Zeilen.h"
#include "vemo/util.h"

using vemo::vemoutil::double2String;
using vemo::vemoutil::string2Double;
using vemo::vemoutil::string2Int64;

namespace pruvo {

namespace {

// The tolerances of the double comparisons. The lower bound adds the stored negative
// constant to the reference, the upper bound the constant itself; both tests are strict.
double const toleranzCent = TOLERANZ_CENT;
double const toleranzCentNegativ = -TOLERANZ_CENT;
// The extra 0.01 lets a difference of exactly 2 pass the strict bounds; with 2 itself as the
// tolerance it would fail. The same holds for 5.01 and a difference of 5.
double const toleranz2 = TOLERANZ_2;
double const toleranz2Negativ = -TOLERANZ_2;
double const toleranz5 = TOLERANZ_5;
double const toleranz5Negativ = -TOLERANZ_5;

// A not-a-number on either side makes a comparison false and so answers false. Two equal
// infinities do not match either, because the bound is then the same infinity. For b = 100 and a
// tolerance of 2.01 the bounds are 97.99 and 102.01: 102 passes, 103 does not.
inline bool innerhalb(double a, double b, double negativ, double positiv) {
    double const unten = b + negativ;
    if (!(unten < a)) return false;
    double const oben = b + positiv;
    return a < oben;
}

// Value of an occurrence already known to have an entry: 0 for an empty text.
inline double doubleAusEintrag(std::string const& feld, std::string const& zeile,
                               std::string const& vordruck) {
    // The caller must have tested presence, as nothing here tests it again. The empty text is
    // sorted out before string2Double sees it.
    std::string const& text = getWertRef(feld, zeile, vordruck);
    return text.empty() ? 0.0 : string2Double(text);
}

// Same contract for 64-bit values: summeInt64 and the column sum call this only after
// isWertVorhanden answered true for the same occurrence.
inline long long int64AusEintrag(std::string const& feld, std::string const& zeile,
                                 std::string const& vordruck) {
    std::string const& text = getWertRef(feld, zeile, vordruck);
    return text.empty() ? 0 : string2Int64(text);
}

// getWertDouble or getWertInt64: the typed read the sums of that type add with.
template <class T>
using WertLeser = T (*)(SteuerIdSatz*, std::string const&, std::string const&, std::string const&,
                        std::string const&);

// The value of a key at one row of the form, read with `lies`.
template <class T>
auto werteIn(WertLeser<T> lies, SteuerIdSatz* satz, std::string const& jahr,
             std::string const& zeile, std::string const& vordruck) {
    // lies and satz are copied, but the three texts are held by reference, so the returned
    // function must not outlive the strings given to werteIn. The callers here use it up before
    // they return.
    return [=, &jahr, &zeile, &vordruck](std::string const& feld) -> T {
        return lies(satz, jahr, feld, zeile, vordruck);
    };
}

// Sum of glied(key) over the keys, added in list order from 0.
template <class T, class Glied>
T summeUeber(FeldListe const& liste, Glied glied) {
    // An empty list gives 0. Doubles are added one by one from the left, so another order of the
    // keys can change the last bits of the sum.
    T ergebnis = 0;
    for (std::string const& feld : liste) {
        ergebnis = ergebnis + glied(feld);
    }
    return ergebnis;
}

// The first key's value minus the others' in list order. The list must not be empty.
template <class T, class Wert>
T differenzUeber(FeldListe const& liste, Wert wert) {
    // The first element is dereferenced at once, which is why the list must hold a key. Values
    // 100, 30 and 20 give 100 - 30 - 20 = 50; a single value is returned unchanged.
    auto it = liste.begin();
    T ergebnis = wert(*it);
    for (++it; it != liste.end(); ++it) {
        ergebnis = ergebnis - wert(*it);
    }
    return ergebnis;
}

// Sum of value(i-th source) * faktorWert(i-th factor); factor 1 for sources beyond the
// factors. Each source is read before its factor.
template <class T, class Faktoren, class FaktorWert>
T gewichtetUeber(FeldListe const& quellen, WertLeser<T> lies, SteuerIdSatz* satz,
                 std::string const& jahr, std::string const& zeile, std::string const& vordruck,
                 Faktoren const& faktoren, FaktorWert faktorWert) {
    // The iterator lives outside the lambda and is captured by reference, so it moves on by one
    // factor per source. Sources 10, 20 and 30 with factors 2 and -1 give 10 * 2 - 20 + 30 * 1 =
    // 30. Surplus factors are not read.
    auto faktor = faktoren.begin();
    return summeUeber<T>(quellen, [&](std::string const& feld) -> T {
        T const wert = lies(satz, jahr, feld, zeile, vordruck);
        T f = 1;
        if (faktor != faktoren.end()) f = faktorWert(*faktor++);
        return wert * f;
    });
}

// Sum of the field's values over the rows von..bis that have an entry.
template <class T>
T spaltensummeMit(T (*ausEintrag)(std::string const&, std::string const&, std::string const&),
                  std::string const& feld, int von, int bis, std::string const& vordruck) {
    // Rows without an entry are skipped, and a range with von above bis gives 0. ausEintrag relies
    // on the presence test made just before it with the same row text.
    T ergebnis = 0;
    for (int zeile = von; zeile <= bis; ++zeile) {
        std::string const text = zeilenTextAusZahl(zeile);
        if (isWertVorhanden(feld, text, vordruck))
            ergebnis = ergebnis + ausEintrag(feld, text, vordruck);
    }
    return ergebnis;
}

// 0 unless every target is empty and a source has an entry; otherwise what `rechne` gives.
template <class T, class Rechnung>
T wennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele, FeldListe const& quellen,
                std::string const& zeileQuellen, SteuerIdSatz* satz, std::string const& jahr,
                std::string const& vordruck, Rechnung rechne) {
    // The condition is settled before rechne runs, so a filled target suppresses the calculation
    // altogether. The 0 returned here cannot be told from a calculated 0; a caller that needs the
    // difference has to ask the condition itself.
    if (!zieleLeerQuelleVorhanden(ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck))
        return 0;
    return rechne();
}

}  // namespace

// --- conditional and plain sums --------------------------------------------------------

double summeWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                          FeldListe const& quellen, std::string const& zeileQuellen,
                          SteuerIdSatz* satz, std::string const& jahr,
                          std::string const& vordruck) {
    // One filled source is enough, since the others add 0: 40, no entry and 2 give 42.
    return wennZieleLeer<double>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck,
        [&] { return summe(quellen, zeileQuellen, satz, jahr, vordruck); });
}

double summeWennSummeVorhanden(FeldListe const& summen, std::string const& zeileSummen,
                               FeldListe const& summanden, std::string const& zeileSummanden,
                               SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck) {
    // Here the totals must be filled, the reverse of the functions that want empty targets. If one
    // total is missing, or no summand has an entry, the answer is 0.0 and nothing is summed.
    if (!summeUndSummandVorhanden(summen, zeileSummen, summanden, zeileSummanden, satz, jahr,
                                  vordruck))
        return 0.0;
    return summe(summanden, zeileSummanden, satz, jahr, vordruck);
}

double summe(FeldListe const& liste, std::string const& zeile, SteuerIdSatz* satz,
             std::string const& jahr, std::string const& vordruck) {
    // There is no condition at this level: getWertDouble turns missing and empty occurrences into
    // 0, so an empty list or a row without entries simply gives 0.0.
    return summeUeber<double>(liste, werteIn<double>(getWertDouble, satz, jahr, zeile, vordruck));
}

double differenzWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                              FeldListe const& quellen, std::string const& zeileQuellen,
                              SteuerIdSatz* satz, std::string const& jahr,
                              std::string const& vordruck) {
    // The condition fails for an empty source list, so a first source exists below.
    return wennZieleLeer<double>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            // The order of the sources matters, because the first is the minuend even when it has
            // no entry. With no entry, 30 and 20 the condition still holds and the result is 0 -
            // 30 - 20 = -50.
            return differenzUeber<double>(
                quellen, werteIn<double>(getWertDouble, satz, jahr, zeileQuellen, vordruck));
        });
}

long long summeWennZieleLeerInt64(FeldListe const& ziele, std::string const& zeileZiele,
                                  FeldListe const& quellen, std::string const& zeileQuellen,
                                  SteuerIdSatz* satz, std::string const& jahr,
                                  std::string const& vordruck) {
    // The adding stays in long long, so whole amounts above 2^53, which a double cannot all
    // represent, keep their last digit.
    return wennZieleLeer<long long>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            return summeUeber<long long>(
                quellen, werteIn<long long>(getWertInt64, satz, jahr, zeileQuellen, vordruck));
        });
}

long long differenzWennZieleLeerInt64(FeldListe const& ziele, std::string const& zeileZiele,
                                      FeldListe const& quellen, std::string const& zeileQuellen,
                                      SteuerIdSatz* satz, std::string const& jahr,
                                      std::string const& vordruck) {
    return wennZieleLeer<long long>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            // The tested condition again rules out an empty source list, which differenzUeber
            // could not take. A negative difference is returned as it is.
            return differenzUeber<long long>(
                quellen, werteIn<long long>(getWertInt64, satz, jahr, zeileQuellen, vordruck));
        });
}

double summeMalFeldWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                                 FeldListe const& quellen, std::string const& zeileQuellen,
                                 std::string const& faktorFeld, SteuerIdSatz* satz,
                                 std::string const& jahr, std::string const& vordruck) {
    return wennZieleLeer<double>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            auto const wert = werteIn<double>(getWertDouble, satz, jahr, zeileQuellen, vordruck);
            // The factor key is read again for every source, before the source.
            return summeUeber<double>(quellen, [&](std::string const& feld) {
                // The factor field is read at the row of the sources. Without an entry it counts
                // as 0, which makes each product 0. A factor of 3 with sources 10 and 5 gives 3 *
                // 10 + 3 * 5 = 45.
                double const faktor = wert(faktorFeld);
                return faktor * wert(feld);
            });
        });
}

double summeMalFaktorWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                                   FeldListe const& quellen, std::string const& zeileQuellen,
                                   double const& faktor, SteuerIdSatz* satz,
                                   std::string const& jahr, std::string const& vordruck) {
    return wennZieleLeer<double>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            auto const wert = werteIn<double>(getWertDouble, satz, jahr, zeileQuellen, vordruck);
            // Each product is rounded on its own before it is added, so pulling the factor out of
            // the sum could change the last bits of the result.
            return summeUeber<double>(quellen,
                                      [&](std::string const& feld) { return faktor * wert(feld); });
        });
}

double gewichteteSummeWennZieleLeer(FeldListe const& ziele, std::string const& zeileZiele,
                                    FeldListe const& quellen, std::string const& zeileQuellen,
                                    std::list<double> const& faktoren, SteuerIdSatz* satz,
                                    std::string const& jahr, std::string const& vordruck) {
    return wennZieleLeer<double>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            // Factors and sources are paired by position, and a factor of -1 turns a source into a
            // deduction. A factor list that is too short does not fail, it weights the remaining
            // sources with 1.
            return gewichtetUeber<double>(quellen, getWertDouble, satz, jahr, zeileQuellen,
                                          vordruck, faktoren, [](double f) { return f; });
        });
}

long long gewichteteSummeWennZieleLeerInt64(FeldListe const& ziele, std::string const& zeileZiele,
                                            FeldListe const& quellen,
                                            std::string const& zeileQuellen,
                                            std::list<int> const& faktoren, SteuerIdSatz* satz,
                                            std::string const& jahr, std::string const& vordruck) {
    return wennZieleLeer<long long>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            // The lambda widens the int factor to long long, so the product with the source value
            // is formed in 64 bits.
            return gewichtetUeber<long long>(quellen, getWertInt64, satz, jahr, zeileQuellen,
                                             vordruck, faktoren,
                                             [](int f) -> long long { return f; });
        });
}

long long gewichteteFeldSummeWennZieleLeerInt64(
    FeldListe const& ziele, std::string const& zeileZiele, FeldListe const& quellen,
    std::string const& zeileQuellen, FeldListe const& faktorFelder,
    std::string const& zeileFaktoren, SteuerIdSatz* satz, std::string const& jahr,
    std::string const& vordruck) {
    return wennZieleLeer<long long>(
        ziele, zeileZiele, quellen, zeileQuellen, satz, jahr, vordruck, [&] {
            // A listed factor field without entry counts as 0, whereas a missing list position
            // counts as 1. Sources 5, 7 and 9 with two factor fields, the first holding 2 and the
            // second without entry, give 5 * 2 + 7 * 0 + 9 * 1 = 19. The factors have a row of
            // their own but share the form.
            return gewichtetUeber<long long>(
                quellen, getWertInt64, satz, jahr, zeileQuellen, vordruck, faktorFelder,
                werteIn<long long>(getWertInt64, satz, jahr, zeileFaktoren, vordruck));
        });
}

double gewichteteFeldSummeWennZieleLeer(int, FeldListe const& ziele, FeldListe const& quellen,
                                        FeldListe const& faktorFelder, std::string const& zeile,
                                        SteuerIdSatz* satz, std::string const& jahr,
                                        std::string const& vordruck) {
    // One factor key per source; a source beyond them is weighted 1.
    return wennZieleLeer<double>(ziele, zeile, quellen, zeile, satz, jahr, vordruck, [&] {
        // Targets, sources and factor fields all lie in the one row zeile here, unlike in the
        // 64-bit version.
        return gewichtetUeber<double>(quellen, getWertDouble, satz, jahr, zeile, vordruck,
                                      faktorFelder,
                                      werteIn<double>(getWertDouble, satz, jahr, zeile, vordruck));
    });
}

double summeListe(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                  std::string const& zeile, std::string const& vordruck) {
    // Only the parameter order differs from summe. Row, year and form are all strings, so a mix-up
    // between the two orders would still compile.
    return summe(liste, zeile, satz, jahr, vordruck);
}

long long summeInt64(FeldListe const& liste, SteuerIdSatz*, std::string const&,
                     std::string const& zeile, std::string const& vordruck) {
    // Presence is asked first because int64AusEintrag expects an entry. A missing or empty
    // occurrence adds 0, as with getWertInt64, but the reads need neither the record nor the year.
    return summeUeber<long long>(liste, [&](std::string const& feld) -> long long {
        return isWertVorhanden(feld, zeile, vordruck) ? int64AusEintrag(feld, zeile, vordruck) : 0;
    });
}

double spaltensumme(SteuerIdSatz*, std::string const& feld, std::string const&, int von, int bis,
                    std::string const& vordruck) {
    // Both ends of the range count: 2 to 4 visits rows 2, 3 and 4. The reader without a presence
    // test is enough, since spaltensummeMit has asked for the entry already.
    return spaltensummeMit<double>(doubleAusEintrag, feld, von, bis, vordruck);
}

long long spaltensummeInt64(SteuerIdSatz*, std::string const& feld, std::string const&, int von,
                            int bis, std::string const& vordruck) {
    return spaltensummeMit<long long>(int64AusEintrag, feld, von, bis, vordruck);
}

double getWertDoubleNr(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                       unsigned long vordruck, unsigned long zeile) {
    char zeileText[24];
    char vordruckText[24];
    // The widths are minimums filled with leading zeros: row 3 becomes 03, row 123 stays 123, and
    // form 950 becomes 00950. The 24 bytes hold the 20 digits of the largest 64-bit number and the
    // NUL, so nothing is cut.
    std::snprintf(zeileText, sizeof zeileText, "%02lu", zeile);
    std::snprintf(vordruckText, sizeof vordruckText, "%05lu", vordruck);
    // This function takes the form before the row, getWertDouble the row before the form. Both are
    // strings by now, so a swap would go unnoticed by the compiler.
    return getWertDouble(satz, jahr, feld, zeileText, vordruckText);
}

// True means that no contradiction was found, which includes the cases with nothing to compare: n
// is 0, row 1 has no total, or rows 1 to n have no summand. A total of 30 passes with 10 in row 1,
// nothing in row 2 and 20 in row 3; a total of 29 fails.
bool pruefeSpaltensumme(SteuerFallFeldWerte* fall, SteuerIdSatz*, std::string const&,
                        std::string const& summeFeld, std::string const& summandFeld, long vordruck,
                        int n) {
    if (n == 0) return true;
    if (!fall->hatFeldWert(summeFeld, vordruck, 1)) return true;
    // Amounts are compared exactly, so they are added as exact decimals.
    bool gefunden = false;
    VemoNumber summanden;
    bool flag = false;
    // Rows count from 1 and n is included. A negative n never enters the loop and ends in the true
    // answer below, because gefunden stays false.
    for (long zeile = 1; zeile <= n; ++zeile) {
        if (!fall->hatFeldWert(summandFeld, vordruck, zeile)) continue;
        gefunden = true;
        summanden += fall->getFeldZahl(&flag, summandFeld, vordruck, zeile);
    }
    // A total that stands alone is accepted here and not compared with the empty sum.
    if (!gefunden) return true;
    VemoNumber const summe(fall->getFeldZahl(&flag, summeFeld, vordruck, 1));
    return summe == summanden;
}

// --- tolerance comparisons -------------------------------------------------------------

bool isGleich(double a, double b) { return innerhalb(a, b, toleranzCentNegativ, toleranzCent); }

bool isGleichMax2(double a, double b) { return innerhalb(a, b, toleranz2Negativ, toleranz2); }

bool isGleichMax5(double a, double b) { return innerhalb(a, b, toleranz5Negativ, toleranz5); }

bool isGleichAufCent(VemoNumber& a, VemoNumber const& b) {
    VemoNumber const toleranz(TOLERANZ_AUF_CENT);
    // a is replaced by the number read back from its text, so the caller's value changes even when
    // the answer is false. This must come before the two bound tests, which use the new a; b
    // enters as it is.
    a = VemoNumber(a.toString(2, false, 0));
    VemoNumber const unten = b - toleranz;
    bool const ueberUnten = unten < a;
    // Both bounds are strict: against b = 10,00 a converted a of 10,01 lies between 9,98 and 10,02
    // and passes, one of 10,02 does not.
    VemoNumber const oben = b + toleranz;
    bool const unterOben = oben > a;
    return ueberUnten && unterOben;
}

bool isGleichGerundet(VemoNumber const& a, VemoNumber const& b) {
    // The two texts of a come from calls that differ in the last argument alone, and b passes when
    // it equals either number. Unlike in isGleichAufCent, a keeps its value. b is not converted,
    // so it has to match exactly.
    VemoNumber const weg(a.toString(0, true, 2));
    VemoNumber const hin(a.toString(0, true, 1));
    return b == weg || b == hin;
}

bool isGleichUnter6Zahl(VemoNumber const& a, VemoNumber const& b) {
    VemoNumber const sechs(6LL);
    // The difference must stay below 6 in both directions: for b = 100 the values 94 and 106 fail,
    // while 94,01 and 105,99 pass.
    return b - sechs < a && b + sechs > a;
}

namespace {
// |a - b| without overflow at the ends of the 64-bit range.
inline unsigned long long abstand(long long a, long long b) {
    // The larger value is the minuend, and unsigned subtraction wraps modulo 2^64, so negative
    // operands come out right: 3 and -2 give 3 - (2^64 - 2) = 5. A signed subtraction could
    // overflow, which is undefined behaviour.
    return a > b ? static_cast<unsigned long long>(a) - static_cast<unsigned long long>(b)
                 : static_cast<unsigned long long>(b) - static_cast<unsigned long long>(a);
}
}  // namespace

// The limit is included: values 5 apart pass, values 6 apart fail.
bool isGleichMax5Int64(long long a, long long b) { return abstand(a, b) <= 5; }

bool isGleichMax2Int64(long long a, long long b) { return abstand(a, b) <= 2; }

// --- derived-value transfers -----------------------------------------------------------

namespace {
// (quelle - abzug1 [- abzug2]) * faktorFeld * faktor into the target, if the target is empty
// and the source has an entry. The values are read in the order source, deductions, factor
// key. Only a positive share is transferred; 0, a negative or not-a-number writes nothing.
void uebertrageAnteil(std::string const& ziel, std::string const& quelle, std::string const& abzug1,
                      std::string const* abzug2, std::string const& faktorFeld, double faktor,
                      std::string const& zeile, SteuerIdSatz* satz, std::string const& jahr,
                      std::string const& vordruck) {
    // An existing target entry is kept, even if it differs from the share that would be computed.
    // Past this point the source has an entry, though its text may be empty and then counts as 0.
    if (!zielLeerQuelleVorhanden(ziel, zeile, quelle, zeile, satz, jahr, vordruck)) return;
    double x = getWertDouble(satz, jahr, quelle, zeile, vordruck);
    x = x - getWertDouble(satz, jahr, abzug1, zeile, vordruck);
    // A deduction without entry counts as 0, so it leaves x unchanged instead of stopping the
    // transfer.
    if (abzug2 != nullptr) x = x - getWertDouble(satz, jahr, *abzug2, zeile, vordruck);
    // A factor field without entry gives 0, and the test below then ends the transfer. Source
    // 1000, deductions 200 and 100, factor field 50 and faktor 0.01 give 700 * 50 * 0.01 = 350.
    x = x * getWertDouble(satz, jahr, faktorFeld, zeile, vordruck) * faktor;
    // The negated form matters: x <= 0.0 is false for a not-a-number and would let it through to
    // the target.
    if (!(x > 0.0)) return;
    setzeWert(satz, jahr, ziel, zeile, vordruck, "N", "R", double2String(x, 2));
}
}  // namespace

void berechneAnteil(std::string const& ziel, std::string const& quelle, std::string const& abzug,
                    std::string const& faktorFeld, double faktor, std::string const& zeile,
                    SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck) {
    // The null pointer leaves out the second deduction, so the share is (quelle - abzug) *
    // faktorFeld * faktor.
    uebertrageAnteil(ziel, quelle, abzug, nullptr, faktorFeld, faktor, zeile, satz, jahr, vordruck);
}

void berechneAnteilZweiAbzuege(std::string const& ziel, std::string const& quelle,
                               std::string const& abzug1, std::string const& faktorFeld,
                               std::string const& abzug2, double faktor, std::string const& zeile,
                               SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck) {
    // The second deduction follows faktorFeld in this signature but precedes it in
    // uebertrageAnteil, so the arguments change places here. The pointer to abzug2 is used only
    // during the call.
    uebertrageAnteil(ziel, quelle, abzug1, &abzug2, faktorFeld, faktor, zeile, satz, jahr,
                     vordruck);
}

}  // namespace pruvo
