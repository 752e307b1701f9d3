// vemo-host check: one tax case and one result collector for each case file, in argument
// order; a bad file never stops the files after it. Each file ends in one of four
// verdicts (passed, not passed, refused, error), shown for a person or as one JSON object
// of a fixed shape for each verdict; the refusals themselves are made by the reader
// (FallDatei.h).
#include <array>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "Befehle.h"
#include "FallDatei.h"
#include "Texte.h"
#include "vemo/exception.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"
#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace hostprogramm {

namespace {

using ojson = nlohmann::ordered_json;

enum class Urteil { bestanden, nichtBestanden, abgelehnt, fehler };

char const* urteilName(Urteil u) {
    switch (u) {
        case Urteil::bestanden: return "passed";
        case Urteil::nichtBestanden: return "not passed";
        case Urteil::abgelehnt: return "refused";
        case Urteil::fehler: return "error";
    }
    return "";
}

// The one text of every exhaustion of memory, whatever step it ended.
constexpr char const* ohneSpeicher = "out of memory while the file was read or checked";

// A reserve of memory for the way out of an exhaustion. When an allocation fails, the
// reserve is given back before std::bad_alloc is thrown, so that the destructors that unwind
// the file's work (some of which allocate, such as those of JSON values) and the file's error
// line find memory; it is taken anew before each file. While an object lives, it is the
// process's new-handler.
class Speicherreserve {
public:
    Speicherreserve() : vorher(std::set_new_handler(&erschoepft)) {}
    ~Speicherreserve() {
        std::set_new_handler(vorher);
        freigeben();
    }
    Speicherreserve(Speicherreserve const&) = delete;
    Speicherreserve& operator=(Speicherreserve const&) = delete;
    // Takes the reserve again where it was given back (malloc, which calls no new-handler;
    // without the memory for it the file goes without).
    static void auffuellen() {
        if (!reserve) reserve = std::malloc(groesse);
    }

private:
    [[noreturn]] static void erschoepft() {
        freigeben();
        throw std::bad_alloc();
    }
    static void freigeben() {
        std::free(reserve);
        reserve = nullptr;
    }
    static constexpr size_t groesse = size_t{256} * 1024;
    static inline void* reserve = nullptr;
    std::new_handler vorher;
};

// What one check run left behind.
struct Lauf {
    bool beendet = false;  // validate answered (did not throw)
    int antwort = 0;
    std::string fehler;  // the exception that ended the run
};

// A Latin-1 value for a person, in quotes; quotes inside are escaped as well.
std::string wertFuerMensch(std::string const& latin1) {
    std::string s = fuerMenschLatin1(latin1);
    std::string aus = "\"";
    for (char c : s) {
        if (c == '"') aus += '\\';
        aus += c;
    }
    return aus + "\"";
}

std::string stehenderWert(vemo::host::MemorySteuerFall const& fall, std::string const& kennzahl,
                          long formular, long zeile) {
    std::string const* w = fall.findeWert(kennzahl, formular, zeile);
    return w ? wertFuerMensch(*w) : std::string("(no entry)");
}

// A JSON array of eintrag(e) for every element, in order.
template <class Folge, class Eintrag>
ojson jsonListe(Folge const& folge, Eintrag eintrag) {
    ojson liste = ojson::array();
    for (auto const& e : folge) liste.push_back(eintrag(e));
    return liste;
}

// The line of the case file that holds the value of a field at a form and row; 0 where the
// file holds none there. The file's values are ordered by form, key and row
// (FallDaten::eintraege), so a lookup is a binary search.
long quellZeile(FallDaten const& daten, std::string const& kennzahl, long formular, long zeile) {
    auto const vor = [](FallEintrag const& e, std::tuple<long, std::string const&, long> s) {
        return std::tie(e.formular, e.kennzahl, e.zeile) < s;
    };
    auto const gesucht = std::tie(formular, kennzahl, zeile);
    auto const it = std::lower_bound(daten.eintraege.begin(), daten.eintraege.end(), gesucht, vor);
    if (it == daten.eintraege.end() || std::tie(it->formular, it->kennzahl, it->zeile) != gesucht)
        return 0;
    return it->quellZeile;
}

// Where a finding stands in the case file: the line of the first of its fields whose value
// the file holds at the finding's form and row; 0 where the file holds none of them (a
// missing field, "???????", a general finding).
long befundZeile(FallDaten const& daten, vemo::host::Befund const& b) {
    if (b.kanal == vemo::host::Kanal::allgemein) return 0;
    for (std::string const& f : b.felder)
        if (long const z = quellZeile(daten, f, b.lfdNr, b.index)) return z;
    return 0;
}

ojson befundeAlsJson(FallDaten const& daten, vemo::host::MemorySteuerFall const& fall,
                     vemo::host::RecordingPruefErgebnis const& ergebnis) {
    return jsonListe(ergebnis.getBefunde(), [&daten, &fall](vemo::host::Befund const& b) {
        ojson j;
        j["rule"] = latin1NachUtf8(b.regelText);
        j["result"] = b.ergebnisId;
        j["channel"] = vemo::host::kanalName(b.kanal);
        long const zeile = befundZeile(daten, b);
        if (b.kanal == vemo::host::Kanal::allgemein) {
            j["line"] = nullptr;
        } else {
            j["fields"] =
                jsonListe(b.felder, [](std::string const& f) { return latin1NachUtf8(f); });
            j["form"] = b.lfdNr;
            j["row"] = b.index;
            j["line"] = zeile > 0 ? ojson(zeile) : ojson();
            // The value standing at each field after the run, null where there is none.
            j["values"] = jsonListe(b.felder, [&fall, &b](std::string const& f) {
                std::string const* w = fall.findeWert(f, b.lfdNr, b.index);
                return w ? ojson(latin1NachUtf8(*w)) : ojson();
            });
        }
        return j;
    });
}

ojson geschriebenAlsJson(vemo::host::MemorySteuerFall const& fall) {
    return jsonListe(fall.getGeschrieben(), [](vemo::host::Schreibvorgang const& s) {
        ojson j;
        j["field"] = latin1NachUtf8(s.kennzahl);
        j["form"] = s.lfdNr;
        j["row"] = s.index;
        j["value"] = latin1NachUtf8(s.wert);
        return j;
    });
}

// "FILE:LINE:" where the case file holds the finding's value, else "FILE:", so that each
// row of findings names its file, as a refusal does.
std::string befundOrt(std::string const& datei, FallDaten const& daten,
                      vemo::host::Befund const& b) {
    long const zeile = befundZeile(daten, b);
    return fuerMenschUtf8(datei) + (zeile > 0 ? ":" + std::to_string(zeile) : "") + ":";
}

std::string befundeFuerMensch(std::string const& datei, FallDaten const& daten,
                              vemo::host::MemorySteuerFall const& fall,
                              vemo::host::RecordingPruefErgebnis const& ergebnis) {
    auto const& befunde = ergebnis.getBefunde();
    std::string s = "findings: " + std::to_string(befunde.size()) + "\n";
    if (befunde.empty()) return s;
    Tabelle t({"where", "result", "rule", "channel", "field", "form", "row", "value"},
              {false, true, false, false, false, true, true, false});
    for (auto const& b : befunde) {
        if (b.kanal == vemo::host::Kanal::allgemein) {
            t.zeile({befundOrt(datei, daten, b), std::to_string(b.ergebnisId),
                     fuerMenschLatin1(b.regelText), "general", "-", "-", "-", ""});
            continue;
        }
        std::string felder, werte;
        for (size_t i = 0; i < b.felder.size(); ++i) {
            if (i > 0) {
                felder += ";";
                werte += " ";
            }
            felder += fuerMenschLatin1(b.felder[i]);
            werte += stehenderWert(fall, b.felder[i], b.lfdNr, b.index);
        }
        t.zeile({befundOrt(datei, daten, b), std::to_string(b.ergebnisId),
                 fuerMenschLatin1(b.regelText), vemo::host::kanalName(b.kanal), felder,
                 std::to_string(b.lfdNr), std::to_string(b.index), werte});
    }
    return s + t.text("  ");
}

std::string geschriebenFuerMensch(vemo::host::MemorySteuerFall const& fall) {
    auto const& liste = fall.getGeschrieben();
    std::string s = "written: " + std::to_string(liste.size()) + "\n";
    if (liste.empty()) return s;
    Tabelle t({"field", "form", "row", "value"}, {false, true, true, false});
    for (auto const& w : liste)
        t.zeile({fuerMenschLatin1(w.kennzahl), std::to_string(w.lfdNr), std::to_string(w.index),
                 wertFuerMensch(w.wert)});
    return s + t.text("  ");
}

// "FILE:LINE: text", or "FILE: text" for the whole file; the name escaped for a person.
std::string meldungsText(std::string const& datei, Meldung const& m) {
    return fuerMenschUtf8(datei) + (m.ganzeDatei ? "" : ":" + std::to_string(m.zeile)) + ": " +
           m.text;
}

class Pruefer {
public:
    Pruefer(PluginModul& p, CheckAufruf const& a, Ausgabe& o) : plugin(p), aufruf(a), ausgabe(o) {}

    Status pruefe(std::string const& datei) {
        vemo::host::neueDatei();
        Speicherreserve::auffuellen();
        validateLief = false;
        gelaufen.clear();
        nachLauf = FehlerAusgabe();
        FehlerAusgabe ohneLauf;
        // A verdict counted before memory ran out (while the file's block was built) is taken
        // back, so that the file is counted once, as the error it ends in.
        std::array<size_t, 4> const gezaehlt = anzahl;
        try {
            // Built before the work, so that it can be written when no memory is left.
            ohneLauf = fehlerOhneLaufText(datei, ohneSpeicher);
            return lieseUndPruefe(datei);
        } catch (std::bad_alloc const&) {
            // What the file took is freed by now, so the files after it have the memory again
            // (what the plug-in keeps aside, they may not).
            anzahl = gezaehlt;
            if (validateLief && nachLauf.meldung.empty()) {
                try {
                    nachLauf = fehlerNachLaufText(datei);
                } catch (std::bad_alloc const&) {}
            }
            if (!nachLauf.meldung.empty()) return gibAus(nachLauf);
            if (ohneLauf.meldung.empty()) ohneLauf = fehlerOhneLaufText(datei, ohneSpeicher);
            return gibAus(ohneLauf);
        }
    }

private:
    Status lieseUndPruefe(std::string const& datei) {
        FallLesung lesung = leseFallDatei(datei);
        if (lesung.gelesen && lesung.fall.jahrGegeben) {
            PluginAuskunftFuerFall auskunft(plugin, lesung.fall.fallart, lesung.fall.jahr);
            try {
                pruefeGegenPlugin(lesung, auskunft, aufruf.allowUnknown);
            } catch (FeldInfoFehlt const& f) {
                if (lesung.ok()) return fehlerOhneLauf(datei, f.text);
            } catch (std::bad_alloc const&) {
                throw;  // the file's error, said as every exhaustion of memory is
            } catch (...) {
                return fehlerOhneLauf(datei, "the master-data check of the case failed: " +
                                                 beschreibeAktuelleAusnahme());
            }
        }
        for (auto const& w : lesung.warnungen)
            ausgabe.meldung(
                meldungsText(datei, Meldung{w.zeile, "warning: " + w.text, w.ganzeDatei}));
        if (!lesung.ok()) return ablehnen(datei, lesung.ablehnungen);
        FallDaten const& fall = lesung.fall;

        std::string fehler;
        vemo::service::ValidierungsService* dienst =
            plugin.validierungsService(fall.fallart, fall.jahr, fehler);
        if (!dienst) return fehlerOhneLauf(datei, fehler);

        return pruefeFall(datei, fall, *dienst);
    }

public:
    // One line after several files, or with --quiet, for a person.
    void zusammenfassen() const {
        if (aufruf.json || (aufruf.dateien.size() < 2 && !aufruf.leise)) return;
        ausgabe.text("summary: " + std::to_string(aufruf.dateien.size()) +
                     (aufruf.dateien.size() == 1 ? " file, " : " files, ") +
                     std::to_string(anzahl[0]) + " passed, " + std::to_string(anzahl[1]) +
                     " with findings, " + std::to_string(anzahl[2]) + " refused, " +
                     std::to_string(anzahl[3]) + " error" + (anzahl[3] == 1 ? "" : "s") + "\n");
    }

private:
    Status pruefeFall(std::string const& datei, FallDaten const& daten,
                      vemo::service::ValidierungsService& dienst) {
        // Year and case type are registered ones, so they fit.
        long const jahr = static_cast<long>(daten.jahr);
        int const fallart = static_cast<int>(daten.fallart);
        vemo::host::MemorySteuerFall fall(jahr, fallart, daten.anzahlFormulare, daten.kopf);
        for (auto const& e : daten.eintraege)
            fall.fuelleFeldWert(e.kennzahl, e.formular, e.zeile, e.wert);
        vemo::host::RecordingPruefErgebnis ergebnis;
        Unterfallart const ufa(fallart);
        Veranlagungszeitraum const vz(static_cast<int>(jahr), "YYYY");

        Lauf lauf;
        {
            vemo::host::ScharfGeschaltet scharf;
            try {
                lauf.antwort = dienst.validate(&fall, ufa, vz, ergebnis, 0, nullptr);
                lauf.beendet = true;
            } catch (std::bad_alloc const&) {
                lauf.fehler = ohneSpeicher;
            } catch (...) {
                lauf.fehler = "validate threw " + beschreibeAktuelleAusnahme();
            }
        }
        // From here on the file was checked: should memory run out while its output is built,
        // its verdict says what validate did.
        validateLief = true;
        gelaufen = lauf.beendet ? "validate answered " + std::to_string(lauf.antwort) : lauf.fehler;
        nachLauf = fehlerNachLaufText(datei);
        warneOhneInjektion(datei);
        // A warning only: the verdict of the run stands.
        vemo::host::schliesseOffenenDialog(
            fuerMenschUtf8(datei) +
            ": warning: the progress dialog was still open at the end of the run; closed");
        if (!lauf.beendet) {
            ausgabe.meldung(datei, "error: " + lauf.fehler);
            zeigeLauf(datei, daten, fall, ergebnis, lauf, Status::fehler);
            return Status::fehler;
        }
        bool const mitBefunden = !ergebnis.getBefunde().empty();
        Status status = lauf.antwort == 1 ? Status::befunde : Status::ok;
        std::string widerspruch;
        if (lauf.antwort == 0 && mitBefunden)
            widerspruch = "validate answered 0, yet " +
                          std::to_string(ergebnis.getBefunde().size()) +
                          " finding(s) were reported";
        else if (lauf.antwort == 1 && !mitBefunden)
            widerspruch = "validate answered 1, yet no finding was reported";
        else if (lauf.antwort != 0 && lauf.antwort != 1)
            widerspruch = "validate answered " + std::to_string(lauf.antwort) + ", neither 0 nor 1";
        if (!widerspruch.empty()) {
            ausgabe.meldung(datei, "warning: " + widerspruch);
            status = Status::fehler;
        }
        zeigeLauf(datei, daten, fall, ergebnis, lauf, status);
        return status;
    }

    // Counts the verdict; false when the file is not shown (--quiet and passed).
    bool zaehle(Urteil urteil) {
        ++anzahl[static_cast<size_t>(urteil)];
        return !(aufruf.leise && urteil == Urteil::bestanden);
    }

    // --fail-at N or --fail-from N that the run never reached: the file was checked with no
    // fault injected, which a replay of the run must know. A warning only.
    void warneOhneInjektion(std::string const& datei) {
        vemo::host::HostKonfiguration const& k = vemo::host::konfiguration();
        long const aufrufe = vemo::host::anzahlAufrufe();
        bool const at = k.failAt > 0, from = k.failFrom > 0;
        if ((!at && !from) || (at && aufrufe >= k.failAt) || (from && aufrufe >= k.failFrom))
            return;
        std::string option = at ? "--fail-at " + std::to_string(k.failAt) : std::string();
        if (from)
            option +=
                (at ? " and " : "") + std::string("--fail-from ") + std::to_string(k.failFrom);
        ausgabe.meldung(datei, "warning: " + option + " injected no fault: the plug-in made " +
                                   std::to_string(aufrufe) + " call" + (aufrufe == 1 ? "" : "s") +
                                   " into the host for this file");
    }

    void zeigeLauf(std::string const& datei, FallDaten const& daten,
                   vemo::host::MemorySteuerFall const& fall,
                   vemo::host::RecordingPruefErgebnis const& ergebnis, Lauf const& lauf,
                   Status status) {
        Urteil const urteil = !lauf.beendet       ? Urteil::fehler
                              : lauf.antwort == 0 ? Urteil::bestanden
                                                  : Urteil::nichtBestanden;
        if (!zaehle(urteil)) return;
        SteuerFallId const& id = fall.steuerFallId;
        if (aufruf.json) {
            ojson j = kopf(datei, urteil, status);
            if (lauf.beendet) {
                j["result"] = lauf.antwort;
                j["tax_number"] = latin1NachUtf8(id.steuerId.steuerNummer);
                j["identity"] = ojson{{"tax_number", latin1NachUtf8(id.steuerId.steuerNummer)},
                                      {"id2", latin1NachUtf8(id.steuerId.id2)},
                                      {"id3", latin1NachUtf8(id.steuerId.id3)},
                                      {"case_type", id.unterfallart.code},
                                      {"year", id.veranlagungszeitraum.jahr}};
            } else {
                j["error"] = lauf.fehler;
            }
            j["findings"] = befundeAlsJson(daten, fall, ergebnis);
            j["written"] = geschriebenAlsJson(fall);
            ausgabe.json(j);
            return;
        }
        std::string s = "== " + fuerMenschUtf8(datei) + "\n";
        s += befundeFuerMensch(datei, daten, fall, ergebnis);
        s += geschriebenFuerMensch(fall);
        s += "identity: tax number " + wertFuerMensch(id.steuerId.steuerNummer) + ", id2 " +
             wertFuerMensch(id.steuerId.id2) + ", id3 " + wertFuerMensch(id.steuerId.id3) +
             ", case type " + std::to_string(id.unterfallart.code) + ", year " +
             std::to_string(id.veranlagungszeitraum.jahr) + "\n";
        if (!lauf.beendet)
            s += fuerMenschUtf8(datei) + ": ERROR (" + lauf.fehler + ")\n";
        else if (lauf.antwort == 0)
            s += fuerMenschUtf8(datei) + ": passed (validate 0)\n";
        else
            s += fuerMenschUtf8(datei) + ": NOT PASSED (validate " + std::to_string(lauf.antwort) +
                 ")\n";
        ausgabe.text(s);
    }

    static ojson kopf(std::string const& datei, Urteil urteil, Status status) {
        return ojson{{"file", pfadFuerJson(datei)},
                     {"verdict", urteilName(urteil)},
                     {"status", static_cast<int>(status)}};
    }

    Status ablehnen(std::string const& datei, Ablehnungen const& ablehnungen) {
        size_t const gezeigt = std::min(ablehnungen.size(), maxGezeigteAblehnungen);
        std::string alle;
        ojson liste = ojson::array();
        for (size_t i = 0; i < gezeigt; ++i) {
            Meldung const& m = ablehnungen[i];
            std::string const text = meldungsText(datei, m);
            ausgabe.meldung(text);
            if (!alle.empty()) alle += "; ";
            alle += text;
            liste.push_back(
                ojson{{"line", m.ganzeDatei ? ojson() : ojson(m.zeile)}, {"message", m.text}});
        }
        size_t const weitere = ablehnungen.anzahl() - gezeigt;
        if (weitere > 0)
            ausgabe.meldung(datei, "and " + std::to_string(weitere) + " more refusals, not shown");
        if (!zaehle(Urteil::abgelehnt)) return Status::fehler;
        if (aufruf.json) {
            ojson j = kopf(datei, Urteil::abgelehnt, Status::fehler);
            j["error"] = alle;
            j["line"] = liste.at(0).at("line");
            j["errors"] = liste;
            j["errors_not_shown"] = weitere;
            ausgabe.json(j);
        } else {
            ausgabe.text("== " + fuerMenschUtf8(datei) + "\n" + fuerMenschUtf8(datei) +
                         ": REFUSED, not checked\n");
        }
        return Status::fehler;
    }

    // The diagnostic and the file's block of an error, built before they are written.
    struct FehlerAusgabe {
        std::string meldung;  // on standard error, with its line end
        std::string block;  // on standard output
    };

    // Writes what was built; allocates nothing.
    Status gibAus(FehlerAusgabe const& f) {
        ausgabe.meldungFertig(f.meldung);
        if (zaehle(Urteil::fehler)) ausgabe.text(f.block);
        return Status::fehler;
    }

    FehlerAusgabe fehlerOhneLaufText(std::string const& datei, std::string const& fehler) const {
        FehlerAusgabe f;
        f.meldung = fuerMenschUtf8(datei) + ": error: " + fehler + "\n";
        if (aufruf.json) {
            ojson j = kopf(datei, Urteil::fehler, Status::fehler);
            j["error"] = fehler;
            j["findings"] = ojson::array();
            j["written"] = ojson::array();
            f.block = Ausgabe::jsonZeile(j);
        } else {
            f.block = "== " + fuerMenschUtf8(datei) + "\n" + fuerMenschUtf8(datei) +
                      ": ERROR, not checked (" + fehler + ")\n";
        }
        return f;
    }

    Status fehlerOhneLauf(std::string const& datei, std::string const& fehler) {
        return gibAus(fehlerOhneLaufText(datei, fehler));
    }

    // validate ran, but memory ran out while the file's output was built (its case and
    // findings are freed by now): the one message, and a verdict that says what was done.
    FehlerAusgabe fehlerNachLaufText(std::string const& datei) const {
        // Memory that ran out inside validate already is said once.
        std::string const fehler =
            gelaufen == ohneSpeicher ? gelaufen : gelaufen + ", then " + ohneSpeicher;
        FehlerAusgabe f;
        f.meldung = fuerMenschUtf8(datei) + ": error: " + ohneSpeicher + "\n";
        if (aufruf.json) {
            ojson j = kopf(datei, Urteil::fehler, Status::fehler);
            j["error"] = fehler;
            j["findings"] = nullptr;
            j["written"] = nullptr;
            f.block = Ausgabe::jsonZeile(j);
        } else {
            f.block = "== " + fuerMenschUtf8(datei) + "\n" + fuerMenschUtf8(datei) +
                      ": ERROR, checked but not shown (" + fehler + ")\n";
        }
        return f;
    }

    PluginModul& plugin;
    CheckAufruf const& aufruf;
    Ausgabe& ausgabe;
    // Whether validate ran for the current file, what it did ("validate answered N", or the
    // error it ended in), and the file's error should memory run out after it.
    bool validateLief = false;
    std::string gelaufen;
    FehlerAusgabe nachLauf;
    std::array<size_t, 4> anzahl = {0, 0, 0, 0};  // by Urteil
};

// A --no-logger category that no logger request of the plug-in named in the run, once each:
// most likely misspelt, and then it took no logger away.
void warneUngenannteLogger(Ausgabe& ausgabe) {
    std::set<std::string> const erfragt = vemo::host::erfragteLoggerKategorien();
    for (std::string const& k : vemo::host::konfiguration().ohneLogger)
        if (erfragt.count(k) == 0)
            ausgabe.meldung("vemo-host: warning: --no-logger \"" + fuerMenschUtf8(k) +
                            "\": the plug-in asked for no logger of this category in this run");
}

}  // namespace

Status befehlCheck(PluginModul& plugin, CheckAufruf const& aufruf, Ausgabe& ausgabe) {
    Speicherreserve const reserve;
    Pruefer pruefer(plugin, aufruf, ausgabe);
    Status status = Status::ok;
    for (auto const& datei : aufruf.dateien) {
        status = schlimmer(status, pruefer.pruefe(datei));
        // Each file's block leaves before the next file's diagnostics, also through a pipe.
        ausgabe.abschliessen();
    }
    Speicherreserve::auffuellen();
    try {
        warneUngenannteLogger(ausgabe);
        pruefer.zusammenfassen();
    } catch (std::bad_alloc const&) {
        // After the last file: the run's own error, written without allocating.
        ausgabe.meldungFertig("vemo-host: error: out of memory\n");
        return Status::fehler;
    }
    return status;
}

}  // namespace hostprogramm
}  // namespace vemo
