// Numbers of the host: reading texts, writing doubles, rounding and the exact decimal.
#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

#include "HostTestUmgebung.h"
#include "vemo/exception.h"
#include "vemo/number.h"
#include "vemo/util.h"

using namespace vemo::vemoutil;
using vemo::exception::VemoException;

namespace {

// Checks how the host turns texts with a decimal comma into int, long, double and VemoNumber, and
// how it rounds and writes them again. Reading stops at the first character that does not belong
// to the number and keeps what was read so far; a dot is such a character. The types differ when a
// value is too large: the integer readers saturate, string2Double stays at the largest finite
// value, and VemoNumber throws. VemoNumber holds a 64-bit mantissa and a count of decimal places,
// so its tests look at both fields as well as at the value.
class Zahlen : public HostTest {};

// Each type saturates at its own limit: "2147483648" is INT_MAX as int but exact as long. Blanks
// are not skipped, so " 5" is 0, while leading zeros do not count towards the size, so a long run
// of them before 42 still gives 42.
TEST_F(Zahlen, GanzzahlenLesenBisZumErstenFremdenZeichenUndSaettigen) {
    struct Case {
        char const* text;
        long long alsInt;
        long long alsLong;  // also string2Int64 (64-bit long)
    };
    Case const cases[] = {
        {"12,7", 12, 12},
        {"-0,5", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"+42x", 42, 42},
        {"abc", 0, 0},
        {" 5", 0, 0},
        {"007", 7, 7},
        {"1-2", 1, 1},
        {"2147483647", INT_MAX, 2147483647LL},
        {"2147483648", INT_MAX, 2147483648LL},
        {"-2147483648", INT_MIN, -2147483648LL},
        {"-2147483649", INT_MIN, -2147483649LL},
        {"9223372036854775807", INT_MAX, LLONG_MAX},
        {"9223372036854775808", INT_MAX, LLONG_MAX},
        {"-9223372036854775808", INT_MIN, LLONG_MIN},
        {"-9223372036854775809", INT_MIN, LLONG_MIN},
        {"99999999999999999999999999", INT_MAX, LLONG_MAX},
        {"-99999999999999999999999999,5", INT_MIN, LLONG_MIN},
        // Rows, forms and other short texts of digits only, of every length up to nine.
        {"0", 0, 0},
        {"01", 1, 1},
        {"99", 99, 99},
        {"100", 100, 100},
        {"0042", 42, 42},
        {"00001", 1, 1},
        {"123456", 123456, 123456},
        {"1234567", 1234567, 1234567},
        {"99999999", 99999999, 99999999},
        {"123456789", 123456789, 123456789},
        {"0000000000000000000042", 42, 42},
        // The characters beside the digits, and a digit text with one stranger in it.
        {"/", 0, 0},
        {":", 0, 0},
        {"1/", 1, 1},
        {"0:", 0, 0},
        {"1234567a", 1234567, 1234567},
        {"12\xb3", 12, 12},
        // Five characters, the length of a form text, which are read four at a time: a
        // stranger at each place, bytes just beside the digits and bytes that carry when 6
        // is added to them.
        {"98765", 98765, 98765},
        {"/0001", 0, 0},
        {"0:001", 0, 0},
        {"12?45", 12, 12},
        {"123\xfa\x35", 123, 123},
        {"1234\xff", 1234, 1234},
        {"\xff\x31\x32\x33\x34", 0, 0},
        {"-0001", -1, -1},
        {"+0001", 1, 1},
        {" 1234", 0, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(string2Int(c.text), c.alsInt);
        EXPECT_EQ(string2Long(c.text), c.alsLong);
        EXPECT_EQ(string2Int64(c.text), c.alsLong);
    }
}

// Rows (two characters) and forms (five) are read by a table of digit pairs. Every text of
// two bytes, and every five-byte text of a few telling bytes at its last three places,
// against the digits at its start read one by one.
TEST_F(Zahlen, ZeilenUndFormtexteJedesBytes) {
    // The yardstick is kept simple on purpose of comparison: one digit at a time, no sign and no
    // overflow check. That is enough because the texts have at most five characters, so 99999 is
    // the largest value.
    auto ziffernVorn = [](std::string const& t) {
        long wert = 0;
        for (char z : t) {
            if (z < '0' || z > '9') break;
            wert = wert * 10 + (z - '0');
        }
        return wert;
    };
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            // The list of two chars keeps a zero byte as part of the text; building from a C
            // string would end there.
            std::string const t{static_cast<char>(a), static_cast<char>(b)};
            // The yardstick knows no signs. A sign in second place, as in "1-", is still tested
            // and ends the number.
            if (t[0] == '-' || t[0] == '+') continue;  // signs are read as such
            // ASSERT stops at the first mismatch; a broken reader could otherwise report tens of
            // thousands of pairs.
            ASSERT_EQ(string2Long(t), ziffernVorn(t)) << a << " " << b;
        }
    }
    // Besides digits, the set holds their direct neighbours / and :, and \xb0, which is the digit
    // 0 with the top bit set.
    char const zeichen[] = {'\0', '\x01', '/',    '0',    '1',    '5',    '9',   ':',
                            '?',  'a',    '\x7f', '\x80', '\xb0', '\xc9', '\xff'};
    // Prefixes such as "0/" end the number before the three varied bytes, so the result must not
    // depend on them; after "10" they count, and "10159" gives 10159. Six prefixes with 15
    // characters at three places make 20250 texts.
    for (char const* vorn : {"00", "0/", "0:", "/0", "10", "09"}) {
        for (char x : zeichen) {
            for (char y : zeichen) {
                for (char z : zeichen) {
                    // Starting from a std::string makes each + append a character; on the bare
                    // pointer it would move the address.
                    std::string const t = std::string(vorn) + x + y + z;
                    ASSERT_EQ(string2Long(t), ziffernVorn(t))
                        << vorn << " " << int(x) << " " << int(y) << " " << int(z);
                }
            }
        }
    }
}

TEST_F(Zahlen, DoubleLesenNaechsterWertImmerEndlich) {
    struct Case {
        std::string text;
        double erwartet;
    };
    std::string neunen(400, '9');
    // The expected literals are the nearest doubles, and EXPECT_EQ compares exactly, so a result
    // one step off fails. 9007199254740993 is 2^53 + 1, which a double cannot hold. 400 nines must
    // give DBL_MAX and not infinity, and a 1 after 400 zeros behind the comma is too small and
    // gives 0.
    Case const cases[] = {
        {"12,5", 12.5},
        {"-0,5", -0.5},
        {",5", 0.5},
        {"-,25", -0.25},
        {"12.5", 12.0},
        {"1.200,00", 1.0},
        {"0,1", 0.1},
        {"0,30000000000000004", 0.1 + 0.2},
        {"9007199254740993", 9007199254740992.0},  // halfway: the even neighbour
        {"1e5", 1.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"", 0.0},
        {"-", 0.0},
        {"48200,00", 48200.0},
        {neunen, DBL_MAX},
        {"-" + neunen, -DBL_MAX},
        {"0," + std::string(400, '0') + "1", 0.0},
        // Amounts of up to 15 digits and just beyond.
        {"1234,56", 1234.56},
        {"-4115,11", -4115.11},
        {"0,07", 0.07},
        {"+19,99", 19.99},
        {"12,", 12.0},
        {"999999999999999", 999999999999999.0},
        {"99999999999999,9", 99999999999999.9},
        {"0,00000000000001", 0.00000000000001},
        {"0,000000000000001", 0.000000000000001},
        {"123456789012,3456", 123456789012.3456},
        {"1234,5678x", 1234.5678},
    };
    for (Case const& c : cases) {
        // Cutting the text keeps the 400-digit rows from flooding the message.
        SCOPED_TRACE(c.text.substr(0, 40));
        double d = string2Double(c.text);
        EXPECT_TRUE(std::isfinite(d));
        EXPECT_EQ(d, c.erwartet);
    }
    // -0.0 equals 0.0 in a comparison, so the missing sign has to be checked separately.
    EXPECT_FALSE(std::signbit(string2Double("-0,00")));
}

TEST_F(Zahlen, DoubleSchreibenKuerzesteZiffernHalbWegVonNull) {
    struct Case {
        double wert;
        int stellen;
        char const* erwartet;
    };
    // Rounding works on the shortest decimal digits that stand for the double, not on its exact
    // binary value. The double 60.015 is slightly smaller than its name, and rounding the binary
    // value would give 60,01; its digits 60.015 are a tie and go away from zero to 60,02. A result
    // of zero carries no minus: -0.004 gives "0,00", -0.005 gives "-0,01". A carry may lengthen
    // the number, 9.995 becoming "10,00", and 1e21 is written without an exponent.
    Case const cases[] = {
        {60.015, 2, "60,02"},  // the double lies just below 60.015
        {-60.015, 2, "-60,02"},
        {1.005, 2, "1,01"},
        {2.675, 2, "2,68"},
        {60.014, 2, "60,01"},
        {-0.004, 2, "0,00"},
        {-0.005, 2, "-0,01"},
        {0.0, 2, "0,00"},
        {-0.0, 2, "0,00"},
        {1234567.891, 2, "1234567,89"},
        {0.5, 0, "1"},
        {-0.5, 0, "-1"},
        {2.5, 0, "3"},
        {-0.4, 0, "0"},
        {9.995, 2, "10,00"},
        {99.5, 0, "100"},
        {1e21, 2, "1000000000000000000000,00"},
        {0.1, 3, "0,100"},
        {1e-7, 2, "0,00"},
        {123.456, 1, "123,5"},
        {48200.0, 2, "48200,00"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.erwartet));
        EXPECT_EQ(double2String(c.wert, c.stellen), c.erwartet);
    }
}

// The same ties as in double2String, here with a double as the result; it has to be exactly the
// double nearest to 60.02, not merely close to it.
TEST_F(Zahlen, RundenHalbWegVonNull) {
    struct Case {
        double wert;
        int stellen;
        double erwartet;
    };
    Case const cases[] = {
        {60.015, 2, 60.02}, {-60.015, 2, -60.02},     {1.005, 2, 1.01}, {2.5, 0, 3.0},
        {-2.5, 0, -3.0},    {2.4999, 0, 2.0},         {0.125, 2, 0.13}, {-0.004, 2, 0.0},
        {5.0, 2, 5.0},      {1234.5678, 3, 1234.568},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.wert);
        EXPECT_EQ(vemo::math::round(c.wert, c.stellen), c.erwartet);
    }
    // The table row for -0.004 would also pass with -0.0, so the sign is tested here.
    EXPECT_FALSE(std::signbit(vemo::math::round(-0.004, 2)));
}

// ---- VemoNumber -----------------------------------------------------------------------

TEST_F(Zahlen, VemoNumberLiestMantisseUndSkala) {
    // The value is mantisse divided by 10 to the power skala: "-0,50" is -50 with skala 2, the
    // written zero included.
    struct Case {
        std::string text;
        long long mantisse;
        int skala;
    };
    // Trailing zeros after the comma are kept while they fit, as in "48200,00", and dropped when
    // they do not: "9223372036854775807,00" ends with skala 0 because its mantissa has no room for
    // another digit, and skala goes no further than 18.
    Case const cases[] = {
        {"12,7x", 127, 1},
        {"-0,50", -50, 2},
        {"", 0, 0},
        {"abc", 0, 0},
        {"+3", 3, 0},
        {",5", 5, 1},
        {"1.5", 1, 0},
        {"48200,00", 4820000, 2},
        {"9223372036854775807", LLONG_MAX, 0},
        {"-9223372036854775808", LLONG_MIN, 0},
        {"0,123456789012345678", 123456789012345678LL, 18},
        {"1,0000000000000000000000", 1000000000000000000LL, 18},
        {"9223372036854775807,00", LLONG_MAX, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        VemoNumber n(c.text);
        EXPECT_EQ(n.mantisse.wert, c.mantisse);
        EXPECT_EQ(n.skala, c.skala);
    }
    VemoNumber ausC("1,25");
    EXPECT_EQ(ausC.mantisse.wert, 125);
    // A null C string reads as zero.
    EXPECT_EQ(VemoNumber(static_cast<char const*>(nullptr)).mantisse.wert, 0);
}

TEST_F(Zahlen, VemoNumberWirftWennDieZahlNichtPasst) {
    // The third text would fit as a mantissa, 1234567890123456789, so it is the 19th place alone
    // that makes it throw; its last digit is not a zero that could be dropped.
    char const* const texte[] = {
        "9223372036854775808",
        "-9223372036854775809",
        "0,1234567890123456789",  // 19 places
        "99999999999999999999",
    };
    for (char const* t : texte) {
        SCOPED_TRACE(t);
        EXPECT_THROW(VemoNumber{std::string(t)}, VemoException);
    }
}

TEST_F(Zahlen, VemoNumberRechnetExaktUndRichtetSkalenAus) {
    VemoNumber a("0,1"), b("0,2");
    VemoNumber s = a + b;
    EXPECT_TRUE(s == VemoNumber("0,3"));
    EXPECT_EQ(s.skala, 1);
    // A sum or difference takes the larger scale, even when the result is zero: 110 - 110 = 0 with
    // skala 2.
    VemoNumber d = VemoNumber("1,10") - VemoNumber("1,1");
    EXPECT_EQ(d.mantisse.wert, 0);
    EXPECT_EQ(d.skala, 2);
    // In a product the mantissas multiply and the scales add: 15 * 225 = 3375 with skala 1 + 2 =
    // 3.
    VemoNumber p = VemoNumber("1,5") * VemoNumber("2,25");
    EXPECT_EQ(p.mantisse.wert, 3375);
    EXPECT_EQ(p.skala, 3);
    // An integer factor has scale 0, and the result is not shortened: 500 with skala 2, not 5 with
    // skala 0.
    VemoNumber q = VemoNumber("1,25") * 4LL;
    EXPECT_EQ(q.mantisse.wert, 500);
    EXPECT_EQ(q.skala, 2);
    VemoNumber x("1,5");
    // 1,5 is first brought to two places: 150 + 25 = 175. The 2 below becomes 200, and 175 - 200 =
    // -25.
    x += VemoNumber("0,25");
    EXPECT_EQ(x.mantisse.wert, 175);
    x -= VemoNumber(2);
    EXPECT_EQ(x.mantisse.wert, -25);
    EXPECT_EQ(x.skala, 2);
    // Aligning the scales just fits, one more unit does not.
    VemoNumber grenze = VemoNumber("922337203685477580") + VemoNumber("0,7");
    // 922337203685477580 * 10 + 7 is exactly LLONG_MAX.
    EXPECT_EQ(grenze.mantisse.wert, LLONG_MAX);
    EXPECT_THROW(VemoNumber("922337203685477580") + VemoNumber("0,8"), VemoException);
    // Here the alignment itself overflows: 922337203685477581 * 10 is already above LLONG_MAX,
    // whatever is added.
    EXPECT_THROW(VemoNumber("922337203685477581") + VemoNumber("0,1"), VemoException);
}

TEST_F(Zahlen, VemoNumberUeberlaufWirft) {
    EXPECT_THROW(VemoNumber(LLONG_MAX) + VemoNumber(1), VemoException);
    EXPECT_THROW(VemoNumber(LLONG_MIN) - VemoNumber(1), VemoException);
    EXPECT_NO_THROW(VemoNumber(LLONG_MAX) - VemoNumber(1));
    // 3037000500 is the smallest whole number whose square exceeds LLONG_MAX; the next line
    // squares the one below it, which still fits.
    EXPECT_THROW(VemoNumber("3037000500") * VemoNumber("3037000500"), VemoException);
    EXPECT_EQ((VemoNumber("3037000499") * VemoNumber("3037000499")).mantisse.wert,
              9223372030926249001LL);
    // The positive counterpart of LLONG_MIN is one larger than LLONG_MAX.
    EXPECT_THROW(VemoNumber(LLONG_MIN) * -1LL, VemoException);
    // Scale 9 + 10 = 19 places.
    EXPECT_THROW(VemoNumber("0,000000001") * VemoNumber("0,0000000001"), VemoException);
    // The mantissas are only 1 * 1, so the scale alone decides: 9 + 9 = 18 is the highest allowed.
    EXPECT_EQ((VemoNumber("0,000000001") * VemoNumber("0,000000001")).skala, 18);
}

TEST_F(Zahlen, VemoNumberVergleichtUeberSkalenHinweg) {
    // Equality goes by value and not by fields: 150 with skala 2 equals 15 with skala 1.
    EXPECT_TRUE(VemoNumber("1,50") == VemoNumber("1,5"));
    EXPECT_FALSE(VemoNumber("1,50") != VemoNumber("1,5"));
    EXPECT_TRUE(VemoNumber("1,5") > 1LL);
    // A detour through double would fail here, because the nearest double to this text is 1.
    EXPECT_TRUE(VemoNumber("0,999999999999999999") < 1LL);
    EXPECT_TRUE(VemoNumber("0,999999999999999999") < VemoNumber(1));
    // Aligning 10 to 18 places gives 10^19, which does not fit in 64 bits. Unlike an addition, a
    // comparison must still answer and not throw.
    EXPECT_TRUE(VemoNumber("9,223372036854775807") < VemoNumber(10));
    EXPECT_TRUE(VemoNumber(LLONG_MAX) > VemoNumber("9,223372036854775807"));
    EXPECT_TRUE(VemoNumber("-0,01") < 0LL);
    EXPECT_TRUE(VemoNumber("0,00") == 0LL);
    EXPECT_TRUE(VemoNumber("2,00") != 3LL);
    EXPECT_TRUE(VemoNumber("2") <= VemoNumber("2,0"));
    EXPECT_TRUE(VemoNumber("2") >= VemoNumber("2,0"));
    EXPECT_FALSE(VemoNumber("2,01") <= VemoNumber("2"));
}

TEST_F(Zahlen, VemoNumberToStringRundungsModi) {
    struct Case {
        char const* text;
        int stellen;
        // Drops trailing zeros after the comma, and the comma too when nothing is left behind it.
        bool kuerzen;
        // 0 rounds to the nearest and ties away from zero, 1 cuts towards zero, 2 goes away from
        // zero as soon as a dropped digit is not zero.
        int modus;
        char const* erwartet;
    };
    // Mode 2 leaves "2,340" at "2,34" since only a zero is dropped, but turns "-0,004" into
    // "-0,01". A result of zero has no minus in any mode. LLONG_MIN is included because its
    // magnitude does not fit in a long long, and 20 places go beyond the highest scale, so zeros
    // are appended.
    Case const cases[] = {
        {"2,345", 2, false, 0, "2,35"},
        {"2,345", 2, false, 1, "2,34"},
        {"2,345", 2, false, 2, "2,35"},
        {"2,344", 2, false, 0, "2,34"},
        {"2,344", 2, false, 1, "2,34"},
        {"2,344", 2, false, 2, "2,35"},
        {"2,340", 2, false, 2, "2,34"},
        {"-2,345", 2, false, 0, "-2,35"},
        {"-2,345", 2, false, 1, "-2,34"},
        {"-2,345", 2, false, 2, "-2,35"},
        {"-0,004", 2, false, 0, "0,00"},
        {"-0,004", 2, false, 1, "0,00"},
        {"-0,004", 2, false, 2, "-0,01"},
        {"-0,005", 2, false, 0, "-0,01"},
        {"1,5", 0, false, 0, "2"},
        {"1,5", 0, false, 1, "1"},
        {"-1,5", 0, false, 0, "-2"},
        {"9,99", 1, false, 0, "10,0"},
        {"12", 2, false, 0, "12,00"},
        {"12,50", 2, true, 0, "12,5"},
        {"12,00", 2, true, 0, "12"},
        {"0,00", 2, true, 0, "0"},
        {"-0,001", 2, true, 0, "0"},
        {"1234567,8", 2, false, 0, "1234567,80"},
        {"-9223372036854775808", 0, false, 0, "-9223372036854775808"},
        {"0,000000000000000001", 18, false, 0, "0,000000000000000001"},
        {"9,223372036854775807", 0, false, 2, "10"},
        {"-9,223372036854775808", 20, false, 0, "-9,22337203685477580800"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " -> " + c.erwartet);
        EXPECT_EQ(VemoNumber(c.text).toString(c.stellen, c.kuerzen, c.modus), c.erwartet);
    }
}

TEST_F(Zahlen, VemoNumberToStringWirdZurueckgelesen) {
    struct Case {
        long long mantisse;
        int skala;
    };
    Case const cases[] = {
        {0, 0},         {0, 5},          {1, 0},          {-1, 2},  {4820000, 2},   {LLONG_MAX, 0},
        {LLONG_MIN, 0}, {LLONG_MAX, 18}, {LLONG_MIN, 18}, {-5, 18}, {123456789, 9}, {-100, 1},
    };
    for (Case const& c : cases) {
        VemoNumber n;
        // Setting the fields directly gives each pair exactly, independent of the reader that is
        // tested below.
        n.mantisse.wert = c.mantisse;
        n.skala = c.skala;
        // Written with its own scale, nothing is rounded, so both fields must come back: -100 with
        // skala 1 is "-10,0" and reads as -100 with skala 1 again.
        std::string t = n.toString(c.skala, false, 0);
        SCOPED_TRACE(t);
        VemoNumber zurueck(t);
        EXPECT_EQ(zurueck.mantisse.wert, c.mantisse);
        EXPECT_EQ(zurueck.skala, c.skala);
        // Shortening can lower the scale, "-10,0" becoming "-10", so only the value is compared.
        EXPECT_TRUE(VemoNumber(n.toString(c.skala, true, 0)) == n);
        // Three extra zeros take skala 18 to 21 places; reading this back works only because the
        // reader drops surplus zeros.
        EXPECT_TRUE(VemoNumber(n.toString(c.skala + 3, false, 1)) == n);
    }
}

}  // namespace
