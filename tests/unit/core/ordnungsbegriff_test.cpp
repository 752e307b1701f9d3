// The order term and the name code it is built from.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "checkrun/OrdnungsBegriff.h"
#include "host/vemobasis/MemorySteuerFall.h"

namespace {

using vemo::host::Kopfdaten;
using vemo::host::MemorySteuerFall;

struct KuerzelFall {
    char const* name;
    char const* erwartet;
};

TEST(Namenskuerzel, VierZeichen) {
    // clang-format off
    KuerzelFall const faelle[] = {
        {"Schmidt & Partner", "YMDT"},
        {"Otto", "TTOO"},
        {"Meier GmbH & Co KG", "MRCO"},
        {"Margerite", "MRTE"},
        {"Kuni", "KXXX"},
        {"Eva-Maria Dr.", "VMRA"},
        {"", "XXXX"},
        {"   ", "XXXX"},
        // Only the first consonants count; vowels come from the end.
        {"Bach", "BCHA"},
        {"Ai", "IAXX"},
        {"4711 Parfum", "PRFM"},
        // A later word containing an earlier one never matches whole.
        {"GmbH & Co KG", "COXX"},
        {"Fonds Verwaltung", "SVRW"},
        {"Universal Bau", "VRSL"},
        {"Dres. Schulz", "YLZU"},
        {"Hans Arge", "HNSA"},
        {"Wohnungseigent\xfcmergemeinschaft Lindenweg", "WHNN"},
        // Umlauts: upper-cased by the host, they are neither consonant nor vowel.
        {"M\xfcller", "MLLR"},
        {"Ott & S\xf6hne AG", "TTOX"},
        {"Gebr\xfc" "der Grimm", "GRMM"},
        {"\xd6ko-\xc4rger", "KRGR"},
        {"S\xfc\xdf", "SXXX"},
        {"\xe4\xf6\xfc", "XXXX"},
        // A blank put in place of a word can complete an earlier occurrence of a word with
        // a blank: each cut is searched for again from the start of the name.
        // "VEREIN" + "VEREIN DER" + "DER": the inner cut leaves "VEREIN DER", cut as well.
        {"VereinVerein DerDer", "XXXX"},
        {"Otto VereinVerein DerDer", "TTOO"},
        // "& PART" + "& PARTNER" + "NER": the cut leaves "& PART NER", no word.
        {"& Part& PartnerNer", "PRTN"},
        {"GmbH GmbH", "XXXX"},
        {"KGKGK", "KXXX"},
    };
    // clang-format on
    for (KuerzelFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(pruvo::bildeNamenskuerzel(f.name, 4), f.erwartet);
    }
}

// Names of a million characters made of table words.
TEST(Namenskuerzel, LangerName) {
    std::string kg;
    for (int i = 0; i < 640000; ++i) kg += "KG";
    EXPECT_EQ(pruvo::bildeNamenskuerzel(kg, 4), "XXXX");
    EXPECT_EQ(pruvo::bildeNamenskuerzel("Otto " + kg, 4), "TTOO");
    // "VEREIN" 100,000 times, a blank, "DER" 100,000 times: the cuts fold it from the
    // middle outwards down to one blank.
    std::string verein;
    for (int i = 0; i < 100000; ++i) verein += "Verein";
    verein += ' ';
    for (int i = 0; i < 100000; ++i) verein += "Der";
    EXPECT_EQ(pruvo::bildeNamenskuerzel(verein, 4), "XXXX");
    // MEIER: consonants M, R; backwards REIEM gives the vowels E, I.
    EXPECT_EQ(pruvo::bildeNamenskuerzel(verein + " Meier", 4), "MREI");
}

TEST(Namenskuerzel, AndereLaengen) {
    EXPECT_EQ(pruvo::bildeNamenskuerzel("Schmidt", 2), "YM");
    EXPECT_EQ(pruvo::bildeNamenskuerzel("Otto", 6), "TTOOXX");
}

struct BegriffFall {
    char const* name;
    char const* feld6000016;  // null: no entry
    char const* feld6000013;  // null: no entry
    char const* ordnungsText;
    char const* erwartet;
};

TEST(OrdnungsBegriff, NeueIdentitaetUnd6000010) {
    BegriffFall const faelle[] = {
        {"example", "Schmidt & Partner", "5", "AB12", "2007YMDT05AB12"},
        {"two digits", "Otto", "12", "", "2007TTOO12"},
        {"no name", nullptr, "3", "X", "2007XXXX03X"},
        {"empty 6000013", "Kuni", "", "", "2007KXXX00"},
        {"no 6000013", "Kuni", nullptr, "7", "2007KXXX007"},
    };
    for (BegriffFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Kopfdaten kopf;
        kopf.steuernummer = "9198011310010";
        kopf.id2 = "ZWEI";
        kopf.id3 = "DREI";
        kopf.kennzeichen = "O";
        MemorySteuerFall fall(2007, 77, 1, kopf);
        if (f.feld6000016) fall.fuelleFeldWert("6000016", 1, 1, f.feld6000016);
        if (f.feld6000013) fall.fuelleFeldWert("6000013", 1, 1, f.feld6000013);
        // Case type and period are the request's, not the case's.
        Veranlagungszeitraum const vz(2008, "YYYY");
        pruvo::VEMOOrdnungsBegriffEuer begriff;
        begriff.bildeOrdnungsbegriff(&fall, f.ordnungsText, Unterfallart("77"), vz);

        SteuerFallId const& id = fall.steuerFallId;
        EXPECT_EQ(id.steuerId.steuerNummer, f.erwartet);
        EXPECT_EQ(id.steuerId.id2, "ZWEI");
        EXPECT_EQ(id.steuerId.id3, "DREI");
        EXPECT_EQ(id.unterfallart.code, 77);
        EXPECT_EQ(id.veranlagungszeitraum.jahr, 2008);
        EXPECT_EQ(id.veranlagungszeitraum.text, "2008");

        ASSERT_EQ(fall.getGeschrieben().size(), 1u);
        vemo::host::Schreibvorgang const& s = fall.getGeschrieben()[0];
        EXPECT_EQ(s.kontext, 0);
        EXPECT_EQ(s.kennzahl, "6000010");
        EXPECT_EQ(s.lfdNr, 1);
        EXPECT_EQ(s.index, 1);
        EXPECT_EQ(s.wert, f.erwartet);
    }
}

// A builder of the income-surplus statement whose destructor records that it ran.
class ProtokollierenderBegriff : public pruvo::VEMOOrdnungsBegriffEuer {
public:
    explicit ProtokollierenderBegriff(int* geloescht) : geloescht_(geloescht) {}
    ~ProtokollierenderBegriff() override { ++*geloescht_; }

private:
    int* geloescht_;
};

TEST(OrdnungsBegriff, LoeschenDurchBasis) {
    static_assert(std::has_virtual_destructor<pruvo::VEMOOrdnungsBegriff>::value,
                  "the check run deletes its builders through the base");
    // Deleted through the base, the most derived destructor runs, once.
    int geloescht = 0;
    std::unique_ptr<pruvo::VEMOOrdnungsBegriff> begriff =
        std::make_unique<ProtokollierenderBegriff>(&geloescht);
    EXPECT_EQ(geloescht, 0);
    begriff.reset();
    EXPECT_EQ(geloescht, 1);

    // The builder itself, through the base: the sanitizer build sees a leak or a mismatch.
    std::unique_ptr<pruvo::VEMOOrdnungsBegriff> euer =
        std::make_unique<pruvo::VEMOOrdnungsBegriffEuer>();
    euer.reset();
    EXPECT_EQ(euer, nullptr);
}

}  // namespace
