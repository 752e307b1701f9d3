// Text utilities, tax-number display form and dates of the host.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <string>

#include "HostTestUmgebung.h"
#include "vemo/date.h"
#include "vemo/steuerfall.h"
#include "vemo/util.h"
#include "vemoutil/HostText.h"

using namespace vemo::vemoutil;

namespace {

// Pins down the results of the host's text helpers, of Format_StNr, of VemoDate's parsing and
// ordering, and of DirReader's listing. Most tests walk a local table of inputs and expected
// outputs and name the failing row through SCOPED_TRACE, so a new case is a new row. Umlauts are
// single Latin-1 bytes in the case and reverse tests, while the masking test works on UTF-8
// sequences. The fixture adds nothing to HostTest and the tests pass no data to each other; the
// DirReader test builds and clears its own temporary directory.
class Texte : public HostTest {};

// n is a minimum width, not a fixed one: "1" with 5 becomes "00001", while "123" with 2 stays
// whole. An empty text is filled to "00", and a width of zero or below changes nothing.
TEST_F(Texte, FormatNumericFuelltVorneMitNullen) {
    struct Case {
        char const* text;
        int n;
        char const* erwartet;
    };
    Case const cases[] = {
        {"1", 2, "01"}, {"1", 5, "00001"}, {"99", 2, "99"},  {"123", 2, "123"},
        {"", 2, "00"},  {"7", 0, "7"},     {"12", -1, "12"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.erwartet);
        EXPECT_EQ(formatNumeric(c.text, c.n), c.erwartet);
        EXPECT_EQ(formatNumericUnsigned(c.text, c.n), c.erwartet);
    }
}

// A text is changed only if it is a number once the outer blanks are gone: " +12,50 " loses blanks
// and plus, but " 1 2 " comes back with its blanks. formatFloat differs in one point, the zero it
// puts before a leading comma, so "-,5" becomes "-0,5".
TEST_F(Texte, FormatNumericUndFormatFloatNormalisierenNurZahlen) {
    struct Case {
        char const* text;
        char const* numeric;
        char const* flt;
    };
    Case const cases[] = {
        {" 12 ", "12", "12"},
        {"+12", "12", "12"},
        {" +12,50 ", "12,50", "12,50"},
        {"\t-5 ", "-5", "-5"},
        {",5", ",5", "0,5"},
        {"-,5", "-,5", "-0,5"},
        {"+,5", ",5", "0,5"},
        {" ,50 ", ",50", "0,50"},
        {"12,", "12,", "12,"},
        {"12 a", "12 a", "12 a"},
        {" 1 2 ", " 1 2 ", " 1 2 "},
        {"+", "+", "+"},
        {" , ", " , ", " , "},
        {"+-5", "+-5", "+-5"},
        {"1.200", "1.200", "1.200"},
        {"abc", "abc", "abc"},
        {"", "", ""},
        {"007", "007", "007"},
    };
    for (Case const& c : cases) {
        // The brackets make leading and trailing blanks visible in the failure message.
        SCOPED_TRACE(std::string("[") + c.text + "]");
        EXPECT_EQ(formatNumeric(std::string(c.text)), c.numeric);
        EXPECT_EQ(formatFloat(c.text), c.flt);
    }
}

// A zero goes only while a digit follows it, so "00,5" keeps one zero before the comma and "000"
// ends as "0". A minus is stepped over and kept, "-007" giving "-7"; a plus stops the trimming.
TEST_F(Texte, TrimLeadingZero) {
    struct Case {
        char const* text;
        char const* erwartet;
    };
    Case const cases[] = {
        {"007", "7"},    {"-00,50", "-0,50"}, {"0", "0"},       {"000", "0"}, {"0,5", "0,5"},
        {"00,5", "0,5"}, {"100", "100"},      {"-007", "-7"},   {"", ""},     {"-", "-"},
        {"0a", "0a"},    {"00a", "0a"},       {"+007", "+007"}, {"-0", "-0"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(trimLeadingZero(c.text), c.erwartet);
    }
}

// Latin-1 puts a small umlaut 0x20 above its capital, \xe4 against \xc4, but \xdf and \xff have no
// one-byte capital, and \xf7 and \xd7 are the division and multiplication signs. Literals are
// split after a hex escape because it would swallow a following hex digit, such as the e after
// \xdf.
TEST_F(Texte, GrossUndKleinMitUmlauten) {
    struct Case {
        char const* text;
        char const* gross;
        char const* klein;
    };
    // clang-format off
    Case const cases[] = {
        {"m\xfc" "ller", "M\xdc" "LLER", "m\xfc" "ller"},
        {"Stra\xdf" "e", "STRA\xdf" "E", "stra\xdf" "e"},
        {"\xe4\xf6\xfc", "\xc4\xd6\xdc", "\xe4\xf6\xfc"},
        {"\xc4\xd6\xdc", "\xc4\xd6\xdc", "\xe4\xf6\xfc"},
        {"\xff", "\xff", "\xff"},
        {"\xf7\xd7", "\xf7\xd7", "\xf7\xd7"},
        {"\xe0\xfe", "\xc0\xde", "\xe0\xfe"},
        {"abc123-Z", "ABC123-Z", "abc123-z"},
        {"", "", ""},
    };
    // clang-format on
    for (Case const& c : cases) {
        SCOPED_TRACE(c.gross);
        // The C library's toupper takes an int, to which a char const* does not convert, so this
        // call reaches the string version.
        EXPECT_EQ(toupper(c.text), c.gross);
        EXPECT_EQ(tolower(c.text), c.klein);
    }
}

TEST_F(Texte, KleineTextwerkzeuge) {
    EXPECT_EQ(formatRight("K", 4, 'X'), "KXXX");
    EXPECT_EQ(formatRight("KLMNO", 4, 'X'), "KLMNO");
    EXPECT_EQ(formatRight("", 2, ' '), "  ");
    EXPECT_EQ(trim("  a b \t\n"), "a b");
    EXPECT_EQ(trim("xxaxx", "x"), "a");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(removeSpecialChars("1.200.000", '.'), "1200000");
    EXPECT_EQ(replacePattern("aaaa", "aa", "b"), "bb");
    // The search goes left to right and continues behind each match: "aaa" holds one whole "aa",
    // and the a left over is kept.
    EXPECT_EQ(replacePattern("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replacePattern("a.b.c", ".", "::"), "a::b::c");
    // Inserted text is not searched again; otherwise "ab" replaced by "abab" would yield new
    // matches without end.
    EXPECT_EQ(replacePattern("abab", "ab", "abab"), "abababab");
    // An empty pattern would match at every position, so it has to leave the text alone.
    EXPECT_EQ(replacePattern("abc", "", "x"), "abc");
    // The expected literal is split because b and a are hex digits and would join the escape.
    EXPECT_EQ(reverse("ab\xfc"),
              "\xfc"
              "ba");
    // Both cut at the first separator. Without one, left gives the whole text and right gives
    // nothing.
    EXPECT_EQ(left("a=b=c", "="), "a");
    EXPECT_EQ(right("a=b=c", "="), "b=c");
    EXPECT_EQ(left("abc", "="), "abc");
    EXPECT_EQ(right("abc", "="), "");
    EXPECT_EQ(int2String(-77), "-77");
    EXPECT_EQ(long2String(600050L), "600050");
}

// A name meant to be UTF-8, for JSON and for a person: well-formed sequences stay as they are,
// every other byte is "\xNN"; the backslash is doubled; for a person the control characters
// are escaped as well. Near misses at each edge of well-formed UTF-8.
TEST_F(Texte, NamenOhneUtf8WerdenMaskiert) {
    struct Case {
        char const* was;
        std::string name;
        std::string json;
        std::string mensch;
    };
    // The two result columns differ in one row: tab and DEL are escaped for a person but stay raw
    // for JSON. Doubling the backslash keeps the four characters \xfe apart from an escaped byte
    // FE. After a broken sequence the scan must resume at the byte that broke it: E2 82 followed
    // by a gives two escapes and a plain a.
    Case const cases[] = {
        {"ASCII", "a.toml", "a.toml", "a.toml"},
        {"empty", "", "", ""},
        {"a backslash", "a\\b", "a\\\\b", "a\\\\b"},
        {"a backslash, then what an escape looks like", "\\xfe", "\\\\xfe", "\\\\xfe"},
        {"a tab and DEL", "a\tb\x7f", "a\tb\x7f", "a\\tb\\x7f"},
        {"U+0080, the first of two bytes", "\xc2\x80", "\xc2\x80", "\xc2\x80"},
        {"an overlong two-byte form", "\xc1\xbf", "\\xc1\\xbf", "\\xc1\\xbf"},
        {"U+07FF and U+0800", "\xdf\xbf\xe0\xa0\x80", "\xdf\xbf\xe0\xa0\x80",
         "\xdf\xbf\xe0\xa0\x80"},
        {"an overlong three-byte form", "\xe0\x9f\xbf", "\\xe0\\x9f\\xbf", "\\xe0\\x9f\\xbf"},
        {"U+D7FF, the last before the surrogates", "\xed\x9f\xbf", "\xed\x9f\xbf", "\xed\x9f\xbf"},
        {"U+D800, a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80", "\\xed\\xa0\\x80"},
        {"U+E000", "\xee\x80\x80", "\xee\x80\x80", "\xee\x80\x80"},
        {"an overlong four-byte form", "\xf0\x8f\xbf\xbf", "\\xf0\\x8f\\xbf\\xbf",
         "\\xf0\\x8f\\xbf\\xbf"},
        {"U+10000 and U+10FFFF", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
         "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf", "\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
        {"above U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80", "\\xf4\\x90\\x80\\x80"},
        {"F5 and FF", "\xf5\xff", "\\xf5\\xff", "\\xf5\\xff"},
        {"a lone continuation byte",
         "a\x80"
         "b",
         "a\\x80b", "a\\x80b"},
        {"a sequence cut by the end", "a\xe2\x82", "a\\xe2\\x82", "a\\xe2\\x82"},
        {"a sequence cut by an ASCII byte",
         "\xe2\x82"
         "a",
         "\\xe2\\x82a", "\\xe2\\x82a"},
        {"a Latin-1 umlaut, then UTF-8", "\xfc\xc3\xbc", "\\xfc\xc3\xbc", "\\xfc\xc3\xbc"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.was);
        EXPECT_EQ(vemo::host::pfadFuerJson(c.name), c.json);
        EXPECT_EQ(vemo::host::utf8Escaped(c.name), c.mensch);
    }
}

TEST_F(Texte, NurZiffern) {
    struct Case {
        char const* text;
        bool erwartet;
    };
    // The empty text must be false, which a loop merely looking for a non-digit would get wrong.
    Case const cases[] = {{"", false},   {"0", true},   {"0200003", true}, {"12a", false},
                          {"-1", false}, {" 1", false}, {"1,5", false}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(isNumeric(c.text), c.erwartet);
        EXPECT_EQ(isOnlyDigits(c.text), c.erwartet);
    }
}

// Thirteen digits with a 0 at index 4 are shown as four, three and five digits; that 0 is dropped,
// so 9198 0 113 10010 becomes 9198/113/10010. Other texts are copied unchanged up to 14
// characters, and null gives an empty text.
TEST_F(Texte, FormatStNr) {
    struct Case {
        char const* nummer;
        char const* erwartet;
    };
    // clang-format off
    Case const cases[] = {
        {"9198011310010", "9198/113/10010"},
        {"9198111310010", "9198111310010"},     // no 0 at index 4
        {"919801131001", "919801131001"},       // 12 digits
        {"91980113100101", "91980113100101"},   // 14 digits
        {"919801131001012", "91980113100101"},  // cut to 14
        {"9198O11310010", "9198O11310010"},     // letter O at index 4
        {"919801131001X", "919801131001X"},
        {"", ""},
        {nullptr, ""},
    };
    // clang-format on
    for (Case const& c : cases) {
        SCOPED_TRACE(c.erwartet);
        char puffer[20];
        // The filler shows how far the function writes and exposes a missing terminator.
        std::memset(puffer, 'Z', sizeof puffer);
        Format_StNr(c.nummer, puffer);
        EXPECT_STREQ(puffer, c.erwartet);
        // The longest result is 14 characters plus the terminator, indexes 0 to 14, so the bytes
        // from 15 on must be untouched.
        for (int i = 15; i < 20; ++i) EXPECT_EQ(puffer[i], 'Z') << "byte " << i;
    }
}

TEST_F(Texte, VemoDateNurKalenderdaten) {
    struct Case {
        char const* text;
        bool gueltig;
        char const* datum;  // %Y%m%d
        char const* zeit;  // %H%M%S
    };
    // Day and month need two digits each, and anything wrong, even just the hour 24, voids the
    // whole value, which then formats as zeros. 1900 is no leap year because it divides by 100 but
    // not by 400; 2000 is one.
    Case const cases[] = {
        {"29.02.2008", true, "20080229", "000000"},
        {"29.02.2009", false, "00000000", "000000"},
        {"29.02.1900", false, "00000000", "000000"},
        {"29.02.2000", true, "20000229", "000000"},
        {"31.04.2009", false, "00000000", "000000"},
        {"30.04.2009", true, "20090430", "000000"},
        {"00.01.2009", false, "00000000", "000000"},
        {"1.1.2009", false, "00000000", "000000"},
        {"01.13.2009", false, "00000000", "000000"},
        {"31.12.2009 23:59:59", true, "20091231", "235959"},
        {"31.12.2009 24:00:00", false, "00000000", "000000"},
        {"31.12.2009x", false, "00000000", "000000"},
        {"", false, "00000000", "000000"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        VemoDate d{std::string(c.text)};
        EXPECT_EQ(d.isGueltig(), c.gueltig);
        EXPECT_EQ(d.getFormatted("%Y%m%d"), c.datum);
        EXPECT_EQ(d.getFormatted("%H%M%S"), c.zeit);
    }
    EXPECT_EQ(VemoDate(std::string("05.07.2009")).getFormatted("%d.%m.%Y %%"), "05.07.2009 %");
}

TEST_F(Texte, VemoDateOrdnung) {
    VemoDate a(std::string("31.12.2008")), b(std::string("01.01.2009"));
    // c lies one second after b, which has no time and counts as midnight; kein is invalid because
    // of its day 32.
    VemoDate c(std::string("01.01.2009 00:00:01")), kein(std::string("32.01.2009"));
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(b < b);
    EXPECT_TRUE(b < c);
    // An invalid date is neither before nor after a valid one, so a false result does not prove
    // the opposite order.
    EXPECT_FALSE(kein < a);
    EXPECT_FALSE(a < kein);
    EXPECT_FALSE(kein < kein);
    EXPECT_FALSE(VemoDate() < a);
    // The copy is what is compared here.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    VemoDate kopie(b);
    EXPECT_FALSE(kopie < b);
    EXPECT_FALSE(b < kopie);
}

}  // namespace

namespace {

TEST_F(Texte, DirReaderMusterUndReihenfolge) {
    // mkdtemp overwrites the six X in place, so this must be a writable array and not a pointer to
    // a literal.
    char vorlage[] = "/tmp/vemo_dirreader_XXXXXX";
    ASSERT_NE(mkdtemp(vorlage), nullptr);
    std::string dir = vorlage;
    char const* const namen[] = {"b.toml", "a.toml", "c.txt", "ab", "a.toml.bak"};
    for (char const* n : namen) {
        std::FILE* f = std::fopen((dir + "/" + n).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    ASSERT_EQ(mkdir((dir + "/d.toml").c_str(), 0700), 0);  // a directory is no file
    struct Case {
        char const* muster;
        std::list<std::string> erwartet;
    };
    // A pattern has to cover the whole name: "*.toml" leaves out a.toml.bak. "*" needs no dot, so
    // it also finds ab. Results are sorted by byte, which puts a.toml before ab because the dot is
    // smaller than b.
    Case const cases[] = {
        {"*.toml", {"a.toml", "b.toml"}},
        {"a*", {"a.toml", "a.toml.bak", "ab"}},
        {"?b", {"ab"}},
        {"?", {}},
        {"*", {"a.toml", "a.toml.bak", "ab", "b.toml", "c.txt"}},
        {"*.*.*", {"a.toml.bak"}},
        {"c.txt", {"c.txt"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.muster);
        // EXPECT and not ASSERT: a failed ASSERT would leave the function and skip the clean-up
        // below.
        EXPECT_EQ(DirReader(dir, c.muster).getDateien(), c.erwartet);
    }
    // A missing directory gives an empty list, not an error.
    EXPECT_TRUE(DirReader(dir + "/fehlt", "*").getDateien().empty());
    // The entries go first because rmdir removes only empty directories.
    for (char const* n : namen) std::remove((dir + "/" + n).c_str());
    rmdir((dir + "/d.toml").c_str());
    rmdir(dir.c_str());
}

}  // namespace
