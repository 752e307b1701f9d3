// The host value types as the plug-in builds them.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "vemo/exception.h"
#include "vemo/valuetypes.h"

namespace {

Unterfallart ausName(char const* name) { return Unterfallart(name); }

TEST(Unterfallart, Konstruktoren) {
    Unterfallart const aus77(77);
    EXPECT_EQ(aus77.code, 77);
    EXPECT_EQ(aus77.name, "77");
    Unterfallart const ausText("77");
    EXPECT_EQ(ausText.code, 77);
    EXPECT_EQ(ausText.name, "77");
    Unterfallart const euer("EUER");
    EXPECT_EQ(euer.code, -99);
    EXPECT_EQ(euer.name, "EUER");
    Unterfallart const leer("");
    EXPECT_EQ(leer.code, -99);
    Unterfallart const gemischt("7a");
    EXPECT_EQ(gemischt.code, -99);
    Unterfallart const standard;
    EXPECT_EQ(standard.code, -99);
    EXPECT_EQ(standard.name, "");
}

struct VergleichFall {
    char const* name;
    Unterfallart a;
    Unterfallart b;
    int erwartet;
};

TEST(Unterfallart, Vergleich) {
    // clang-format off
    VergleichFall const faelle[] = {
        {"77 text vs 77 code", ausName("77"), Unterfallart(77), 0},
        {"codes 10 < 77", Unterfallart(10), Unterfallart(77), -1},
        {"codes 77 > 10", Unterfallart(77), Unterfallart(10), 1},
        {"codes decide over names", ausName("10"), ausName("077"), -1},
        {"EUER vs euer", ausName("EUER"), ausName("euer"), 0},
        {"EUER vs 77 by names", ausName("EUER"), Unterfallart(77), 1},
        {"77 vs EUER by names", Unterfallart(77), ausName("EUER"), -1},
        {"prefix first", ausName("EUE"), ausName("EUER"), -1},
        {"longer after prefix", ausName("EUER"), ausName("eue"), 1},
        {"case-blind order", ausName("abc"), ausName("ABD"), -1},
        {"unsigned bytes", ausName("\xe4"), ausName("z"), 1},
        {"umlaut lowered", ausName("\xc4" "X"), ausName("\xe4" "x"), 0},
        {"empty names", ausName(""), ausName(""), 0},
        {"empty first", ausName(""), ausName("A"), -1},
    };
    // clang-format on
    for (VergleichFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.a.compare(f.b), f.erwartet);
        EXPECT_EQ(f.b.compare(f.a), -f.erwartet);
    }
}

TEST(Unterfallart, OrdnetKarte) {
    std::map<Unterfallart, int> karte;
    karte.insert(std::make_pair(Unterfallart(77), 1));
    karte.insert(std::make_pair(Unterfallart(10), 2));
    karte.insert(std::make_pair(ausName("77"), 3));  // same key as code 77
    ASSERT_EQ(karte.size(), 2u);
    EXPECT_EQ(karte.begin()->first.code, 10);
    EXPECT_EQ(karte.rbegin()->second, 1);
}

FeldSchluessel schluessel(int kontext, char const* kennzahl, long index, long lfdNr) {
    FeldSchluessel f;
    f.kontext = kontext;
    f.kennzahl = kennzahl;
    f.index = index;
    f.lfdNr = lfdNr;
    return f;
}

struct SchluesselFall {
    char const* name;
    FeldSchluessel a;
    FeldSchluessel b;
    bool gleich;
};

TEST(FeldSchluessel, Gleichheit) {
    // clang-format off
    SchluesselFall const faelle[] = {
        {"same", schluessel(0, "6000010", 1, 1), schluessel(0, "6000010", 1, 1), true},
        {"kontext -1 is 0", schluessel(-1, "6000010", 1, 1), schluessel(0, "6000010", 1, 1), true},
        {"kontext -1 and -1", schluessel(-1, "6000010", 1, 1), schluessel(-1, "6000010", 1, 1), true},
        {"kontext 1 is not 0", schluessel(1, "6000010", 1, 1), schluessel(0, "6000010", 1, 1), false},
        {"kontext 1 is not -1", schluessel(1, "6000010", 1, 1), schluessel(-1, "6000010", 1, 1), false},
        {"other key", schluessel(0, "6000010", 1, 1), schluessel(0, "6000011", 1, 1), false},
        {"key prefix", schluessel(0, "600001", 1, 1), schluessel(0, "6000010", 1, 1), false},
        {"other row", schluessel(0, "6007031", 1, 1), schluessel(0, "6007031", 2, 1), false},
        {"row 99 vs 1", schluessel(0, "6007031", 99, 1), schluessel(0, "6007031", 1, 1), false},
        {"other form", schluessel(0, "6000010", 1, 1), schluessel(0, "6000010", 1, 2), false},
        {"row and form swapped", schluessel(0, "6000010", 1, 2), schluessel(0, "6000010", 2, 1), false},
    };
    // clang-format on
    for (SchluesselFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.a == f.b, f.gleich);
        EXPECT_EQ(f.b == f.a, f.gleich);
        EXPECT_EQ(f.a != f.b, !f.gleich);
    }
}

TEST(FeldSchluesselListe, ZerlegtText) {
    FeldSchluesselListe const ausString(std::string("6000023;6000024;6000025"));
    ASSERT_EQ(ausString.liste.size(), 3u);
    EXPECT_EQ(ausString.liste[0].kennzahl, "6000023");
    EXPECT_EQ(ausString.liste[2].kennzahl, "6000025");
    FeldSchluesselListe const ausC("???????");
    ASSERT_EQ(ausC.liste.size(), 1u);
    EXPECT_EQ(ausC.liste[0].kennzahl, "???????");
}

TEST(Ids, Texte) {
    EXPECT_EQ(RegelId(1).text, "1");
    EXPECT_EQ(RegelId(1).id, 1);
    EXPECT_EQ(RegelId(0).text, "0");
    EXPECT_EQ(RegelId(-7).text, "-7");
    EXPECT_EQ(RegelId(std::string("Euer_600043")).text, "Euer_600043");
    EXPECT_EQ(RegelId(std::string("Euer_600043")).id, 0);
    EXPECT_EQ(PruefErgebnisId(600050).text, "600050");
    EXPECT_EQ(PruefErgebnisId(600050).id, 600050);
    EXPECT_EQ(PruefErgebnisId(4).text, "4");
    EXPECT_EQ(PruefErgebnisId(10072).id, 10072);
}

TEST(SteuerFallId, KopiertIdentitaet) {
    SteuerNummer nummer;
    nummer.wert = "9198011310010";
    SteuerId const id(nummer, "A2", "A3");
    SteuerFallId const fallId(id, Unterfallart(77), Veranlagungszeitraum(2009, "YYYY"));
    SteuerFallId kopie;
    kopie = SteuerFallId(fallId);
    EXPECT_EQ(kopie.steuerId.steuerNummer, "9198011310010");
    EXPECT_EQ(kopie.steuerId.id2, "A2");
    EXPECT_EQ(kopie.steuerId.id3, "A3");
    EXPECT_EQ(kopie.unterfallart.code, 77);
    EXPECT_EQ(kopie.unterfallart.name, "77");
    EXPECT_EQ(kopie.veranlagungszeitraum.jahr, 2009);
    EXPECT_EQ(kopie.veranlagungszeitraum.text, "2009");
    EXPECT_EQ(kopie.veranlagungszeitraum.art, 0);
}

TEST(InvalidFormatException, IstVemoException) {
    try {
        throw vemo::exception::InvalidFormatException(610001002, "Zeitraum nicht numerisch.");
    } catch (vemo::exception::VemoException const& e) {
        EXPECT_EQ(e.getFehlercode(), 610001002);
        EXPECT_EQ(e.getText(), "Zeitraum nicht numerisch.");
    }
}

}  // namespace
