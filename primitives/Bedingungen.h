// Presence tests, list conditions and typed value getters of the check primitives.
//
// Expected status (int): 1 asks for an entry, 0 for none; any other value matches no key.
// Every test is one host question per key, in list order, with the stopping rules stated
// at each operation; nothing is cached between calls. Nothing here allocates on the way
// to the host, and nothing reports or throws on its own account.
#pragma once

#include <map>
#include <string>

#include "primitives/Zugriff.h"

namespace pruvo {

// Field key -> number of table rows (rows 1 to count), walked in key order.
typedef std::map<std::string, int> FeldZeilenMap;

// --- single field ----------------------------------------------------------------------

// The presence test, asked more than any other question of a run: inline, so that it costs
// only its three host calls.
inline bool isVorhanden(SteuerIdSatz*, std::string const&, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck) {
    return isWertVorhanden(feld, zeile, vordruck);
}

// A copy of the stored text, asked without a presence test.
std::string getWertText(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck);

// 0.0 without entry or for an empty text, else the host's string2Double.
double getWertDouble(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                     std::string const& zeile, std::string const& vordruck);

// 0 without entry or for an empty text, else the host's string2Int64.
long long getWertInt64(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                       std::string const& zeile, std::string const& vordruck);

// No presence test; 0 for an empty text, else the host's string2Int.
int getWertInt(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
               std::string const& zeile, std::string const& vordruck);

// False and `wert` untouched without entry; else `wert` receives the text (or its
// conversion, an empty text included) and the answer is true.
bool leseWertText(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                  std::string const& zeile, std::string const& vordruck, std::string& wert);
bool leseWertInt64(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                   std::string const& zeile, std::string const& vordruck, long long& wert);
bool leseWertDouble(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                    std::string const& zeile, std::string const& vordruck, double& wert);
bool leseWertInt(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                 std::string const& zeile, std::string const& vordruck, int& wert);

bool isVorhandenGleich(std::string const& feld, SteuerIdSatz* satz, std::string const& jahr,
                       std::string const& zeile, std::string const& vordruck, int status);

// --- lists -----------------------------------------------------------------------------

// True at the first key that matches the status; false for an empty list.
bool einerVorhanden(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                    std::string const& zeile, std::string const& vordruck, int status);

// False at the first key that does not match; true for an empty list.
bool alleVorhanden(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                   std::string const& zeile, std::string const& vordruck, int status);

// Mode 1: alleVorhanden; mode 2: einerVorhanden; any other mode: false (nothing asked).
bool listeVorhanden(FeldListe const& liste, int modus, int status, SteuerIdSatz* satz,
                    std::string const& jahr, std::string const& zeile, std::string const& vordruck);

// Both lists as listeVorhanden (both asked, the first first); joining 1: both, 2: either,
// any other: false.
bool verknuepfeListen(FeldListe const& liste1, std::string const& zeile1, int modus1, int status1,
                      int verknuepfung, FeldListe const& liste2, std::string const& zeile2,
                      int modus2, int status2, SteuerIdSatz* satz, std::string const& jahr,
                      std::string const& vordruck);

// Every key of the first list has an entry and none of the second (both asked).
bool alleVorhandenKeinerVorhanden(FeldListe const& liste1, FeldListe const& liste2,
                                  SteuerIdSatz* satz, std::string const& jahr,
                                  std::string const& zeile, std::string const& vordruck);

// At least two keys have an entry; stops at the second.
bool mehrereVorhanden(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                      std::string const& zeile, std::string const& vordruck);

// --- combined conditions (both halves always asked, the first list first) -------------

// No target has an entry and some source has one: the transfer condition.
bool zieleLeerQuelleVorhanden(FeldListe const& ziele, std::string const& zeileZiele,
                              FeldListe const& quellen, std::string const& zeileQuellen,
                              SteuerIdSatz* satz, std::string const& jahr,
                              std::string const& vordruck);

// Every total has an entry and some summand has one.
bool summeUndSummandVorhanden(FeldListe const& summen, std::string const& zeileSummen,
                              FeldListe const& summanden, std::string const& zeileSummanden,
                              SteuerIdSatz* satz, std::string const& jahr,
                              std::string const& vordruck);

// Every total has an entry, or some summand has one.
bool summeOderSummandVorhanden(FeldListe const& summen, std::string const& zeileSummen,
                               FeldListe const& summanden, std::string const& zeileSummanden,
                               SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck);

// zieleLeerQuelleVorhanden on one target and one source.
bool zielLeerQuelleVorhanden(std::string const& ziel, std::string const& zeileZiel,
                             std::string const& quelle, std::string const& zeileQuelle,
                             SteuerIdSatz* satz, std::string const& jahr,
                             std::string const& vordruck);

// --- rows and tables -------------------------------------------------------------------

// True at the first row von..bis (ascending) with an entry; false for an empty range.
bool einerVorhandenInZeilen(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                            int von, int bis, std::string const& vordruck);

// False at the first row von..bis without entry; true for an empty range.
bool alleVorhandenInZeilen(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                           int von, int bis, std::string const& vordruck);

// No field of the map has an entry in any of its rows 1..count.
bool keinerVorhandenInTabelle(FeldZeilenMap const& felder, SteuerIdSatz* satz,
                              std::string const& jahr, std::string const& vordruck);
bool einerVorhandenInTabelle(FeldZeilenMap const& felder, SteuerIdSatz* satz,
                             std::string const& jahr, std::string const& vordruck);

// Empties the list and appends the first n + 1 of the given texts in order (all of them
// when fewer are given).
template <class... Texte>
void fuelleListe(FeldListe& liste, int n, Texte const&... texte) {
    liste.clear();
    int rest = n + 1;
    auto anhaengen = [&](std::string const& text) {
        if (rest > 0) {
            liste.push_back(text);
            --rest;
        }
    };
    (anhaengen(std::string(texte)), ...);
}

// --- presence rules that report through meldeFehler ------------------------------------
// Each reports with the row and form texts passed to it, sets no error flag and answers
// whether it reported.

// The field has an entry.
bool pruefeNichtVorhanden(std::string const& feld, SteuerIdSatz* satz, std::string const& jahr,
                          std::string const& zeile, std::string const& vordruck, long ergebnisId);

// The field has an entry and the partner none; reports the field.
bool pruefeFeldOhnePartner(std::string const& feld, std::string const& partner, SteuerIdSatz* satz,
                           std::string const& jahr, std::string const& zeile,
                           std::string const& vordruck, long ergebnisId);

// Every key of the list has an entry and no partner has one; reports the first key. An
// empty list reports nothing.
bool pruefeFelderOhnePartner(FeldListe const& liste, FeldListe const& partner, SteuerIdSatz* satz,
                             std::string const& jahr, std::string const& zeile,
                             std::string const& vordruck, long ergebnisId);

// The field has an entry and neither partner has one; reports the field.
bool pruefeFeldOhneZweiPartner(std::string const& feld, std::string const& partner1,
                               std::string const& partner2, SteuerIdSatz* satz,
                               std::string const& jahr, std::string const& zeile,
                               std::string const& vordruck, long ergebnisId);
bool pruefeFeldOhneZweiPartnerC(char const* feld, char const* partner1, char const* partner2,
                                SteuerIdSatz* satz, char const* jahr, char const* zeile,
                                char const* vordruck, long ergebnisId);

// Both have an entry; reports the first key with the first id, then the second with the
// second id.
bool pruefeAusschluss(std::string const& feld1, std::string const& feld2, SteuerIdSatz* satz,
                      std::string const& jahr, std::string const& zeile,
                      std::string const& vordruck, long ergebnisId1, long ergebnisId2);

// Exactly one of the two has an entry (no report).
bool genauEinerVorhanden(std::string const& feld1, std::string const& feld2, SteuerIdSatz* satz,
                         std::string const& jahr, std::string const& zeile,
                         std::string const& vordruck);

}  // namespace pruvo
