#include "FallDatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <sstream>
#include <tuple>

#include <toml++/toml.h>

#include "Texte.h"

namespace vemo {
namespace hostprogramm {

namespace {

long zeileVon(toml::source_region const& quelle) {
    return quelle.begin.line > 0 ? static_cast<long>(quelle.begin.line) : 1L;
}

std::string typName(toml::node const& knoten) {
    std::ostringstream s;
    s << knoten.type();
    return s.str();
}

std::string zuVieleFormulare() {
    return "form " + std::to_string(maxFormulare + 1) + ": a case holds at most " +
           std::to_string(maxFormulare) + " forms";
}

std::string zitat(std::string const& name) { return "'" + fuerMenschUtf8(name) + "'"; }

bool istKennzahl(std::string const& s) {
    if (s.size() != 7) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "1" to "99", without leading zero: "01" and "1" would name one occurrence twice.
bool istZeilenSchluessel(std::string const& s, long& zeile) {
    if (s.empty() || s.size() > 2 || s[0] < '1' || s[0] > '9') return false;
    if (s.size() == 2 && (s[1] < '0' || s[1] > '9')) return false;
    zeile = std::stol(s);
    return true;
}

// ---------------------------------------------------------------------------------------
// The scan before the parser. The parser builds its tree recursively: a key or a table
// name of tens of thousands of dotted parts overflows the stack inside it, and the program
// would die without a word and without checking the files after this one. A case file
// needs three dotted parts at most ([[form]], a key, a row), so a deeper name is refused by
// its line; so is the [[form]] table one beyond the most a case holds, before any form
// costs a tax case.
//
// The scan knows as much TOML as finding the keys needs: strings of all four kinds with
// their escapes, comments, arrays and inline tables (whose keys are checked too). It
// accepts every text that the parser accepts, and more; at the first thing that no TOML
// can hold it stops, because the parser stops there as well and reads nothing after it.
class Vorpruefung {
public:
    explicit Vorpruefung(std::string const& t) : text(t) {}

    std::vector<Meldung> pruefe() {
        while (oberste()) {
        }
        return ablehnungen;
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
            ablehnen(z, std::string(was) + " of " + std::to_string(n.anzahl) +
                            " dotted parts; a case file needs three at most");
        return true;
    }

    void ablehnen(long z, std::string text) {
        ablehnungen.push_back(Meldung{z, std::move(text)});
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
                ablehnen(z, zuVieleFormulare());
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
            bool const datum = pos - beginn == 10 && text[beginn + 4] == '-' && text[beginn + 7] == '-';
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

class Leser {
public:
    explicit Leser(FallLesung& r) : ergebnis(r), fall(r.fall) {}

    void lies(toml::table const& wurzel) {
        for (auto&& [schluessel, wert] : wurzel) {
            std::string const name(schluessel.str());
            long const zeile = zeileVon(schluessel.source());
            if (name == "year") {
                ganzeZahl(name, wert, fall.jahr, fall.jahrZeile, fall.jahrGegeben);
            } else if (name == "case_type") {
                ganzeZahl(name, wert, fall.fallart, fall.fallartZeile, fall.fallartGegeben);
            } else if (name == "header") {
                if (auto const* kopf = wert.as_table())
                    lieseKopf(*kopf);
                else
                    falscherTyp("header", wert, "a table ([header])");
            } else if (name == "form") {
                if (auto const* formulare = wert.as_array())
                    lieseFormulare(*formulare);
                else
                    falscherTyp("form", wert, "an array of tables ([[form]])");
            } else {
                ablehnen(zeile, "unknown name " + zitat(name));
            }
        }
        if (!fall.jahrGegeben) ablehnen(1, "'year' is missing");
        std::sort(fall.eintraege.begin(), fall.eintraege.end(),
                  [](FallEintrag const& a, FallEintrag const& b) {
                      return std::tie(a.formular, a.kennzahl, a.zeile) <
                             std::tie(b.formular, b.kennzahl, b.zeile);
                  });
        std::stable_sort(ergebnis.ablehnungen.begin(), ergebnis.ablehnungen.end(),
                         [](Meldung const& a, Meldung const& b) { return a.zeile < b.zeile; });
    }

private:
    void ablehnen(long zeile, std::string text) {
        ergebnis.ablehnungen.push_back(Meldung{zeile, std::move(text)});
    }

    void falscherTyp(std::string const& name, toml::node const& wert, char const* soll) {
        ablehnen(zeileVon(wert.source()),
                 zitat(name) + " must be " + soll + ", not " + typName(wert));
    }

    // A top-level integer: given, at the value's line; refused when it is no integer.
    void ganzeZahl(std::string const& name, toml::node const& wert, long long& ziel,
                   long& zeile, bool& gegeben) {
        gegeben = true;
        zeile = zeileVon(wert.source());
        if (auto const* z = wert.as_integer())
            ziel = z->get();
        else
            falscherTyp(name, wert, "an integer");
    }

    // A TOML string as Latin-1; false (and a refusal) when it holds a character outside
    // Latin-1 or U+0000.
    bool latin1(std::string const& name, toml::node const& wert, std::string& ziel) {
        auto const* s = wert.as_string();
        if (!s) {
            falscherTyp(name, wert, "a string");
            return false;
        }
        Latin1Text t = utf8NachLatin1(s->get());
        if (!t.ok) {
            long const zeile = zeileVon(wert.source());
            if (t.zeichen == 0)
                ablehnen(zeile, "U+0000 in " + zitat(name) + " is not allowed");
            else if (t.zeichen == 0xFFFFFFFFul)
                ablehnen(zeile, "broken UTF-8 in " + zitat(name));
            else
                ablehnen(zeile, "character " + codePunktName(t.zeichen) + " in " + zitat(name) +
                                    " is outside Latin-1");
            return false;
        }
        ziel = std::move(t.text);
        return true;
    }

    void lieseKopf(toml::table const& kopf) {
        struct Text {
            char const* name;
            std::string FallKopf::*feld;
        };
        static Text const texte[] = {
            {"vorsatz_art", &FallKopf::vorsatzArt},
            {"kennzeichen", &FallKopf::kennzeichen},
            {"steuernummer", &FallKopf::steuernummer},
            {"id2", &FallKopf::id2},
            {"id3", &FallKopf::id3},
            {"ordnungs_text", &FallKopf::ordnungsText},
            {"text80", &FallKopf::text80},
            {"text81", &FallKopf::text81},
            {"lang_text", &FallKopf::langText},
            {"art_text", &FallKopf::artText},
            {"ja_nein", &FallKopf::jaNein},
        };
        for (auto&& [schluessel, wert] : kopf) {
            std::string const name(schluessel.str());
            std::string const voll = "header." + name;
            if (name == "art_kennzahl") {
                auto const* z = wert.as_integer();
                if (!z) {
                    falscherTyp(voll, wert, "an integer");
                } else if (z->get() < INT_MIN || z->get() > INT_MAX) {
                    ablehnen(zeileVon(wert.source()), zitat(voll) + " is out of range");
                } else {
                    fall.kopf.artKennzahl = static_cast<int>(z->get());
                }
                continue;
            }
            Text const* t = nullptr;
            for (auto const& k : texte)
                if (name == k.name) t = &k;
            if (!t) {
                ablehnen(zeileVon(schluessel.source()), "unknown name " + zitat(voll));
                continue;
            }
            latin1(voll, wert, fall.kopf.*(t->feld));
        }
    }

    void lieseFormulare(toml::array const& formulare) {
        for (auto&& element : formulare) {
            if (fall.anzahlFormulare == maxFormulare) {
                // An array of inline tables, which the scan before the parser does not count.
                ablehnen(zeileVon(element.source()), zuVieleFormulare());
                break;
            }
            ++fall.anzahlFormulare;
            long const nummer = fall.anzahlFormulare;
            fall.formularZeilen.push_back(zeileVon(element.source()));
            auto const* formular = element.as_table();
            if (!formular) {
                falscherTyp("form", element, "a table ([[form]])");
                continue;
            }
            for (auto&& [schluessel, wert] : *formular) {
                std::string const kennzahl(schluessel.str());
                if (!istKennzahl(kennzahl)) {
                    ablehnen(zeileVon(schluessel.source()),
                             "field key " + zitat(kennzahl) + " is not seven digits");
                    continue;
                }
                if (auto const* zeilen = wert.as_table()) {
                    for (auto&& [zs, zw] : *zeilen) {
                        std::string const zeilenText(zs.str());
                        long zeile = 0;
                        if (!istZeilenSchluessel(zeilenText, zeile)) {
                            ablehnen(zeileVon(zs.source()),
                                     "row key " + zitat(zeilenText) + " of " + kennzahl +
                                         " is not a number from 1 to 99 without leading zero");
                            continue;
                        }
                        eintrag(kennzahl + " row " + zeilenText, kennzahl, nummer, zeile, zw, true);
                    }
                } else {
                    eintrag(kennzahl, kennzahl, nummer, 1, wert, false);
                }
            }
        }
    }

    void eintrag(std::string const& name, std::string const& kennzahl, long formular, long zeile,
                 toml::node const& wert, bool zeilenTabelle) {
        FallEintrag e;
        e.kennzahl = kennzahl;
        e.formular = formular;
        e.zeile = zeile;
        e.quellZeile = zeileVon(wert.source());
        e.zeilenTabelle = zeilenTabelle;
        if (!wert.is_string()) {
            falscherTyp(name, wert, zeilenTabelle ? "a string" : "a string or a table of rows");
            return;
        }
        if (!latin1(name, wert, e.wert)) return;
        if (!belegt.insert(std::make_tuple(formular, kennzahl, zeile)).second) {
            ablehnen(e.quellZeile, kennzahl + " at form " + std::to_string(formular) + " row " +
                                       std::to_string(zeile) + " is given twice");
            return;
        }
        fall.eintraege.push_back(std::move(e));
    }

    FallLesung& ergebnis;
    FallDaten& fall;
    std::set<std::tuple<long, std::string, long> > belegt;
};

}  // namespace

FallLesung leseFallText(std::string const& text, std::string const& pfad) {
    FallLesung ergebnis;
    ergebnis.fall.datei = pfad;
    ergebnis.ablehnungen = Vorpruefung(text).pruefe();
    if (!ergebnis.ok()) return ergebnis;
    toml::table wurzel;
    try {
        wurzel = toml::parse(text, pfad);
    } catch (toml::parse_error const& e) {
        ergebnis.ablehnungen.push_back(
            Meldung{zeileVon(e.source()), "not TOML: " + std::string(e.description())});
        return ergebnis;
    }
    Leser(ergebnis).lies(wurzel);
    return ergebnis;
}

FallLesung leseFallDatei(std::string const& pfad) {
    auto abgelehnt = [&pfad](std::string text) {
        FallLesung r;
        r.fall.datei = pfad;
        r.ablehnungen.push_back(Meldung{1, std::move(text)});
        return r;
    };
    // Non-blocking, so that a FIFO does not hang the program before it is refused.
    int fd = ::open(pfad.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return abgelehnt(std::string("cannot be read: ") + std::strerror(errno));
    struct FdSchliesser {
        int fd;
        ~FdSchliesser() { ::close(fd); }
    } schliesser{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return abgelehnt(std::string("cannot be read: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return abgelehnt("not a regular file");
    if (st.st_size > maxFallDateiGroesse) return abgelehnt("larger than 16 MiB");
    std::string text;
    char puffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return abgelehnt(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        text.append(puffer, static_cast<size_t>(n));
        // The file may have grown since fstat.
        if (static_cast<long long>(text.size()) > maxFallDateiGroesse)
            return abgelehnt("larger than 16 MiB");
    }
    return leseFallText(text, pfad);
}

}  // namespace hostprogramm
}  // namespace vemo
