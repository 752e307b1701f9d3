// vemo-host plugin: what the registration handed the host.
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Befehle.h"
#include "Texte.h"

namespace vemo {
namespace hostprogramm {

namespace {

using ojson = nlohmann::ordered_json;

// What a version function wrote into a buffer filled beforehand.
struct VersionsAntwort {
    std::string name;
    bool vorhanden = false;
    std::string fehler;  // the exception, when it threw
    std::string text;  // Latin-1, up to the first NUL
    bool terminiert = false;  // a NUL was written
    size_t bytes = 0;  // bytes changed, up to the last changed one
};

// A buffer of this size is handed to the version function, and the same size bounds the later
// searches in it.
constexpr size_t pufferGroesse = 256;
// The filler must not be 0: in a zeroed buffer the NUL search would succeed even if the function
// wrote none.
constexpr unsigned char fuellByte = 0xAA;

// Calls the export with a prefilled buffer and reads the result from what changed. A function that
// writes "1.2" and a NUL gives bytes 4, text "1.2" and terminiert true. A missing export or an
// exception is recorded in the answer instead of being passed on.
VersionsAntwort frageVersion(PluginModul const& plugin, char const* name) {
    VersionsAntwort a;
    a.name = name;
    auto funktion = reinterpret_cast<vemo_version_fn>(plugin.symbol(name));
    if (!funktion) return a;
    a.vorhanden = true;
    std::vector<char> puffer(pufferGroesse, static_cast<char>(fuellByte));
    try {
        funktion(puffer.data());
    } catch (...) {
        // Whatever was written before the exception is dropped: text, bytes and terminiert keep
        // their defaults.
        a.fehler = beschreibeAktuelleAusnahme();
        return a;
    }
    // The scan runs to the end instead of stopping at the first filler byte, so a gap between two
    // changed bytes still counts.
    for (size_t i = 0; i < puffer.size(); ++i)
        if (static_cast<unsigned char>(puffer[i]) != fuellByte) a.bytes = i + 1;
    // The search is bounded by the buffer; without a NUL, the text becomes all 256 bytes, filler
    // included.
    void const* nul = std::memchr(puffer.data(), '\0', puffer.size());
    a.terminiert = nul != nullptr;
    a.text.assign(puffer.data(),
                  a.terminiert ? static_cast<size_t>(static_cast<char const*>(nul) - puffer.data())
                               : puffer.size());
    return a;
}

ojson zeitraumAlsJson(Veranlagungszeitraum const& vz) {
    // nlohmann::json makes an object of this list because each element is a pair that starts with
    // a string; ordered_json keeps the keys in the order written here.
    return ojson{{"kind", vz.art},         {"year", vz.jahr},
                 {"period", vz.zeitraum},  {"day", vz.tag},
                 {"quarter", vz.quartal},  {"text", latin1NachUtf8(vz.text)},
                 {"invalid", vz.ungueltig}};
}

std::string zeitraumFuerMensch(Veranlagungszeitraum const& vz) {
    return "year " + std::to_string(vz.jahr) + ", text \"" + fuerMenschLatin1(vz.text) +
           "\", kind " + std::to_string(vz.art) + ", period " + std::to_string(vz.zeitraum) +
           ", day " + std::to_string(vz.tag) + ", quarter " + std::to_string(vz.quartal) +
           ", invalid " + std::to_string(vz.ungueltig);
}

}  // namespace

// Passes on the two texts alone. A function that is missing or threw yields an empty string here,
// with no message.
PluginVersionen pluginVersionen(PluginModul const& plugin) {
    VersionsAntwort const produkt = frageVersion(plugin, "getVemoSharedLibProductversion");
    VersionsAntwort const datei = frageVersion(plugin, "getVemoSharedLibFileversion");
    return PluginVersionen{produkt.text, datei.text};
}

Status befehlPlugin(PluginModul& plugin, bool json, Ausgabe& ausgabe) {
    // The report is also wanted after a registration that answered false, so that answer sets the
    // starting status and does not end the command.
    Status status = plugin.initialisierungsAntwort() ? Status::ok : Status::fehler;
    VersionsAntwort const versionen[] = {frageVersion(plugin, "getVemoSharedLibProductversion"),
                                         frageVersion(plugin, "getVemoSharedLibFileversion")};
    // Faults go out as messages before either form of the report is built, and from here on the
    // status can change to fehler but not back to ok.
    for (auto const& v : versionen) {
        // The order of the tests matters: terminiert is also false when the export is missing or
        // threw, so the NUL is asked about last.
        if (!v.vorhanden) {
            ausgabe.meldung("vemo-host: the plug-in does not export " + v.name);
            status = Status::fehler;
        } else if (!v.fehler.empty()) {
            ausgabe.meldung("vemo-host: " + v.name + " threw " + v.fehler);
            status = Status::fehler;
        } else if (!v.terminiert) {
            ausgabe.meldung("vemo-host: " + v.name + " wrote no terminating NUL");
            status = Status::fehler;
        }
    }
    VEMOPluginV1 const& reg = plugin.registrierung();

    if (json) {
        ojson j;
        j["module"] = pfadFuerJson(plugin.pfad());
        j["types"] = plugin.typen();
        j["initialize"] = plugin.initialisierungsAntwort();
        // These two versions come from the registration, those under "version_functions" from the
        // exports, so a difference between the two sources shows.
        j["product_version"] = latin1NachUtf8(reg.getProduktVersion());
        j["file_version"] = latin1NachUtf8(reg.getFileVersion());
        ojson funktionen;
        for (auto const& v : versionen) {
            // Null stands for a function that gave no answer; a function that returned gets an
            // object, even if its text is empty.
            if (!v.vorhanden || !v.fehler.empty()) {
                funktionen[v.name] = nullptr;
                continue;
            }
            funktionen[v.name] = ojson{
                {"text", latin1NachUtf8(v.text)}, {"bytes", v.bytes}, {"terminated", v.terminiert}};
        }
        j["version_functions"] = funktionen;
        // Created as an array so that a plug-in without extensions yields [] and not null.
        ojson erweiterungen = ojson::array();
        for (auto const& e : reg.getErweiterungen()) {
            ojson x;
            x["kind"] = latin1NachUtf8(e->getArt());
            // Extensions of another type give a null pointer here and appear with their kind
            // alone.
            auto const* s = dynamic_cast<VEMOServiceErweiterung const*>(e.get());
            if (s) {
                x["factory"] = latin1NachUtf8(s->getServiceFactoryName());
                ojson bedingungen = ojson::array();
                for (auto const& b : s->getVorbedingungen()) bedingungen.push_back(b.wert);
                x["preconditions"] = bedingungen;
                ojson arten = ojson::array();
                for (auto const& u : s->getUnterfallarten()) {
                    ojson zeitraeume = ojson::array();
                    for (auto const& vz : u.second) zeitraeume.push_back(zeitraumAlsJson(vz));
                    // Each case type carries its own list of periods, because the registration
                    // maps the code to the years valid for it.
                    arten.push_back(ojson{{"code", u.first.code},
                                          {"name", latin1NachUtf8(u.first.name)},
                                          {"periods", zeitraeume}});
                }
                x["case_types"] = arten;
            }
            erweiterungen.push_back(x);
        }
        j["extensions"] = erweiterungen;
        ausgabe.json(j);
        return status;
    }

    std::string s;
    s += "module            " + fuerMenschUtf8(plugin.pfad()) + "\n";
    std::string typen;
    // The separator goes before each element but the first, so types 1 and 2 read "1, 2".
    for (int t : plugin.typen()) typen += (typen.empty() ? "" : ", ") + std::to_string(t);
    s += "types             " + typen + "\n";
    s += "initialize        " + std::string(plugin.initialisierungsAntwort() ? "true" : "false") +
         "\n";
    s += "product version   \"" + fuerMenschLatin1(reg.getProduktVersion()) + "\"\n";
    s += "file version      \"" + fuerMenschLatin1(reg.getFileVersion()) + "\"\n";
    for (auto const& v : versionen) {
        s += v.name + "  ";
        if (!v.vorhanden)
            s += "(not exported)\n";
        else if (!v.fehler.empty())
            s += "(threw " + v.fehler + ")\n";
        else
            s += "\"" + fuerMenschLatin1(v.text) + "\", " + std::to_string(v.bytes) +
                 " bytes written" + (v.terminiert ? "" : ", no NUL") + "\n";
    }
    // Counts each extension, also those skipped below as no service extension, so the numbers
    // follow the registration order without gaps.
    size_t nummer = 0;
    for (auto const& e : reg.getErweiterungen()) {
        s += "extension " + std::to_string(++nummer) + "       " + fuerMenschLatin1(e->getArt()) +
             "\n";
        auto const* x = dynamic_cast<VEMOServiceErweiterung const*>(e.get());
        if (!x) continue;
        s += "  factory         " + fuerMenschLatin1(x->getServiceFactoryName()) + "\n";
        std::string bedingungen;
        for (auto const& b : x->getVorbedingungen())
            bedingungen += (bedingungen.empty() ? "" : ", ") + std::to_string(b.wert);
        s += "  preconditions   " + (bedingungen.empty() ? std::string("(none)") : bedingungen) +
             "\n";
        for (auto const& u : x->getUnterfallarten()) {
            s += "  case type       " + std::to_string(u.first.code) + " \"" +
                 fuerMenschLatin1(u.first.name) + "\"\n";
            for (auto const& vz : u.second)
                s += "    period        " + zeitraumFuerMensch(vz) + "\n";
        }
    }
    ausgabe.text(s);
    return status;
}

}  // namespace hostprogramm
}  // namespace vemo
