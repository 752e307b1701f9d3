// vemo-host check: one tax case and one result collector for each case file, in argument
// order; a bad file never stops the files after it. Each file ends in one of four
// verdicts (passed, not passed, refused, error), shown for a person or as one JSON object
// of a fixed shape for each verdict; the refusals themselves are made by the reader
// (FallDatei.h).
#include <array>
#include <memory>
#include <new>
#include <set>
#include <string>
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

// Refusals of one file shown on standard error and in its JSON object; the others are
// counted.
constexpr size_t maxGezeigteAblehnungen = 50;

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

ojson befundeAlsJson(vemo::host::MemorySteuerFall const& fall,
                     vemo::host::RecordingPruefErgebnis const& ergebnis) {
    return jsonListe(ergebnis.getBefunde(), [&fall](vemo::host::Befund const& b) {
        ojson j;
        j["rule"] = latin1NachUtf8(b.regelText);
        j["result"] = b.ergebnisId;
        j["channel"] = vemo::host::kanalName(b.kanal);
        if (b.kanal != vemo::host::Kanal::allgemein) {
            j["fields"] =
                jsonListe(b.felder, [](std::string const& f) { return latin1NachUtf8(f); });
            j["form"] = b.lfdNr;
            j["row"] = b.index;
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

std::string befundeFuerMensch(vemo::host::MemorySteuerFall const& fall,
                              vemo::host::RecordingPruefErgebnis const& ergebnis) {
    auto const& befunde = ergebnis.getBefunde();
    std::string s = "findings: " + std::to_string(befunde.size()) + "\n";
    if (befunde.empty()) return s;
    Tabelle t({"result", "rule", "channel", "field", "form", "row", "value"},
              {true, false, false, false, true, true, false});
    for (auto const& b : befunde) {
        if (b.kanal == vemo::host::Kanal::allgemein) {
            t.zeile({std::to_string(b.ergebnisId), fuerMenschLatin1(b.regelText), "general", "-",
                     "-", "-", ""});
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
        t.zeile({std::to_string(b.ergebnisId), fuerMenschLatin1(b.regelText),
                 vemo::host::kanalName(b.kanal), felder, std::to_string(b.lfdNr),
                 std::to_string(b.index), werte});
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
        // A verdict counted before memory ran out (while the file's block was built) is taken
        // back, so that the file is counted once, as the error it ends in.
        std::array<size_t, 4> const gezaehlt = anzahl;
        try {
            return lieseUndPruefe(datei);
        } catch (std::bad_alloc const&) {
            // What the file took is freed by now, so the files after it have the memory again.
            anzahl = gezaehlt;
            return fehlerOhneLauf(datei, "out of memory while the file was read or checked");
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
            } catch (...) {
                lauf.fehler = "validate threw " + beschreibeAktuelleAusnahme();
            }
        }
        // A warning only: the verdict of the run stands.
        vemo::host::schliesseOffenenDialog(
            fuerMenschUtf8(datei) +
            ": warning: the progress dialog was still open at the end of the run; closed");
        if (!lauf.beendet) {
            ausgabe.meldung(datei, "error: " + lauf.fehler);
            zeigeLauf(datei, fall, ergebnis, lauf, Status::fehler);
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
        zeigeLauf(datei, fall, ergebnis, lauf, status);
        return status;
    }

    // Counts the verdict; false when the file is not shown (--quiet and passed).
    bool zaehle(Urteil urteil) {
        ++anzahl[static_cast<int>(urteil)];
        return !(aufruf.leise && urteil == Urteil::bestanden);
    }

    void zeigeLauf(std::string const& datei, vemo::host::MemorySteuerFall const& fall,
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
            j["findings"] = befundeAlsJson(fall, ergebnis);
            j["written"] = geschriebenAlsJson(fall);
            ausgabe.json(j);
            return;
        }
        std::string s = "== " + fuerMenschUtf8(datei) + "\n";
        s += befundeFuerMensch(fall, ergebnis);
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

    Status ablehnen(std::string const& datei, std::vector<Meldung> const& ablehnungen) {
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
        size_t const weitere = ablehnungen.size() - gezeigt;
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

    Status fehlerOhneLauf(std::string const& datei, std::string const& fehler) {
        ausgabe.meldung(datei, "error: " + fehler);
        if (!zaehle(Urteil::fehler)) return Status::fehler;
        if (aufruf.json) {
            ojson j = kopf(datei, Urteil::fehler, Status::fehler);
            j["error"] = fehler;
            j["findings"] = ojson::array();
            j["written"] = ojson::array();
            ausgabe.json(j);
        } else {
            ausgabe.text("== " + fuerMenschUtf8(datei) + "\n" + fuerMenschUtf8(datei) +
                         ": ERROR, not checked (" + fehler + ")\n");
        }
        return Status::fehler;
    }

    PluginModul& plugin;
    CheckAufruf const& aufruf;
    Ausgabe& ausgabe;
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
    Pruefer pruefer(plugin, aufruf, ausgabe);
    Status status = Status::ok;
    for (auto const& datei : aufruf.dateien) {
        status = schlimmer(status, pruefer.pruefe(datei));
        // Each file's block leaves before the next file's diagnostics, also through a pipe.
        ausgabe.abschliessen();
    }
    warneUngenannteLogger(ausgabe);
    pruefer.zusammenfassen();
    return status;
}

}  // namespace hostprogramm
}  // namespace vemo
