#include "FallVorpruefung.h"

#include <cstring>
#include <utility>

#include "FallMeldungen.h"

namespace vemo {
namespace hostprogramm {

namespace {

class Scanner {
public:
    explicit Scanner(std::string const& t) : text(t) {}

    Vorpruefung pruefe() {
        while (oberste()) {}
        Vorpruefung v;
        v.ablehnungen = std::move(ablehnungen);
        v.halt = pos < text.size() ? pos : text.size();
        v.textGroesse = text.size();
        return v;
    }

private:
    // A name as the scan reads it: the number of its dotted parts and the first of them
    // (a bare part as written, a quoted one without its quotes; escapes stay undecoded).
    struct Name {
        size_t anzahl = 0;
        std::string erster;
    };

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
    bool zeichenkette(std::string* inhalt) {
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
        size_t const beginn = ++pos;
        for (;;) {
            if (ende() || text[pos] == '\n') return false;
            if (q == '"' && text[pos] == '\\') {
                pos += 2;
                continue;
            }
            if (text[pos] == q) break;
            ++pos;
        }
        if (inhalt) inhalt->assign(text, beginn, pos - beginn);
        ++pos;
        return true;
    }

    // A dotted name at pos, checked for its depth; false when there is none.
    bool name(Name& n, char const* was) {
        long const z = zeile;
        for (;;) {
            leerzeichen();
            std::string* teil = n.anzahl == 0 ? &n.erster : nullptr;
            char const c = zeichen();
            if (c == '"' || c == '\'') {
                char const drei[4] = {c, c, c, '\0'};
                if (folgt(drei) || !zeichenkette(teil)) return false;
            } else {
                size_t const beginn = pos;
                if (!wort()) return false;
                if (teil) teil->assign(text, beginn, pos - beginn);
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
        ablehnungen.push_back(Meldung{z, std::move(meldung)});
    }

    // One statement of the top level; false at the end of the text or where it stops.
    bool oberste() {
        leerraum();
        if (ende()) return false;
        if (zeichen() == '[') {
            long const z = zeile;
            ++pos;
            bool const reihe = zeichen() == '[';
            if (reihe) ++pos;
            Name n;
            if (!name(n, "a table name")) return false;
            if (!folgt(reihe ? "]]" : "]")) return false;
            pos += reihe ? 2 : 1;
            if (reihe && n.anzahl == 1 && n.erster == "form" && ++formulare == maxFormulare + 1)
                ablehnen(z, ablehnungsText(
                                Ablehnung::zuVieleFormulare,
                                {std::to_string(maxFormulare + 1), std::to_string(maxFormulare)}));
            return zeilenRest();
        }
        Name n;
        if (!name(n, "a key") || zeichen() != '=') return false;
        ++pos;
        return wert() && zeilenRest();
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

    // One value with everything nested in it, without recursion: the nesting is as deep
    // as the file makes it.
    bool wert() {
        enum class Stelle { wert, nachWert, schluessel };
        std::vector<char> offen;  // '[' or '{' for each open array and inline table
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
                if (c == '"' || c == '\'') {
                    if (!zeichenkette(nullptr)) return false;
                    stelle = Stelle::nachWert;
                } else if (c == '[' || c == '{') {
                    offen.push_back(c);
                    ++pos;
                    stelle = c == '{' ? Stelle::schluessel : Stelle::wert;
                } else if (c == ']' && !offen.empty() && offen.back() == '[') {
                    // An empty array, or a comma before its end.
                    offen.pop_back();
                    ++pos;
                    stelle = Stelle::nachWert;
                } else if (skalar()) {
                    stelle = Stelle::nachWert;
                } else {
                    return false;
                }
            } else if (stelle == Stelle::nachWert) {
                if (c == ',') {
                    ++pos;
                    stelle = offen.back() == '{' ? Stelle::schluessel : Stelle::wert;
                } else if ((c == ']' && offen.back() == '[') || (c == '}' && offen.back() == '{')) {
                    offen.pop_back();
                    ++pos;
                } else if (!skalar()) {
                    // (After a blank, the time of a date-time is read as more of the value.)
                    return false;
                }
            } else if (c == '}') {
                offen.pop_back();
                ++pos;
                stelle = Stelle::nachWert;
            } else {
                Name n;
                if (!name(n, "a key") || zeichen() != '=') return false;
                ++pos;
                stelle = Stelle::wert;
            }
        }
    }

    std::string const& text;
    size_t pos = 0;
    long zeile = 1;
    long formulare = 0;
    std::vector<Meldung> ablehnungen;
};

}  // namespace

Vorpruefung vorpruefen(std::string const& text) { return Scanner(text).pruefe(); }

}  // namespace hostprogramm
}  // namespace vemo
