// The assessment period: construction from a number and a format, and the parser, in the
// plug-in's body and in the host's.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "vemo/exception.h"
#include "vemo/valuetypes.h"

namespace {

struct ZeitraumFall {
    char const* name;
    int zahl;
    char const* format;
    int art, jahr, zeitraum, tag, quartal;
    char const* text;
    int ungueltig;
};

// Every field of the period against the expected row.
void erwarteFelder(Veranlagungszeitraum const& vz, ZeitraumFall const& f) {
    EXPECT_EQ(vz.art, f.art);
    EXPECT_EQ(vz.jahr, f.jahr);
    EXPECT_EQ(vz.zeitraum, f.zeitraum);
    EXPECT_EQ(vz.tag, f.tag);
    EXPECT_EQ(vz.quartal, f.quartal);
    EXPECT_EQ(vz.text, f.text);
    EXPECT_EQ(vz.ungueltig, f.ungueltig);
}

TEST(Veranlagungszeitraum, AusZahlUndFormat) {
    // clang-format off
    ZeitraumFall const faelle[] = {
        {"2005 YYYY", 2005, "YYYY", 0, 2005, 0, 0, -1, "2005", 0},
        {"2010 YYYY", 2010, "YYYY", 0, 2010, 0, 0, -1, "2010", 0},
        {"5 padded to 0005", 5, "YYYY", 0, 2005, 0, 0, -1, "5", 0},
        {"98 is 1998", 98, "YYYY", 0, 1998, 0, 0, -1, "98", 0},
        {"99 YY is 1999", 99, "YY", 0, 1999, 0, 0, -1, "99", 0},
        {"97 is 2097", 97, "YY", 0, 2097, 0, 0, -1, "97", 0},
        {"0 is 2000", 0, "YYYY", 0, 2000, 0, 0, -1, "0", 0},
        {"999 is 2999", 999, "YYY", 0, 2999, 0, 0, -1, "999", 0},
        {"1000 stays", 1000, "YYYY", 0, 1000, 0, 0, -1, "1000", 0},
        {"quarter 41", 541, "YYMM", 3, 2005, 41, 0, 41, "541", 0},
        {"quarter 44", 544, "YYMM", 3, 2005, 44, 0, 44, "544", 0},
        {"code 53 with Z", 553, "YYZZ", 6, 2005, 53, 0, 43, "553", 0},
        {"code 51", 551, "YYZZ", 6, 2005, 51, 0, 41, "551", 0},
        {"code 54", 554, "YYZZ", 6, 2005, 54, 0, 44, "554", 0},
        {"month 7", 507, "YYMM", 2, 2005, 7, 0, 43, "507", 0},
        {"month 1", 501, "YYMM", 2, 2005, 1, 0, 41, "501", 0},
        {"month 3", 503, "YYMM", 2, 2005, 3, 0, 41, "503", 0},
        {"month 4", 504, "YYMM", 2, 2005, 4, 0, 42, "504", 0},
        {"month 12", 512, "YYMM", 2, 2005, 12, 0, 44, "512", 0},
        {"code 19 is a year", 519, "YYMM", 0, 2005, 19, 0, -1, "519", 0},
        {"code 20", 520, "YYMM", 2, 2005, 20, 0, 47, "520", 0},
        {"code 40 next to quarters", 540, "YYMM", 2, 2005, 40, 0, 54, "540", 0},
        {"code 45 next to quarters", 545, "YYMM", 2, 2005, 45, 0, 55, "545", 0},
        {"code 50", 550, "YYZZ", 2, 2005, 50, 0, 57, "550", 0},
        {"code 55", 555, "YYZZ", 2, 2005, 55, 0, 59, "555", 0},
        {"day 15 of July", 50715, "YYMMTT", 1, 2005, 7, 15, 43, "50715", 0},
        {"day without month", 50003, "YYMMTT", 1, 2005, 0, 3, 41, "50003", 0},
        {"day in quarter code", 54101, "YYMMTT", 1, 2005, 41, 1, 54, "54101", 0},
        // Zero-filled digits never hold a separator: 0200507 fails at position 4.
        {"separator format", 200507, "YYYY-MM", -1, 200, 0, 0, -1, "200507", 1},
        {"too long for format", 20055, "YYYY", -1, 0, 0, 0, -1, "20055", 1},
        {"letter Q", 2005, "YYYQ", -1, 200, 0, 0, -1, "2005", 1},
        {"empty format", 2005, "", -1, 0, 0, 0, -1, "2005", 1},
    };
    // clang-format on
    for (ZeitraumFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        erwarteFelder(Veranlagungszeitraum(f.zahl, f.format), f);
    }
}

struct ParserFehler {
    char const* name;
    char const* wert;
    char const* format;
    std::string meldung;
};

TEST(Veranlagungszeitraum, ParserMeldungen) {
    // clang-format off
    ParserFehler const faelle[] = {
        {"one short", "200", "YYYY", "Ung\xfc" "ltige String L\xe4" "nge"},
        {"one long", "20055", "YYYY", "Ung\xfc" "ltige String L\xe4" "nge"},
        {"length before digits", "ab", "YYYY", "Ung\xfc" "ltige String L\xe4" "nge"},
        {"wrong separator", "2005/07", "YYYY-MM",
         "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position 4 wird "
         "das Trennzeichen - erwartet."},
        {"digit at separator", "2005007", "YYYY/MM",
         "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position 4 wird "
         "das Trennzeichen / erwartet."},
        {"backslash at 2", "20-07", "YY\\MM",
         "Angegebener Zeitraumstring entspricht nicht dem erwarteten Format. An Position 2 wird "
         "das Trennzeichen \\ erwartet."},
        {"letter not allowed", "2005", "YYYQ",
         "Ung\xfc" "ltige Formatangabe: YYYQ Zeichen Q nicht erlaubt in Formatangabe!"},
        {"digit test first", "200X", "YYYQ", "Zeitraum nicht numerisch."},
        {"blank is no digit", "20 5", "YYYY", "Zeitraum nicht numerisch."},
        {"sign is no digit", "-005", "YYYY", "Zeitraum nicht numerisch."},
        {"separator where digit", "2005-", "YYYYM", "Zeitraum nicht numerisch."},
    };
    // clang-format on
    for (ParserFehler const& f : faelle) {
        SCOPED_TRACE(f.name);
        Veranlagungszeitraum vz;
        try {
            vz.parseZeitraum(f.wert, f.format);
            ADD_FAILURE() << "no exception";
        } catch (vemo::exception::InvalidFormatException const& e) {
            EXPECT_EQ(e.getFehlercode(), 610001002);
            EXPECT_EQ(e.getText(), f.meldung);
        }
    }
}

TEST(Veranlagungszeitraum, ParserNimmtTrennzeichenAn) {
    Veranlagungszeitraum vz;
    vz.parseZeitraum("2005-07", "YYYY-MM");
    EXPECT_EQ(vz.jahr, 2005);
    EXPECT_EQ(vz.zeitraum, 7);
    EXPECT_EQ(vz.tag, 0);
    EXPECT_EQ(vz.art, 2);
    EXPECT_EQ(vz.quartal, 43);
}

TEST(Veranlagungszeitraum, KopieHaeltAlleFelder) {
    Veranlagungszeitraum const a(50715, "YYMMTT");
    Veranlagungszeitraum b(a);
    Veranlagungszeitraum c(2010, "YYYY");
    c = a;
    ZeitraumFall const erwartet = {"day 15 of July", 50715, "YYMMTT", 1, 2005, 7, 15, 43,
                                   "50715",          0};
    for (Veranlagungszeitraum const* v : {&b, &c}) erwarteFelder(*v, erwartet);
    Veranlagungszeitraum const ungueltig(5, "YYQ");
    Veranlagungszeitraum const kopie(ungueltig);
    EXPECT_EQ(kopie.ungueltig, 1);
}

}  // namespace

namespace {

// A value text longer than any int can hold stops at the largest int instead of
// overflowing.
TEST(Veranlagungszeitraum, UeberlangeZahlBleibtImBereich) {
    Veranlagungszeitraum vz;
    vz.parseZeitraum("99999999999", "YYYYYYYYYYY");
    EXPECT_EQ(vz.jahr, 2147483647);
    EXPECT_EQ(vz.art, 0);
    Veranlagungszeitraum tage;
    tage.parseZeitraum("0599999999999", "YYTTTTTTTTTTT");
    EXPECT_EQ(tage.tag, 2147483647);
    EXPECT_EQ(tage.art, 1);
}

}  // namespace

namespace {

// The period's parser exists twice, as the twin bodies of one interface: the plug-in's, which
// this program links and calls, and the host's in libvemobasis.so. The program's copy takes
// every call made by name, the host library's own included, so the host's body is reached
// through the library's own symbol table.
using Parser = void (*)(Veranlagungszeitraum*, std::string const&, char const*);

char const PARSER_SYMBOL[] =
    "_ZN20Veranlagungszeitraum13parseZeitraumERKNSt7__cxx1112basic_stringIcSt11char_"
    "traitsIcESaIcEEEPKc";

void parseImProgramm(Veranlagungszeitraum* vz, std::string const& wert, char const* format) {
    vz->parseZeitraum(wert, format);
}

Parser parserDesHosts() {
    void* const bibliothek = dlopen("libvemobasis.so", RTLD_NOW | RTLD_NOLOAD);
    if (bibliothek == nullptr) return nullptr;
    void* const symbol = dlsym(bibliothek, PARSER_SYMBOL);
    dlclose(bibliothek);
    return reinterpret_cast<Parser>(symbol);
}

struct ParserZeile {
    char const* name;
    char const* wert;
    char const* format;
    int art, jahr, zeitraum, tag, quartal;
};

TEST(Veranlagungszeitraum, BeideRumpfeGebenDasselbe) {
    Parser const host = parserDesHosts();
    ASSERT_NE(host, nullptr) << dlerror();
    // Not the program's copy: the host's body itself.
    EXPECT_NE(reinterpret_cast<void*>(host), dlsym(RTLD_DEFAULT, PARSER_SYMBOL));

    int const GROESSTE = 2147483647;
    // clang-format off
    ParserZeile const zeilen[] = {
        {"four-digit year", "2005", "YYYY", 0, 2005, 0, 0, -1},
        {"98 is 1998", "98", "YY", 0, 1998, 0, 0, -1},
        {"month with separator", "2005-07", "YYYY-MM", 2, 2005, 7, 0, 43},
        {"day", "050715", "YYMMTT", 1, 2005, 7, 15, 43},
        // Texts longer than an int holds: year, period code and day each stop at the largest int.
        {"eleven-digit year", "99999999999", "YYYYYYYYYYY", 0, GROESSTE, 0, 0, -1},
        {"twenty-digit year", "12345678901234567890", "YYYYYYYYYYYYYYYYYYYY",
         0, GROESSTE, 0, 0, -1},
        {"eleven-digit day", "0599999999999", "YYTTTTTTTTTTT", 1, 2005, 0, GROESSTE, 41},
        {"eleven-digit period code", "0599999999999", "YYMMMMMMMMMMM",
         2, 2005, GROESSTE, 0, 715827923},
    };
    // clang-format on
    struct Rumpf {
        char const* name;
        Parser parser;
    };
    Rumpf const rumpfe[] = {{"plug-in", &parseImProgramm}, {"host", host}};
    for (Rumpf const& r : rumpfe) {
        for (ParserZeile const& z : zeilen) {
            SCOPED_TRACE(std::string(r.name) + ": " + z.name);
            Veranlagungszeitraum vz;
            r.parser(&vz, z.wert, z.format);
            EXPECT_EQ(vz.art, z.art);
            EXPECT_EQ(vz.jahr, z.jahr);
            EXPECT_EQ(vz.zeitraum, z.zeitraum);
            EXPECT_EQ(vz.tag, z.tag);
            EXPECT_EQ(vz.quartal, z.quartal);
        }
        SCOPED_TRACE(r.name);
        Veranlagungszeitraum vz;
        try {
            r.parser(&vz, "20 5", "YYYY");
            ADD_FAILURE() << "no exception";
        } catch (vemo::exception::InvalidFormatException const& e) {
            EXPECT_EQ(e.getFehlercode(), 610001002);
            EXPECT_EQ(e.getText(), "Zeitraum nicht numerisch.");
        }
    }
}

}  // namespace
