// The checks of a case that need the plug-in: what it registered, and its master data for
// every key of the file. See FallDatei.h.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "FallDatei.h"
#include "FallMeldungen.h"
#include "Texte.h"

namespace vemo {
namespace hostprogramm {

namespace {

// A plain comparison also suits Latin-1 bytes above 0x7F, which can be negative as char and must
// not be passed to std::isdigit.
bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// -?[0-9]{1,12}(,[0-9]{1,4})?
bool istZahlText(std::string const& t) {
    // One pass with an index and no conversion. "-1234,56" skips the sign, counts 4 digits, then 2
    // after the comma, and ends at the end of the text. "1.234" stops at the point, and "12,"
    // fails for want of a digit after the comma.
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t const ganzBeginn = i;
    while (i < t.size() && istZiffer(t[i])) ++i;
    size_t const ganz = i - ganzBeginn;
    if (ganz < 1 || ganz > 12) return false;
    // A whole number ends here, so t[i] below is always a character of the text.
    if (i == t.size()) return true;
    if (t[i] != ',') return false;
    ++i;
    size_t const bruchBeginn = i;
    while (i < t.size() && istZiffer(t[i])) ++i;
    size_t const bruch = i - bruchBeginn;
    return i == t.size() && bruch >= 1 && bruch <= 4;
}

// The letters of the formats whose values are numbers.
bool istZahlBuchstabe(char c) { return c == '%' || c == 'P' || c == 'U' || c == 'N'; }

// 2024 and 2000 are leap years, 1900 is not.
bool istSchaltjahr(long long jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

// The month is checked before it serves as an index into `tage`.
bool istTagDesJahres(int tag, int monat, long long jahr) {
    static int const tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12 || tag < 1) return false;
    int const letzter = tage[monat - 1] + (monat == 2 && istSchaltjahr(jahr) ? 1 : 0);
    return tag <= letzter;
}

// Both characters must exist and be digits; istDatumText makes sure of that before each call.
int zweiZiffern(std::string const& t, size_t pos) {
    return (t[pos] - '0') * 10 + (t[pos + 1] - '0');
}

// "TT.MM.JJJJ": a calendar date of a year from 1000 to 9999. "TT.MM.": a day of the
// case's year. True for a format that this check does not know.
bool istDatumText(std::string const& t, std::string const& muster, long long fallJahr) {
    if (muster == "TT.MM.JJJJ") {
        // The length is compared first, so the fixed positions read below all lie within the text.
        if (t.size() != 10 || t[2] != '.' || t[5] != '.') return false;
        for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
            if (!istZiffer(t[i])) return false;
        // "2024" is put together as 20 * 100 + 24.
        int const jahr = zweiZiffern(t, 6) * 100 + zweiZiffern(t, 8);
        if (jahr < 1000) return false;
        return istTagDesJahres(zweiZiffern(t, 0), zweiZiffern(t, 3), jahr);
    }
    if (muster == "TT.MM.") {
        if (t.size() != 6 || t[2] != '.' || t[5] != '.') return false;
        for (size_t i : {0u, 1u, 3u, 4u})
            if (!istZiffer(t[i])) return false;
        // The year of the case decides on the leap day: "29.02." passes for 2024 and fails for
        // 2023.
        return istTagDesJahres(zweiZiffern(t, 0), zweiZiffern(t, 3), fallJahr);
    }
    return true;
}

// Edits from one text to the other: a character inserted, removed or changed, or two
// neighbouring characters swapped (a typist's slip), each counting one.
size_t editierAbstand(std::string const& a, std::string const& b) {
    // d[i][j] is the distance between the first i characters of `a` and the first j of `b`. The
    // first row and column are pure insertions or removals, so an empty text is handled too.
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1, 0));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i)
        for (size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                                d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            // A swap reaches back two rows and two columns. 1234567 and 1234576 are thus 1 apart;
            // changing both digits would cost 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

size_t gemeinsamerAnfang(std::string const& a, std::string const& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

// The keys of the year nearest to an unknown one, at most three: one digit changed, two
// neighbouring digits swapped, or the same first five digits; nearest by edit distance,
// then by the length of the common beginning.
std::vector<std::string> naechsteKennzahlen(std::string const& kennzahl, PluginAuskunft& plugin) {
    // A set, because the three ways of making candidates overlap and each key should be asked of
    // the plug-in once.
    std::set<std::string> kandidaten;
    for (size_t i = 0; i < kennzahl.size(); ++i)
        for (char z = '0'; z <= '9'; ++z) {
            std::string k = kennzahl;
            k[i] = z;
            kandidaten.insert(k);
        }
    for (size_t i = 0; i + 1 < kennzahl.size(); ++i) {
        std::string k = kennzahl;
        std::swap(k[i], k[i + 1]);
        kandidaten.insert(k);
    }
    // Two digits are always written, so n = 7 gives the ending "07" and the candidate keeps seven
    // digits.
    for (int n = 0; n < 100; ++n)
        kandidaten.insert(kennzahl.substr(0, 5) + char('0' + n / 10) + char('0' + n % 10));
    // The loops above also produce the key itself, for instance when `z` is the digit already
    // there, so it can be removed only after them.
    kandidaten.erase(kennzahl);
    std::vector<std::tuple<size_t, size_t, std::string>> gefunden;
    for (std::string const& k : kandidaten) {
        PluginAuskunft::Feld feld;
        if (plugin.feld(k, feld))
            gefunden.emplace_back(editierAbstand(kennzahl, k),
                                  kennzahl.size() - gemeinsamerAnfang(kennzahl, k), k);
    }
    // Tuples compare from left to right: the distance, then the digits left after the common
    // beginning, then the key itself to settle ties. For 1234567 the candidate 1234568 (1, 1)
    // comes before 1934567 (1, 6).
    std::sort(gefunden.begin(), gefunden.end());
    std::vector<std::string> naechste;
    for (auto const& g : gefunden)
        if (naechste.size() < 3) naechste.push_back(std::get<2>(g));
    return naechste;
}

// Gives the tail of a refusal, such as "; did you mean A, B or C?", and an empty text when there
// is nothing to suggest, so that the message simply ends earlier.
std::string vorschlag(std::vector<std::string> const& kennzahlen) {
    if (kennzahlen.empty()) return std::string();
    std::string s = "; did you mean ";
    for (size_t i = 0; i < kennzahlen.size(); ++i) {
        if (i > 0) s += i + 1 == kennzahlen.size() ? " or " : ", ";
        s += kennzahlen[i];
    }
    return s + "?";
}

}  // namespace

// A last row of 0 counts as 1, so row 1 is accepted for every field. An empty result means no
// fault.
std::string zeilenFehler(long zeile, std::string const& kennzahl, unsigned int letzteZeile) {
    unsigned int const letzte = std::max(1u, letzteZeile);
    // The first test is what stops row 0, which the unsigned comparison alone would let through.
    if (zeile >= 1 && static_cast<unsigned long>(zeile) <= letzte) return std::string();
    return ablehnungsText(Ablehnung::jenseitsLetzterZeile,
                          {std::to_string(zeile), kennzahl, std::to_string(letzte)});
}

void pruefeGegenPlugin(FallLesung& lesung, PluginAuskunft& plugin, bool allowUnknown) {
    FallDaten const& fall = lesung.fall;
    // A missing or mistyped year already has its refusal from the reader; asking the plug-in about
    // a placeholder number would only add a misleading second one.
    if (!lesung.gelesen || !fall.jahrGegeben || !fall.jahrGueltig || !fall.fallartGueltig) return;
    Ablehnungen& ablehnungen = lesung.ablehnungen;
    std::vector<Meldung>& warnungen = lesung.warnungen;
    std::string const jahrText = std::to_string(fall.jahr);
    // The pair is asked first. Only when it fails does the second question decide whether the case
    // type or the year is to blame, and on which line the refusal stands.
    if (!plugin.jahrRegistriert(fall.fallart, fall.jahr)) {
        if (!plugin.fallartRegistriert(fall.fallart))
            ablehnungen.hinzufuegen(
                Meldung{fall.fallartZeile,
                        ablehnungsText(Ablehnung::fallartFremd, {std::to_string(fall.fallart)})});
        else
            ablehnungen.hinzufuegen(Meldung{
                fall.jahrZeile,
                ablehnungsText(Ablehnung::jahrFremd, {jahrText, std::to_string(fall.fallart)})});
        return;
    }
    // A text that is not empty is already the finished message. Without master data every key
    // would look unknown, so the check ends with this one refusal.
    std::string const fehlen = plugin.stammdatenFehlen();
    if (!fehlen.empty()) {
        ablehnungen.hinzufuegen(Meldung{fall.jahrZeile, fehlen});
        return;
    }
    // A key not found, or its master data, asked once per key.
    std::map<std::string, std::pair<bool, PluginAuskunft::Feld>> bekannt;
    size_t unbekannt = 0;
    // The same key can recur in other rows and forms; `bekannt` answers for it after the first
    // question, also when the answer was that the key is unknown.
    for (FallEintrag const& e : fall.eintraege) {
        // This key is exempt from all checks below: existence, row and format.
        if (e.kennzahl == personenKennzahl) continue;
        auto it = bekannt.find(e.kennzahl);
        if (it == bekannt.end()) {
            PluginAuskunft::Feld feld;
            bool const gefunden = plugin.feld(e.kennzahl, feld);
            it = bekannt.emplace(e.kennzahl, std::make_pair(gefunden, feld)).first;
        }
        PluginAuskunft::Feld const& feld = it->second.second;
        // For messages only; the lookups go on using e.kennzahl.
        std::string const kennzahl = fuerMenschLatin1(e.kennzahl);
        if (!it->second.first) {
            // About 170 questions each: for the first keys only, which are the ones shown.
            std::string const naechste = ++unbekannt <= maxGezeigteAblehnungen
                                             ? vorschlag(naechsteKennzahlen(e.kennzahl, plugin))
                                             : "";
            // `naechste` fills the last "{}" directly after the year: "key 1234567 is not a field
            // of 2024; did you mean 1234568?".
            std::string const text =
                ablehnungsText(Ablehnung::unbekannteKennzahl, {kennzahl, jahrText, naechste});
            if (allowUnknown)
                warnungen.push_back(Meldung{e.quellZeile, text + zugelassen});
            else
                ablehnungen.hinzufuegen(Meldung{e.quellZeile, text});
            // Without master data there is no last row and no format to check against.
            continue;
        }
        // A row fault does not end the checks of the entry, since the format of its value can be
        // judged without it.
        std::string const text = zeilenFehler(e.zeile, kennzahl, feld.letzteZeile);
        if (!text.empty()) {
            if (allowUnknown)
                warnungen.push_back(Meldung{e.quellZeile, text + zugelassen});
            else
                ablehnungen.hinzufuegen(Meldung{e.quellZeile, text});
        }
        // A field without a format letter takes any value. An empty value is let through here
        // because both format checks would refuse it.
        if (feld.formatBuchstabe == 0 || e.wert.empty()) continue;
        std::string const wert = kennzahl + " = \"" + fuerMenschLatin1(e.wert) + "\"";
        // The letter decides first; a date format is looked at only for fields that are not
        // numeric. allowUnknown has no effect here: a badly formed value is refused either way.
        if (istZahlBuchstabe(feld.formatBuchstabe)) {
            if (!istZahlText(e.wert))
                ablehnungen.hinzufuegen(
                    Meldung{e.quellZeile, ablehnungsText(Ablehnung::keineZahl, {wert})});
        } else if (!feld.datumFormat.empty() &&
                   !istDatumText(e.wert, feld.datumFormat, fall.jahr)) {
            std::string const muster = fuerMenschLatin1(feld.datumFormat);
            ablehnungen.hinzufuegen(
                Meldung{e.quellZeile,
                        feld.datumFormat == "TT.MM."
                            ? ablehnungsText(Ablehnung::keinTag, {wert, jahrText})
                            : ablehnungsText(Ablehnung::keinDatum, {wert, muster, jahrText})});
        }
    }
    // The entries were visited by form, key and row, so the warnings were not gathered in the
    // order of the file.
    nachZeileOrdnen(warnungen);
}

}  // namespace hostprogramm
}  // namespace vemo
