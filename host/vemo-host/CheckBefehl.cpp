// vemo-host check: one tax case and one result collector for each case file, in argument
// order; a bad file never stops the files after it.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Befehle.h"
#include "FallDatei.h"
#include "FeldInfoBefehle.h"
#include "Texte.h"
#include "vemo/exception.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"
#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace hostprogramm {

namespace {

using ojson = nlohmann::ordered_json;

// What one check run left behind.
struct Lauf {
    bool beendet = false;  // validate answered (did not throw)
    int antwort = 0;
    std::string fehler;  // the exception that ended the run
};

// Columns for a person, aligned; numbers on the right.
class Tabelle {
public:
    explicit Tabelle(std::vector<std::string> kopf, std::vector<bool> rechts)
        : rechtsbuendig(std::move(rechts)) {
        zeilen.push_back(std::move(kopf));
    }
    void zeile(std::vector<std::string> z) { zeilen.push_back(std::move(z)); }

    std::string text(std::string const& einzug) const {
        std::vector<size_t> breite(zeilen.front().size(), 0);
        for (auto const& z : zeilen)
            for (size_t i = 0; i < z.size(); ++i) breite[i] = std::max(breite[i], laenge(z[i]));
        std::string s;
        for (auto const& z : zeilen) {
            std::string zeile = einzug;
            for (size_t i = 0; i < z.size(); ++i) {
                std::string fuell(breite[i] - laenge(z[i]), ' ');
                bool const letzte = i + 1 == z.size();
                if (rechtsbuendig[i])
                    zeile += fuell + z[i];
                else
                    zeile += z[i] + (letzte ? std::string() : fuell);
                if (!letzte) zeile += "  ";
            }
            while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
            s += zeile + "\n";
        }
        return s;
    }

private:
    // Characters of a UTF-8 text.
    static size_t laenge(std::string const& s) {
        size_t n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }

    std::vector<std::vector<std::string> > zeilen;
    std::vector<bool> rechtsbuendig;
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

ojson befundeAlsJson(vemo::host::RecordingPruefErgebnis const& ergebnis) {
    return jsonListe(ergebnis.getBefunde(), [](vemo::host::Befund const& b) {
        ojson j;
        j["rule"] = latin1NachUtf8(b.regelText);
        j["result"] = b.ergebnisId;
        j["channel"] = vemo::host::kanalName(b.kanal);
        if (b.kanal != vemo::host::Kanal::allgemein) {
            j["fields"] =
                jsonListe(b.felder, [](std::string const& f) { return latin1NachUtf8(f); });
            j["form"] = b.lfdNr;
            j["row"] = b.index;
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

class Pruefer {
public:
    Pruefer(PluginModul& p, CheckAufruf const& a, Ausgabe& o) : plugin(p), aufruf(a), ausgabe(o) {}

    // Status of one file: 0, 1 or 2.
    int pruefe(std::string const& datei) {
        vemo::host::neueDatei();
        FallLesung lesung = leseFallDatei(datei);
        if (!lesung.ok()) return ablehnen(datei, lesung.ablehnungen);
        FallDaten const& fall = lesung.fall;

        std::vector<Meldung> ablehnungen;
        bool const jahrRegistriert = plugin.istValidierungRegistriert(fall.fallart, fall.jahr);
        if (!jahrRegistriert) {
            bool fallartBekannt = false;
            for (auto const* e : plugin.serviceErweiterungen())
                if (dynamic_cast<VEMOValidierungsServiceErweiterung const*>(e))
                    for (auto const& u : e->getUnterfallarten())
                        if (u.first.code == fall.fallart) fallartBekannt = true;
            if (!fallartBekannt)
                ablehnungen.push_back(
                    Meldung{fall.fallartZeile, "case type " + std::to_string(fall.fallart) +
                                                   " is not registered by the plug-in"});
            else
                ablehnungen.push_back(
                    Meldung{fall.jahrZeile, "year " + std::to_string(fall.jahr) +
                                                " is not registered by the plug-in for case type " +
                                                std::to_string(fall.fallart)});
            return ablehnen(datei, ablehnungen);
        }

        std::string fehler;
        if (!plugin.feldInfoVorbereiten(fehler)) return fehlerOhneLauf(datei, fehler);
        StammdatenPruefung stamm;
        try {
            stamm = pruefeGegenStammdaten(plugin, fall, aufruf.allowUnknown);
        } catch (...) {
            return fehlerOhneLauf(
                datei, "the master-data check of the case failed: " + beschreibeAktuelleAusnahme());
        }
        for (auto const& w : stamm.warnungen) ausgabe.meldung(datei, w.zeile, "warning: " + w.text);
        if (!stamm.ablehnungen.empty()) return ablehnen(datei, stamm.ablehnungen);

        vemo::service::ValidierungsService* dienst =
            plugin.validierungsService(fall.fallart, fall.jahr, fehler);
        if (!dienst) return fehlerOhneLauf(datei, fehler);

        return pruefeFall(datei, fall, *dienst);
    }

private:
    int pruefeFall(std::string const& datei, FallDaten const& daten,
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
        int status = 0;
        if (!lauf.beendet) {
            ausgabe.meldung(fuerMenschUtf8(datei) + ": error: " + lauf.fehler);
            zeigeLauf(datei, fall, ergebnis, lauf);
            return 2;
        }
        bool const mitBefunden = !ergebnis.getBefunde().empty();
        if (lauf.antwort == 1) status = std::max(status, 1);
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
            ausgabe.meldung(fuerMenschUtf8(datei) + ": warning: " + widerspruch);
            status = 2;
        }
        zeigeLauf(datei, fall, ergebnis, lauf);
        return status;
    }

    void zeigeLauf(std::string const& datei, vemo::host::MemorySteuerFall const& fall,
                   vemo::host::RecordingPruefErgebnis const& ergebnis, Lauf const& lauf) {
        SteuerFallId const& id = fall.steuerFallId;
        if (aufruf.json) {
            ojson j;
            j["file"] = datei;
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
            j["findings"] = befundeAlsJson(ergebnis);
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

    int ablehnen(std::string const& datei, std::vector<Meldung> const& ablehnungen) {
        std::string alle;
        for (auto const& m : ablehnungen) {
            ausgabe.meldung(datei, m.zeile, m.text);
            if (!alle.empty()) alle += "; ";
            alle += datei + ":" + std::to_string(m.zeile) + ": " + m.text;
        }
        if (aufruf.json)
            ausgabe.json(ojson{{"file", datei}, {"error", alle}});
        else
            ausgabe.text("== " + fuerMenschUtf8(datei) + "\n" + fuerMenschUtf8(datei) +
                         ": REFUSED, not checked\n");
        return 2;
    }

    int fehlerOhneLauf(std::string const& datei, std::string const& fehler) {
        ausgabe.meldung(fuerMenschUtf8(datei) + ": error: " + fehler);
        if (aufruf.json)
            ausgabe.json(ojson{{"file", datei}, {"error", fehler}});
        else
            ausgabe.text("== " + fuerMenschUtf8(datei) + "\n" + fuerMenschUtf8(datei) +
                         ": ERROR, not checked (" + fehler + ")\n");
        return 2;
    }

    PluginModul& plugin;
    CheckAufruf const& aufruf;
    Ausgabe& ausgabe;
};

}  // namespace

int befehlCheck(PluginModul& plugin, CheckAufruf const& aufruf, Ausgabe& ausgabe) {
    Pruefer pruefer(plugin, aufruf, ausgabe);
    int status = 0;
    for (auto const& datei : aufruf.dateien) status = std::max(status, pruefer.pruefe(datei));
    return status;
}

}  // namespace hostprogramm
}  // namespace vemo
