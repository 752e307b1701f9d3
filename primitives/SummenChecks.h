// Sum checks: a total field against the sum of other fields, in row 1 or over the rows
// 1 to 99 of a table, with the year split of the form. For 2005 and 2006 a difference
// below 2.01 passes and the old result id is reported (old id 0: those years are not
// checked); from 2007 a difference below 0.001 passes and the new result id is reported.
//
// The year is string2Int of the period text. The total is always read at row "01". On a
// finding the check stores 1 into *fehler and then reports the total at row "01" of the
// form; it never resets the flag.
#pragma once

#include <string>

#include "primitives/Summen.h"

namespace pruvo {

// A row counts when the total has an entry and some summand has one in that row.
// Reports through meldeFehler.
void checkSumme(FeldListe const& summanden, std::string const& summeFeld, SteuerIdSatz* satz,
                std::string const& jahr, std::string const& vordruck, int* fehler,
                long alteErgebnisId, long neueErgebnisId, bool alleZeilen);

// Plus list and minus list summed apart, each with the row condition of checkSumme; the
// total is compared with plus sum minus minus sum.
void checkSummeMitAbzug(FeldListe const& plus, FeldListe const& minus, std::string const& summeFeld,
                        SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                        int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen);

// A row counts when the total has an entry or some summand has one in that row; a missing
// total counts 0.0. Reports through meldeFehlerEinzelfeld.
void checkSummeEinzelfeld(FeldListe const& summanden, std::string const& summeFeld,
                          SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                          int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen);

// The two lists with the row condition of checkSummeEinzelfeld; compares even when no row
// counted. Reports through meldeFehlerEinzelfeld.
void checkSummeMitAbzugEinzelfeld(FeldListe const& plus, FeldListe const& minus,
                                  std::string const& summeFeld, SteuerIdSatz* satz,
                                  std::string const& jahr, std::string const& vordruck, int* fehler,
                                  long alteErgebnisId, long neueErgebnisId, bool alleZeilen);

// checkSumme on the one summand field.
void checkSummeSpalte(std::string const& summandFeld, std::string const& summeFeld,
                      SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck,
                      int* fehler, long alteErgebnisId, long neueErgebnisId, bool alleZeilen);

// checkSumme with old id 0: checked from 2007 only.
void checkSummeAb2007(FeldListe const& summanden, std::string const& summeFeld, SteuerIdSatz* satz,
                      std::string const& jahr, std::string const& vordruck, int* fehler,
                      long neueErgebnisId, bool alleZeilen);

// checkSummeMitAbzugEinzelfeld with old id 0: checked from 2007 only.
void checkSummeMitAbzugAb2007(FeldListe const& plus, FeldListe const& minus,
                              std::string const& summeFeld, SteuerIdSatz* satz,
                              std::string const& jahr, std::string const& vordruck, int* fehler,
                              long neueErgebnisId, bool alleZeilen);

// checkSumme on the one summand field with old id 0.
void checkSummeEinFeldAb2007(std::string const& summandFeld, std::string const& summeFeld,
                             SteuerIdSatz* satz, std::string const& jahr,
                             std::string const& vordruck, int* fehler, long neueErgebnisId,
                             bool alleZeilen);

}  // namespace pruvo
