// A stand-in check plug-in for the error paths of vemo-host that the real plug-in never
// takes. It is a test fixture only: vemo-host in build/<preset>/fakehost/bin loads it as
// fakehost/lib/libpruvo.so.
//
// Its behaviour comes from the environment variable PRUVO_FAKE_MODE, read afresh at the
// start of every export, factory, service operation and validate: a comma-separated list of
// modes. A registration or service mode acts wherever it stands in the list. The validate
// modes are taken in order: the n-th validate call of the process follows the n-th validate
// mode of the list, the last one repeats, and without one validate passes.
//
//   validate modes
//     pass                 no finding, answers 0
//     fail                 one finding, answers 1
//     throw-vemo           one finding, one write, then throws VemoException 4711
//     throw-std            one finding, one write, then throws std::runtime_error
//     throw-int            one finding, one write, then throws an int
//     throw-bad-alloc      one finding, one write, then throws std::bad_alloc
//     answer0-finding      one finding, answers 0
//     answer1-none         no finding, answers 1
//     dialog-open          opens the progress dialog, never closes it, answers 0
//   registration and service modes
//     types-throws         vemo_plugin_get_types throws std::runtime_error
//     init-false           vemo_plugin_initialize registers as usual, then answers false
//     init-throws          vemo_plugin_initialize throws VemoException 4712
//     factory-missing      the validation extension names a factory the library lacks
//     factory-null         the validation factory answers null
//     factory-throws-first the first call of the validation factory throws
//     feldinfo-throws-first the first metadata question throws std::logic_error
//
// Registration (unless a mode says otherwise): plug-in type 1; a validation extension for
// case type 77 and the years 2005 to 2010 with the preconditions 3 and 1, factory
// vemo_plugin_get_check_service; a field-information extension for the same case type and
// years, factory fake_get_feldinfo_service, which knows every key at row 1 only, without a
// format. The finding is rule 7, result 600035 on 6000016 at form 1, row 1; the write is
// "12,50" into 6001201 at form 2, row 3.
//
// Both services are objects of this library that live until the process ends; the host
// never deletes them. One check run at a time, as in the host.
#include <cstdlib>
#include <cstring>
#include <list>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "vemo/exception.h"
#include "vemo/feldinfo.h"
#include "vemo/metainfo.h"
#include "vemo/plugin.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/util.h"
#include "vemo/valuetypes.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

char const PRODUKT_VERSION[] = "0, 0, 1, 1";
char const FILE_VERSION[] = "2000, 1, 1, 0";

std::vector<std::string> modi() {
    std::vector<std::string> liste;
    char const* wert = std::getenv("PRUVO_FAKE_MODE");
    std::string const text = wert ? wert : "";
    std::string::size_type pos = 0;
    while (pos <= text.size()) {
        std::string::size_type ende = text.find(',', pos);
        if (ende == std::string::npos) ende = text.size();
        if (ende > pos) liste.push_back(text.substr(pos, ende - pos));
        pos = ende + 1;
    }
    return liste;
}

bool hatModus(char const* name) {
    for (auto const& m : modi())
        if (m == name) return true;
    return false;
}

bool istValidateModus(std::string const& m) {
    static char const* const namen[] = {"pass",         "fail",        "throw-vemo",
                                        "throw-std",    "throw-int",   "answer0-finding",
                                        "answer1-none", "dialog-open", "throw-bad-alloc"};
    for (char const* n : namen)
        if (m == n) return true;
    return false;
}

// The validate mode of the n-th call, counted from 1.
std::string validateModus(long n) {
    std::vector<std::string> liste;
    for (auto const& m : modi())
        if (istValidateModus(m)) liste.push_back(m);
    if (liste.empty()) return "pass";
    return liste[static_cast<size_t>(n - 1) < liste.size() ? static_cast<size_t>(n - 1)
                                                           : liste.size() - 1];
}

UnterfallartZeitraeume fallart77() {
    std::list<Veranlagungszeitraum> jahre;
    for (int jahr = 2005; jahr <= 2010; ++jahr) jahre.push_back(Veranlagungszeitraum(jahr, "YYYY"));
    UnterfallartZeitraeume arten;
    arten.insert(std::make_pair(Unterfallart(77), jahre));
    return arten;
}

Bedingung bedingung(int wert) {
    Bedingung b;
    b.wert = wert;
    return b;
}

void befund(PruefErgebnis& ergebnis) {
    ergebnis.addFehler(RegelId(7), PruefErgebnisId(600035), 0, "6000016", 1, 1, "Name fehlt");
}

void schreibe(vemo::data::VEMOSteuerFallBase& fall) {
    FeldSchluessel feld;
    feld.kennzahl = "6001201";
    feld.lfdNr = 2;
    feld.index = 3;
    fall.setFeldWert(feld, "12,50", false);
}

class FakeValidierung : public vemo::service::ValidierungsService {
public:
    int validate(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const&,
                 Veranlagungszeitraum const&, PruefErgebnis& ergebnis, int, void*) override {
        std::string const modus = validateModus(++aufrufe);
        if (modus == "fail") {
            befund(ergebnis);
            return 1;
        }
        if (modus == "throw-vemo" || modus == "throw-std" || modus == "throw-int" ||
            modus == "throw-bad-alloc") {
            befund(ergebnis);
            schreibe(*fall);
            if (modus == "throw-vemo")
                throw vemo::exception::VemoException(4711,
                                                     "Pr\xfc"
                                                     "fung abgebrochen");
            if (modus == "throw-std") throw std::runtime_error("Lauf abgebrochen");
            if (modus == "throw-bad-alloc") throw std::bad_alloc();
            throw 42;
        }
        if (modus == "answer0-finding") {
            befund(ergebnis);
            return 0;
        }
        if (modus == "answer1-none") return 1;
        if (modus == "dialog-open")
            vemo::vemoutil::initDialog(
                "Pr\xfc"
                "fung",
                "", "", "", "", "", "", "", "", "", 1, 10);
        return 0;
    }

private:
    long aufrufe = 0;
};

class FakeFeldInfo : public vemo::service::FeldInfoDatenService {
public:
    bool getKennzahlMetaInformation(Unterfallart const&, Veranlagungszeitraum const&,
                                    FeldSchluessel const& feld,
                                    vemo::data::KennzahlMetaInformation& meta) override {
        if (hatModus("feldinfo-throws-first") && ++fragen == 1)
            throw std::logic_error("Stammdaten nicht geladen");
        meta.setKennzahl(feld.kennzahl);
        meta.setMaxMZI(1);
        return true;
    }
    bool getAuswahllisten(Unterfallart const&, Veranlagungszeitraum const&, std::string const&,
                          std::list<vemo::data::AuswahllistenInformation>& listen) override {
        listen.clear();
        return false;
    }
    bool hatFormularZuFeldName(Unterfallart const&, Veranlagungszeitraum const&,
                               std::string const&) override {
        return false;
    }
    std::list<vemo::common::Formular> getFormulare(Unterfallart const&,
                                                   Veranlagungszeitraum const&) override {
        return {};
    }
    bool getFormularZuFeldName(Unterfallart const&, Veranlagungszeitraum const&, std::string const&,
                               vemo::common::Formular&) override {
        return false;
    }

private:
    long fragen = 0;
};

long factoryAufrufe = 0;

}  // namespace

FAKE_EXPORT void vemo_plugin_get_types(std::list<int>& types) {
    if (hatModus("types-throws")) throw std::runtime_error("keine Typen");
    types.push_back(1);
}

FAKE_EXPORT bool vemo_plugin_initialize(VEMOPluginV1* plugin) {
    if (hatModus("init-throws"))
        throw vemo::exception::VemoException(4712, "Registrierung gescheitert");
    plugin->setProduktVersion(PRODUKT_VERSION);
    plugin->setFileVersion(FILE_VERSION);

    VEMOValidierungsServiceErweiterung validierung(fallart77());
    validierung.setServiceFactoryName(hatModus("factory-missing")
                                          ? "fake_get_check_service_fehlt"
                                          : "vemo_plugin_get_check_service");
    validierung.addVorbedingung(bedingung(3));
    validierung.addVorbedingung(bedingung(1));
    plugin->addErweiterung(validierung);

    VEMOFeldInfoDatenServiceErweiterung feldinfo(fallart77());
    feldinfo.setServiceFactoryName("fake_get_feldinfo_service");
    plugin->addErweiterung(feldinfo);

    return !hatModus("init-false");
}

FAKE_EXPORT vemo::service::ValidierungsService* vemo_plugin_get_check_service() {
    static FakeValidierung dienst;
    if (hatModus("factory-null")) return nullptr;
    if (hatModus("factory-throws-first") && ++factoryAufrufe == 1)
        throw std::runtime_error("Dienst nicht bereit");
    return &dienst;
}

FAKE_EXPORT vemo::service::FeldInfoDatenService* fake_get_feldinfo_service() {
    static FakeFeldInfo dienst;
    return &dienst;
}

FAKE_EXPORT void getVemoSharedLibProductversion(char* buffer) {
    std::memcpy(buffer, PRODUKT_VERSION, sizeof(PRODUKT_VERSION));
}

FAKE_EXPORT void getVemoSharedLibFileversion(char* buffer) {
    std::memcpy(buffer, FILE_VERSION, sizeof(FILE_VERSION));
}
