// Further check operations beside the check run: text and code-list tests, presence
// checks that report, a maximum over field values, an output-file name and checks on the
// host's aggregate checkSummeNichtAngegeben. Nothing in the check run calls them.
#pragma once

#include <string>

#include "primitives/Bedingungen.h"

namespace pruvo {

// Every character is one of "0123456789.- "; otherwise code = 31 and false.
bool pruefeZahlzeichen(std::string const& text, int& code);
// At least one digit; otherwise code = 32 and false.
bool pruefeEnthaeltZiffer(std::string const& text, int& code);

// 31, 32, 34, 35, 37, 41-44, 49, 51, 59, 61, 71-74, 79, 81, 82, 91, 99.
bool istSchluesselAusListeA(long long schluessel);
// 20-29, 92, 99.
bool istSchluesselAusListeB(long long schluessel);

// Reports the field through meldeFehler when it has an entry; answers the collector's
// answer, false when nothing was reported.
bool meldeWennVorhanden(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck, long ergebnisId);

// pruefeNichtVorhanden for each key, in order.
void meldeVorhandeneAusListe(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                             std::string const& zeile, std::string const& vordruck,
                             long ergebnisId);

// pruefeNichtVorhanden for the key of each element, with the year's decimal text, the row
// as two digits and the form as five.
void meldeVorhandeneAusSchluesselListe(FeldSchluesselListe const& liste, SteuerIdSatz* satz,
                                       int jahr, long vordruck, long ergebnisId, int zeile);

// For each field in key order, pruefeNichtVorhanden in rows 1..count.
void meldeVorhandeneInZeilen(FeldZeilenMap const& felder, SteuerIdSatz* satz,
                             std::string const& jahr, std::string const& vordruck, long ergebnisId);

// Removes the first three keys (the fourth stays); with a, b, c, d the values of the four
// keys in list order, the largest of a, b + d and c + d, the earlier on ties. Keys missing
// from a shorter list count 0.0.
double groessterWertAusVier(FeldListe& liste, SteuerIdSatz* satz, std::string const& jahr,
                            std::string const& zeile, std::string const& vordruck);

// Builds the name of the next numbered output file of the directory and discards it: no
// effect beyond reading the directory.
void naechsteAusgabedatei(std::string const& verzeichnis);

// Returns at once.
void leereOperation();

// True when the host's checkSummeNichtAngegeben holds for rows von..bis; otherwise reports
// the field at row 1 through addFehler (rule id with an empty text), stores 1 into *fehler
// and answers false.
bool pruefeSummeNichtAngegeben(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis, long ergebnisId,
                               int* fehler, std::string const& feld,
                               FeldSchluesselListe const& liste, long vordruck, long von, long bis);
// Over rows 1 to 99.
bool pruefeSummeNichtAngegebenAlleZeilen(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis,
                                         long ergebnisId, int* fehler, std::string const& feld,
                                         FeldSchluesselListe const& liste, long vordruck);
// For the one row; the finding names that row.
bool pruefeSummeNichtAngegebenZeile(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis,
                                    long ergebnisId, int* fehler, std::string const& feld,
                                    FeldSchluesselListe const& liste, long vordruck, long zeile);

// True when the tax case's hatFeldWert holds; otherwise reports the field at that form and
// row like the above, stores 1 into *fehler and answers false.
bool pruefeFeldWertVorhanden(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis, long ergebnisId,
                             int* fehler, std::string const& feld, long vordruck, long zeile);

}  // namespace pruvo
