// The commands `field` and `forms`, and the check of a case file against the plug-in's
// master data.
#include "FeldInfoBefehle.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <list>
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <nlohmann/json.hpp>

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

// The field that the check run reads outside the master data.
char const* const personenKennzahl = "0200003";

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
        case vemo::vemobasis::FeldFormatArgument::ZAHL:
            return nlohmann::json(a.zahl);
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
        case vemo::vemobasis::FeldFormatArgument::ZAHL:
            return std::to_string(a.zahl);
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
    std::string s = format->getKlassenName() + " " + fuerMenschLatin1(std::string(1, format->get())) + " (";
    std::vector<vemo::vemobasis::FeldFormatArgument> const argumente = format->getArgumente();
    for (size_t i = 0; i < argumente.size(); ++i) s += (i ? ", " : "") + argumentText(argumente[i]);
    return s + ")";
}

// Aligned columns for a person; the cells are UTF-8.
std::string spalten(std::vector<std::vector<std::string> > const& zeilen) {
    auto laenge = [](std::string const& s) {
        size_t n = 0;
        for (unsigned char c : s)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    };
    std::vector<size_t> breite;
    for (auto const& z : zeilen) {
        if (breite.size() < z.size()) breite.resize(z.size(), 0);
        for (size_t i = 0; i < z.size(); ++i) breite[i] = std::max(breite[i], laenge(z[i]));
    }
    std::string s;
    for (auto const& z : zeilen) {
        std::string zeile;
        for (size_t i = 0; i < z.size(); ++i) {
            zeile += z[i];
            if (i + 1 < z.size()) zeile += std::string(breite[i] - laenge(z[i]) + 2, ' ');
        }
        while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
        s += zeile + "\n";
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// Values that the plug-in would misread.

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

// -?[0-9]{1,12}(,[0-9]{1,4})?
bool istZahlText(std::string const& t) {
    size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    size_t const ganzBeginn = i;
    while (i < t.size() && istZiffer(t[i])) ++i;
    size_t const ganz = i - ganzBeginn;
    if (ganz < 1 || ganz > 12) return false;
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

bool istSchaltjahr(long long jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

bool istTagDesJahres(int tag, int monat, long long jahr) {
    static int const tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > 12 || tag < 1) return false;
    int const letzter = tage[monat - 1] + (monat == 2 && istSchaltjahr(jahr) ? 1 : 0);
    return tag <= letzter;
}

int zweiZiffern(std::string const& t, size_t pos) { return (t[pos] - '0') * 10 + (t[pos + 1] - '0'); }

// "TT.MM.JJJJ": a calendar date of a year from 1000 to 9999. "TT.MM.": a day of the
// case's year. True for a format that this check does not know.
bool istDatumText(std::string const& t, std::string const& muster, long long fallJahr) {
    if (muster == "TT.MM.JJJJ") {
        if (t.size() != 10 || t[2] != '.' || t[5] != '.') return false;
        for (size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
            if (!istZiffer(t[i])) return false;
        int const jahr = zweiZiffern(t, 6) * 100 + zweiZiffern(t, 8);
        if (jahr < 1000) return false;
        return istTagDesJahres(zweiZiffern(t, 0), zweiZiffern(t, 3), jahr);
    }
    if (muster == "TT.MM.") {
        if (t.size() != 6 || t[2] != '.' || t[5] != '.') return false;
        for (size_t i : {0, 1, 3, 4})
            if (!istZiffer(t[i])) return false;
        return istTagDesJahres(zweiZiffern(t, 0), zweiZiffern(t, 3), fallJahr);
    }
    return true;
}

// The metadata of a key at form 1, row 1, asked once per key.
struct KennzahlInfo {
    bool gefunden = false;
    unsigned int letzteZeile = 1;
    FormatZeiger format;
};

// The plug-in's field-information service for the case type; null, with the reason
// written, when there is none or the year or the case type does not fit an int.
vemo::service::FeldInfoDatenService* dienstFuer(PluginModul& plugin, long long fallart,
                                                long long jahr, Ausgabe& ausgabe) {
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
    return dienst;
}

}  // namespace

StammdatenPruefung pruefeGegenStammdaten(PluginModul& plugin, FallDaten const& fall,
                                         bool allowUnknown) {
    StammdatenPruefung pruefung;
    std::string fehler;
    vemo::service::FeldInfoDatenService* dienst = plugin.feldInfoService(fall.fallart, fall.jahr, fehler);
    if (dienst == nullptr) {
        pruefung.ablehnungen.push_back(Meldung{fall.jahrZeile, fehler});
        return pruefung;
    }
    // Year and case type are registered by the validation extension, so they fit.
    Unterfallart const ufa(static_cast<int>(fall.fallart));
    Veranlagungszeitraum const vz(static_cast<int>(fall.jahr), "YYYY");
    std::string const jahrText = std::to_string(fall.jahr);

    std::map<std::string, KennzahlInfo> bekannt;
    for (FallEintrag const& e : fall.eintraege) {
        if (e.kennzahl == personenKennzahl) continue;
        auto it = bekannt.find(e.kennzahl);
        if (it == bekannt.end()) {
            KennzahlInfo info;
            vemo::data::KennzahlMetaInformation meta;
            info.gefunden = dienst->getKennzahlMetaInformation(ufa, vz, adresse(e.kennzahl, 1, 1), meta);
            if (info.gefunden) {
                info.letzteZeile = std::max(1u, meta.getMaxMZI());
                info.format = meta.getFormat();
            }
            it = bekannt.emplace(e.kennzahl, info).first;
        }
        KennzahlInfo const& info = it->second;
        std::string const feld = fuerMenschLatin1(e.kennzahl);

        if (!info.gefunden) {
            std::string const text = "key " + feld + " is not a field of " + jahrText;
            if (allowUnknown)
                pruefung.warnungen.push_back(Meldung{e.quellZeile, text + "; admitted"});
            else
                pruefung.ablehnungen.push_back(Meldung{e.quellZeile, text});
            continue;
        }
        if (e.zeile < 1 || static_cast<unsigned long>(e.zeile) > info.letzteZeile) {
            std::string const text = "row " + std::to_string(e.zeile) + " of " + feld +
                                     " is beyond the field's last row " +
                                     std::to_string(info.letzteZeile);
            if (allowUnknown)
                pruefung.warnungen.push_back(Meldung{e.quellZeile, text + "; admitted"});
            else
                pruefung.ablehnungen.push_back(Meldung{e.quellZeile, text});
        }
        if (!info.format || e.wert.empty()) continue;
        std::string const wert = "\"" + fuerMenschLatin1(e.wert) + "\"";
        if (istZahlBuchstabe(info.format->get())) {
            if (!istZahlText(e.wert))
                pruefung.ablehnungen.push_back(Meldung{
                    e.quellZeile, feld + " = " + wert +
                                      " is no number of the form -?[0-9]{1,12}(,[0-9]{1,4})?"});
        } else if (auto const* datum =
                       dynamic_cast<vemo::vemobasis::FeldFormatDatum const*>(info.format.get())) {
            if (!istDatumText(e.wert, datum->getDatumFormat(), fall.jahr))
                pruefung.ablehnungen.push_back(Meldung{
                    e.quellZeile, feld + " = " + wert + " is no date of the format " +
                                      fuerMenschLatin1(datum->getDatumFormat()) +
                                      (datum->getDatumFormat() == "TT.MM." ? " in " + jahrText : "")});
        }
    }
    auto nachZeile = [](Meldung const& a, Meldung const& b) { return a.zeile < b.zeile; };
    std::stable_sort(pruefung.ablehnungen.begin(), pruefung.ablehnungen.end(), nachZeile);
    std::stable_sort(pruefung.warnungen.begin(), pruefung.warnungen.end(), nachZeile);
    return pruefung;
}

int befehlField(PluginModul& plugin, FeldAufruf const& aufruf, Ausgabe& ausgabe) {
    vemo::service::FeldInfoDatenService* dienst =
        dienstFuer(plugin, aufruf.fallart, aufruf.jahr, ausgabe);
    if (dienst == nullptr) return 2;
    Unterfallart const ufa(static_cast<int>(aufruf.fallart));
    Veranlagungszeitraum const vz(static_cast<int>(aufruf.jahr), "YYYY");

    int status = 0;
    std::vector<std::vector<std::string> > tabelle;
    tabelle.push_back({"field", "form", "sachbereich", "untersachbereich", "kennzahl", "leading zero",
                       "max length", "max row", "inserted", "has form", "format"});
    for (std::string const& eingabe : aufruf.kennzahlen) {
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
            if (!aufruf.json && tabelle.size() > 1) ausgabe.text(spalten(tabelle));
            ausgabe.meldung("vemo-host: " + ausnahmeText());
            return 2;
        }
        std::string const feldUtf8 = latin1NachUtf8(kennzahl);
        if (!gefunden) {
            status = 1;
            if (aufruf.json)
                ausgabe.json(nlohmann::json{{"field", feldUtf8}, {"found", false}});
            else
                tabelle.push_back({fuerMenschLatin1(kennzahl), "not found"});
            continue;
        }
        if (aufruf.json) {
            nlohmann::json zeile{
                {"field", feldUtf8},
                {"found", true},
                {"form_name", mitFormular ? nlohmann::json(latin1NachUtf8(formular.getVordruckName()))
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
            tabelle.push_back({fuerMenschLatin1(kennzahl),
                               mitFormular ? fuerMenschLatin1(formular.getVordruckName()) : "-",
                               fuerMenschLatin1(meta.getSachbereich()),
                               fuerMenschLatin1(meta.getUntersachbereich()),
                               fuerMenschLatin1(meta.getKennzahl()),
                               meta.getHatFuehrende0() ? "yes" : "no",
                               std::to_string(meta.getMaxLaenge()),
                               std::to_string(meta.getMaxMZI()),
                               std::to_string(static_cast<int>(meta.getEingefKZ())),
                               hatFormular ? "yes" : "no",
                               formatText(meta.getFormat())});
        }
    }
    if (!aufruf.json) ausgabe.text(spalten(tabelle));
    return status;
}

int befehlForms(PluginModul& plugin, FormsAufruf const& aufruf, Ausgabe& ausgabe) {
    vemo::service::FeldInfoDatenService* dienst =
        dienstFuer(plugin, aufruf.fallart, aufruf.jahr, ausgabe);
    if (dienst == nullptr) return 2;
    Unterfallart const ufa(static_cast<int>(aufruf.fallart));
    Veranlagungszeitraum const vz(static_cast<int>(aufruf.jahr), "YYYY");
    std::list<vemo::common::Formular> formulare;
    try {
        formulare = dienst->getFormulare(ufa, vz);
    } catch (...) {
        ausgabe.meldung("vemo-host: " + ausnahmeText());
        return 2;
    }
    if (aufruf.json) {
        for (vemo::common::Formular const& f : formulare)
            ausgabe.json(nlohmann::json{{"name", latin1NachUtf8(f.getVordruckName())},
                                        {"sort_id", f.getSortId()}});
        return 0;
    }
    if (formulare.empty()) {
        ausgabe.text("no forms for case type " + std::to_string(aufruf.fallart) + " in " +
                     std::to_string(aufruf.jahr) + "\n");
        return 0;
    }
    std::vector<std::vector<std::string> > tabelle;
    tabelle.push_back({"name", "sort id"});
    for (vemo::common::Formular const& f : formulare)
        tabelle.push_back({fuerMenschLatin1(f.getVordruckName()), std::to_string(f.getSortId())});
    ausgabe.text(spalten(tabelle));
    return 0;
}

}  // namespace hostprogramm
}  // namespace vemo
