// The bottom layer of the check primitives: the process-wide tax case and result
// collector, the two reads, the two report channels and the value setters.
#include "primitives/Zugriff.h"

#include "vemo/util.h"

using vemo::vemoutil::string2Long;

namespace pruvo {

SteuerFallFeldWerte* aktuellerSteuerFall = nullptr;
PruefErgebnis* aktuellesPruefErgebnis = nullptr;

// Both pointers change together, so a case is not paired with the collector of another run.
// LaufKontext calls this from its destructor, possibly while an exception is under way, so it must
// not throw.
void setzePruefKontext(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis) noexcept {
    aktuellerSteuerFall = fall;
    aktuellesPruefErgebnis = ergebnis;
}

// Key record, period text and the last number are unnamed because nothing here depends on them.
// The collector must have been published before the call, as it is used without a null test.
bool meldeFehler(SteuerIdSatz*, std::string const&, std::string const& feld,
                 std::string const& zeile, std::string const& vordruck, long ergebnisId, int) {
    // "?????" and "??" stand for a finding without a particular form or row.
    long const lfdNr = vordruck == "?????" ? -1L : string2Long(vordruck);
    // Separate statements fix the order, form before row; as arguments of a single call the two
    // conversions would run in unspecified order.
    long const index = zeile == "??" ? -1L : string2Long(zeile);
    RegelId const regel(1);
    PruefErgebnisId const ergebnis(ergebnisId);
    FeldSchluesselListe const felder(feld);
    std::string const text;
    return aktuellesPruefErgebnis->addFehlerListe(regel, ergebnis, felder, 0, lfdNr, index, text);
}

bool meldeFehlerEinzelfeld(SteuerIdSatz*, std::string const&, std::string const& feld,
                           std::string const& zeile, std::string const& vordruck, long ergebnisId,
                           int) {
    long const lfdNr = string2Long(vordruck);
    long const index = string2Long(zeile);
    RegelId const regel(1);
    PruefErgebnisId const ergebnis(ergebnisId);
    std::string const text;
    return aktuellesPruefErgebnis->addFehler(regel, ergebnis, 0, feld, lfdNr, index, text);
}

void setzeWertErweitert(SteuerIdSatz*, std::string const&, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck, std::string const&,
                        std::string const&, std::string const& wert, std::string const&,
                        std::string const&, std::string const&, std::string const&) {
    FeldSchluessel adresse;
    // Context 0 is also what isWertVorhanden asks for, so setter and presence test address the
    // same occurrence.
    adresse.kontext = 0;
    adresse.kennzahl = feld;
    adresse.lfdNr = string2Long(vordruck);
    adresse.index = string2Long(zeile);
    // The published tax case must be set here; key record, period text, formular, art, the codes
    // and wertOhneKomma do not reach the host.
    aktuellerSteuerFall->setFeldWert(adresse, wert, true);
}

void setzeWert(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
               std::string const& zeile, std::string const& vordruck, std::string const& formular,
               std::string const& art, std::string const& wert) {
    std::string const leer;
    // The empty texts fill the three codes and wertOhneKomma, which setzeWertErweitert ignores.
    setzeWertErweitert(satz, jahr, feld, zeile, vordruck, formular, art, wert, leer, leer, leer,
                       leer);
}

void setzeWertKurz(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                   std::string const& zeile, std::string const& vordruck,
                   std::string const& formular, std::string const& art, std::string const& wert,
                   std::string const& code1, std::string const& code2, std::string const& code3,
                   std::string const& wertOhneKomma) {
    // Passes its arguments on unchanged, so the effect equals a direct call of setzeWertErweitert.
    setzeWertErweitert(satz, jahr, feld, zeile, vordruck, formular, art, wert, code1, code2, code3,
                       wertOhneKomma);
}

}  // namespace pruvo
