// Registration of the field-information service and the thinning of its period lists.
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "masterdata/feldinfo/FeldInfoRegistrierung.h"
#include "vemo/plugin.h"

namespace {

// Registration must leave exactly one extension in the plugin, covering case type 77 with the
// years 2005 to 2010 in ascending order.
TEST(FeldInfoRegistrierung, Fallart77MitSechsJahren) {
    VEMOPluginV1 plugin;
    EXPECT_TRUE(pruvo::feldinfo::registriereFeldInfoService(&plugin));
    // This has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(plugin.getErweiterungen().size(), 1u);
    // A borrowed pointer: the plugin's list keeps the extension, so the plugin must outlive the
    // checks below.
    VEMOServiceErweiterung const* erw =
        dynamic_cast<VEMOServiceErweiterung const*>(plugin.getErweiterungen().front().get());
    ASSERT_NE(erw, nullptr);
    EXPECT_NE(dynamic_cast<VEMOFeldInfoDatenServiceErweiterung const*>(erw), nullptr);
    EXPECT_EQ(erw->getServiceFactoryName(), "PLUGIN_NAMESPACE_get_feldinfo_service_instance");
    EXPECT_TRUE(erw->getVorbedingungen().empty());
    ASSERT_EQ(erw->getUnterfallarten().size(), 1u);
    Unterfallart const& ufa = erw->getUnterfallarten().begin()->first;
    EXPECT_EQ(ufa.code, 77);
    EXPECT_EQ(ufa.name, "77");
    std::list<Veranlagungszeitraum> const& zeitraeume = erw->getUnterfallarten().begin()->second;
    ASSERT_EQ(zeitraeume.size(), 6u);
    // Counts up along with the list, so with the size of 6 checked above a gap, a repeat or a
    // wrong order shows up.
    int jahr = 2005;
    for (Veranlagungszeitraum const& vz : zeitraeume) {
        EXPECT_EQ(vz.jahr, jahr);
        EXPECT_EQ(vz.text, std::to_string(jahr));
        EXPECT_EQ(vz.art, 0) << jahr;
        EXPECT_EQ(vz.zeitraum, 0) << jahr;
        EXPECT_EQ(vz.tag, 0) << jahr;
        EXPECT_EQ(vz.quartal, -1) << jahr;
        EXPECT_EQ(vz.ungueltig, 0) << jahr;
        ++jahr;
    }
}

// Registering does not look for an existing entry: a second call on the same plugin adds a second
// extension.
TEST(FeldInfoRegistrierung, ZweimalZweiErweiterungen) {
    VEMOPluginV1 plugin;
    pruvo::feldinfo::registriereFeldInfoService(&plugin);
    pruvo::feldinfo::registriereFeldInfoService(&plugin);
    EXPECT_EQ(plugin.getErweiterungen().size(), 2u);
}

// The table rows fill this by position, in the order year, quarter, period, day, kind. Reordering
// the members would change the meaning of the rows without a compile error.
struct Zeit {
    int jahr;
    int quartal;
    int zeitraum;
    int tag;
    int art;
};

// Sets the members one by one on a default object, which allows combinations of quarter, period
// and day that the year constructor is not given here.
Veranlagungszeitraum baue(Zeit const& z) {
    Veranlagungszeitraum vz;
    vz.jahr = z.jahr;
    vz.quartal = z.quartal;
    vz.zeitraum = z.zeitraum;
    vz.tag = z.tag;
    vz.art = z.art;
    vz.text = std::to_string(z.jahr);
    return vz;
}

// An entry goes if it matches the last kept one in year, quarter and period and its day is not
// later; the kind is ignored. With days 3, 2, 3 the 2 goes, and the last 3 is measured against the
// kept 3, not the removed 2, so it goes too. Equal years that are not neighbours stay, as in 2005
// 2006 2005.
TEST(FeldInfoRegistrierung, BenachbarteDoppel) {
    struct Case {
        char const* name;
        std::vector<Zeit> vorher;
        std::vector<int> bleibt;  // positions in `vorher` that stay
    } const cases[] = {
        // clang-format off
        {"leer", {}, {}},
        {"eins", {{2005, -1, 0, 0, 0}}, {0}},
        {"2005 2005 2006", {{2005, -1, 0, 0, 0}, {2005, -1, 0, 0, 0}, {2006, -1, 0, 0, 0}}, {0, 2}},
        {"dreimal 2005", {{2005, -1, 0, 0, 0}, {2005, -1, 0, 0, 0}, {2005, -1, 0, 0, 0}}, {0}},
        {"2005 2006 2005", {{2005, -1, 0, 0, 0}, {2006, -1, 0, 0, 0}, {2005, -1, 0, 0, 0}}, {0, 1, 2}},
        {"spaeterer Tag bleibt", {{2005, -1, 0, 3, 0}, {2005, -1, 0, 4, 0}}, {0, 1}},
        {"gleicher Tag geht", {{2005, -1, 0, 3, 0}, {2005, -1, 0, 3, 0}}, {0}},
        {"frueherer Tag geht", {{2005, -1, 0, 3, 0}, {2005, -1, 0, 2, 0}}, {0}},
        {"Bezug bleibt der behaltene", {{2005, -1, 0, 3, 0}, {2005, -1, 0, 2, 0}, {2005, -1, 0, 3, 0}}, {0}},
        {"anderes Quartal bleibt", {{2005, 41, 0, 0, 0}, {2005, 42, 0, 0, 0}}, {0, 1}},
        {"anderer Zeitraum bleibt", {{2005, -1, 1, 0, 0}, {2005, -1, 2, 0, 0}}, {0, 1}},
        {"Art zaehlt nicht", {{2005, -1, 0, 0, 0}, {2005, -1, 0, 0, 5}}, {0}},
    };
    // clang-format on
    for (Case const& c : cases) {
        std::list<Veranlagungszeitraum> liste;
        for (Zeit const& z : c.vorher) liste.push_back(baue(z));
        pruvo::feldinfo::entferneBenachbarteDoppel(liste);
        // The loop below advances the iterator once per expected position, so a shorter list must
        // end the test here before it is read past its end.
        ASSERT_EQ(liste.size(), c.bleibt.size()) << c.name;
        auto it = liste.begin();
        for (int pos : c.bleibt) {
            // Translates a surviving position back to its input row. For the expected positions 0
            // and 2, the second list element is compared with the third input, the year 2006.
            Zeit const& z = c.vorher[pos];
            EXPECT_EQ(it->jahr, z.jahr) << c.name << " Position " << pos;
            EXPECT_EQ(it->tag, z.tag) << c.name << " Position " << pos;
            EXPECT_EQ(it->quartal, z.quartal) << c.name << " Position " << pos;
            EXPECT_EQ(it->zeitraum, z.zeitraum) << c.name << " Position " << pos;
            // Shows which of two entries survived when they differ only in kind: the earlier one
            // with 0, not the later one with 5.
            EXPECT_EQ(it->art, z.art) << c.name << " Position " << pos;
            ++it;
        }
    }
}

}  // namespace
