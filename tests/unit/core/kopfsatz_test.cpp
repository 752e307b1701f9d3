// The header record and the case key record of a check run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "checkrun/DBEndsV.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "primitives/SteuerIdSatz.h"

namespace {

using vemo::host::Kopfdaten;
using vemo::host::MemorySteuerFall;

// The bytes of a record from `offset`, `n` of them.
std::string bytes(void const* satz, std::size_t offset, std::size_t n) {
    // The explicit length keeps NUL bytes in the result, so padding is compared too. The caller
    // must keep offset + n within the record.
    return std::string(static_cast<char const*>(satz) + offset, n);
}

// Pads with NUL up to the field width: "0005" with width 5 becomes four characters and one NUL. A
// text longer than the width would be cut.
std::string mitNul(std::string text, std::size_t breite) {
    text.resize(breite, '\0');
    return text;
}

pruvo::DBEndsV fuelle(MemorySteuerFall& fall) {
    pruvo::DBEndsV satz;
    // A byte the transformation leaves alone remains an 'x' and fails the comparison of its field.
    std::memset(&satz, 'x', sizeof(satz));  // every byte is overwritten
    pruvo::transformiereSteuerfall(&fall, &satz);
    return satz;
}

// One field of the record, located by byte position instead of by member name, so the test pins
// the layout itself.
struct Feld {
    char const* name;
    std::size_t offset;
    std::size_t breite;
    std::string erwartet;  // the whole field
};

// Most texts are one or more characters too long for their field, to show that each is cut to
// leave room for the closing NUL. The rows of the table join without a gap, each offset plus width
// giving the next offset (0 + 5 = 5, 5 + 5 = 10), up to byte 3601.
TEST(DBEndsV, FelderAnIhrenOffsets) {
    Kopfdaten kopf;
    kopf.vorsatzArt = "1";
    // Only the first character is stored, so the two-byte field holds "O" and a NUL.
    kopf.kennzeichen = "OX";
    kopf.steuernummer = "919801131001077";  // 15 characters: cut to 13
    kopf.id2 = "ABCDEFGHIJKL";  // 12: cut to 11
    kopf.id3 = "3";
    kopf.ordnungsText = "123456789";  // 9: cut to 8
    kopf.text80 = "ABCDEFGHIJK";  // 11: cut to 10
    kopf.text81 = std::string(300, 'r');  // cut to 290
    kopf.langText = std::string(5000, 'L');  // cut to 3000
    kopf.kopfText47 = "0123456789";  // 10: cut to 9
    kopf.kopfText48 = "abcdef";  // 6: cut to 5
    kopf.kopfText49 = std::string(60, '9');  // cut to 50
    kopf.kopfText51 = "K51";
    kopf.kopfText53 = "ABCDE";  // five characters, no NUL
    kopf.lieferantText1 = std::string(50, '1');
    kopf.lieferantText2 = std::string(40, '2');
    kopf.lieferantText3 = "333333";
    // Exactly 29 characters, the longest text that fits the 30-byte field uncut.
    kopf.lieferantText4 = std::string(29, '4');
    // Each date splits into an eight-digit day and a six-digit time: 15.03.2009 10:20:30 becomes
    // 20090315 and 102030. The second date stands before the first in the record, at offset 61
    // against 77.
    kopf.datum1 = "15.03.2009 10:20:30";
    kopf.datum2 = "01.12.2008 23:59:01";
    MemorySteuerFall fall(2009, 77, 1, kopf);
    pruvo::DBEndsV const satz = fuelle(fall);

    // clang-format off
    Feld const felder[] = {
        {"record kind", 0, 5, mitNul("0005", 5)},
        {"year", 5, 5, mitNul("2009", 5)},
        {"kind mark", 10, 2, mitNul("O", 2)},
        {"tax number", 12, 14, mitNul("9198011310010", 14)},
        {"id2", 26, 12, mitNul("ABCDEFGHIJK", 12)},
        {"id3", 38, 12, mitNul("3", 12)},
        {"period text", 50, 5, mitNul("2009", 5)},
        {"case type", 55, 3, mitNul("77", 3)},
        {"header kind", 58, 3, mitNul("1", 3)},
        {"second date", 61, 9, mitNul("20081201", 9)},
        {"second time", 70, 7, mitNul("235901", 7)},
        {"first date", 77, 9, mitNul("20090315", 9)},
        {"first time", 86, 7, mitNul("102030", 7)},
        {"header text 48", 93, 6, mitNul("abcde", 6)},
        {"supplier 1", 99, 46, mitNul(std::string(45, '1'), 46)},
        {"supplier 2", 145, 31, mitNul(std::string(30, '2'), 31)},
        {"supplier 3", 176, 6, mitNul("33333", 6)},
        {"supplier 4", 182, 30, mitNul(std::string(29, '4'), 30)},
        {"header text 49", 212, 51, mitNul(std::string(50, '9'), 51)},
        {"header text 47", 263, 10, mitNul("012345678", 10)},
        {"order text", 273, 9, mitNul("12345678", 9)},
        {"header text 53 without NUL", 282, 5, "ABCDE"},
        {"header text 51", 287, 11, mitNul("K51", 11)},
        {"text 80", 298, 11, mitNul("ABCDEFGHIJ", 11)},
        {"text 81", 309, 291, mitNul(std::string(290, 'r'), 291)},
        {"long text", 600, 3001, mitNul(std::string(3000, 'L'), 3001)},
    };
    // clang-format on
    for (Feld const& f : felder) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(bytes(&satz, f.offset, f.breite), f.erwartet);
    }
}

// A missing date is stored as the digits 00000000 and 000000, whereas an empty text gives NUL
// bytes.
TEST(DBEndsV, OhneDatenUndLeereTexte) {
    Kopfdaten kopf;  // no dates, empty kind mark
    MemorySteuerFall fall(2005, 77, 0, kopf);
    pruvo::DBEndsV const satz = fuelle(fall);
    EXPECT_EQ(bytes(&satz, 10, 2), std::string(2, '\0'));
    EXPECT_EQ(bytes(&satz, 61, 9), mitNul("00000000", 9));
    EXPECT_EQ(bytes(&satz, 70, 7), mitNul("000000", 7));
    EXPECT_EQ(bytes(&satz, 77, 9), mitNul("00000000", 9));
    EXPECT_EQ(bytes(&satz, 86, 7), mitNul("000000", 7));
    EXPECT_EQ(bytes(&satz, 5, 5), mitNul("2005", 5));
    EXPECT_EQ(bytes(&satz, 282, 5), std::string(5, '\0'));
    // All 3001 bytes must be NUL, not just the first, so nothing of the earlier fill survives
    // behind an empty text.
    EXPECT_EQ(bytes(&satz, 600, 3001), std::string(3001, '\0'));
}

struct KennzeichenFall {
    char const* kennzeichen;
    std::string erwartet;
};

// The first character is taken as it is, with no check against known marks and no change of case:
// "o" stays "o".
TEST(DBEndsV, Kennzeichen) {
    // clang-format off
    KennzeichenFall const faelle[] = {
        {"O", mitNul("O", 2)}, {"Ordnung", mitNul("O", 2)}, {"", std::string(2, '\0')},
        {"S", mitNul("S", 2)}, {"o", mitNul("o", 2)},
    };
    // clang-format on
    for (KennzeichenFall const& f : faelle) {
        SCOPED_TRACE(f.kennzeichen);
        Kopfdaten kopf;
        kopf.kennzeichen = f.kennzeichen;
        MemorySteuerFall fall(2009, 77, 1, kopf);
        pruvo::DBEndsV const satz = fuelle(fall);
        EXPECT_EQ(bytes(&satz, 10, 2), f.erwartet);
    }
}

// The key record starts with three NUL-padded fields at offsets 0, 14 and 26, holding up to 13, 11
// and 11 characters.
TEST(SteuerIdSatz, AusFall) {
    Kopfdaten kopf;
    kopf.steuernummer = "9198011310010";
    kopf.id2 = "ZWEITERTEXTLANG";  // cut to 11
    kopf.id3 = "";
    MemorySteuerFall fall(2009, 77, 1, kopf);
    std::unique_ptr<SteuerIdSatz> const satz = pruvo::erzeugeSteuerIdSatz(&fall);
    // Ends the test on a null result, since the lines below dereference the record.
    ASSERT_TRUE(satz);
    EXPECT_EQ(bytes(satz.get(), 0, 14), mitNul("9198011310010", 14));
    EXPECT_EQ(bytes(satz.get(), 14, 12), mitNul("ZWEITERTEXT", 12));
    EXPECT_EQ(bytes(satz.get(), 26, 12), std::string(12, '\0'));

    // The second record takes its number from the text, cut from 16 to 13 characters, and its two
    // other ids from the first record.
    std::unique_ptr<SteuerIdSatz> const neu =
        pruvo::erzeugeSteuerIdSatzAusNummer("2007YMDT05ABCDEF", *satz);
    EXPECT_EQ(bytes(neu.get(), 0, 14), mitNul("2007YMDT05ABC", 14));
    EXPECT_EQ(bytes(neu.get(), 14, 12), mitNul("ZWEITERTEXT", 12));
    EXPECT_EQ(bytes(neu.get(), 26, 12), std::string(12, '\0'));
    // The header's kind mark was left empty, so the 'O' does not come from the case.
    EXPECT_EQ(neu->kennzeichen, 'O');
}

}  // namespace
