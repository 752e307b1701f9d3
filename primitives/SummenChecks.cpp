// Sum checks: a total field in row 01 against the sum of other fields over one row or
// the rows 1 to 99, with the tolerance and the result id of the year.
#include "primitives/SummenChecks.h"

#include "primitives/Veranlagungsjahre.h"
#include "primitives/Zeilen.h"
#include "vemo/util.h"

using vemo::vemoutil::string2Int;

namespace pruvo {

namespace {

std::string const ersteZeile("01");

// Compares the total at row 01 with the computed sum. 2005 and 2006: within 2.01 with the
// old id (not at all when it is 0); from 2007: within 0.001 with the new id. On a finding
// the flag is set first, then the total is reported at row 01 of the form.
void vergleiche(int j, double berechnet, std::string const& summeFeld, SteuerIdSatz* satz,
                std::string const& jahr, std::string const& vordruck, int* fehler,
                long alteErgebnisId, long neueErgebnisId, bool einzelfeld) {
    long ergebnisId = 0;
    bool gleich = true;
    if (j >= ERSTES_REGISTRIERTES_JAHR && j < NEUE_SUMMENPRUEFUNG_AB && alteErgebnisId != 0) {
        double const stand = getWertDouble(satz, jahr, summeFeld, ersteZeile, vordruck);
        gleich = isGleichMax2(stand, berechnet);
        ergebnisId = alteErgebnisId;
    } else if (j >= NEUE_SUMMENPRUEFUNG_AB) {
        double const stand = getWertDouble(satz, jahr, summeFeld, ersteZeile, vordruck);
        gleich = isGleich(stand, berechnet);
        ergebnisId = neueErgebnisId;
    }
    if (gleich) return;
    *fehler = 1;
    if (einzelfeld)
        meldeFehlerEinzelfeld(satz, jahr, summeFeld, ersteZeile, vordruck, ergebnisId, 0);
    else
        meldeFehler(satz, jahr, summeFeld, ersteZeile, vordruck, ergebnisId, 0);
}

inline int letzteZeile(bool alleZeilen) { return alleZeilen ? 99 : 1; }

// Adds one side's sum at the row to `stand` when the row counts for that side; answers
// whether it did. List channel: the total at row 01 and some summand at the row have an
// entry (and the sum asks that again); single-field channel: the total or some summand.
bool addiereZeile(double& stand, FeldListe const& summen, FeldListe const& seite,
                  std::string const& zeile, SteuerIdSatz* satz, std::string const& jahr,
                  std::string const& vordruck, bool einzelfeld) {
    if (einzelfeld) {
        if (!summeOderSummandVorhanden(summen, ersteZeile, seite, zeile, satz, jahr, vordruck))
            return false;
        stand = stand + summe(seite, zeile, satz, jahr, vordruck);
        return true;
    }
    if (!summeUndSummandVorhanden(summen, ersteZeile, seite, zeile, satz, jahr, vordruck))
        return false;
    stand = stand + summeWennSummeVorhanden(summen, ersteZeile, seite, zeile, satz, jahr, vordruck);
    return true;
}

// The common walk of the sum checks: rows 1 to 01 or 99, in each row the added side
// first, then the subtracted one (when there is one). Without a counted row the total is
// compared only when `auchOhneZeile` is set.
void pruefeSumme(FeldListe const& plus, FeldListe const* minus, std::string const& summeFeld,
                 SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                 int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen,
                 bool einzelfeld, bool auchOhneZeile) {
    FeldListe const summe{summeFeld};
    double plusSumme = 0.0;
    double minusSumme = 0.0;
    bool gezaehlt = false;
    int const j = string2Int(jahr);
    int const bis = letzteZeile(alleZeilen);
    for (int r = 1; r <= bis; ++r) {
        std::string const& zeile = zeilenText(r);
        if (addiereZeile(plusSumme, summe, plus, zeile, satz, jahr, vordruck, einzelfeld))
            gezaehlt = true;
        if (minus != nullptr &&
            addiereZeile(minusSumme, summe, *minus, zeile, satz, jahr, vordruck, einzelfeld))
            gezaehlt = true;
    }
    if (!gezaehlt && !auchOhneZeile) return;
    double const berechnet = minus != nullptr ? plusSumme - minusSumme : plusSumme;
    vergleiche(j, berechnet, summeFeld, satz, jahr, vordruck, fehler, alteErgebnisId,
               neueErgebnisId, einzelfeld);
}

}  // namespace

void checkSumme(FeldListe const& summanden, std::string const& summeFeld, SteuerIdSatz* satz,
                std::string const& jahr, std::string const& vordruck, int* fehler,
                long alteErgebnisId, long neueErgebnisId, bool alleZeilen) {
    pruefeSumme(summanden, nullptr, summeFeld, satz, jahr, vordruck, fehler, alteErgebnisId,
                neueErgebnisId, alleZeilen, false, false);
}

void checkSummeMitAbzug(FeldListe const& plus, FeldListe const& minus, std::string const& summeFeld,
                        SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                        int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen) {
    pruefeSumme(plus, &minus, summeFeld, satz, jahr, vordruck, fehler, alteErgebnisId,
                neueErgebnisId, alleZeilen, false, false);
}

void checkSummeEinzelfeld(FeldListe const& summanden, std::string const& summeFeld,
                          SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                          int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen) {
    pruefeSumme(summanden, nullptr, summeFeld, satz, jahr, vordruck, fehler, alteErgebnisId,
                neueErgebnisId, alleZeilen, true, false);
}

void checkSummeMitAbzugEinzelfeld(FeldListe const& plus, FeldListe const& minus,
                                  std::string const& summeFeld, SteuerIdSatz* satz,
                                  std::string const& jahr, std::string const& vordruck, int* fehler,
                                  long alteErgebnisId, long neueErgebnisId, bool alleZeilen) {
    // Compared even when no row counted: then both sums are 0.0 and the total is absent.
    pruefeSumme(plus, &minus, summeFeld, satz, jahr, vordruck, fehler, alteErgebnisId,
                neueErgebnisId, alleZeilen, true, true);
}

void checkSummeSpalte(std::string const& summandFeld, std::string const& summeFeld,
                      SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                      int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen) {
    FeldListe const summanden{summandFeld};
    checkSumme(summanden, summeFeld, satz, jahr, vordruck, fehler, alteErgebnisId, neueErgebnisId,
               alleZeilen);
}

void checkSummeAb2007(FeldListe const& summanden, std::string const& summeFeld, SteuerIdSatz* satz,
                      std::string const& jahr, std::string const& vordruck, int* fehler,
                      long neueErgebnisId, bool alleZeilen) {
    checkSumme(summanden, summeFeld, satz, jahr, vordruck, fehler, 0, neueErgebnisId, alleZeilen);
}

void checkSummeMitAbzugAb2007(FeldListe const& plus, FeldListe const& minus,
                              std::string const& summeFeld, SteuerIdSatz* satz,
                              std::string const& jahr, std::string const& vordruck, int* fehler,
                              long neueErgebnisId, bool alleZeilen) {
    checkSummeMitAbzugEinzelfeld(plus, minus, summeFeld, satz, jahr, vordruck, fehler, 0,
                                 neueErgebnisId, alleZeilen);
}

void checkSummeEinFeldAb2007(std::string const& summandFeld, std::string const& summeFeld,
                             SteuerIdSatz* satz, std::string const& jahr,
                             std::string const& vordruck, int* fehler, long neueErgebnisId,
                             bool alleZeilen) {
    FeldListe const summanden{summandFeld};
    checkSumme(summanden, summeFeld, satz, jahr, vordruck, fehler, 0, neueErgebnisId, alleZeilen);
}

}  // namespace pruvo
