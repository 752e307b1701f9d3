// The field-information service on the built-in master data.
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>

#include "gemeinsam/Adresse.h"
#include "masterdata/feldinfo/FeldInfoServiceErweiterungImpl.h"
#include "vemo/feldformat.h"
#include "vemo/feldinfo.h"
#include "vemo/metainfo.h"

namespace {

// The FeldInfoFabrik test below checks that the factory hands out one non-null object, so the
// tests in this file share a single service and may not rely on a fresh one.
vemo::service::FeldInfoDatenService& dienst() {
    return *PLUGIN_NAMESPACE_get_feldinfo_service_instance();
}

// Also used for years the master data does not hold, such as 2004 and 2011; whether such a year is
// an error is then decided by the service method under test.
Veranlagungszeitraum vz(int jahr) { return Veranlagungszeitraum(jahr, "YYYY"); }

using gemeinsam::adresse;

// A missing format becomes the text "null", so a failed comparison prints a readable value and no
// empty pointer is dereferenced.
std::string klasse(vemo::data::KennzahlMetaInformation const& meta) {
    return meta.getFormat() ? meta.getFormat()->getKlassenName() : "null";
}

// '\0' stands for a missing format; no row of the table below expects it, so it cannot pass for a
// real letter.
char buchstabe(vemo::data::KennzahlMetaInformation const& meta) {
    return meta.getFormat() ? meta.getFormat()->get() : '\0';
}

TEST(FeldInfoFabrik, ImmerDasselbeObjekt) {
    vemo::service::FeldInfoDatenService* a = PLUGIN_NAMESPACE_get_feldinfo_service_instance();
    vemo::service::FeldInfoDatenService* b = PLUGIN_NAMESPACE_get_feldinfo_service_instance();
    ASSERT_NE(a, nullptr);
    // Compares addresses, so a factory that built a new object per call would fail here even if
    // both objects were equal in content.
    EXPECT_EQ(a, b);
    // The cast gives null unless the object behind the interface is the plug-in's own class or
    // derives from it.
    EXPECT_NE(dynamic_cast<pruvo::feldinfo::FeldInfoServiceErweiterungImpl*>(a), nullptr);
}

// Expected values as the master data state them for each record.
struct MetaCase {
    // Printed with each failed check, because the rows share one loop and many differ in only one
    // input.
    char const* name;
    int jahr;
    int ufa;
    char const* kennzahl;
    long lfdNr;
    long index;
    char const* sachbereich;
    char const* kz;
    // Must be read together with klasse: the letter P goes with FeldFormatZahl for 6000101 in 2008
    // and with FeldFormatGeldMitCent in 2009.
    char buchstabe;
    char const* klasse;
    bool fuehrende0;
    int maxLaenge;
    unsigned maxMZI;
    vemo::data::vemo_eingef_kennzahl_t eingef;
};

// Pairs of rows pin down what changes between years for one field: 6007395 moves from code 435 in
// 2008 to 436 in 2009, and 6012201 has no codes in 2005 but 41/200 in 2006.
TEST(FeldInfoMeta, GefundeneFelder) {
    using namespace vemo::data;
    // clang-format off
    MetaCase const cases[] = {
        {"6000101 2008", 2008, 77, "6000101", 1, 1, "20", "111", 'P', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000101 2009", 2009, 77, "6000101", 1, 1, "20", "111", 'P', "FeldFormatGeldMitCent", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000101 Zeile 0 Formular 0", 2009, 77, "6000101", 0, 0, "20", "111", 'P', "FeldFormatGeldMitCent", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000101 Zeile 2 leert Codes", 2009, 77, "6000101", 1, 2, "", "", 'P', "FeldFormatGeldMitCent", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000101 Zeile 99 leert Codes", 2005, 77, "6000101", 1, 99, "", "", 'P', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"Fallart 78 leert nicht", 2009, 78, "6000101", 1, 2, "20", "111", 'P', "FeldFormatGeldMitCent", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000013", 2005, 77, "6000013", 1, 1, "15", "105", 'U', "FeldFormatZahl", false, 1, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000026", 2009, 77, "6000026", 1, 1, "", "", 'A', "FeldFormatVordefiniert", true, 13, 1, VEMO_EINGEF_KZ_E},
        {"0100070", 2005, 77, "0100070", 1, 1, "", "", 'C', "FeldFormatString", true, 0, 1, VEMO_EINGEF_KZ_J},
        {"0100076", 2010, 77, "0100076", 1, 1, "", "", 'Y', "FeldFormatJaNein", true, 0, 1, VEMO_EINGEF_KZ_J},
        {"6000010", 2007, 77, "6000010", 1, 1, "", "", 'C', "FeldFormatString", true, 0, 1, VEMO_EINGEF_KZ_P},
        {"6000021", 2006, 77, "6000021", 1, 1, "", "", 'X', "FeldFormatJa", true, 1, 1, VEMO_EINGEF_KZ_S},
        {"6007012 2006 Zeile 99", 2006, 77, "6007012", 1, 99, "", "", 'P', "FeldFormatZahl", false, 0, 99, VEMO_EINGEF_KZ_KEINE},
        {"6007012 2010", 2010, 77, "6007012", 1, 1, "", "", '%', "FeldFormatGeldMitCent", false, 0, 99, VEMO_EINGEF_KZ_KEINE},
        {"6007013 2006", 2006, 77, "6007013", 1, 1, "40", "100", 'U', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6007013 2006 Zeile 2", 2006, 77, "6007013", 1, 2, "", "", 'U', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6012201 2005", 2005, 77, "6012201", 1, 1, "", "", '%', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6012201 2006", 2006, 77, "6012201", 1, 1, "41", "200", '%', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6007395 2008", 2008, 77, "6007395", 1, 1, "40", "435", '%', "FeldFormatZahl", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6007395 2009", 2009, 77, "6007395", 1, 1, "40", "436", '%', "FeldFormatGeldMitCent", false, 0, 1, VEMO_EINGEF_KZ_KEINE},
        {"6000303 2009", 2009, 77, "6000303", 1, 1, "15", "132", 'D', "FeldFormatDatum", true, 0, 1, VEMO_EINGEF_KZ_KEINE},
    };
    // clang-format on
    for (MetaCase const& c : cases) {
        // A new object per row, so that a value left over from the row before cannot satisfy a
        // check.
        vemo::data::KennzahlMetaInformation meta;
        // ASSERT leaves the whole test at the first field that is not found, since the checks
        // below would only report defaults; the rows after it are then not run.
        ASSERT_TRUE(dienst().getKennzahlMetaInformation(
            Unterfallart(c.ufa), vz(c.jahr), adresse(c.kennzahl, c.lfdNr, c.index), meta))
            << c.name;
        EXPECT_EQ(meta.getFeldName(), c.kennzahl) << c.name;
        EXPECT_EQ(meta.getVeranlagungszeitraum().jahr, c.jahr) << c.name;
        EXPECT_EQ(meta.getSachbereich(), c.sachbereich) << c.name;
        EXPECT_EQ(meta.getUntersachbereich(), "") << c.name;
        EXPECT_EQ(meta.getKennzahl(), c.kz) << c.name;
        EXPECT_EQ(meta.getSonderDruck(), "") << c.name;
        EXPECT_EQ(meta.getZeilenindex(), 1u) << c.name;
        EXPECT_EQ(meta.getLfdNrVordruck(), 1u) << c.name;
        EXPECT_EQ(meta.getHatFuehrende0(), c.fuehrende0) << c.name;
        EXPECT_EQ(meta.getMaxLaenge(), c.maxLaenge) << c.name;
        EXPECT_EQ(meta.getMaxMZI(), c.maxMZI) << c.name;
        EXPECT_EQ(meta.getEingefKZ(), c.eingef) << c.name;
        // A row with a null class would skip both format checks; the null must not reach the
        // comparison with a std::string.
        if (c.klasse != nullptr) {
            EXPECT_EQ(klasse(meta), c.klasse) << c.name;
            EXPECT_EQ(buchstabe(meta), c.buchstabe) << c.name;
        }
    }
}

// Three causes lead to false: a form number above 1, a key that is not exactly a known
// seven-character one, and a field that the given year does not hold. None of them throws, in
// contrast to a year outside the range.
TEST(FeldInfoMeta, NichtGefundenLaesstObjektUnberuehrt) {
    struct Case {
        char const* name;
        int jahr;
        char const* kennzahl;
        long lfdNr;
    } const cases[] = {
        // clang-format off
        {"Formular 2", 2009, "6000101", 2},
        {"Formular 3", 2005, "6000013", 3},
        {"leerer Schluessel", 2009, "", 1},
        {"acht Zeichen", 2009, "60001010", 1},
        {"sechs Zeichen", 2009, "600010", 1},
        {"Jahr fehlt dem Feld", 2005, "6000026", 1},
        {"6007361 nicht 2005", 2005, "6007361", 1},
        {"6007012 nicht 2005", 2005, "6007012", 1},
        {"6000014 nur 2005", 2006, "6000014", 1},
        {"0200003 nie", 2005, "0200003", 1},
    };
    // clang-format on
    for (Case const& c : cases) {
        vemo::data::KennzahlMetaInformation meta;
        // A marker that differs from the default, so that a write to the object before the lookup
        // fails would show.
        meta.setFeldName("vorher");
        EXPECT_FALSE(dienst().getKennzahlMetaInformation(Unterfallart(77), vz(c.jahr),
                                                         adresse(c.kennzahl, c.lfdNr, 1), meta))
            << c.name;
        EXPECT_EQ(meta.getFeldName(), "vorher") << c.name;
        // These two were not preset, so they must still hold what the default constructor gave
        // them.
        EXPECT_EQ(meta.getEingefKZ(), vemo::data::VEMO_EINGEF_KZ_UNBEKANNT) << c.name;
        EXPECT_FALSE(meta.getFormat()) << c.name;
    }
}

// For the metadata a year outside 2005 to 2010 is an error and not a mere miss: the call throws,
// where the form lookups further down return false or an empty list.
TEST(FeldInfoMeta, JahrAusserhalbWirftUndLaesstObjekt) {
    for (int jahr : {2004, 2011, 0, -1}) {
        vemo::data::KennzahlMetaInformation meta;
        meta.setFeldName("vorher");
        try {
            // Starts from a valid year and replaces the number afterwards, so the constructor
            // never sees the bad year and the exception has to come from the lookup.
            Veranlagungszeitraum zeitraum = vz(2009);
            zeitraum.jahr = jahr;  // the year as the period holds it, whatever its text
            dienst().getKennzahlMetaInformation(Unterfallart(77), zeitraum,
                                                adresse("6000101", 1, 1), meta);
            // Reached only when nothing was thrown. ADD_FAILURE does not end the test, so the
            // remaining years are still tried.
            ADD_FAILURE() << jahr << ": kein Fehler";
        } catch (std::logic_error const& e) {
            // The message carries the number as held, for example "Jahr: -1 wird nicht ...", and
            // its u-umlaut is the single byte 0xFC, not a UTF-8 sequence.
            EXPECT_EQ(std::string(e.what()), "Jahr: " + std::to_string(jahr) +
                                                 " wird nicht unterst\xfc"
                                                 "tzt!");
        }
        // Runs after the exception has been caught and shows that the year is checked before the
        // object is touched.
        EXPECT_EQ(meta.getFeldName(), "vorher") << jahr;
    }
}

TEST(FeldInfoMeta, FallartAlsName) {
    vemo::data::KennzahlMetaInformation meta;
    ASSERT_TRUE(dienst().getKennzahlMetaInformation(Unterfallart("77"), vz(2009),
                                                    adresse("6000101", 1, 2), meta));
    EXPECT_EQ(meta.getSachbereich(), "");
}

// Shared by the form tests. The two Zusatz values are fixed at 1 and 0 for all forms; the checks
// are non-fatal, so one wrong value does not hide the others.
void pruefeFormular(vemo::common::Formular const& f, char const* name, unsigned long sortId,
                    int jahr, int ufa, char const* fall) {
    EXPECT_EQ(f.getVordruckName(), name) << fall;
    EXPECT_EQ(f.getSortId(), sortId) << fall;
    EXPECT_EQ(f.getZusatz1(), 1u) << fall;
    EXPECT_EQ(f.getZusatz2(), 0u) << fall;
    EXPECT_EQ(f.getVeranlagungszeitraum().jahr, jahr) << fall;
    EXPECT_EQ(f.getUnterfallart().code, ufa) << fall;
}

// Asks both lookups the same question, as they must agree for each key and year. Years outside the
// range and keys of the wrong length, such as "6000101 " with its trailing blank, count as not
// found and do not throw.
TEST(FeldInfoFormular, FormularZuFeld) {
    struct Case {
        char const* kennzahl;
        int jahr;
        char const* formular;  // null: no form holds it
    } const cases[] = {
        // clang-format off
        {"6000101", 2005, "EUER"}, {"6000101", 2010, "EUER"},
        {"0100070", 2005, "ESt1A"}, {"0100076", 2010, "ESt1A"}, {"0100073", 2008, "ESt1A"},
        {"6000011", 2007, nullptr}, {"6000011", 2008, "EUER"}, {"6000011", 2010, "EUER"},
        {"6017399", 2008, nullptr}, {"6017399", 2009, "EUER"}, {"6017399", 2010, "EUER"},
        {"6007101", 2005, "EUER"}, {"6007101", 2006, nullptr},
        {"6000101", 2004, nullptr}, {"6000101", 2011, nullptr},
        {"6000101 ", 2005, nullptr}, {"600010", 2005, nullptr}, {"", 2005, nullptr},
        {"0200003", 2009, nullptr}, {"6999999", 2009, nullptr},
    };
    // clang-format on
    for (Case const& c : cases) {
        std::string const fall = std::string(c.kennzahl) + " " + std::to_string(c.jahr);
        vemo::common::Formular f;
        bool const hat = dienst().hatFormularZuFeldName(Unterfallart(77), vz(c.jahr), c.kennzahl);
        bool const gefunden =
            dienst().getFormularZuFeldName(Unterfallart(77), vz(c.jahr), c.kennzahl, f);
        EXPECT_EQ(hat, gefunden) << fall;
        EXPECT_EQ(gefunden, c.formular != nullptr) << fall;
        if (c.formular == nullptr) {
            // A fresh object must still be unset after a miss.
            EXPECT_FALSE(f.istGesetzt()) << fall;
            continue;
        }
        // The sort number follows from the form name: 77001 for ESt1A and 77002 for EUER.
        bool const est = std::string(c.formular) == "ESt1A";
        pruefeFormular(f, c.formular, est ? 77001 : 77002, c.jahr, 77, fall.c_str());
    }
}

// A case type given as text works if it yields the code 77; "abc" and a default-constructed one
// find no form, and neither throws.
TEST(FeldInfoFormular, FallartEntscheidetNurNachCode) {
    vemo::common::Formular f;
    EXPECT_FALSE(dienst().getFormularZuFeldName(Unterfallart(78), vz(2005), "6000101", f));
    EXPECT_FALSE(dienst().hatFormularZuFeldName(Unterfallart("abc"), vz(2005), "6000101"));
    EXPECT_FALSE(dienst().hatFormularZuFeldName(Unterfallart(), vz(2005), "6000101"));
    Unterfallart const alsName("77");
    ASSERT_TRUE(dienst().getFormularZuFeldName(alsName, vz(2005), "6000101", f));
    // The form keeps the case type as the caller passed it, name included, and not just its code.
    EXPECT_EQ(f.getUnterfallart().name, "77");
    EXPECT_EQ(f.getSortId(), 77002u);
}

// One object goes through a hit, a miss and a second hit. After the miss it still holds the 2006
// form, so a caller has to look at the return value and not at the content.
TEST(FeldInfoFormular, ErgebnisUnberuehrtOderUeberschrieben) {
    vemo::common::Formular f;
    ASSERT_TRUE(dienst().getFormularZuFeldName(Unterfallart(77), vz(2006), "6000101", f));
    EXPECT_FALSE(dienst().getFormularZuFeldName(Unterfallart(77), vz(2011), "6000101", f));
    pruefeFormular(f, "EUER", 77002, 2006, 77, "nach false");
    ASSERT_TRUE(dienst().getFormularZuFeldName(Unterfallart(77), vz(2009), "0100070", f));
    pruefeFormular(f, "ESt1A", 77001, 2009, 77, "ueberschrieben");
}

TEST(FeldInfoFormular, FormulareEinesJahres) {
    for (int jahr = 2005; jahr <= 2010; ++jahr) {
        std::list<vemo::common::Formular> const liste =
            dienst().getFormulare(Unterfallart(77), vz(jahr));
        // Fatal, because front() and back() on an empty list are undefined.
        ASSERT_EQ(liste.size(), 2u) << jahr;
        // The order is part of the contract: the form with the lower sort number comes first.
        pruefeFormular(liste.front(), "ESt1A", 77001, jahr, 77, "erstes");
        pruefeFormular(liste.back(), "EUER", 77002, jahr, 77, "zweites");
    }
    std::list<vemo::common::Formular> alsName = dienst().getFormulare(Unterfallart("77"), vz(2008));
    ASSERT_EQ(alsName.size(), 2u);
    // Emptying the caller's list must not reach the service's own data; the next call has to give
    // two forms again.
    alsName.clear();
    EXPECT_EQ(dienst().getFormulare(Unterfallart("77"), vz(2008)).size(), 2u);
    EXPECT_TRUE(dienst().getFormulare(Unterfallart(77), vz(2004)).empty());
    EXPECT_TRUE(dienst().getFormulare(Unterfallart(77), vz(2011)).empty());
    EXPECT_TRUE(dienst().getFormulare(Unterfallart(78), vz(2007)).empty());
    EXPECT_TRUE(dienst().getFormulare(Unterfallart("abc"), vz(2007)).empty());
}

TEST(FeldInfoAuswahl, KeineListenAberJahrGeprueft) {
    for (int jahr = 2005; jahr <= 2010; ++jahr) {
        // Starts with one element, so that the empty list afterwards proves the call cleared it.
        std::list<vemo::data::AuswahllistenInformation> listen(1);
        EXPECT_FALSE(dienst().getAuswahllisten(Unterfallart(77), vz(jahr), "6000101", listen))
            << jahr;
        EXPECT_TRUE(listen.empty()) << jahr;
        listen.resize(1);
        // Neither the case type nor the key is checked: with both empty the call still clears the
        // list and returns false.
        EXPECT_FALSE(dienst().getAuswahllisten(Unterfallart(), vz(jahr), "", listen)) << jahr;
        EXPECT_TRUE(listen.empty()) << jahr;
    }
    std::list<vemo::data::AuswahllistenInformation> listen(2);
    EXPECT_THROW(dienst().getAuswahllisten(Unterfallart(77), vz(2011), "6000101", listen),
                 std::logic_error);
    // The year is checked before the list is cleared, so both elements survive the exception.
    EXPECT_EQ(listen.size(), 2u);
}

}  // namespace
