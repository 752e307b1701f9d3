// The header check: the rule chain for the kind code of the header.
#include <gtest/gtest.h>

#include <string>

#include "checkrun/CheckVorsatz.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"

namespace {

using vemo::host::Kopfdaten;
using vemo::host::MemorySteuerFall;
using vemo::host::RecordingPruefErgebnis;

// A case that answers the question for the form "ESt1A" as told, and counts the question.
class FallMitEst1a : public MemorySteuerFall {
public:
    FallMitEst1a(long vz, int art, Kopfdaten const& daten, bool mitEst1a)
        : MemorySteuerFall(vz, art, 1, daten), est1a(mitEst1a) {}
    bool isVordruckVorhanden(VordruckId const& id, long n) override {
        if (id.getName() == "ESt1A") {
            ++gefragt;
            return est1a && n == 0;
        }
        return MemorySteuerFall::isVordruckVorhanden(id, n);
    }
    bool est1a;
    int gefragt = 0;
};

struct VorsatzFall {
    char const* name;
    int fallart;
    int jahr;
    char const* vorsatzArt;
    bool est1a;
    long erwartet;  // result id, 0 for none
    bool est1aGefragt;  // whether the form question is asked
};

TEST(CheckVorsatz, Regelkette) {
    // clang-format off
    VorsatzFall const faelle[] = {
        {"77 kind 1", 77, 2009, "1", false, 0, false},
        {"77 kind 2", 77, 2009, "2", false, 10072, false},
        {"77 kind 2 in 2005", 77, 2005, "2", false, 10072, false},
        {"77 kind empty reads 0", 77, 2010, "", false, 10072, false},
        {"77 kind 1x reads 1", 77, 2009, "1x", false, 0, false},
        {"77 kind 01 reads 1", 77, 2009, "01", false, 0, false},
        {"77 kind 4", 77, 2009, "4", false, 10072, false},
        {"77 in 2002 kind 9", 77, 2002, "9", false, 10072, false},
        {"10 2002 kind 5, ESt1A", 10, 2002, "5", true, 0, true},
        {"10 2002 kind 5, no ESt1A", 10, 2002, "5", false, 4, true},
        {"10 2002 kind 8", 10, 2002, "8", true, 0, true},
        {"10 2002 kind 9", 10, 2002, "9", true, 10065, false},
        {"10 2002 kind 0", 10, 2002, "0", true, 10065, false},
        {"10 2003 kind 5", 10, 2003, "5", true, 10066, false},
        {"10 2004 kind 2", 10, 2004, "2", true, 10066, false},
        {"10 2004 kind 4", 10, 2004, "4", true, 0, true},
        {"10 2004 kind 1, no ESt1A", 10, 2004, "1", false, 4, true},
        {"10 2001 kind 9, ESt1A", 10, 2001, "9", true, 0, true},
        {"10 2001 kind 9, no ESt1A", 10, 2001, "9", false, 4, true},
        {"21 kind 4", 21, 2009, "4", false, 0, false},
        {"21 kind 3", 21, 2009, "3", false, 10070, false},
        {"20 kind 1", 20, 2001, "1", false, 0, false},
        {"20 kind 2", 20, 2001, "2", false, 10070, false},
        {"50 kind 1", 50, 2009, "1", false, 0, false},
        {"50 kind 4", 50, 2009, "4", false, 10071, false},
        {"11 kind 7", 11, 2009, "7", false, 0, false},
    };
    // clang-format on
    for (VorsatzFall const& f : faelle) {
        SCOPED_TRACE(f.name);
        Kopfdaten kopf;
        kopf.vorsatzArt = f.vorsatzArt;
        FallMitEst1a fall(f.jahr, f.fallart, kopf, f.est1a);
        RecordingPruefErgebnis ergebnis;
        bool const ok = pruvo::checkVorsatz(&fall, Unterfallart(f.fallart),
                                            Veranlagungszeitraum(f.jahr, "YYYY"), ergebnis);
        EXPECT_EQ(ok, f.erwartet == 0);
        EXPECT_EQ(fall.gefragt > 0, f.est1aGefragt);
        if (f.erwartet == 0) {
            EXPECT_TRUE(ergebnis.getBefunde().empty());
        } else {
            ASSERT_EQ(ergebnis.getBefunde().size(), 1u);
            vemo::host::Befund const& b = ergebnis.getBefunde()[0];
            EXPECT_EQ(b.kanal, vemo::host::Kanal::allgemein);
            EXPECT_EQ(b.regelText, "0");
            EXPECT_EQ(b.regelId, 0);
            EXPECT_EQ(b.ergebnisId, f.erwartet);
            EXPECT_EQ(b.ergebnisText, std::to_string(f.erwartet));
            EXPECT_EQ(b.text, "");
            EXPECT_TRUE(b.felder.empty());
        }
        EXPECT_TRUE(fall.getGeschrieben().empty());
    }
}

}  // namespace
