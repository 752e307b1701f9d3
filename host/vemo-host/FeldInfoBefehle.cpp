// The commands `field` and `forms`: what the plug-in's field-information service answers
// for a year. These are the host's own questions, not part of a check run: they are made
// with the fault injection disarmed. The services belong to the plug-in and are never
// deleted. A key or a row that `check` would refuse in a case file is refused by `field` in
// the same words (FallDatei.h), and counts as a key not found.
#include "Befehle.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <list>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <nlohmann/json.hpp>

#include "FallDatei.h"
#include "Texte.h"
#include "vemo/exception.h"
#include "vemo/feldformat.h"
#include "vemo/feldinfo.h"
#include "vemo/metainfo.h"
#include "vemo/valuetypes.h"

namespace vemo {
namespace hostprogramm {

namespace {

typedef boost::shared_ptr<vemo::vemobasis::FeldFormat const> FormatZeiger;

FeldSchluessel adresse(std::string const& kennzahl, long formular, long zeile) {
    FeldSchluessel f;
    f.kontext = 0;
    f.kennzahl = kennzahl;
    f.lfdNr = formular;
    f.index = zeile;
    return f;
}

// A key from the command line: UTF-8 there, Latin-1 for the plug-in. A key that has no
// Latin-1 form is passed on as given (it names no field either way).
std::string alsLatin1(std::string const& utf8) {
    Latin1Text const t = utf8NachLatin1(utf8);
    return t.ok ? t.text : utf8;
}

// The message of an exception in flight, for a person; the plug-in's own text for a
// std::exception (such as its refusal of a year). Call only inside a catch block.
std::string ausnahmeText() {
    try {
        throw;
    } catch (vemo::exception::VemoException const&) {
        return beschreibeAktuelleAusnahme();
    } catch (std::exception const& e) {
        return fuerMenschLatin1(e.what());
    } catch (...) {
        return beschreibeAktuelleAusnahme();
    }
}

bool passtInInt(long long jahr) { return jahr >= INT_MIN && jahr <= INT_MAX; }

// ---------------------------------------------------------------------------------------
// Formats as JSON and as text.

nlohmann::json argumentJson(vemo::vemobasis::FeldFormatArgument const& a) {
    switch (a.art) {
        case vemo::vemobasis::FeldFormatArgument::ZAHL: return nlohmann::json(a.zahl);
        case vemo::vemobasis::FeldFormatArgument::TEXT:
            return nlohmann::json(latin1NachUtf8(a.text));
        case vemo::vemobasis::FeldFormatArgument::TEXTLISTE: {
            nlohmann::json liste = nlohmann::json::array();
            for (std::string const& t : a.liste) liste.push_back(latin1NachUtf8(t));
            return liste;
        }
    }
    return nlohmann::json();
}

nlohmann::json formatJson(FormatZeiger const& format) {
    if (!format) return nlohmann::json();
    nlohmann::json argumente = nlohmann::json::array();
    for (auto const& a : format->getArgumente()) argumente.push_back(argumentJson(a));
    return nlohmann::json{{"class", format->getKlassenName()},
                          {"letter", latin1NachUtf8(std::string(1, format->get()))},
                          {"arguments", argumente}};
}

std::string argumentText(vemo::vemobasis::FeldFormatArgument const& a) {
    switch (a.art) {
        case vemo::vemobasis::FeldFormatArgument::ZAHL: return std::to_string(a.zahl);
        case vemo::vemobasis::FeldFormatArgument::TEXT:
            return "\"" + fuerMenschLatin1(a.text) + "\"";
        case vemo::vemobasis::FeldFormatArgument::TEXTLISTE: {
            std::string s = "{";
            for (size_t i = 0; i < a.liste.size(); ++i)
                s += (i ? ", \"" : "\"") + fuerMenschLatin1(a.liste[i]) + "\"";
            return s + "}";
        }
    }
    return std::string();
}

std::string formatText(FormatZeiger const& format) {
    if (!format) return "none";
    std::string s =
        format->getKlassenName() + " " + fuerMenschLatin1(std::string(1, format->get())) + " (";
    std::vector<vemo::vemobasis::FeldFormatArgument> const argumente = format->getArgumente();
    for (size_t i = 0; i < argumente.size(); ++i) s += (i ? ", " : "") + argumentText(argumente[i]);
    return s + ")";
}

// The plug-in's field-information service for the case type, asked for any year; null,
// with the reason written, when there is none or the year or the case type does not fit
// an int. `registriert` tells whether the year is one that the service was registered for.
vemo::service::FeldInfoDatenService* dienstFuer(PluginModul& plugin, long long fallart,
                                                long long jahr, Ausgabe& ausgabe,
                                                bool& registriert) {
    std::string fehler;
    vemo::service::FeldInfoDatenService* dienst =
        plugin.feldInfoServiceFuerFallart(fallart, fehler);
    if (dienst == nullptr) {
        ausgabe.meldung("vemo-host: " + fehler);
        return nullptr;
    }
    if (!passtInInt(jahr) || !passtInInt(fallart)) {
        ausgabe.meldung("vemo-host: year " + std::to_string(jahr) + " is out of range");
        return nullptr;
    }
    registriert = plugin.feldInfoService(fallart, jahr, fehler) != nullptr;
    return dienst;
}

// The answer to a year that the field information was not registered for, the same for
// `field` and `forms`; `antwort` is what the plug-in said when asked anyway.
std::string nichtRegistriert(long long fallart, long long jahr, std::string const& antwort) {
    return "vemo-host: year " + std::to_string(jahr) +
           " is not registered by the plug-in for case type " + std::to_string(fallart) +
           (antwort.empty() ? std::string() : "; the plug-in answers: " + antwort);
}

// The text of a key not found at `formular`. The built-in metadata hold the fields of form 1
// only, which the service also answers for form 0; at a later form no key is found, and the
// answer says why.
std::string nichtGefunden(long formular) {
    return formular > 1 ? "not found: the plug-in's metadata hold form 1 only" : "not found";
}

}  // namespace

Status befehlField(PluginModul& plugin, FeldAufruf const& aufruf, Ausgabe& ausgabe) {
    bool registriert = false;
    vemo::service::FeldInfoDatenService* dienst =
        dienstFuer(plugin, aufruf.fallart, aufruf.jahr, ausgabe, registriert);
    if (dienst == nullptr) return Status::fehler;
    Unterfallart const ufa(static_cast<int>(aufruf.fallart));
    Veranlagungszeitraum const vz(static_cast<int>(aufruf.jahr), "YYYY");

    // The plug-in is asked also for a year it did not register: its own answer is shown.
    Status status = Status::ok;
    Tabelle tabelle({"field", "form", "sachbereich", "untersachbereich", "kennzahl", "leading zero",
                     "max length", "max row", "inserted", "has form", "format"});
    for (std::string const& eingabe : aufruf.kennzahlen) {
        // Shown as given, escaped as file names are, so that distinct keys stay distinct.
        std::string const gezeigt = aufruf.json ? pfadFuerJson(eingabe) : fuerMenschUtf8(eingabe);
        // Where a key is not found or refused: the answer, in place of the field's data.
        auto nichtDa = [&](std::string const& antwort, bool refused) {
            status = schlimmer(status, Status::befunde);
            if (!aufruf.json) {
                tabelle.zeile({gezeigt, antwort});
            } else if (refused) {
                ausgabe.json(
                    nlohmann::json{{"field", gezeigt}, {"found", false}, {"error", antwort}});
            } else {
                ausgabe.json(nlohmann::json{{"field", gezeigt}, {"found", false}});
            }
        };
        // As `check` reads a key and the row of a table of rows, before the master data.
        std::string fehler = kennzahlFehler(eingabe);
        if (fehler.empty() && aufruf.zeile != 1)
            fehler = zeilenSchluesselFehler(std::to_string(aufruf.zeile), eingabe);
        if (!fehler.empty()) {
            nichtDa(fehler, true);
            continue;
        }
        std::string const kennzahl = alsLatin1(eingabe);
        vemo::data::KennzahlMetaInformation meta;
        vemo::common::Formular formular;
        bool gefunden = false;
        bool mitFormular = false;
        bool hatFormular = false;
        try {
            gefunden = dienst->getKennzahlMetaInformation(
                ufa, vz, adresse(kennzahl, aufruf.formular, aufruf.zeile), meta);
            if (gefunden) {
                mitFormular = dienst->getFormularZuFeldName(ufa, vz, kennzahl, formular);
                hatFormular = dienst->hatFormularZuFeldName(ufa, vz, kennzahl);
            }
        } catch (...) {
            if (!aufruf.json && !tabelle.leer()) ausgabe.text(tabelle.text());
            ausgabe.meldung(registriert
                                ? "vemo-host: " + ausnahmeText()
                                : nichtRegistriert(aufruf.fallart, aufruf.jahr, ausnahmeText()));
            return Status::fehler;
        }
        if (!gefunden) {
            nichtDa(nichtGefunden(aufruf.formular), false);
            continue;
        }
        // A row beyond the field's last, as the check against the master data refuses it.
        fehler = zeilenFehler(aufruf.zeile, kennzahl, meta.getMaxMZI());
        if (!fehler.empty()) {
            nichtDa(fehler, true);
            continue;
        }
        if (aufruf.json) {
            nlohmann::json zeile{
                {"field", gezeigt},
                {"found", true},
                {"form_name", mitFormular
                                  ? nlohmann::json(latin1NachUtf8(formular.getVordruckName()))
                                  : nlohmann::json()},
                {"sachbereich", latin1NachUtf8(meta.getSachbereich())},
                {"untersachbereich", latin1NachUtf8(meta.getUntersachbereich())},
                {"kennzahl", latin1NachUtf8(meta.getKennzahl())},
                {"leading_zero", meta.getHatFuehrende0()},
                {"max_length", meta.getMaxLaenge()},
                {"max_row", meta.getMaxMZI()},
                {"inserted", static_cast<int>(meta.getEingefKZ())},
                {"has_form", hatFormular},
                {"format", formatJson(meta.getFormat())}};
            ausgabe.json(zeile);
        } else {
            tabelle.zeile(
                {gezeigt, mitFormular ? fuerMenschLatin1(formular.getVordruckName()) : "-",
                 fuerMenschLatin1(meta.getSachbereich()),
                 fuerMenschLatin1(meta.getUntersachbereich()), fuerMenschLatin1(meta.getKennzahl()),
                 meta.getHatFuehrende0() ? "yes" : "no", std::to_string(meta.getMaxLaenge()),
                 std::to_string(meta.getMaxMZI()),
                 std::to_string(static_cast<int>(meta.getEingefKZ())), hatFormular ? "yes" : "no",
                 formatText(meta.getFormat())});
        }
    }
    if (!aufruf.json) ausgabe.text(tabelle.text());
    if (!registriert) {
        ausgabe.meldung(nichtRegistriert(aufruf.fallart, aufruf.jahr, std::string()));
        return Status::fehler;
    }
    return status;
}

Status befehlForms(PluginModul& plugin, FormsAufruf const& aufruf, Ausgabe& ausgabe) {
    bool registriert = false;
    vemo::service::FeldInfoDatenService* dienst =
        dienstFuer(plugin, aufruf.fallart, aufruf.jahr, ausgabe, registriert);
    if (dienst == nullptr) return Status::fehler;
    if (!registriert) {
        ausgabe.meldung(nichtRegistriert(aufruf.fallart, aufruf.jahr, std::string()));
        return Status::fehler;
    }
    Unterfallart const ufa(static_cast<int>(aufruf.fallart));
    Veranlagungszeitraum const vz(static_cast<int>(aufruf.jahr), "YYYY");
    std::list<vemo::common::Formular> formulare;
    try {
        formulare = dienst->getFormulare(ufa, vz);
    } catch (...) {
        ausgabe.meldung("vemo-host: " + ausnahmeText());
        return Status::fehler;
    }
    if (aufruf.json) {
        for (vemo::common::Formular const& f : formulare)
            ausgabe.json(nlohmann::json{{"name", latin1NachUtf8(f.getVordruckName())},
                                        {"sort_id", f.getSortId()}});
        return Status::ok;
    }
    if (formulare.empty()) {
        ausgabe.text("no forms for case type " + std::to_string(aufruf.fallart) + " in " +
                     std::to_string(aufruf.jahr) + "\n");
        return Status::ok;
    }
    Tabelle tabelle({"name", "sort id"});
    for (vemo::common::Formular const& f : formulare)
        tabelle.zeile({fuerMenschLatin1(f.getVordruckName()), std::to_string(f.getSortId())});
    ausgabe.text(tabelle.text());
    return Status::ok;
}

}  // namespace hostprogramm
}  // namespace vemo
