// Presence tests, list conditions and value getters of the check primitives.
//
// Every key is asked as it stands in the caller's list: no copy, no text built on the way
// to the host. Value texts are converted straight from the host's reference, before any
// further call on the tax case.
#include "primitives/Bedingungen.h"

#include "primitives/Zeilen.h"
#include "vemo/util.h"

using vemo::vemoutil::string2Double;
using vemo::vemoutil::string2Int;
using vemo::vemoutil::string2Int64;

namespace pruvo {

namespace {

// Presence as the expected status counts it: 1 with an entry, 0 without.
inline int status(std::string const& feld, std::string const& zeile, std::string const& vordruck) {
    // Since only 0 and 1 come out, a list condition asked for any other expected status, say 2,
    // finds no matching key.
    return isWertVorhanden(feld, zeile, vordruck) ? 1 : 0;
}

}  // namespace

// --- single field ----------------------------------------------------------------------

std::string getWertText(SteuerIdSatz*, std::string const&, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck) {
    // Returned by value, so the caller's text stays valid after later calls on the tax case.
    // Presence is not tested first.
    return getWertRef(feld, zeile, vordruck);
}

// A missing entry and an empty text both give 0.0, so the caller cannot tell them from an entered
// zero; leseWertDouble reports a missing entry through its result.
double getWertDouble(SteuerIdSatz*, std::string const&, std::string const& feld,
                     std::string const& zeile, std::string const& vordruck) {
    if (!isWertVorhanden(feld, zeile, vordruck)) return 0.0;
    std::string const& text = getWertRef(feld, zeile, vordruck);
    // Answers an empty text here, so that string2Double is not asked to convert one.
    if (text.empty()) return 0.0;
    return string2Double(text);
}

// Follows the same steps as getWertDouble: no entry or an empty text gives 0, and only a text with
// content is converted.
long long getWertInt64(SteuerIdSatz*, std::string const&, std::string const& feld,
                       std::string const& zeile, std::string const& vordruck) {
    if (!isWertVorhanden(feld, zeile, vordruck)) return 0;
    std::string const& text = getWertRef(feld, zeile, vordruck);
    if (text.empty()) return 0;
    return string2Int64(text);
}

// Unlike the two number getters above, this one does not ask for presence first. It relies on the
// text that getWertRef gives and answers 0 when that text is empty.
int getWertInt(SteuerIdSatz*, std::string const&, std::string const& feld, std::string const& zeile,
               std::string const& vordruck) {
    std::string const& text = getWertRef(feld, zeile, vordruck);
    if (text.empty()) return 0;
    return string2Int(text);
}

// The result tells whether an entry exists. On false, wert is not written, so a default set by the
// caller survives.
bool leseWertText(SteuerIdSatz*, std::string const&, std::string const& feld,
                  std::string const& zeile, std::string const& vordruck, std::string& wert) {
    if (!isWertVorhanden(feld, zeile, vordruck)) return false;
    wert = getWertRef(feld, zeile, vordruck);
    return true;
}

// On false, wert keeps its value. An entry with an empty text goes to string2Int64 and still
// answers true, whereas getWertInt64 settles that case itself.
bool leseWertInt64(SteuerIdSatz*, std::string const&, std::string const& feld,
                   std::string const& zeile, std::string const& vordruck, long long& wert) {
    if (!isWertVorhanden(feld, zeile, vordruck)) return false;
    wert = string2Int64(getWertRef(feld, zeile, vordruck));
    return true;
}

// Same contract as leseWertInt64: wert is written only when there is an entry, and an empty text
// is left to the converter.
bool leseWertDouble(SteuerIdSatz*, std::string const&, std::string const& feld,
                    std::string const& zeile, std::string const& vordruck, double& wert) {
    if (!isWertVorhanden(feld, zeile, vordruck)) return false;
    wert = string2Double(getWertRef(feld, zeile, vordruck));
    return true;
}

// As leseWertInt64, but for an int. Where getWertInt goes by the text alone, this asks for
// presence first.
bool leseWertInt(SteuerIdSatz*, std::string const&, std::string const& feld,
                 std::string const& zeile, std::string const& vordruck, int& wert) {
    if (!isWertVorhanden(feld, zeile, vordruck)) return false;
    wert = string2Int(getWertRef(feld, zeile, vordruck));
    return true;
}

// With erwartet 1 the field must have an entry, with erwartet 0 it must have none.
bool isVorhandenGleich(std::string const& feld, SteuerIdSatz*, std::string const&,
                       std::string const& zeile, std::string const& vordruck, int erwartet) {
    return status(feld, zeile, vordruck) == erwartet;
}

// --- lists -----------------------------------------------------------------------------

bool einerVorhanden(FeldListe const& liste, SteuerIdSatz*, std::string const&,
                    std::string const& zeile, std::string const& vordruck, int erwartet) {
    // Stops at the first key with the expected status; an empty list answers false. With erwartet
    // 0 this means that at least one key has no entry, not that all are missing.
    for (std::string const& feld : liste) {
        if (status(feld, zeile, vordruck) == erwartet) return true;
    }
    return false;
}

// With erwartet 0 this is the test that no key has an entry. An empty list answers true for any
// expected status, and the callers below inherit that.
bool alleVorhanden(FeldListe const& liste, SteuerIdSatz*, std::string const&,
                   std::string const& zeile, std::string const& vordruck, int erwartet) {
    for (std::string const& feld : liste) {
        if (status(feld, zeile, vordruck) != erwartet) return false;
    }
    return true;
}

// modus 1 demands the expected status of all keys, modus 2 of at least one. Any other modus
// answers false without asking for a single key.
bool listeVorhanden(FeldListe const& liste, int modus, int erwartet, SteuerIdSatz* satz,
                    std::string const& jahr, std::string const& zeile,
                    std::string const& vordruck) {
    if (modus == 1) return alleVorhanden(liste, satz, jahr, zeile, vordruck, erwartet);
    if (modus == 2) return einerVorhanden(liste, satz, jahr, zeile, vordruck, erwartet);
    return false;
}

// Each list has its own row, mode and expected status; the form is shared. For example, modus1 1
// with status1 1, modus2 2 with status2 0 and verknuepfung 1 holds when list 1 is complete and at
// least one key of list 2 has no entry.
bool verknuepfeListen(FeldListe const& liste1, std::string const& zeile1, int modus1, int status1,
                      int verknuepfung, FeldListe const& liste2, std::string const& zeile2,
                      int modus2, int status2, SteuerIdSatz* satz, std::string const& jahr,
                      std::string const& vordruck) {
    bool const erste = listeVorhanden(liste1, modus1, status1, satz, jahr, zeile1, vordruck);
    bool const zweite = listeVorhanden(liste2, modus2, status2, satz, jahr, zeile2, vordruck);
    // 1 joins the results with and, 2 with or; any other value answers false, although both lists
    // have been asked by then.
    if (verknuepfung == 1) return erste && zweite;
    if (verknuepfung == 2) return erste || zweite;
    return false;
}

// True when liste1 is complete and liste2 has no entry at all. An empty list meets its half of the
// condition, so two empty lists answer true.
bool alleVorhandenKeinerVorhanden(FeldListe const& liste1, FeldListe const& liste2,
                                  SteuerIdSatz* satz, std::string const& jahr,
                                  std::string const& zeile, std::string const& vordruck) {
    bool const alle = alleVorhanden(liste1, satz, jahr, zeile, vordruck, 1);
    bool const keiner = alleVorhanden(liste2, satz, jahr, zeile, vordruck, 0);
    return alle && keiner;
}

bool mehrereVorhanden(FeldListe const& liste, SteuerIdSatz*, std::string const&,
                      std::string const& zeile, std::string const& vordruck) {
    int gefunden = 0;
    for (std::string const& feld : liste) {
        // The counter rises only for a key with an entry, because && skips the increment
        // otherwise. Present, missing, present gives 1, 1, 2 and ends at the third key. A key
        // listed twice counts twice.
        if (isWertVorhanden(feld, zeile, vordruck) && ++gefunden == 2) return true;
    }
    return false;
}

// --- combined conditions ---------------------------------------------------------------

bool zieleLeerQuelleVorhanden(FeldListe const& ziele, std::string const& zeileZiele,
                              FeldListe const& quellen, std::string const& zeileQuellen,
                              SteuerIdSatz* satz, std::string const& jahr,
                              std::string const& vordruck) {
    // No target may have an entry, while one source with an entry is enough. An empty target list
    // counts as having none; an empty source list makes the result false.
    bool const leer = alleVorhanden(ziele, satz, jahr, zeileZiele, vordruck, 0);
    bool const quelle = einerVorhanden(quellen, satz, jahr, zeileQuellen, vordruck, 1);
    return leer && quelle;
}

namespace {
// Whether every sum key has an entry and whether a summand has one. Both lists are always
// asked, the sums first.
struct SummenStand {
    // True only when the sums are complete: with two keys and one entry it is false. An empty list
    // gives true.
    bool summe;
    // One entry is enough; an empty list gives false.
    bool summand;
};

// Common basis of the two conditions below, which differ only in joining the two flags with and or
// with or.
SummenStand summenStand(FeldListe const& summen, std::string const& zeileSummen,
                        FeldListe const& summanden, std::string const& zeileSummanden,
                        SteuerIdSatz* satz, std::string const& jahr, std::string const& vordruck) {
    bool const summe = alleVorhanden(summen, satz, jahr, zeileSummen, vordruck, 1);
    bool const summand = einerVorhanden(summanden, satz, jahr, zeileSummanden, vordruck, 1);
    return {summe, summand};
}
}  // namespace

// Needs all sums and at least one summand. A partly filled sum list therefore answers false,
// whatever the summands hold.
bool summeUndSummandVorhanden(FeldListe const& summen, std::string const& zeileSummen,
                              FeldListe const& summanden, std::string const& zeileSummanden,
                              SteuerIdSatz* satz, std::string const& jahr,
                              std::string const& vordruck) {
    SummenStand const s =
        summenStand(summen, zeileSummen, summanden, zeileSummanden, satz, jahr, vordruck);
    return s.summe && s.summand;
}

// False only when the sums are incomplete and no summand has an entry. An empty sum list makes it
// true.
bool summeOderSummandVorhanden(FeldListe const& summen, std::string const& zeileSummen,
                               FeldListe const& summanden, std::string const& zeileSummanden,
                               SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck) {
    SummenStand const s =
        summenStand(summen, zeileSummen, summanden, zeileSummanden, satz, jahr, vordruck);
    return s.summe || s.summand;
}

// Wraps each key in a list of one, so that the list version decides; with one key, "all" and "at
// least one" mean the same.
bool zielLeerQuelleVorhanden(std::string const& ziel, std::string const& zeileZiel,
                             std::string const& quelle, std::string const& zeileQuelle,
                             SteuerIdSatz* satz, std::string const& jahr,
                             std::string const& vordruck) {
    FeldListe const ziele{ziel};
    FeldListe const quellen{quelle};
    return zieleLeerQuelleVorhanden(ziele, zeileZiel, quellen, zeileQuelle, satz, jahr, vordruck);
}

// --- rows and tables -------------------------------------------------------------------

bool einerVorhandenInZeilen(SteuerIdSatz*, std::string const&, std::string const& feld, int von,
                            int bis, std::string const& vordruck) {
    // Both ends belong to the range: 2 to 4 asks for rows 2, 3 and 4 until one has an entry. When
    // von is greater than bis, no row is asked and the answer is false.
    for (int zeile = von; zeile <= bis; ++zeile) {
        if (isWertVorhanden(feld, zeilenTextAusZahl(zeile), vordruck)) return true;
    }
    return false;
}

// Stops at the first row without an entry. An empty range, such as 3 to 2, answers true, the
// opposite of einerVorhandenInZeilen.
bool alleVorhandenInZeilen(SteuerIdSatz*, std::string const&, std::string const& feld, int von,
                           int bis, std::string const& vordruck) {
    for (int zeile = von; zeile <= bis; ++zeile) {
        if (!isWertVorhanden(feld, zeilenTextAusZahl(zeile), vordruck)) return false;
    }
    return true;
}

bool keinerVorhandenInTabelle(FeldZeilenMap const& felder, SteuerIdSatz*, std::string const&,
                              std::string const& vordruck) {
    for (auto const& eintrag : felder) {
        // The mapped number is the last row to ask for its field, counted from 1: with 3, rows 1,
        // 2 and 3 are asked. A field with 0 or less is passed over.
        for (int zeile = 1; zeile <= eintrag.second; ++zeile) {
            if (isWertVorhanden(eintrag.first, zeilenTextAusZahl(zeile), vordruck)) return false;
        }
    }
    return true;
}

// The exact negation of the test above, so an empty map answers false here and true there.
bool einerVorhandenInTabelle(FeldZeilenMap const& felder, SteuerIdSatz* satz,
                             std::string const& jahr, std::string const& vordruck) {
    return !keinerVorhandenInTabelle(felder, satz, jahr, vordruck);
}

// --- presence rules that report --------------------------------------------------------

bool pruefeNichtVorhanden(std::string const& feld, SteuerIdSatz* satz, std::string const& jahr,
                          std::string const& zeile, std::string const& vordruck, long ergebnisId) {
    // In the rules of this group, true means that a finding was reported and false that there was
    // nothing to object to.
    if (!isWertVorhanden(feld, zeile, vordruck)) return false;
    meldeFehler(satz, jahr, feld, zeile, vordruck, ergebnisId, 0);
    return true;
}

bool pruefeFeldOhnePartner(std::string const& feld, std::string const& partner, SteuerIdSatz* satz,
                           std::string const& jahr, std::string const& zeile,
                           std::string const& vordruck, long ergebnisId) {
    // The partner is asked only when the field has an entry. The finding names the field, not the
    // missing partner.
    if (!isWertVorhanden(feld, zeile, vordruck) || isWertVorhanden(partner, zeile, vordruck))
        return false;
    meldeFehler(satz, jahr, feld, zeile, vordruck, ergebnisId, 0);
    return true;
}

// Reports only when all keys of liste have an entry and no partner has one, so a partly filled
// list passes. However long the list, there is one finding, placed on its first key.
bool pruefeFelderOhnePartner(FeldListe const& liste, FeldListe const& partner, SteuerIdSatz* satz,
                             std::string const& jahr, std::string const& zeile,
                             std::string const& vordruck, long ergebnisId) {
    // Without a first key there is nothing to name; an empty list never reports.
    if (liste.empty()) return false;
    // This condition can hold for an empty list too, so the check above must come first: front()
    // needs an element.
    if (!alleVorhandenKeinerVorhanden(liste, partner, satz, jahr, zeile, vordruck)) return false;
    meldeFehler(satz, jahr, liste.front(), zeile, vordruck, ergebnisId, 0);
    return true;
}

// One partner with an entry is enough to satisfy the rule; the finding needs both to be missing.
bool pruefeFeldOhneZweiPartner(std::string const& feld, std::string const& partner1,
                               std::string const& partner2, SteuerIdSatz* satz,
                               std::string const& jahr, std::string const& zeile,
                               std::string const& vordruck, long ergebnisId) {
    if (!isWertVorhanden(feld, zeile, vordruck) || isWertVorhanden(partner1, zeile, vordruck) ||
        isWertVorhanden(partner2, zeile, vordruck))
        return false;
    meldeFehler(satz, jahr, feld, zeile, vordruck, ergebnisId, 0);
    return true;
}

// Entry point for callers with C strings; it decides nothing itself.
bool pruefeFeldOhneZweiPartnerC(char const* feld, char const* partner1, char const* partner2,
                                SteuerIdSatz* satz, char const* jahr, char const* zeile,
                                char const* vordruck, long ergebnisId) {
    // A null pointer reads as the empty text.
    auto text = [](char const* c) { return std::string(c != nullptr ? c : ""); };
    // The temporary strings live until the called rule has returned, so the references it receives
    // stay valid throughout.
    return pruefeFeldOhneZweiPartner(text(feld), text(partner1), text(partner2), satz, text(jahr),
                                     text(zeile), text(vordruck), ergebnisId);
}

// Two fields that must not both have an entry. A clash gives two findings, feld1 with ergebnisId1
// first and then feld2 with ergebnisId2; a single entry gives none.
bool pruefeAusschluss(std::string const& feld1, std::string const& feld2, SteuerIdSatz* satz,
                      std::string const& jahr, std::string const& zeile,
                      std::string const& vordruck, long ergebnisId1, long ergebnisId2) {
    if (!isWertVorhanden(feld1, zeile, vordruck) || !isWertVorhanden(feld2, zeile, vordruck))
        return false;
    meldeFehler(satz, jahr, feld1, zeile, vordruck, ergebnisId1, 0);
    meldeFehler(satz, jahr, feld2, zeile, vordruck, ergebnisId2, 0);
    return true;
}

bool genauEinerVorhanden(std::string const& feld1, std::string const& feld2, SteuerIdSatz*,
                         std::string const&, std::string const& zeile,
                         std::string const& vordruck) {
    bool const erstes = isWertVorhanden(feld1, zeile, vordruck);
    bool const zweites = isWertVorhanden(feld2, zeile, vordruck);
    // Unequal flags mean exactly one entry; both present and both missing answer false alike.
    return erstes != zweites;
}

}  // namespace pruvo
