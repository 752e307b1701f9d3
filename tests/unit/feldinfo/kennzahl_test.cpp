// The field-metadata record and its transfer into the host's metadata object.
#include <gtest/gtest.h>

#include <string>

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "masterdata/Kennzahl.h"
#include "masterdata/feldinfo/KennzahlUebertragung.h"
#include "vemo/feldformat.h"
#include "vemo/metainfo.h"

namespace {

using pruvo::Kennzahl;
// The pointee is const, so records and host objects share a format without changing it. Tests
// compare use_count(), so an extra named copy of such a pointer in a test shifts the expected
// numbers.
typedef boost::shared_ptr<vemo::vemobasis::FeldFormat const> FormatZeiger;

// The returned pointer is the sole owner, so a caller that keeps it in one variable starts at
// use_count() 1.
FormatZeiger neuesFormat(char buchstabe) {
    return FormatZeiger(new vemo::vemobasis::FeldFormatJa("X", buchstabe));
}

// Builds a record for 2009 in which a test spells out only the values it is about. The three
// defaulted texts are neighbours of the same type, so swapping them in a call compiles silently.
// An empty FormatZeiger() gives a record without a format.
Kennzahl satz(std::string const& feld, FormatZeiger const& format,
              std::string const& maxLaenge = "", std::string const& eingefKZ = " ",
              std::string const& maxMZI = "1", unsigned long lfdNr = 1, unsigned long zeile = 1) {
    // The form number goes in before the row, the same order as in this helper's own parameters.
    return Kennzahl(Veranlagungszeitraum(2009, "YYYY"), feld, lfdNr, zeile, "20", "", "111", format,
                    false, "", maxLaenge, eingefKZ, maxMZI);
}

// The limit is stored as text and read as a number the way atoi does it: leading blanks and a sign
// are accepted, and reading stops at the first other character. So "12x" gives 12, while "x12" and
// the empty text give 0 instead of an error.
TEST(Kennzahl, MaxLaengeWieAtoi) {
    struct Case {
        char const* text;
        int zahl;
    } const cases[] = {{"", 0},    {"25", 25},  {"007", 7}, {"12x", 12},
                       {"x12", 0}, {" 13", 13}, {"-4", -4}, {"+5", 5}};
    for (Case const& c : cases) {
        EXPECT_EQ(satz("6000101", FormatZeiger(), c.text).getMaxLaenge(), c.zahl)
            << "'" << c.text << "'";
    }
}

// Both numbers are unsigned long and adjacent in the constructor, so the compiler cannot catch a
// swap. The differing values 2 and 1 make it visible.
TEST(Kennzahl, FormularnummerVorZeilenindex) {
    Kennzahl const k = satz("6000101", FormatZeiger(), "", " ", "1", 2, 1);
    EXPECT_EQ(k.getLfdNrVordruck(), 2u);
    EXPECT_EQ(k.getZeilenindex(), 1u);
}

// Follows the owner count through nested scopes: 1 for the local pointer, 2 with the record, 3
// with its copy, then back to 2 and 1 as the scopes close.
TEST(Kennzahl, KopieTeiltDasFormat) {
    FormatZeiger format = neuesFormat('P');
    {
        Kennzahl const a = satz("6000101", format);
        EXPECT_EQ(format.use_count(), 2);
        {
            Kennzahl const b(a);  // NOLINT(performance-unnecessary-copy-initialization): tested
            // Compares addresses, not contents: a copy that cloned the format would fail here and
            // would also leave the count at 2.
            EXPECT_EQ(b.getFormat().get(), format.get());
            EXPECT_EQ(format.use_count(), 3);
        }
        EXPECT_EQ(format.use_count(), 2);
    }
    EXPECT_EQ(format.use_count(), 1);
}

// Assignment must both take over the source's values and let go of the format that the target held
// before.
TEST(Kennzahl, ZuweisungGibtAltesFormatFrei) {
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> alt = neuesFormat('%');
    // A weak pointer watches the old format without counting as an owner, so it does not keep it
    // alive.
    boost::weak_ptr<vemo::vemobasis::FeldFormat const> altSchwach = alt;
    FormatZeiger neu = neuesFormat('P');
    Kennzahl ziel = satz("6000901", alt);
    // From here on the target record is the last owner of the old format. Without this reset,
    // expired() would stay false even after a correct assignment.
    alt.reset();
    Kennzahl const quelle = satz("6000101", neu, "25", "E", "99");
    ziel = quelle;
    EXPECT_TRUE(altSchwach.expired());
    EXPECT_EQ(ziel.getFormat().get(), neu.get());
    EXPECT_EQ(ziel.getFeldName(), "6000101");
    EXPECT_EQ(ziel.getMaxLaengeText(), "25");
    EXPECT_EQ(ziel.getEingefKZ(), "E");
    EXPECT_EQ(ziel.getMaxMZI(), "99");
    // The three owners are the local pointer, the source and the target.
    EXPECT_EQ(neu.use_count(), 3);
}

// Self-assignment must leave every value in place. The record is built directly rather than
// through satz so that its values differ from that helper's defaults and a field that was reset or
// lost stands out.
TEST(Kennzahl, ZuweisungAnSichSelbst) {
    FormatZeiger format = neuesFormat('P');
    Kennzahl k(Veranlagungszeitraum(2007, "YYYY"), "6000013", 3, 4, "15", "x", "105", format, true,
               "S", "1", "P", "99");
    // Going through a reference keeps compilers from warning about an obvious self-assignment,
    // while the operator still gets its own object as the source.
    Kennzahl& selbst = k;
    k = selbst;
    EXPECT_EQ(k.getVeranlagungszeitraum().jahr, 2007);
    EXPECT_EQ(k.getFeldName(), "6000013");
    EXPECT_EQ(k.getLfdNrVordruck(), 3u);
    EXPECT_EQ(k.getZeilenindex(), 4u);
    EXPECT_EQ(k.getSachbereich(), "15");
    EXPECT_EQ(k.getUntersachbereich(), "x");
    EXPECT_EQ(k.getKennzahl(), "105");
    EXPECT_EQ(k.getFormat().get(), format.get());
    EXPECT_TRUE(k.getHatFuehrende0());
    EXPECT_EQ(k.getSonderDruck(), "S");
    EXPECT_EQ(k.getMaxLaengeText(), "1");
    EXPECT_EQ(k.getEingefKZ(), "P");
    EXPECT_EQ(k.getMaxMZI(), "99");
    // The local pointer and the record remain the owners. A lower count would mean the format was
    // released, a higher one that a reference leaked.
    EXPECT_EQ(format.use_count(), 2);
}

// A null format is a valid state: copy construction and assignment have to pass it on without
// dereferencing it.
TEST(Kennzahl, LeeresFormatKopierbar) {
    Kennzahl a = satz("6000101", FormatZeiger());
    Kennzahl b(a);  // NOLINT(performance-unnecessary-copy-initialization): the copy is tested
    Kennzahl c = satz("6000201", FormatZeiger());
    c = b;
    EXPECT_FALSE(b.getFormat());
    EXPECT_FALSE(c.getFormat());
    EXPECT_EQ(c.getFeldName(), "6000101");
}

// After the swap each record must hold the other's values. One side has a format and the other
// none, so the check also covers moving a pointer against an empty one.
TEST(Kennzahl, TauschTauschtAlles) {
    FormatZeiger f1 = neuesFormat('P');
    Kennzahl a = satz("6000101", f1, "5", "J", "1", 1, 1);
    Kennzahl b(Veranlagungszeitraum(2006, "YYYY"), "6007012", 2, 7, "", "", "", FormatZeiger(),
               true, "", "", " ", "99");
    a.swap(b);
    EXPECT_EQ(a.getFeldName(), "6007012");
    EXPECT_EQ(a.getVeranlagungszeitraum().jahr, 2006);
    EXPECT_EQ(a.getLfdNrVordruck(), 2u);
    EXPECT_EQ(a.getZeilenindex(), 7u);
    EXPECT_FALSE(a.getFormat());
    EXPECT_TRUE(a.getHatFuehrende0());
    EXPECT_EQ(b.getFeldName(), "6000101");
    EXPECT_EQ(b.getVeranlagungszeitraum().jahr, 2009);
    EXPECT_EQ(b.getFormat().get(), f1.get());
    EXPECT_EQ(b.getEingefKZ(), "J");
    // The local pointer and b own the format now. A count of 3 would mean that a still held on to
    // it.
    EXPECT_EQ(f1.use_count(), 2);
}

// When the leading-zero flag is given as text, exactly "true" in lower case switches it on. Other
// spellings, "1", the empty text and a trailing blank all yield false, without an error.
TEST(Kennzahl, FuehrendeNullAlsText) {
    struct Case {
        char const* text;
        bool flag;
    } const cases[] = {{"true", true}, {"TRUE", false}, {"True", false},
                       {"1", false},   {"", false},     {"true ", false}};
    for (Case const& c : cases) {
        // The explicit std::string matters: a bare char pointer converts to bool in preference to
        // a class type, so the bool form of the constructor would be chosen and every row would
        // yield true.
        Kennzahl const k(Veranlagungszeitraum(2005, "YYYY"), "6000101", 1, 1, "", "", "",
                         FormatZeiger(), std::string(c.text), "", "", " ", "1");
        EXPECT_EQ(k.getHatFuehrende0(), c.flag) << "'" << c.text << "'";
    }
}

// The first character alone decides the code, so "PX" counts as P and two blanks count as one
// blank. Case matters, and the empty text or an unlisted letter ends as UNBEKANNT.
TEST(UebertrageKennzahl, EingefuegtesKennzeichen) {
    struct Case {
        char const* kz;
        vemo::data::vemo_eingef_kennzahl_t code;
    } const cases[] = {
        // clang-format off
        {" ", vemo::data::VEMO_EINGEF_KZ_KEINE},   {"P", vemo::data::VEMO_EINGEF_KZ_P},
        {"J", vemo::data::VEMO_EINGEF_KZ_J},       {"E", vemo::data::VEMO_EINGEF_KZ_E},
        {"S", vemo::data::VEMO_EINGEF_KZ_S},       {"PX", vemo::data::VEMO_EINGEF_KZ_P},
        {"p", vemo::data::VEMO_EINGEF_KZ_UNBEKANNT}, {"X", vemo::data::VEMO_EINGEF_KZ_UNBEKANNT},
        {"", vemo::data::VEMO_EINGEF_KZ_UNBEKANNT},  {"  ", vemo::data::VEMO_EINGEF_KZ_KEINE},
    };
    // clang-format on
    for (Case const& c : cases) {
        // Each row needs a fresh target. An unknown mark does not overwrite an earlier code, so a
        // reused object would show the previous row's result for "p", "X" and "".
        vemo::data::KennzahlMetaInformation meta;
        pruvo::feldinfo::uebertrageKennzahl(satz("6000101", FormatZeiger(), "", c.kz), meta);
        EXPECT_EQ(meta.getEingefKZ(), c.code) << "'" << c.kz << "'";
    }
}

// Checks the whole transfer field by field. Two texts change type on the way: the maximum length
// "13" arrives as the number 13 and the value "99" as the unsigned number 99.
TEST(UebertrageKennzahl, AlleWerte) {
    FormatZeiger format = neuesFormat('P');
    Kennzahl const k(Veranlagungszeitraum(2008, "YYYY"), "6000026", 1, 1, "15", "u", "132", format,
                     true, "D", "13", "E", "99");
    vemo::data::KennzahlMetaInformation meta;
    pruvo::feldinfo::uebertrageKennzahl(k, meta);
    EXPECT_EQ(meta.getFeldName(), "6000026");
    EXPECT_EQ(meta.getVeranlagungszeitraum().jahr, 2008);
    EXPECT_EQ(meta.getVeranlagungszeitraum().text, "2008");
    EXPECT_EQ(meta.getSonderDruck(), "D");
    EXPECT_EQ(meta.getSachbereich(), "15");
    EXPECT_EQ(meta.getUntersachbereich(), "u");
    EXPECT_EQ(meta.getKennzahl(), "132");
    EXPECT_EQ(meta.getZeilenindex(), 1u);
    EXPECT_TRUE(meta.getHatFuehrende0());
    EXPECT_EQ(meta.getLfdNrVordruck(), 1u);
    EXPECT_EQ(meta.getMaxLaenge(), 13);
    EXPECT_EQ(meta.getMaxMZI(), 99u);
    EXPECT_EQ(meta.getEingefKZ(), vemo::data::VEMO_EINGEF_KZ_E);
    // The host object receives the same format object, not a clone, and becomes one of its owners.
    EXPECT_EQ(meta.getFormat().get(), format.get());
    EXPECT_EQ(format.use_count(), 3);  // here, the record, the host object
}

// A second transfer into the same object overwrites the earlier values even with empty ones. The
// exception is the mark: "x" is unknown, so the P from the first transfer stays.
TEST(UebertrageKennzahl, ZweiteUebertragungBehaeltKennzeichen) {
    vemo::data::KennzahlMetaInformation meta;
    FormatZeiger format = neuesFormat('%');
    // Fills the target with values that must disappear later: a Sachbereich of "20", the length 25
    // and another format.
    pruvo::feldinfo::uebertrageKennzahl(satz("6000010", neuesFormat('C'), "25", "P"), meta);
    Kennzahl const zweite(Veranlagungszeitraum(2010, "YYYY"), "6000901", 1, 1, "", "", "", format,
                          false, "", "", "x", "1");
    pruvo::feldinfo::uebertrageKennzahl(zweite, meta);
    EXPECT_EQ(meta.getFeldName(), "6000901");
    EXPECT_EQ(meta.getVeranlagungszeitraum().jahr, 2010);
    EXPECT_EQ(meta.getSachbereich(), "");
    // The empty length text becomes 0 and replaces the 25 from the first transfer.
    EXPECT_EQ(meta.getMaxLaenge(), 0);
    EXPECT_EQ(meta.getFormat().get(), format.get());
    EXPECT_EQ(meta.getEingefKZ(), vemo::data::VEMO_EINGEF_KZ_P);
}

// A missing format is transferred as well, so the target does not keep the format of the record
// before it.
TEST(UebertrageKennzahl, LeeresFormatWirdUebergeben) {
    vemo::data::KennzahlMetaInformation meta;
    pruvo::feldinfo::uebertrageKennzahl(satz("6000101", neuesFormat('P')), meta);
    // Shows that a format was really there. Otherwise the final check would also pass if no
    // transfer ever set one.
    ASSERT_TRUE(meta.getFormat());
    pruvo::feldinfo::uebertrageKennzahl(satz("6000101", FormatZeiger()), meta);
    EXPECT_FALSE(meta.getFormat());
}

}  // namespace
