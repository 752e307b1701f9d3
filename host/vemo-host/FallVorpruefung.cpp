#include "FallVorpruefung.h"

#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "FallMeldungen.h"

namespace vemo {
namespace hostprogramm {

namespace {

// The name "form" as the parser reads a basic string (with its escapes decoded), a literal
// string or a bare key. Escapes that the parser refuses are kept as written.
bool istFormName(std::string_view roh, bool basis) {
    // Four characters of at most ten bytes each ("\U00000066").
    if (roh.size() > 40) return false;
    if (!basis) return roh == "form";
    std::string text;
    for (size_t i = 0; i < roh.size(); ++i) {
        if (roh[i] != '\\' || i + 1 == roh.size()) {
            text += roh[i];
            continue;
        }
        char const e = roh[++i];
        if (e == 'u' || e == 'U') {
            size_t const n = e == 'u' ? 4 : 8;
            unsigned long zeichen = 0;
            bool hex = i + n < roh.size();
            for (size_t k = 1; hex && k <= n; ++k) {
                char const h = roh[i + k];
                int const wert = h >= '0' && h <= '9'   ? h - '0'
                                 : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                 : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                        : -1;
                if (wert < 0) hex = false;
                zeichen = zeichen * 16 + static_cast<unsigned long>(wert < 0 ? 0 : wert);
            }
            // Only ASCII can spell "form"; any other character stands for itself as a byte
            // that is no letter.
            if (hex) {
                text += zeichen < 0x80 ? static_cast<char>(zeichen) : '\x80';
                i += n;
                continue;
            }
        }
        text += '\\';
        text += e;
    }
    return text == "form";
}

class Scanner {
public:
    explicit Scanner(std::string const& t) : text(t) {
        // The parser skips a byte-order mark at the start of the text; the scan reads the
        // text from where the parser reads it.
        if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
    }

    Vorpruefung pruefe() {
        while (oberste()) {}
        Vorpruefung v;
        v.ablehnungen = std::move(ablehnungen);
        v.halt = pos < text.size() ? pos : text.size();
        v.haltZeile = zeile;
        v.textGroesse = text.size();
        v.formulare = formulare;
        return v;
    }

private:
    // A name as the scan reads it: the number of its dotted parts, and whether its first
    // part is "form" as the parser reads it.
    struct Name {
        size_t anzahl = 0;
        bool ersterIstForm = false;
    };

    // The deepest a value of a case file is nested: form = [{ 6007031 = { 1 = "..." } }].
    static constexpr size_t maxTiefe = 3;

    bool ende() const { return pos >= text.size(); }
    char zeichen() const { return ende() ? '\0' : text[pos]; }
    bool folgt(char const* s) const { return text.compare(pos, std::strlen(s), s) == 0; }

    void weiter() {
        if (text[pos] == '\n') ++zeile;
        ++pos;
    }

    void leerzeichen() {
        while (!ende() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    }

    // Blanks, line ends and comments (between the values of an array or an inline table).
    void leerraum() {
        for (;;) {
            leerzeichen();
            if (zeichen() == '\r' || zeichen() == '\n') {
                weiter();
            } else if (zeichen() == '#') {
                while (!ende() && text[pos] != '\n') ++pos;
            } else {
                return;
            }
        }
    }

    // Everything up to a blank, a separator, a quote or a comment: a bare key, a number,
    // a date, a boolean. False when there is nothing.
    bool wort() {
        size_t const beginn = pos;
        while (!ende() && std::strchr(" \t\r\n.,=[]{}\"'#", text[pos]) == nullptr) ++pos;
        return pos > beginn;
    }

    // One string of any kind at pos; false when it does not end as TOML requires.
    bool zeichenkette() {
        char const q = text[pos];
        char const drei[4] = {q, q, q, '\0'};
        if (folgt(drei)) {
            pos += 3;
            for (;;) {
                if (ende()) return false;
                if (q == '"' && text[pos] == '\\') {
                    ++pos;
                    if (ende()) return false;
                    weiter();
                } else if (folgt(drei)) {
                    pos += 3;
                    // Up to two quotes right before the closing three belong to the text.
                    for (int i = 0; i < 2 && zeichen() == q; ++i) ++pos;
                    return true;
                } else {
                    weiter();
                }
            }
        }
        ++pos;
        for (;;) {
            if (ende() || text[pos] == '\n') return false;
            if (q == '"' && text[pos] == '\\') {
                // No escape of a one-line string goes on to the next line: the parser stops
                // at this line end, and so does the scan (with the line still counted right).
                ++pos;
                if (ende() || text[pos] == '\n') return false;
                ++pos;
                continue;
            }
            if (text[pos] == q) break;
            ++pos;
        }
        ++pos;
        return true;
    }

    // A dotted name at pos, checked for its depth; false when there is none.
    bool name(Name& n, char const* was) {
        long const z = zeile;
        for (;;) {
            leerzeichen();
            size_t const beginn = pos;
            char const c = zeichen();
            if (c == '"' || c == '\'') {
                char const drei[4] = {c, c, c, '\0'};
                if (folgt(drei) || !zeichenkette()) return false;
                if (n.anzahl == 0)
                    n.ersterIstForm = istFormName(
                        std::string_view(text).substr(beginn + 1, pos - beginn - 2), c == '"');
            } else {
                if (!wort()) return false;
                if (n.anzahl == 0)
                    n.ersterIstForm = std::string_view(text).substr(beginn, pos - beginn) == "form";
            }
            ++n.anzahl;
            leerzeichen();
            if (zeichen() != '.') break;
            ++pos;
        }
        if (n.anzahl > static_cast<size_t>(maxSchluesselTeile))
            ablehnen(z, ablehnungsText(Ablehnung::zuVieleTeile, {was, std::to_string(n.anzahl)}));
        return true;
    }

    void ablehnen(long z, std::string meldung) {
        ablehnungen.hinzufuegen(Meldung{z, std::move(meldung)});
    }

    // The next form of the case, by the line where it begins.
    void formular(long z) {
        if (++formulare == maxFormulare + 1) ablehnen(z, zuVieleFormulareText());
    }

    // One statement of the top level; false at the end of the text or where it stops.
    bool oberste() {
        leerraum();
        if (ende()) return false;
        size_t const vorher = ablehnungen.anzahl();
        long const z = zeile;
        if (zeichen() == '[') {
            ++pos;
            bool const reihe = zeichen() == '[';
            if (reihe) ++pos;
            Name n;
            if (!name(n, "a table name")) return false;
            if (!folgt(reihe ? "]]" : "]")) return false;
            pos += reihe ? 2 : 1;
            wurzel = false;
            // The values of the table stand below each part of its name, below the table
            // that [[...]] appends, and below a form when the name goes through the forms
            // ([form.x]; counted also when 'form' is no array, which the reader refuses).
            basis = n.anzahl + (reihe ? 1 : 0) + (n.ersterIstForm && n.anzahl > 1 ? 1 : 0);
            if (reihe && n.anzahl == 1 && n.ersterIstForm)
                formular(z);
            else if (reihe && ablehnungen.anzahl() == vorher)
                ablehnen(z, ablehnungsText(Ablehnung::anderesFeld, {}));
            return zeilenRest();
        }
        Name n;
        if (!name(n, "a key") || zeichen() != '=') return false;
        ++pos;
        bool const formularFeld = wurzel && n.anzahl == 1 && n.ersterIstForm;
        return wert(basis + n.anzahl - 1, formularFeld, ablehnungen.anzahl() > vorher) &&
               zeilenRest();
    }

    // After a statement: blanks and a comment up to the line end.
    bool zeilenRest() {
        leerzeichen();
        if (zeichen() == '#')
            while (!ende() && text[pos] != '\n') ++pos;
        if (ende()) return true;
        if (zeichen() == '\r') ++pos;
        if (zeichen() != '\n') return false;
        weiter();
        return true;
    }

    // A number, a date or a boolean; it may hold points, and a date-time a blank between
    // the date and the time.
    bool skalar() {
        size_t const beginn = pos;
        for (;;) {
            if (zeichen() == '.') {
                ++pos;
            } else if (!wort()) {
                break;
            }
            bool const datum =
                pos - beginn == 10 && text[beginn + 4] == '-' && text[beginn + 7] == '-';
            if (datum && zeichen() == ' ' && pos + 1 < text.size() && text[pos + 1] >= '0' &&
                text[pos + 1] <= '9')
                ++pos;
        }
        return pos > beginn;
    }

    // One value with everything nested in it, without recursion: the nesting is as deep as
    // the file makes it. `tiefe` is the number of tables and arrays that hold the value;
    // `formularFeld` marks the value of the top-level key 'form', the one array that a case
    // file has, whose elements are its forms. Refuses the first array other than that one,
    // or the first value nested too deep, unless the statement is refused already.
    bool wert(size_t tiefe, bool formularFeld, bool abgelehnt) {
        enum class Stelle { wert, nachWert, schluessel };
        // For each open array or inline table: '[' or '{', and how much deeper than the
        // one around it it stands (saturated; beyond the limit the statement is refused).
        std::vector<std::pair<char, unsigned char>> offen;
        size_t behaelter = tiefe;  // the depth of the innermost open one
        size_t wertTiefe = tiefe;  // the depth of the next value
        Stelle stelle = Stelle::wert;
        for (;;) {
            if (offen.empty())
                leerzeichen();
            else
                leerraum();
            if (offen.empty() && stelle == Stelle::nachWert) return true;
            if (ende()) return false;
            char const c = zeichen();
            if (stelle == Stelle::wert) {
                bool const istWert = !(c == ']' && !offen.empty() && offen.back().first == '[');
                if (istWert) {
                    if (formularFeld && offen.size() == 1 && offen[0].first == '[') formular(zeile);
                    if (!abgelehnt && wertTiefe > maxTiefe) {
                        ablehnen(zeile,
                                 ablehnungsText(Ablehnung::zuTief, {std::to_string(wertTiefe)}));
                        abgelehnt = true;
                    } else if (!abgelehnt && c == '[' && !(formularFeld && offen.empty())) {
                        ablehnen(zeile, ablehnungsText(Ablehnung::anderesFeld, {}));
                        abgelehnt = true;
                    }
                }
                if (c == '"' || c == '\'') {
                    if (!zeichenkette()) return false;
                    stelle = Stelle::nachWert;
                } else if (c == '[' || c == '{') {
                    size_t const schritt = offen.empty() ? 0 : wertTiefe - behaelter;
                    offen.emplace_back(c,
                                       static_cast<unsigned char>(schritt < 255 ? schritt : 255));
                    behaelter = wertTiefe;
                    wertTiefe = behaelter + 1;
                    ++pos;
                    stelle = c == '{' ? Stelle::schluessel : Stelle::wert;
                } else if (!istWert) {
                    // An empty array, or a comma before its end.
                    schliesse(offen, behaelter);
                    stelle = Stelle::nachWert;
                } else if (skalar()) {
                    stelle = Stelle::nachWert;
                } else {
                    return false;
                }
            } else if (stelle == Stelle::nachWert) {
                if (c == ',') {
                    ++pos;
                    wertTiefe = behaelter + 1;
                    stelle = offen.back().first == '{' ? Stelle::schluessel : Stelle::wert;
                } else if ((c == ']' && offen.back().first == '[') ||
                           (c == '}' && offen.back().first == '{')) {
                    schliesse(offen, behaelter);
                } else if (!skalar()) {
                    // (After a blank, the time of a date-time is read as more of the value.)
                    return false;
                }
            } else if (c == '}') {
                schliesse(offen, behaelter);
                stelle = Stelle::nachWert;
            } else {
                Name n;
                size_t const vorher = ablehnungen.anzahl();
                if (!name(n, "a key") || zeichen() != '=') return false;
                abgelehnt = abgelehnt || ablehnungen.anzahl() > vorher;
                ++pos;
                wertTiefe = behaelter + n.anzahl;
                stelle = Stelle::wert;
            }
        }
    }

    void schliesse(std::vector<std::pair<char, unsigned char>>& offen, size_t& behaelter) {
        behaelter -= offen.back().second;
        offen.pop_back();
        ++pos;
    }

    std::string const& text;
    size_t pos = 0;
    long zeile = 1;
    long formulare = 0;
    bool wurzel = true;  // no table header yet: a key is one of the top level
    size_t basis = 0;  // the depth of the values of the current table
    Ablehnungen ablehnungen;
};

}  // namespace

Vorpruefung vorpruefen(std::string const& text) { return Scanner(text).pruefe(); }

std::string zuVieleFormulareText() {
    return ablehnungsText(Ablehnung::zuVieleFormulare,
                          {std::to_string(maxFormulare + 1), std::to_string(maxFormulare)});
}

}  // namespace hostprogramm
}  // namespace vemo
