/*
 * Turns a case file into a FallLesung, in stages that each rest on the one before. leseFallDatei
 * brings a regular file of limited size into memory, leseFallText runs vorpruefen and then the
 * TOML parser over it, and Leser walks the parsed tree into FallDaten. A fault before the walk
 * ends the reading with `gelesen` unset; within the walk faults are collected and the walk goes
 * on, so that one run can report several. pruefeGegenPlugin later relies on `gelesen` and on the
 * flags set for year and case type.
 */
#include "FallLeser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "FallMeldungen.h"
#include "FallVorpruefung.h"
#include "Texte.h"
#include "vemoutil/HostText.h"

namespace vemo {
namespace hostprogramm {

namespace {

long zeileVon(toml::source_region const& quelle) {
    return quelle.begin.line > 0 ? static_cast<long>(quelle.begin.line) : 1L;
}

// toml++ streams a node type as a word, which ends a refusal such as "'year' must be an integer,
// not string".
std::string typName(toml::node const& knoten) {
    std::ostringstream s;
    s << knoten.type();
    return s.str();
}

std::string zitat(std::string const& name) { return "'" + fuerMenschUtf8(name) + "'"; }

// A key stays text throughout, so leading zeros count: "0012345" is a key, "12345" is not.
bool istKennzahl(std::string const& s) {
    if (s.size() != 7) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "1" to "99", without leading zero: "01" and "1" would name one occurrence twice.
bool istZeilenSchluessel(std::string const& s, long& zeile) {
    // The test for empty comes first because s[0] is judged in the same condition. On false,
    // `zeile` keeps its value.
    if (s.empty() || s.size() > 2 || s[0] < '1' || s[0] > '9') return false;
    if (s.size() == 2 && (s[1] < '0' || s[1] > '9')) return false;
    // One or two digits are certain here, so stol can neither throw nor overflow.
    zeile = std::stol(s);
    return true;
}

// The line of the first byte that is not part of well-formed UTF-8, after a byte-order mark
// (which the parser skips); `sonst` when every byte is.
long zeileDesKaputtenUtf8(std::string const& text, long sonst) {
    std::string_view const t(text);
    // compare clips the count to the text's length, so a text under three bytes is simply unequal.
    size_t i = t.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    long zeile = 1;
    while (i < t.size()) {
        size_t const laenge = vemo::host::utf8Laenge(t.substr(i));
        // A length of 0 marks the broken place; going on with it would also keep `i` where it is
        // and never end the loop.
        if (laenge == 0) return zeile;
        if (t[i] == '\n') ++zeile;
        i += laenge;
    }
    return sonst;
}

// One object serves one walk. It writes through references into the caller's FallLesung, which has
// to outlive it.
class Leser {
public:
    explicit Leser(FallLesung& r) : ergebnis(r), fall(r.fall) {}

    // A toml::table iterates in the order of its keys, not of the file, so "form" is walked before
    // "year" wherever they stand. No branch may therefore depend on a name met earlier.
    void lies(toml::table const& wurzel) {
        for (auto&& [schluessel, wert] : wurzel) {
            std::string const name(schluessel.str());
            long const zeile = zeileVon(schluessel.source());
            if (name == "year") {
                ganzeZahl(name, wert, fall.jahr, fall.jahrZeile, fall.jahrGegeben,
                          fall.jahrGueltig);
            } else if (name == "case_type") {
                ganzeZahl(name, wert, fall.fallart, fall.fallartZeile, fall.fallartGegeben,
                          fall.fallartGueltig);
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
                ablehnen(zeile, ablehnungsText(Ablehnung::unbekannterName, {zitat(name)}));
            }
        }
        // Only after the loop is it certain that the name is absent. A year of the wrong type has
        // set jahrGegeben too, so it gets the refusal of its type and not this one as well.
        if (!fall.jahrGegeben)
            ergebnis.ablehnungen.hinzufuegen(
                Meldung{1, ablehnungsText(Ablehnung::jahrFehlt, {}), true});
        // Row keys come from the tree in text order, "1", "10", "2"; comparing `zeile` as a number
        // gives 1, 2, 10. No two entries are equal here, since `belegt` lets each form, key and
        // row in once, so an unstable sort is enough.
        std::sort(fall.eintraege.begin(), fall.eintraege.end(),
                  [](FallEintrag const& a, FallEintrag const& b) {
                      return std::tie(a.formular, a.kennzahl, a.zeile) <
                             std::tie(b.formular, b.kennzahl, b.zeile);
                  });
    }

private:
    void ablehnen(long zeile, std::string text) {
        ergebnis.ablehnungen.hinzufuegen(Meldung{zeile, std::move(text)});
    }

    // `soll` carries its own article, as the pattern has none: "'header.id2' must be a string, not
    // integer". The line is that of the value, not of its key.
    void falscherTyp(std::string const& name, toml::node const& wert, char const* soll) {
        ablehnen(zeileVon(wert.source()),
                 ablehnungsText(Ablehnung::falscherTyp, {zitat(name), soll, typName(wert)}));
    }

    // A top-level integer: given, at the value's line; refused when it is no integer.
    void ganzeZahl(std::string const& name, toml::node const& wert, long long& ziel, long& zeile,
                   bool& gegeben, bool& gueltig) {
        // Set before the type is known: "given" and "valid" are separate answers, and lies needs
        // the first even for a value that is refused.
        gegeben = true;
        zeile = zeileVon(wert.source());
        gueltig = wert.is_integer();
        // as_integer does not convert, so 2020.0 is refused as a floating-point value. `ziel` then
        // keeps what it held, and `gueltig` tells later checks not to use it.
        if (auto const* z = wert.as_integer())
            ziel = z->get();
        else
            falscherTyp(name, wert, "an integer");
    }

    // A TOML string as Latin-1; false (and a refusal) when it holds a character outside
    // Latin-1 or U+0000.
    bool latin1(std::string const& name, toml::node const& wert, std::string& ziel) {
        // `ziel` is written only at the end, after every check, so a refused value leaves it as it
        // was.
        auto const* s = wert.as_string();
        if (!s) {
            falscherTyp(name, wert, "a string");
            return false;
        }
        Latin1Text t = utf8NachLatin1(s->get());
        if (!t.ok) {
            long const zeile = zeileVon(wert.source());
            // For a failed conversion `zeichen` tells the cause: 0 for U+0000, 0xFFFFFFFF for
            // broken UTF-8, otherwise the code point that Latin-1 lacks.
            if (t.zeichen == 0)
                ablehnen(zeile, ablehnungsText(Ablehnung::nul, {zitat(name)}));
            else if (t.zeichen == 0xFFFFFFFFul)
                ablehnen(zeile, ablehnungsText(Ablehnung::kaputtesUtf8, {zitat(name)}));
            else
                ablehnen(zeile, ablehnungsText(Ablehnung::nichtLatin1,
                                               {codePunktName(t.zeichen), zitat(name)}));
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
        // Each row ties a name of the file to the member that receives it, so a further text field
        // of the header needs a row here and no code.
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
            // Messages name the full path, such as 'header.id2', because the bare name could also
            // stand at the top level.
            std::string const voll = "header." + name;
            if (name == "art_kennzahl") {
                auto const* z = wert.as_integer();
                if (!z) {
                    falscherTyp(voll, wert, "an integer");
                } else if (z->get() < INT_MIN || z->get() > INT_MAX) {
                    ablehnen(zeileVon(wert.source()),
                             ablehnungsText(Ablehnung::ausserhalb, {zitat(voll)}));
                } else {
                    // TOML integers have 64 bits. The range check above keeps 4294967297 from
                    // being cut down to 1 by this cast.
                    fall.kopf.artKennzahl = static_cast<int>(z->get());
                }
                // This name is not in `texte`; without the jump the lookup below would refuse it
                // as unknown.
                continue;
            }
            Text const* t = nullptr;
            for (auto const& k : texte)
                if (name == k.name) t = &k;
            if (!t) {
                ablehnen(zeileVon(schluessel.source()),
                         ablehnungsText(Ablehnung::unbekannterName, {zitat(voll)}));
                continue;
            }
            // The result can be ignored: on false the refusal is already recorded and the field is
            // unchanged.
            latin1(voll, wert, fall.kopf.*(t->feld));
        }
    }

    void lieseFormulare(toml::array const& formulare) {
        for (auto&& element : formulare) {
            if (fall.anzahlFormulare == maxFormulare) {
                // The scan before the parser refuses this form already; kept as a guard.
                ablehnen(zeileVon(element.source()), zuVieleFormulareText());
                break;
            }
            // Counted before the type check, so an element that is no table still uses up its
            // number. Form n therefore has its line at formularZeilen[n - 1], and later forms keep
            // the numbers they have in the file.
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
                    ablehnen(zeileVon(schluessel.source()), kennzahlFehler(kennzahl));
                    continue;
                }
                // A key holds either one string, which means row 1, or a table of rows. So 1234567
                // = "x" fills row 1, and 1234567.3 = "x" parses as a table with the key "3" and
                // fills row 3.
                if (auto const* zeilen = wert.as_table()) {
                    for (auto&& [zs, zw] : *zeilen) {
                        std::string const zeilenText(zs.str());
                        long zeile = 0;
                        if (!istZeilenSchluessel(zeilenText, zeile)) {
                            ablehnen(zeileVon(zs.source()),
                                     zeilenSchluesselFehler(zeilenText, kennzahl));
                            continue;
                        }
                        // The first argument is for messages only and names the row; the bare key
                        // goes separately into the entry and into `belegt`.
                        eintrag(verbunden({kennzahl, " row ", zeilenText}), kennzahl, nummer, zeile,
                                zw, true);
                    }
                } else {
                    // Values of other types come here as well; eintrag refuses them.
                    eintrag(kennzahl, kennzahl, nummer, 1, wert, false);
                }
            }
        }
    }

    // Checks in the order type, characters, place. A value refused by one of the first two does
    // not occupy its place in `belegt`, so it cannot make another value look like a duplicate.
    void eintrag(std::string const& name, std::string const& kennzahl, long formular, long zeile,
                 toml::node const& wert, bool zeilenTabelle) {
        FallEintrag e;
        e.kennzahl = kennzahl;
        e.formular = formular;
        e.zeile = zeile;
        e.quellZeile = zeileVon(wert.source());
        e.zeilenTabelle = zeilenTabelle;
        // Tested here although latin1 tests it too, because only here is it known whether a table
        // of rows would also have been accepted.
        if (!wert.is_string()) {
            falscherTyp(name, wert, zeilenTabelle ? "a string" : "a string or a table of rows");
            return;
        }
        if (!latin1(name, wert, e.wert)) return;
        // insert reports false in `second` when the form, key and row are already taken; the first
        // value stays and the later one is refused.
        if (!belegt.insert(std::make_tuple(formular, kennzahl, zeile)).second) {
            ablehnen(e.quellZeile,
                     ablehnungsText(Ablehnung::doppelt,
                                    {kennzahl, std::to_string(formular), std::to_string(zeile)}));
            return;
        }
        fall.eintraege.push_back(std::move(e));
    }

    // `fall` is a shorthand for ergebnis.fall, so both references lead to the same object.
    FallLesung& ergebnis;
    FallDaten& fall;
    // The places filled so far, as form, key and row. It spans all forms, since the same key may
    // stand in several of them.
    std::set<std::tuple<long, std::string, long>> belegt;
};

}  // namespace

// An empty result means that the key is well formed, so callers can test the text itself.
std::string kennzahlFehler(std::string const& kennzahl) {
    return istKennzahl(kennzahl) ? std::string()
                                 : ablehnungsText(Ablehnung::keineKennzahl, {zitat(kennzahl)});
}

// Same convention: empty for a valid row key. The number is parsed only to judge the text and is
// then dropped.
std::string zeilenSchluesselFehler(std::string const& zeilenText, std::string const& kennzahl) {
    long zeile = 0;
    return istZeilenSchluessel(zeilenText, zeile)
               ? std::string()
               : ablehnungsText(Ablehnung::zeilenSchluessel, {zitat(zeilenText), kennzahl});
}

// Each call starts with an empty `belegt` but does not clear lesung.fall; forms and entries are
// added to what it holds.
void lieseTomlBaum(toml::table const& wurzel, FallLesung& lesung) { Leser(lesung).lies(wurzel); }

FallLesung leseFallText(std::string const& text, std::string const& pfad) {
    FallLesung ergebnis;
    ergebnis.fall.datei = pfad;
    // Runs on the raw text, so a refusal here means that the parser never sees the file.
    ergebnis.ablehnungen = vorpruefen(text).ablehnungen;
    if (!ergebnis.ok()) return ergebnis;
    toml::table wurzel;
    try {
        wurzel = toml::parse(text, pfad);
    } catch (toml::parse_error const& e) {
        std::string_view const beschreibung = e.description();
        long zeile = zeileVon(e.source());
        // The parser names the place of the character before a broken UTF-8 sequence, which
        // for one at the start of a line is the line before: the fault's line is the byte's.
        if (beschreibung.find("utf-8") != std::string_view::npos)
            zeile = zeileDesKaputtenUtf8(text, zeile);
        ergebnis.ablehnungen.hinzufuegen(
            Meldung{zeile, ablehnungsText(Ablehnung::keinToml, {beschreibung})});
        return ergebnis;
    }
    // Set before the walk and kept whatever the walk refuses. A file with one bad value can thus
    // still have its other entries checked against the plug-in.
    ergebnis.gelesen = true;
    lieseTomlBaum(wurzel, ergebnis);
    return ergebnis;
}

FallLesung leseFallDatei(std::string const& pfad) {
    // Builds the result for every early exit below: the path, one refusal for the whole file, and
    // no data.
    auto abgelehnt = [&pfad](Ablehnung art, std::string_view teil = {}) {
        FallLesung r;
        r.fall.datei = pfad;
        r.ablehnungen.hinzufuegen(Meldung{1, ablehnungsText(art, {teil}), true});
        return r;
    };
    // Non-blocking, so that a FIFO does not hang the program before it is refused.
    int fd = ::open(pfad.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // strerror reads errno as an argument here, before another call can change it.
    if (fd < 0) return abgelehnt(Ablehnung::unlesbar, std::strerror(errno));
    // Closes the descriptor on each return below, including the refusals inside the loop.
    struct FdSchliesser {
        int fd;
        ~FdSchliesser() { ::close(fd); }
    } schliesser{fd};
    struct stat st;
    if (::fstat(fd, &st) != 0) return abgelehnt(Ablehnung::unlesbar, std::strerror(errno));
    // Asked of the open descriptor, not of the path, so the file checked is the one read. A
    // directory can be opened for reading and is refused here.
    if (!S_ISREG(st.st_mode)) return abgelehnt(Ablehnung::keineDatei);
    // Refuses before the buffer is allocated. The loop checks again, because st_size is only the
    // size at this moment.
    if (st.st_size > maxFallDateiGroesse) return abgelehnt(Ablehnung::zuGross);
    // Read straight into the text, which holds the size that fstat gave and one byte more (to
    // see the end without growing); a file that grows since is read on in steps. Nothing large
    // stands on the stack, which may be small.
    std::string text;
    size_t gelesen = 0;
    // For a file of 100 bytes the text gets 101: the first read can deliver 100, and the next
    // still has one byte of room and returns 0 for the end.
    text.resize(static_cast<size_t>(st.st_size) + 1);
    for (;;) {
        // With no room left, read would be asked for 0 bytes and return 0, which would pass for
        // the end of the file.
        if (gelesen == text.size()) text.resize(text.size() + 65536);
        ssize_t n = ::read(fd, &text[gelesen], text.size() - gelesen);
        if (n < 0) {
            // A signal interrupted the call before any byte was read; it is simply repeated.
            if (errno == EINTR) continue;
            return abgelehnt(Ablehnung::unlesbar, std::strerror(errno));
        }
        if (n == 0) break;
        gelesen += static_cast<size_t>(n);
        // The file may have grown since fstat.
        if (static_cast<long long>(gelesen) > maxFallDateiGroesse)
            return abgelehnt(Ablehnung::zuGross);
    }
    // Cuts off the unused rest, whose zero bytes would otherwise be handed on as part of the file.
    text.resize(gelesen);
    return leseFallText(text, pfad);
}

}  // namespace hostprogramm
}  // namespace vemo
