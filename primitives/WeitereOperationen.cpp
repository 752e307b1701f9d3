// Further check operations beside the check run.
#include "primitives/WeitereOperationen.h"

#include <climits>
#include <cstring>

#include "primitives/Zeilen.h"
#include "vemo/util.h"

using vemo::vemoutil::DirReader;
using vemo::vemoutil::formatNumeric;
using vemo::vemoutil::int2String;
using vemo::vemoutil::isNumeric;
using vemo::vemoutil::left;
using vemo::vemoutil::long2String;
using vemo::vemoutil::string2Long;

namespace pruvo {

// Only the characters are tested, not their order, so "1-2.3" passes and so does an empty text.
// code is written on failure alone; a caller goes by the return value or presets code.
bool pruefeZahlzeichen(std::string const& text, int& code) {
    for (char const c : text) {
        // strchr also finds the terminating null of the character set, so without the test before
        // it an embedded '\0' in the text would count as allowed.
        if (c == '\0' || std::strchr("0123456789.- ", c) == nullptr) {
            code = 31;
            return false;
        }
    }
    return true;
}

// Complements pruefeZahlzeichen: "-." passes there but fails here with 32, as does an empty text,
// while "a1" passes here and fails there with 31.
bool pruefeEnthaeltZiffer(std::string const& text, int& code) {
    for (char const c : text) {
        if (c >= '0' && c <= '9') return true;
    }
    code = 32;
    return false;
}

bool istSchluesselAusListeA(long long schluessel) {
    switch (schluessel) {
        case 31:
        case 32:
        case 34:
        case 35:
        case 37:
        case 41:
        case 42:
        case 43:
        case 44:
        case 49:
        case 51:
        case 59:
        case 61:
        case 71:
        case 72:
        case 73:
        case 74:
        case 79:
        case 81:
        case 82:
        case 91:
        case 99: return true;
        default: return false;
    }
}

// The bounds 20 and 29 belong to the list; 30 and 91 do not.
bool istSchluesselAusListeB(long long schluessel) {
    return (schluessel >= 20 && schluessel <= 29) || schluessel == 92 || schluessel == 99;
}

bool meldeWennVorhanden(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck, long ergebnisId) {
    // False comes back both for a field without entry and for a finding that the collector
    // answered with false, so the result alone does not tell the two apart.
    if (!isVorhanden(satz, jahr, feld, zeile, vordruck)) return false;
    return meldeFehler(satz, jahr, feld, zeile, vordruck, ergebnisId, 0);
}

void meldeVorhandeneAusListe(FeldListe const& liste, SteuerIdSatz* satz, std::string const& jahr,
                             std::string const& zeile, std::string const& vordruck,
                             long ergebnisId) {
    // A key that stands twice in the list is tested twice.
    for (std::string const& feld : liste) {
        pruefeNichtVorhanden(feld, satz, jahr, zeile, vordruck, ergebnisId);
    }
}

void meldeVorhandeneAusSchluesselListe(FeldSchluesselListe const& liste, SteuerIdSatz* satz,
                                       int jahr, long vordruck, long ergebnisId, int zeile) {
    std::string const jahrText = int2String(jahr);
    // Row and form texts are the same for every element and are therefore built once before the
    // loop: row 3 gives "03", form 1 gives "00001".
    std::string const zeileText = formatNumeric(int2String(zeile), 2);
    std::string const vordruckText = formatNumeric(long2String(vordruck), 5);
    // Only the element's kennzahl is used; row and form come from the parameters, whatever the
    // element itself carries for them.
    for (FeldSchluessel const& element : liste.liste) {
        pruefeNichtVorhanden(element.kennzahl, satz, jahrText, zeileText, vordruckText, ergebnisId);
    }
}

void meldeVorhandeneInZeilen(FeldZeilenMap const& felder, SteuerIdSatz* satz,
                             std::string const& jahr, std::string const& vordruck,
                             long ergebnisId) {
    for (auto const& eintrag : felder) {
        // A count of 3 tests rows "01", "02" and "03"; a count of 0 or below tests none. The count
        // has no upper bound here, hence zeilenTextAusZahl and not zeilenText, whose table ends at
        // row 99.
        for (int zeile = 1; zeile <= eintrag.second; ++zeile) {
            pruefeNichtVorhanden(eintrag.first, satz, jahr, zeilenTextAusZahl(zeile), vordruck,
                                 ergebnisId);
        }
    }
}

// With the values 5, 3, 4 and 2 the candidates are 5, 3 + 2 = 5 and 4 + 2 = 6, so the answer is 6.
// The caller's list is changed: a second call on it starts with the former fourth key.
double groessterWertAusVier(FeldListe& liste, SteuerIdSatz* satz, std::string const& jahr,
                            std::string const& zeile, std::string const& vordruck) {
    // The first three keys leave the list; a key missing from a shorter list counts 0.0.
    double werte[3] = {0.0, 0.0, 0.0};
    for (double& wert : werte) {
        if (liste.empty()) break;
        // The value is read before pop_front, because front() is a reference into the element that
        // pop_front destroys.
        wert = getWertDouble(satz, jahr, liste.front(), zeile, vordruck);
        liste.pop_front();
    }
    // The fourth value is added to both the second and the third, so it is read once and kept; its
    // key is not removed.
    double const d =
        liste.empty() ? 0.0 : getWertDouble(satz, jahr, liste.front(), zeile, vordruck);
    // Missing keys take part as 0.0: a list with the single value -4 gives 0.0 and not -4, since
    // 0.0 + 0.0 is larger.
    double groesster = werte[0];
    if (werte[1] + d > groesster) groesster = werte[1] + d;
    if (werte[2] + d > groesster) groesster = werte[2] + d;
    return groesster;
}

void naechsteAusgabedatei(std::string const& verzeichnis) {
    DirReader const leser(verzeichnis, "*.*");
    // Starting at 1 gives the first number when the directory holds no file with a numeric stem.
    long naechste = 1;
    for (std::string const& datei : leser.getDateien()) {
        std::string const stamm = left(datei, ".");
        if (!isNumeric(stamm)) continue;
        long const nummer = string2Long(stamm);
        // The host saturates a too long number; the next number then stays at the limit.
        long const kandidat = nummer < LONG_MAX ? nummer + 1 : nummer;
        // The result is one above the highest number found, and gaps are not filled: numbers 3 and
        // 7 lead to 8. The order in which the directory lists its files does not matter.
        if (kandidat > naechste) naechste = kandidat;
    }
    std::string const name = verzeichnis + "/" + long2String(naechste) + ".out";
    (void)name;  // built and discarded: nothing is written
}

void leereOperation() {}

namespace {
// A finding of the aggregate checks: rule id with an empty text, context 0, empty text.
void meldeAggregat(PruefErgebnis* ergebnis, long ergebnisId, std::string const& feld, long vordruck,
                   long zeile) {
    RegelId const regel{std::string()};
    PruefErgebnisId const id(ergebnisId);
    ergebnis->addFehler(regel, id, 0, feld, vordruck, zeile, std::string());
}
}  // namespace

// On success neither the collector nor *fehler is touched, so one flag can gather the outcome of
// several checks. fehler is written without a null test and must point to an int.
bool pruefeSummeNichtAngegeben(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis, long ergebnisId,
                               int* fehler, std::string const& feld,
                               FeldSchluesselListe const& liste, long vordruck, long von,
                               long bis) {
    if (vemo::vemobasis::checkSummeNichtAngegeben(*fall, feld, liste, vordruck, von, bis))
        return true;
    // The finding stands at row 1 whatever the range was: a failed check over rows 5 to 9 is still
    // reported at row 1.
    meldeAggregat(ergebnis, ergebnisId, feld, vordruck, 1);
    *fehler = 1;
    return false;
}

bool pruefeSummeNichtAngegebenAlleZeilen(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis,
                                         long ergebnisId, int* fehler, std::string const& feld,
                                         FeldSchluesselListe const& liste, long vordruck) {
    return pruefeSummeNichtAngegeben(fall, ergebnis, ergebnisId, fehler, feld, liste, vordruck, 1,
                                     99);
}

bool pruefeSummeNichtAngegebenZeile(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis,
                                    long ergebnisId, int* fehler, std::string const& feld,
                                    FeldSchluesselListe const& liste, long vordruck, long zeile) {
    // Going through pruefeSummeNichtAngegeben with the row as both bounds would make the same test
    // but report row 1, so the call is made here and the finding gets its own row.
    if (vemo::vemobasis::checkSummeNichtAngegeben(*fall, feld, liste, vordruck, zeile, zeile))
        return true;
    meldeAggregat(ergebnis, ergebnisId, feld, vordruck, zeile);
    *fehler = 1;
    return false;
}

bool pruefeFeldWertVorhanden(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis, long ergebnisId,
                             int* fehler, std::string const& feld, long vordruck, long zeile) {
    // Row and form go to the tax case as numbers, so no text conversion takes place, and the case
    // is the one passed in, not the published one.
    if (fall->hatFeldWert(feld, vordruck, zeile)) return true;
    meldeAggregat(ergebnis, ergebnisId, feld, vordruck, zeile);
    *fehler = 1;
    return false;
}

}  // namespace pruvo
