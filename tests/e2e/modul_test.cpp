// The loadable module as a host meets it: its dynamic symbol table read straight from the
// ELF file, then the exports looked up with dlsym and called in varied orders, each more
// than once. The module is opened once per process and never closed: its services are
// process-wide objects that live until exit.
#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vemo/feldinfo.h"
#include "vemo/plugin.h"

namespace {

// The six functions a host may look up, and nothing else.
std::vector<std::string> const EXPORTE = {
    "PLUGIN_NAMESPACE_get_feldinfo_service_instance",
    "getVemoSharedLibFileversion",
    "getVemoSharedLibProductversion",
    "vemo_plugin_get_check_service",
    "vemo_plugin_get_types",
    "vemo_plugin_initialize",
};

std::string liste(std::vector<std::string> const& namen) {
    std::string s;
    for (auto const& n : namen) s += "\n  " + n;
    return namen.empty() ? std::string(" (none)") : s;
}

// ---------------------------------------------------------------------------------------
// The dynamic symbol table.

struct DynSymbol {
    std::string name;
    unsigned char typ;
    Elf64_Half abschnitt;
};

// Reads the defined symbols of global or weak binding from the .dynsym section of a
// 64-bit ELF file. Fails the calling test on a truncated or foreign file.
void leseDefinierteSymbole(std::string const& pfad, std::vector<DynSymbol>& symbole) {
    std::ifstream in(pfad, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(in) << pfad << ": cannot be opened";
    std::vector<char> bild(static_cast<std::size_t>(in.tellg()));
    in.seekg(0);
    ASSERT_TRUE(in.read(bild.data(), static_cast<std::streamsize>(bild.size()))) << pfad;
    ASSERT_GE(bild.size(), sizeof(Elf64_Ehdr)) << pfad;

    Elf64_Ehdr kopf;
    std::memcpy(&kopf, bild.data(), sizeof kopf);
    ASSERT_EQ(std::memcmp(kopf.e_ident, ELFMAG, SELFMAG), 0) << pfad << ": no ELF file";
    ASSERT_EQ(kopf.e_ident[EI_CLASS], ELFCLASS64) << pfad;
    ASSERT_EQ(kopf.e_type, ET_DYN) << pfad;
    ASSERT_EQ(kopf.e_shentsize, sizeof(Elf64_Shdr)) << pfad;
    ASSERT_LE(kopf.e_shoff + std::size_t(kopf.e_shnum) * sizeof(Elf64_Shdr), bild.size()) << pfad;

    auto abschnitt = [&](std::size_t i) {
        Elf64_Shdr s;
        std::memcpy(&s, bild.data() + kopf.e_shoff + i * sizeof(Elf64_Shdr), sizeof s);
        return s;
    };

    int dynsymAbschnitte = 0;
    for (std::size_t i = 0; i < kopf.e_shnum; ++i) {
        Elf64_Shdr const dynsym = abschnitt(i);
        if (dynsym.sh_type != SHT_DYNSYM) continue;
        ++dynsymAbschnitte;
        ASSERT_EQ(dynsym.sh_entsize, sizeof(Elf64_Sym)) << pfad;
        ASSERT_LE(dynsym.sh_offset + dynsym.sh_size, bild.size()) << pfad;
        ASSERT_LT(dynsym.sh_link, kopf.e_shnum) << pfad;
        Elf64_Shdr const namen = abschnitt(dynsym.sh_link);
        ASSERT_EQ(namen.sh_type, SHT_STRTAB) << pfad;
        ASSERT_LE(namen.sh_offset + namen.sh_size, bild.size()) << pfad;
        char const* const text = bild.data() + namen.sh_offset;

        std::size_t const anzahl = dynsym.sh_size / sizeof(Elf64_Sym);
        for (std::size_t k = 1; k < anzahl; ++k) {  // entry 0 is the null symbol
            Elf64_Sym sym;
            std::memcpy(&sym, bild.data() + dynsym.sh_offset + k * sizeof(Elf64_Sym), sizeof sym);
            if (sym.st_shndx == SHN_UNDEF) continue;
            unsigned char const bindung = ELF64_ST_BIND(sym.st_info);
            if (bindung != STB_GLOBAL && bindung != STB_WEAK) continue;
            ASSERT_LT(sym.st_name, namen.sh_size) << pfad;
            char const* const anfang = text + sym.st_name;
            void const* const ende = std::memchr(anfang, '\0', namen.sh_size - sym.st_name);
            ASSERT_NE(ende, nullptr) << pfad << ": symbol name without end";
            symbole.push_back({std::string(anfang, static_cast<char const*>(ende)),
                               static_cast<unsigned char>(ELF64_ST_TYPE(sym.st_info)),
                               sym.st_shndx});
        }
    }
    ASSERT_EQ(dynsymAbschnitte, 1) << pfad;
}

// Exactly the six exports are defined and visible; no C++ symbol of the module's own
// classes, no body of a host value type and no library code leaks out. Every export is a
// function in a section of the module, none an absolute or version symbol.
TEST(ModulSymbole, GenauDieSechsExporte) {
    std::vector<DynSymbol> symbole;
    ASSERT_NO_FATAL_FAILURE(leseDefinierteSymbole(PRUVO_MODULE_PATH, symbole));

    std::vector<std::string> namen;
    namen.reserve(symbole.size());
    for (auto const& s : symbole) namen.push_back(s.name);
    std::sort(namen.begin(), namen.end());

    std::vector<std::string> unerwartet, fehlend;
    std::set_difference(namen.begin(), namen.end(), EXPORTE.begin(), EXPORTE.end(),
                        std::back_inserter(unerwartet));
    std::set_difference(EXPORTE.begin(), EXPORTE.end(), namen.begin(), namen.end(),
                        std::back_inserter(fehlend));
    EXPECT_EQ(namen, EXPORTE) << "unexpected:" << liste(unerwartet)
                              << "\nmissing:" << liste(fehlend);

    for (auto const& s : symbole) {
        EXPECT_EQ(s.typ, STT_FUNC) << s.name;
        EXPECT_LT(s.abschnitt, SHN_LORESERVE) << s.name << ": section index " << s.abschnitt;
    }
}

// ---------------------------------------------------------------------------------------
// The exports through dlopen and dlsym.

// The module, opened once with the flags of the host and kept open until exit.
void* modul() {
    static void* const handle = dlopen(PRUVO_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    return handle;
}

template <typename Fn>
Fn exportiert(char const* name) {
    void* const h = modul();
    if (h == nullptr) return nullptr;
    return reinterpret_cast<Fn>(dlsym(h, name));
}

TEST(ModulLaden, OeffnetUndFindetJedenExport) {
    ASSERT_NE(modul(), nullptr) << dlerror();
    for (auto const& name : EXPORTE) EXPECT_NE(dlsym(modul(), name.c_str()), nullptr) << name;
    // A C++ name of the module's own code is not reachable.
    EXPECT_EQ(dlsym(modul(), "registriereFeldInfoService"), nullptr);
}

// The services are process-wide single objects: every call of a factory, in whatever row
// and order, answers the pointer of the first call.
vemo::service::ValidierungsService* ersterPruefdienst = nullptr;
vemo::service::FeldInfoDatenService* ersterFeldInfoDienst = nullptr;

void pruefeCheckServiceFabrik(char const* name) {
    auto const fabrik = exportiert<vemo_plugin_get_check_service_fn>(name);
    ASSERT_NE(fabrik, nullptr) << name;
    vemo::service::ValidierungsService* const a = fabrik();
    vemo::service::ValidierungsService* const b = fabrik();
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a, b) << name;
    if (ersterPruefdienst == nullptr) ersterPruefdienst = a;
    EXPECT_EQ(a, ersterPruefdienst) << name;
}

void pruefeFeldInfoFabrik(char const* name) {
    auto const fabrik = exportiert<vemo_feldinfo_service_fn>(name);
    ASSERT_NE(fabrik, nullptr) << name;
    vemo::service::FeldInfoDatenService* const a = fabrik();
    vemo::service::FeldInfoDatenService* const b = fabrik();
    ASSERT_NE(a, nullptr) << name;
    EXPECT_EQ(a, b) << name;
    if (ersterFeldInfoDienst == nullptr) ersterFeldInfoDienst = a;
    EXPECT_EQ(a, ersterFeldInfoDienst) << name;
}

// A version function writes its text and the NUL and not one byte more.
void pruefeVersion(char const* name, char const* erwartet, std::size_t bytes) {
    auto const fn = exportiert<vemo_version_fn>(name);
    ASSERT_NE(fn, nullptr) << name;
    std::array<unsigned char, 40> puffer;
    puffer.fill(0xAA);
    fn(reinterpret_cast<char*>(puffer.data()));
    for (std::size_t i = 0; i < puffer.size(); ++i) {
        unsigned char const soll =
            i < bytes ? static_cast<unsigned char>(erwartet[i]) : static_cast<unsigned char>(0xAA);
        EXPECT_EQ(int(puffer[i]), int(soll)) << name << ": byte " << i;
    }
}

char const PRODUKTVERSION[] = "17, 4, 6, 64001";
char const DATEIVERSION[] = "2013, 3, 15, 0";

// One registered period: built from the year with the format "YYYY".
struct Zeitraum {
    int jahr;
    char const* text;
};
Zeitraum const ZEITRAEUME[] = {
    {2005, "2005"}, {2006, "2006"}, {2007, "2007"}, {2008, "2008"}, {2009, "2009"}, {2010, "2010"},
};

// Case type 77 alone, with the six years ascending, each once.
void pruefeUnterfallarten(UnterfallartZeitraeume const& u, std::string const& wo) {
    ASSERT_EQ(u.size(), 1u) << wo;
    Unterfallart const& ufa = u.begin()->first;
    EXPECT_EQ(ufa.code, 77) << wo;
    EXPECT_EQ(ufa.name, "77") << wo;
    std::list<Veranlagungszeitraum> const& vzs = u.begin()->second;
    ASSERT_EQ(vzs.size(), std::size(ZEITRAEUME)) << wo;
    std::size_t i = 0;
    for (Veranlagungszeitraum const& vz : vzs) {
        Zeitraum const& soll = ZEITRAEUME[i];
        std::string const an = wo + ", period " + std::to_string(i);
        EXPECT_EQ(vz.jahr, soll.jahr) << an;
        EXPECT_EQ(vz.text, soll.text) << an;
        EXPECT_EQ(vz.art, 0) << an;
        EXPECT_EQ(vz.zeitraum, 0) << an;
        EXPECT_EQ(vz.tag, 0) << an;
        EXPECT_EQ(vz.quartal, -1) << an;
        EXPECT_EQ(vz.ungueltig, 0) << an;
        ++i;
    }
}

// What one initialisation registers, `mal` times over on the same plug-in object: the
// validation extension, then the field-information extension, each pair in that order.
// The factories found under the registered names hand out the process-wide services.
void pruefeRegistrierung(VEMOPluginV1 const& plugin, std::size_t mal) {
    EXPECT_EQ(plugin.getProduktVersion(), PRODUKTVERSION);
    EXPECT_EQ(plugin.getFileVersion(), DATEIVERSION);
    auto const& erw = plugin.getErweiterungen();
    ASSERT_EQ(erw.size(), 2 * mal);
    for (std::size_t r = 0; r < mal; ++r) {
        std::string const wo = "registration " + std::to_string(r + 1);

        auto const* pruef =
            dynamic_cast<VEMOValidierungsServiceErweiterung const*>(erw[2 * r].get());
        ASSERT_NE(pruef, nullptr) << wo << ": extension 1 is no validation extension";
        EXPECT_EQ(pruef->getServiceFactoryName(), "vemo_plugin_get_check_service") << wo;
        ASSERT_NO_FATAL_FAILURE(
            pruefeUnterfallarten(pruef->getUnterfallarten(), wo + ", validation"));
        std::vector<int> bedingungen;
        for (Bedingung const& b : pruef->getVorbedingungen()) bedingungen.push_back(b.wert);
        EXPECT_EQ(bedingungen, (std::vector<int>{3, 1})) << wo;
        ASSERT_NO_FATAL_FAILURE(pruefeCheckServiceFabrik(pruef->getServiceFactoryName().c_str()));

        auto const* feld =
            dynamic_cast<VEMOFeldInfoDatenServiceErweiterung const*>(erw[2 * r + 1].get());
        ASSERT_NE(feld, nullptr) << wo << ": extension 2 is no field-information extension";
        EXPECT_EQ(feld->getServiceFactoryName(), "PLUGIN_NAMESPACE_get_feldinfo_service_instance")
            << wo;
        ASSERT_NO_FATAL_FAILURE(
            pruefeUnterfallarten(feld->getUnterfallarten(), wo + ", field information"));
        EXPECT_TRUE(feld->getVorbedingungen().empty()) << wo;
        ASSERT_NO_FATAL_FAILURE(pruefeFeldInfoFabrik(feld->getServiceFactoryName().c_str()));
    }
}

enum class Schritt {
    Typen,  // vemo_plugin_get_types on the row's list
    Produktversion,  // getVemoSharedLibProductversion
    Dateiversion,  // getVemoSharedLibFileversion
    Initialisiere,  // vemo_plugin_initialize on a new plug-in object
    InitialisiereErneut,  // vemo_plugin_initialize again on the last plug-in object
    Pruefdienst,  // the validation factory, by its exported name
    FeldInfoDienst,  // the field-information factory, by its exported name
};

char const* schrittName(Schritt s) {
    switch (s) {
        case Schritt::Typen: return "types";
        case Schritt::Produktversion: return "product version";
        case Schritt::Dateiversion: return "file version";
        case Schritt::Initialisiere: return "initialize";
        case Schritt::InitialisiereErneut: return "initialize again";
        case Schritt::Pruefdienst: return "check service";
        case Schritt::FeldInfoDienst: return "field-information service";
    }
    return "?";
}

struct Reihenfolge {
    char const* name;
    std::list<int> typenVorher;  // the host's list before the row
    std::vector<Schritt> schritte;
    std::list<int> typenNachher;  // the list after the row
};

using S = Schritt;
// clang-format off
Reihenfolge const REIHENFOLGEN[] = {
    {"the host's order", {}, {S::Typen, S::Initialisiere, S::Pruefdienst, S::FeldInfoDienst,
      S::Produktversion, S::Dateiversion}, {1}},
    {"versions before types, types twice", {7, -3},
     {S::Produktversion, S::Dateiversion, S::Typen, S::Typen, S::Initialisiere}, {7, -3, 1, 1}},
    {"factories before initialize, two plug-in objects", {1},
     {S::Pruefdienst, S::FeldInfoDienst, S::Pruefdienst, S::Initialisiere, S::Initialisiere, S::Typen},
     {1, 1}},
    {"initialize twice on one object", {0, 2, 1},
     {S::Initialisiere, S::InitialisiereErneut, S::Dateiversion, S::Dateiversion, S::Typen,
      S::Produktversion}, {0, 2, 1, 1}},
    {"the host's order reversed", {-99},
     {S::Dateiversion, S::Produktversion, S::FeldInfoDienst, S::Pruefdienst, S::Initialisiere,
      S::Typen}, {-99, 1}},
    {"three times on one object, then a new one", {},
     {S::Initialisiere, S::InitialisiereErneut, S::InitialisiereErneut, S::Typen, S::Typen, S::Typen,
      S::Initialisiere}, {1, 1, 1}},
    {"versions only", {5}, {S::Dateiversion, S::Produktversion, S::Produktversion, S::Dateiversion}, {5}},
};
// clang-format on

// The exports depend on no order among them, and each may be called again.
TEST(ModulReihenfolge, JedeReihenfolgeGibtDasGleiche) {
    ASSERT_NE(modul(), nullptr) << dlerror();
    auto const typen = exportiert<vemo_plugin_get_types_fn>("vemo_plugin_get_types");
    auto const initialisiere = exportiert<vemo_plugin_initialize_fn>("vemo_plugin_initialize");
    ASSERT_NE(typen, nullptr);
    ASSERT_NE(initialisiere, nullptr);

    for (Reihenfolge const& r : REIHENFOLGEN) {
        std::list<int> liste = r.typenVorher;
        std::vector<std::unique_ptr<VEMOPluginV1>> plugins;
        std::vector<std::size_t> registrierungen;  // initialisations of each object
        for (std::size_t i = 0; i < r.schritte.size(); ++i) {
            Schritt const s = r.schritte[i];
            std::ostringstream wo;
            wo << r.name << ", step " << i + 1 << " (" << schrittName(s) << ")";
            SCOPED_TRACE(wo.str());
            switch (s) {
                case S::Typen: {
                    std::list<int> const vorher = liste;
                    typen(liste);
                    ASSERT_EQ(liste.size(), vorher.size() + 1);
                    EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), liste.begin()));
                    EXPECT_EQ(liste.back(), 1);
                    break;
                }
                case S::Produktversion:
                    pruefeVersion("getVemoSharedLibProductversion", PRODUKTVERSION, 16);
                    break;
                case S::Dateiversion:
                    pruefeVersion("getVemoSharedLibFileversion", DATEIVERSION, 15);
                    break;
                case S::Initialisiere:
                    plugins.push_back(std::make_unique<VEMOPluginV1>());
                    registrierungen.push_back(0);
                    [[fallthrough]];  // the new object is initialised like an old one
                case S::InitialisiereErneut:
                    ASSERT_FALSE(plugins.empty()) << "no plug-in object to initialise again";
                    EXPECT_TRUE(initialisiere(plugins.back().get()));
                    ++registrierungen.back();
                    ASSERT_NO_FATAL_FAILURE(
                        pruefeRegistrierung(*plugins.back(), registrierungen.back()));
                    break;
                case S::Pruefdienst:
                    ASSERT_NO_FATAL_FAILURE(
                        pruefeCheckServiceFabrik("vemo_plugin_get_check_service"));
                    break;
                case S::FeldInfoDienst:
                    ASSERT_NO_FATAL_FAILURE(
                        pruefeFeldInfoFabrik("PLUGIN_NAMESPACE_get_feldinfo_service_instance"));
                    break;
            }
        }
        EXPECT_EQ(liste, r.typenNachher) << r.name;
        // An earlier object keeps what it was given when a later one is initialised.
        for (std::size_t k = 0; k + 1 < plugins.size(); ++k) {
            SCOPED_TRACE(std::string(r.name) + ", plug-in object " + std::to_string(k + 1));
            pruefeRegistrierung(*plugins[k], registrierungen[k]);
        }
    }
}

}  // namespace
