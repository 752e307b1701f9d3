// The tax case's look-up at every kind of address: field keys at the usual forms and rows,
// and texts, forms and rows beyond them (another way through the case), must answer alike.
#include <string>
#include <vector>

#include "HostTestUmgebung.h"
#include "vemobasis/MemorySteuerFall.h"

using vemo::host::MemorySteuerFall;

namespace {

class Adressen : public HostTest {};

struct Ort {
    std::string kennzahl;
    long lfdNr;
    long index;
};

std::string name(Ort const& o) {
    return "'" + o.kennzahl + "' " + std::to_string(o.lfdNr) + "/" + std::to_string(o.index);
}

// Entries at unusual addresses beside usual ones, each answering only for itself.
TEST_F(Adressen, JedeAdresseAntwortetFuerSich) {
    long const gross = 1L << 33;
    // clang-format off
    std::vector<Ort> const belegt = {
        {"6000101", 1, 1},    {"6000101", 1, 0},    {"6000101", 1, 1023}, {"6000101", 1, 1024},
        {"6000101", 1, -1},   {"6000101", 0, 1},    {"6000101", -1, 1},   {"6000101", gross, 1},
        {"", 1, 1},           {"600010", 1, 1},     {"60001011", 1, 1},   {"A000101", 1, 1},
        {"abc", 2, 5},        {"6007031", 2, 99},
        // Keys sharing their first bytes: with a NUL after them, and beyond eight bytes.
        {std::string("600010\0", 7), 1, 1}, {"6000101101", 1, 1},  {"6000101100", 1, 1},
    };
    // clang-format on
    // clang-format off
    std::vector<Ort> const frei = {
        {"6000101", 1, 2},    {"6000101", 1, 1022}, {"6000101", 1, 1025}, {"6000101", 1, -2},
        {"6000101", 2, 1},    {"6000101", -2, 1},   {"6000101", gross + 1, 1},
        {"6000102", 1, 1},    {"600010", 1, 2},     {"6000101 ", 1, 1},   {"A000102", 1, 1},
        {"abc", 2, 4},        {"6007031", 2, 98},   {"6007031", 1, 99},   {"", 2, 1},
        {"6000101102", 1, 1}, {"600010110", 1, 1},
    };
    // clang-format on
    MemorySteuerFall fall(2009, 77, 2);
    for (Ort const& o : belegt) fall.fuelleFeldWert(o.kennzahl, o.lfdNr, o.index, name(o));
    for (Ort const& o : belegt) {
        SCOPED_TRACE(name(o));
        EXPECT_TRUE(fall.isFeldVorhanden(0, o.kennzahl, o.lfdNr, o.index));
        EXPECT_TRUE(fall.isFeldVorhanden(o.kennzahl.c_str(), o.lfdNr, o.index));
        EXPECT_EQ(fall.getFeldWert(nullptr, o.kennzahl, o.lfdNr, o.index), name(o));
        ASSERT_NE(fall.findeWert(o.kennzahl, o.lfdNr, o.index), nullptr);
    }
    for (Ort const& o : frei) {
        SCOPED_TRACE(name(o));
        EXPECT_FALSE(fall.isFeldVorhanden(0, o.kennzahl, o.lfdNr, o.index));
        EXPECT_FALSE(fall.isFeldVorhanden(o.kennzahl.c_str(), o.lfdNr, o.index));
        EXPECT_EQ(fall.getFeldWert(nullptr, o.kennzahl, o.lfdNr, o.index), "");
        EXPECT_EQ(fall.findeWert(o.kennzahl, o.lfdNr, o.index), nullptr);
    }
    EXPECT_EQ(fall.anzahlEintraege(), belegt.size());

    // The iterator: form, then key (bytes), then row, whichever way an entry is held.
    std::vector<std::string> const erwartet = {
        "'6000101' -1/1",
        "'6000101' 0/1",
        "'' 1/1",
        "'600010' 1/1",
        std::string("'600010\0' 1/1", 13),
        "'6000101' 1/-1",
        "'6000101' 1/0",
        "'6000101' 1/1",
        "'6000101' 1/1023",
        "'6000101' 1/1024",
        "'60001011' 1/1",
        "'6000101100' 1/1",
        "'6000101101' 1/1",
        "'A000101' 1/1",
        "'6007031' 2/99",
        "'abc' 2/5",
        "'6000101' 8589934592/1",
    };
    std::vector<std::string> ist;
    FeldIterator* it = fall.getFeldIterator();
    for (; it->gueltig == 1; it->weiter()) ist.push_back(it->getWert());
    EXPECT_EQ(ist, erwartet);
}

// Many columns of many rows on several forms, each written twice: every row is found, the
// rows around them are not, and an overwrite adds no entry.
TEST_F(Adressen, VieleSpaltenUndZeilen) {
    MemorySteuerFall fall(2008, 77, 3);
    auto kennzahl = [](int k) { return std::to_string(6007000 + k); };
    for (int durchgang = 0; durchgang < 2; ++durchgang)
        for (long form = 1; form <= 3; ++form)
            for (int k = 0; k < 120; k += 2)
                for (long zeile = 1; zeile <= 99; ++zeile)
                    fall.fuelleFeldWert(kennzahl(k), form, zeile,
                                        std::to_string(durchgang) + kennzahl(k) +
                                            std::to_string(form) + std::to_string(zeile));
    EXPECT_EQ(fall.anzahlEintraege(), 3u * 60u * 99u);
    for (long form = 0; form <= 4; ++form) {
        for (int k = 0; k < 121; ++k) {
            for (long zeile = 0; zeile <= 100; ++zeile) {
                bool const da =
                    form >= 1 && form <= 3 && k % 2 == 0 && k < 120 && zeile >= 1 && zeile <= 99;
                std::string const* w = fall.findeWert(kennzahl(k), form, zeile);
                ASSERT_EQ(w != nullptr, da) << kennzahl(k) << " " << form << "/" << zeile;
                if (da) {
                    EXPECT_EQ(*w, "1" + kennzahl(k) + std::to_string(form) + std::to_string(zeile));
                }
            }
        }
    }
}

}  // namespace
