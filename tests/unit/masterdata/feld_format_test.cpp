// The 20 format descriptors and the creation of the host's format objects from them.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "masterdata/KennzahlTabelle.h"
#include "tests/unit/masterdata/ProtokollHilfe.h"
#include "tests/unit/masterdata/StammdatenHilfen.h"
#include "vemo/feldformat.h"

using pruvo::FeldFormatDesc;
using pruvo::KennzahlDataContainer;
using vemo::vemobasis::FeldFormatArgument;

namespace {

// Records built by satz keep a pointer to this list, so it sits at namespace scope and outlives
// each of them. Its count is 0, so the null value array has no element to read.
pruvo::t_auswahlliste const leereListe = {0, nullptr};

// Builds a record with just the fields these tests set, the rest being zero from the memset. The
// record borrows format and auswahl as plain pointers, so a descriptor or list passed in must live
// until the format object has been created.
KennzahlDataContainer satz(FeldFormatDesc const* format, char typ,
                           pruvo::t_auswahlliste const* auswahl = &leereListe) {
    KennzahlDataContainer r;
    std::memset(&r, 0, sizeof r);
    // Copies as many bytes as the field holds. The literal supplies eight, seven digits and the
    // terminating zero, so the field must not be larger than that.
    std::memcpy(r.feldName, "6000101", sizeof r.feldName);
    r.typ = typ;
    r.eingefKZ = ' ';
    r.format = format;
    r.auswahl = auswahl;
    return r;
}

// The arguments as text: numbers as digits, texts quoted, lists in brackets.
std::string argumente(vemo::vemobasis::FeldFormat const& f) {
    std::string s;
    for (FeldFormatArgument const& a : f.getArgumente()) {
        // The separator goes in front of every argument except the first, told by s still being
        // empty. The seven arguments of descriptor 3 thus become 1, "OhneVorzeichen", 0, -1, -1,
        // "Y", "N".
        if (!s.empty()) s += ", ";
        if (a.art == FeldFormatArgument::ZAHL) {
            s += std::to_string(a.zahl);
        } else if (a.art == FeldFormatArgument::TEXT) {
            s += "\"" + a.text + "\"";
        } else {
            s += "[";
            // The comma is put before each element but the first, so the values A, a, b give
            // [A,a,b] and an empty list gives [].
            for (std::size_t i = 0; i < a.liste.size(); ++i) s += (i ? "," : "") + a.liste[i];
            s += "]";
        }
    }
    return s;
}

}  // namespace

// The table is read by position: row n - 1 belongs to descriptor n, so a row inserted or moved
// shifts the expectation of those after it. Each row pins the type code, the class made from it
// and the arguments in their order.
TEST(FeldFormatDesc, TheTwentyDescriptors) {
    struct Case {
        int typ;
        char const* klasse;
        char const* argumente;
    } const cases[] = {
        // clang-format off
        {8, "FeldFormatString", "-1, \"\""},
        {7, "FeldFormatJaNein", "\"1\", \"2\""},
        {3, "FeldFormatZahl", "1, \"OhneVorzeichen\", 0, -1, -1, \"Y\", \"N\""},
        {8, "FeldFormatString", "6, \"\\d+\""},
        {8, "FeldFormatString", "25, \"\""},
        {6, "FeldFormatJa", "\"X\""},
        {8, "FeldFormatString", "60, \"\""},
        {3, "FeldFormatZahl", "-1, \"NurMinusVorzeichen\", 2, -1, -1, \"Y\", \"N\""},
        {3, "FeldFormatZahl", "-1, \"OhneVorzeichen\", 2, -1, -1, \"Y\", \"N\""},
        {1, "FeldFormatDatum", "\"TT.MM.JJJJ\""},
        {3, "FeldFormatZahl", "-1, \"OhneVorzeichen\", 0, -1, -1, \"Y\", \"N\""},
        {3, "FeldFormatZahl", "-1, \"NurMinusVorzeichen\", 0, -1, -1, \"Y\", \"N\""},
        {6, "FeldFormatJa", "\"1\""},
        {8, "FeldFormatString", "30, \"\""},
        {8, "FeldFormatString", "5, \"\\d+\""},
        {8, "FeldFormatString", "29, \"\""},
        {9, "FeldFormatVordefiniert", "13, \"Steuernummer\""},
        {4, "FeldFormatGeldMitCent", "-1, \"NurMinusVorzeichen\", 2, -1, 12, \"Y\", \"N\""},
        {1, "FeldFormatDatum", "\"TT.MM.\""},
        {4, "FeldFormatGeldMitCent", "-1, \"OhneVorzeichen\", 2, -1, 12, \"Y\", \"N\""},
    };
    // clang-format on
    EXPECT_EQ(nullptr, pruvo::getFeldFormatDesc(0));
    // Descriptor numbers start at 1. The numbers 0 and 21 lie just outside either end and give
    // null instead of an entry.
    EXPECT_EQ(nullptr, pruvo::getFeldFormatDesc(21));
    pruvo::KennzahlTabelle tabelle;
    for (int n = 1; n <= 20; ++n) {
        Case const& c = cases[n - 1];
        SCOPED_TRACE("descriptor " + std::to_string(n));
        FeldFormatDesc const* d = pruvo::getFeldFormatDesc(n);
        // Stops the test here on null, since the next lines read through d.
        ASSERT_NE(nullptr, d);
        EXPECT_EQ(c.typ, d->typ);
        // The letter 'Q' is independent of the numeric type code in the descriptor. It travels
        // from the record into the format object and comes back from get() below.
        KennzahlDataContainer const r = satz(d, 'Q');
        boost::shared_ptr<vemo::vemobasis::FeldFormat const> f =
            tabelle.createEruFeldFormatFromStruct(&r);
        ASSERT_TRUE(f);
        EXPECT_EQ(c.klasse, f->getKlassenName());
        EXPECT_EQ(c.argumente, argumente(*f));
        EXPECT_EQ('Q', f->get());
    }
}

// Each type code uses a part of the descriptor, and the unused part must hold fixed fill values:
// INT_MIN for numbers, '\x07' for the two marker characters, "" for texts. A date of type 1, for
// example, has a real datumFormat, while its laenge is INT_MIN and its vorzeichen is empty.
TEST(FeldFormatDesc, FieldsThatTheTypeCodePassesNotHoldFillValues) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE("descriptor " + std::to_string(n));
        FeldFormatDesc const& d = *pruvo::getFeldFormatDesc(n);
        bool const zahl = d.typ >= 3 && d.typ <= 5;
        // The length is used by the number types 3 to 5 and also by 8, 9 and 11, so it needs a
        // wider condition than the other number fields.
        bool const laenge = zahl || d.typ == 8 || d.typ == 9 || d.typ == 11;
        if (!laenge) {
            EXPECT_EQ(INT_MIN, d.laenge);
        }
        if (!zahl) {
            EXPECT_EQ(INT_MIN, d.zahlWert1);
            EXPECT_EQ(INT_MIN, d.zahlWert2);
            EXPECT_EQ(INT_MIN, d.zahlWert3);
            EXPECT_EQ('\x07', d.zahlKennzeichen1);
            EXPECT_EQ('\x07', d.zahlKennzeichen2);
            EXPECT_STREQ("", d.vorzeichen);
        }
        if (d.typ != 8 && d.typ != 11) {
            EXPECT_STREQ("", d.muster);
        }
        if (d.typ != 1 && d.typ != 2) {
            EXPECT_STREQ("", d.datumFormat);
        }
        if (d.typ != 9) {
            EXPECT_STREQ("", d.vordefiniertName);
        }
        // Type 6 has one text, as in "X", and type 7 has two, as in "1" and "2". That is why
        // jaText is excused for both codes and neinText for 7 alone.
        if (d.typ != 6 && d.typ != 7) {
            EXPECT_STREQ("", d.jaText);
        }
        if (d.typ != 7) {
            EXPECT_STREQ("", d.neinText);
        }
        // These four codes occur in none of the twenty descriptors. The next test covers them by
        // changing the code in a copy.
        EXPECT_NE(2, d.typ);
        EXPECT_NE(5, d.typ);
        EXPECT_NE(10, d.typ);
        EXPECT_NE(11, d.typ);
    }
}

TEST(FeldFormat, TypeCodesWithoutDescriptorInTheData) {
    pruvo::KennzahlTabelle tabelle;
    // Works on a copy, so that changing typ does not reach the descriptor which other tests read.
    // Descriptor 10 is the date "TT.MM.JJJJ", and type 2 takes the same pattern into another
    // class.
    FeldFormatDesc d = *pruvo::getFeldFormatDesc(10);
    d.typ = 2;
    KennzahlDataContainer r = satz(&d, 'D');
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> f =
        tabelle.createEruFeldFormatFromStruct(&r);
    ASSERT_TRUE(f);
    EXPECT_EQ("FeldFormatDatumBereich", f->getKlassenName());
    EXPECT_EQ("\"TT.MM.JJJJ\"", argumente(*f));

    // Descriptor 20 has type 4. Under type 5 the seven arguments stay the same, including the 2
    // and the 12, and the class name alone tells the two apart.
    FeldFormatDesc geld = *pruvo::getFeldFormatDesc(20);
    geld.typ = 5;
    r = satz(&geld, '%');
    f = tabelle.createEruFeldFormatFromStruct(&r);
    ASSERT_TRUE(f);
    EXPECT_EQ("FeldFormatGeldOhneCent", f->getKlassenName());
    EXPECT_EQ("-1, \"OhneVorzeichen\", 2, -1, 12, \"Y\", \"N\"", argumente(*f));

    // Type code 11 makes the same text format as 8.
    FeldFormatDesc text = *pruvo::getFeldFormatDesc(4);
    text.typ = 11;
    r = satz(&text, 'O');
    f = tabelle.createEruFeldFormatFromStruct(&r);
    ASSERT_TRUE(f);
    EXPECT_EQ("FeldFormatString", f->getKlassenName());
    EXPECT_EQ("6, \"\\d+\"", argumente(*f));

    // Type code 10: the selection values in byte order, each once.
    FeldFormatDesc aufzaehlung = *pruvo::getFeldFormatDesc(1);
    aufzaehlung.typ = 10;
    r = satz(&aufzaehlung, 'C');
    f = tabelle.createEruFeldFormatFromStruct(&r);
    ASSERT_TRUE(f);
    EXPECT_EQ("FeldFormatEnumeration", f->getKlassenName());
    // satz was given no list here, so the record points to leereListe. An empty selection still
    // makes a format object, with an empty list as its argument.
    EXPECT_EQ("[]", argumente(*f));
    // Unsorted and with "b" twice. In byte order the capital comes first, so the four values end
    // up as A, a, b.
    char const* const werte[] = {"b", "A", "b", "a"};
    pruvo::t_auswahlliste const liste = {4, werte};
    r = satz(&aufzaehlung, 'C', &liste);
    f = tabelle.createEruFeldFormatFromStruct(&r);
    EXPECT_EQ("[A,a,b]", argumente(*f));
    // A negative count is treated like an empty list, although the array behind it has four
    // values.
    pruvo::t_auswahlliste const negativ = {-1, werte};
    r = satz(&aufzaehlung, 'C', &negativ);
    EXPECT_EQ("[]", argumente(*tabelle.createEruFeldFormatFromStruct(&r)));
}

TEST(FeldFormat, EveryCallMakesANewObject) {
    pruvo::KennzahlTabelle tabelle;
    KennzahlDataContainer const r = satz(pruvo::getFeldFormatDesc(9), '%');
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> a =
        tabelle.createEruFeldFormatFromStruct(&r);
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> b =
        tabelle.createEruFeldFormatFromStruct(&r);
    ASSERT_TRUE(a && b);
    // Both objects are alive at this point, so different addresses prove two objects and not one
    // address used again.
    EXPECT_NE(a.get(), b.get());
    // A count of 1 shows that the table keeps no share of its own in what it returns.
    EXPECT_EQ(1, a.use_count());
}

TEST(FeldFormat, BadTypeCodeGivesNoFormatAndAMessageEvenWithoutDebugOutput) {
    struct Case {
        int typ;
        // The codes 1 to 11 each make a format in the tests above. 0 and 12 are the nearest values
        // outside, -3 is a negative one, and both debug settings are covered.
        bool debug;
    } const cases[] = {{0, false}, {12, false}, {-3, true}, {12, true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.typ);
        std::vector<std::string> zeilen;
        boost::shared_ptr<vemo::vemobasis::FeldFormat const> f;
        {
            // Opened before the table and read after the table's block has closed, so that the
            // constructor and destructor lines can be among those collected.
            stammdatentest::Protokoll protokoll(c.debug);
            {
                pruvo::KennzahlTabelle tabelle;
                FeldFormatDesc d = *pruvo::getFeldFormatDesc(1);
                d.typ = c.typ;
                KennzahlDataContainer const r = satz(&d, 'P');
                f = tabelle.createEruFeldFormatFromStruct(&r);
            }
            zeilen = protokoll.zeilen("vemodata.vemo.master.data.impl.KennzahlTabelle");
        }
        EXPECT_FALSE(f);
        // The message carries the numeric type code, so code 12 ends in "KennzahlDataContainer:
        // 12|99".
        std::string const meldung =
            "meldung|createEruFeldFormatFromStruct|99|"
            "falscher Feldtypenname in KennzahlDataContainer: " +
            std::to_string(c.typ) + "|99";
        std::vector<std::string> erwartet;
        if (c.debug) {
            // The debug line reports the record's letter, 'P' being 80, and not the faulty type
            // code. It is written before the code is rejected, hence its place ahead of the
            // message.
            erwartet = {
                "traceKonstruktorBeginn|KennzahlTabelle()",
                "traceKonstruktorEnde|KennzahlTabelle()",
                "debug|createEruFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: 80",
                meldung,
                "traceDestruktorBeginn|KennzahlTabelle()",
                "traceDestruktorEnde|KennzahlTabelle()"};
        } else {
            // Turning debug off removes the traces and the debug line, but the message remains.
            erwartet = {meldung};
        }
        EXPECT_EQ(erwartet, zeilen);
    }
}

TEST(FeldFormat, DebugTextNamesTheLetterByItsCode) {
    std::vector<std::string> zeilen;
    {
        stammdatentest::Protokoll protokoll;
        {
            pruvo::KennzahlTabelle tabelle;
            KennzahlDataContainer const r = satz(pruvo::getFeldFormatDesc(9), '%');
            EXPECT_TRUE(tabelle.createEruFeldFormatFromStruct(&r));
        }
        zeilen = protokoll.zeilen("vemodata.vemo.master.data.impl.KennzahlTabelle");
    }
    // Two constructor lines, one debug line and two destructor lines make five, which puts the
    // debug line at index 2. The assertion also guards that index.
    ASSERT_EQ(5u, zeilen.size());
    // The letter '%' appears as its character code 37.
    EXPECT_EQ("debug|createEruFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: 37",
              zeilen[2]);
}
