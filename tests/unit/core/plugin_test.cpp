// The exports: type list, registration data, version texts and their traces.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "host/vemoutil/HostKonfiguration.h"
#include "plugin/PruvoPlugin.h"
#include "plugin/PruvoValidierungsService.h"

namespace {

TEST(Exports, TypenWerdenAngehaengt) {
    std::list<int> typen = {5, 7};
    vemo_plugin_get_types(typen);
    EXPECT_EQ(typen, (std::list<int>{5, 7, 1}));
    vemo_plugin_get_types(typen);
    EXPECT_EQ(typen, (std::list<int>{5, 7, 1, 1}));
}

struct VersionFall {
    char const* name;
    vemo_version_fn funktion;
    std::string erwartet;  // with its NUL
    std::size_t bytesImHeader;  // what the host's interface states the export writes
};

TEST(Exports, VersionstexteGenauSoLang) {
    // clang-format off
    // The expected texts end in the NUL that the version functions write.
    // NOLINTBEGIN(bugprone-string-constructor)
    VersionFall const faelle[] = {
        {"product version", &getVemoSharedLibProductversion, std::string("17, 4, 6, 64001", 16),
         VEMO_PRODUKTVERSION_BYTES},
        {"file version", &getVemoSharedLibFileversion, std::string("2013, 3, 15, 0", 15),
         VEMO_FILEVERSION_BYTES},
    };
    // NOLINTEND(bugprone-string-constructor)
    // clang-format on
    for (VersionFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.bytesImHeader, f.erwartet.size());
        EXPECT_LE(f.bytesImHeader, VEMO_VERSION_PUFFER_BYTES);
        std::vector<char> puffer(64, '\x55');
        f.funktion(puffer.data());
        EXPECT_EQ(std::string(puffer.data(), f.erwartet.size()), f.erwartet);
        // Nothing beyond the bytes that the header states.
        for (std::size_t i = f.bytesImHeader; i < puffer.size(); ++i) {
            EXPECT_EQ(puffer[i], '\x55') << "byte " << i;
        }
    }
}

TEST(Exports, Registrierung) {
    VEMOPluginV1 plugin;
    EXPECT_TRUE(vemo_plugin_initialize(&plugin));
    EXPECT_EQ(plugin.getProduktVersion(), "17, 4, 6, 64001");
    EXPECT_EQ(plugin.getFileVersion(), "2013, 3, 15, 0");
    ASSERT_GE(plugin.getErweiterungen().size(), 1u);
    auto const* erweiterung =
        dynamic_cast<VEMOValidierungsServiceErweiterung const*>(plugin.getErweiterungen()[0].get());
    ASSERT_NE(erweiterung, nullptr);
    EXPECT_EQ(erweiterung->getServiceFactoryName(), "vemo_plugin_get_check_service");
    std::vector<int> bedingungen;
    for (Bedingung const& b : erweiterung->getVorbedingungen()) bedingungen.push_back(b.wert);
    EXPECT_EQ(bedingungen, (std::vector<int>{3, 1}));

    UnterfallartZeitraeume const& arten = erweiterung->getUnterfallarten();
    ASSERT_EQ(arten.size(), 1u);
    EXPECT_EQ(arten.begin()->first.code, 77);
    EXPECT_EQ(arten.begin()->first.name, "77");
    std::vector<int> jahre;
    for (Veranlagungszeitraum const& vz : arten.begin()->second) {
        SCOPED_TRACE(vz.text);
        jahre.push_back(vz.jahr);
        EXPECT_EQ(vz.text, std::to_string(vz.jahr));
        EXPECT_EQ(vz.art, 0);
        EXPECT_EQ(vz.ungueltig, 0);
    }
    EXPECT_EQ(jahre, (std::vector<int>{2005, 2006, 2007, 2008, 2009, 2010}));

    // A second registration repeats the whole registration.
    std::size_t const vorher = plugin.getErweiterungen().size();
    EXPECT_TRUE(vemo_plugin_initialize(&plugin));
    EXPECT_EQ(plugin.getErweiterungen().size(), 2 * vorher);
}

TEST(Exports, DerselbeDienst) {
    vemo::service::ValidierungsService* a = vemo_plugin_get_check_service();
    vemo::service::ValidierungsService* b = vemo_plugin_get_check_service();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, pruvo::PruvoValidierungsService::getInstance());
}

std::vector<std::string> zeilen(std::string const& text, std::string const& kategorie) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t ende = text.find('\n', start);
        if (ende == std::string::npos) ende = text.size();
        std::string const z = text.substr(start, ende - start);
        if (z.find("\t" + kategorie + "\t") != std::string::npos) result.push_back(z);
        start = ende + 1;
    }
    return result;
}

struct TraceFall {
    char const* name;
    bool log;
    bool debug;
    bool ohneLogger;
};

TEST(Exports, Traces) {
    std::string const kategorie = "vemo.check.pruvo.PruvoPlugin";
    std::string const p = "log\t" + kategorie + "\t";
    // clang-format off
    TraceFall const faelle[] = {
        {"debug", true, true, false},
        {"log without debug", true, false, false},
        {"no logger for the category", true, true, true},
        {"no log", false, false, false},
    };
    // clang-format on
    // A copy on purpose: the test changes the configuration and restores this one.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    vemo::host::HostKonfiguration const vorher = vemo::host::konfiguration();
    for (TraceFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        vemo::host::HostKonfiguration k = vorher;
        k.log = f.log;
        k.debug = f.debug;
        if (f.ohneLogger) k.ohneLogger.insert(kategorie);
        vemo::host::setzeKonfiguration(k);

        ::testing::internal::CaptureStderr();
        std::list<int> typen;
        vemo_plugin_get_types(typen);
        VEMOPluginV1 plugin;
        bool const ok = vemo_plugin_initialize(&plugin);
        vemo::service::ValidierungsService* dienst = vemo_plugin_get_check_service();
        std::string const log = ::testing::internal::GetCapturedStderr();
        vemo::host::setzeKonfiguration(vorher);

        EXPECT_TRUE(ok);
        EXPECT_EQ(typen, std::list<int>{1});
        EXPECT_NE(dienst, nullptr);
        std::vector<std::string> erwartet;
        if (f.debug && !f.ohneLogger) {
            erwartet = {p + "traceBeginn\tPruvoPlugin::vemo_plugin_get_types",
                        p + "traceEnde\tPruvoPlugin::vemo_plugin_get_types",
                        p + "traceBeginn\tPruvoPlugin::vemo_plugin_initialize",
                        p + "traceEnde\tPruvoPlugin::vemo_plugin_initialize",
                        p + "traceBeginn\tPruvoPlugin::vemo_plugin_get_check_service",
                        p + "traceEnde\tPruvoPlugin::vemo_plugin_get_check_service"};
        }
        EXPECT_EQ(zeilen(log, kategorie), erwartet) << log;
    }
}

}  // namespace
