// The frame of the general rules: the form-1 block (600050, 600051), the form loop, the
// reporting order and the cents of CT.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

#include <typeinfo>

#include "gemeinsam/LeererSteuerFall.h"
#include "gemeinsam/Pruefstand.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "primitives/SteuerIdSatz.h"
#include "primitives/Zugriff.h"
#include "rules/Regelpruefstand.h"
#include "rules/general/AllgemeineRegeln.h"
#include "rules/general/Verzeichnis.h"
#include "rules/general/Zeilenformen.h"

namespace {

using namespace pruefstand;

// A trailing number in a row is the count of forms, and `nullptr` removes the base's entry. With
// no forms at all, 600050 is still reported in 2010, so the block does not depend on the form
// loop. For 600051 the finding on 6000019 comes first and one for each offending amount follows;
// "0,75" is passed over because its whole part is 0, while "-3" counts.
TEST(RegelnVorblock, Formular1VorDerSchleife) {
    // clang-format off
    pruefeTabelle(ALLGEMEIN, {
        {"600050: 6000019 missing on form 1", 2007, {{"6000019", nullptr}},
         {L(600050, "???????")}},
        {"600050: 6000019 given", 2007, {}, {}},
        {"600050: 2006 has no form-1 block", 2006, {{"6000019", nullptr}}, {}},
        {"600050: only form 1 is asked", 2008, {{"6000019", nullptr, 2}}, {}, 2},
        {"600050: once per call with three forms", 2009, {{"6000019", nullptr, 1}},
         {L(600050, "???????")}, 3},
        {"600050: a case without forms, 2010", 2010, {}, {L(600050, "???????")}, 0},
        {"600050: a case without forms, 2005", 2005, {}, {}, 0},

        {"600051: kind 2 with amounts in the table",
         2008,
         {{"6000019", "2"}, {"6007020", "5", 1, 3}, {"6007020", "12,50", 1, 7},
          {"6007141", "1"}},
         {L(600051, "6000019"), L(600051, "6007020", 1, 3), L(600051, "6007020", 1, 7),
          L(600051, "6007141")}},
        {"600051: row 99 is checked, row 2 of a single-row field is not",
         2010,
         {{"6000019", "2"}, {"6007021", "4", 1, 2}, {"6007140", "-3", 1, 99}},
         {L(600051, "6000019"), L(600051, "6007140", 1, 99)}},
        {"600051: whole number 0, empty and absent rows are no finding",
         2008,
         {{"6000019", "2"}, {"6007020", "0,75", 1, 3}, {"6007040", ""}, {"6007060", "0"}},
         {}},
        {"600051: kind other than exactly \"2\"", 2008,
         {{"6000019", "02"}, {"6007020", "5", 1, 3}}, {}},
        {"600051: kind \"2 \" with a blank", 2008,
         {{"6000019", "2 "}, {"6007020", "5", 1, 3}}, {}},
        {"600051: only form 1 is asked", 2009,
         {{"6000019", "2"}, {"6007020", "5", 2, 3}}, {}, 2},
        {"600051: 2006 has no form-1 block", 2006,
         {{"6000019", "2"}, {"6007020", "5", 1, 3}}, {}},
    });
    // clang-format on
}

// Findings arrive in the order of the rules, form by form; 600573 stands at two places.
TEST(RegelnReihenfolge, MehrereRegelnUndFormulare) {
    // clang-format off
    pruefeTabelle(ALLGEMEIN, {
        {"order within one pass, 2005", 2005,
         {{"6000013", "8"}, {"6000017", nullptr}, {"6000401", "1000,00"}, {"6000601", "10,00"},
          {"6001201", "2010,00"}},
         {L(600008, "6000013"), L(600010, "???????"), L(600250, "6000601"),
          L(600250, "6000401")}},
        {"form by form, each naming its form", 2007,
         {{"6000013", "0", 1}, {"6000017", nullptr, 1}, {"6000013", "0", 2}},
         {L(600018, "6000013", 1), L(600010, "???????", 1), L(600018, "6000013", 2)}, 2},
        {"600573 twice around 600572, 2010", 2010,
         {{"6000901", "100,01"}, {"6001201", "1100,01"}, {"6007321", "50,00"},
          {"6003102", "10,00"}, {"6006202", "5,00"}, {"6005301", "10,00"},
          {"6006801", "5,00"}, {"6007002", "5,00"}, {"6007202", "5,00"}},
         {S(600561, "Euer_600561", "6002701"), S(600561, "Euer_600561", "6000901"),
          S(600573, "Euer_600573", "6003102"), S(600572, "Euer_600572", "6000901"),
          S(600572, "Euer_600572", "6002701"), S(600573, "Euer_600573", "6003102")}},
    });
    // clang-format on
}

// Compares the rule index with the two reporting orders in both directions. A rule that is indexed
// but not ordered fails, and so does an id that is ordered but has no rule. A new rule therefore
// needs an entry in the index and a place in one of the orders.
TEST(RegelnReihenfolge, JedeRegelStehtImIndexUndInDerReihenfolge) {
    using namespace pruvo::regeln;
    std::vector<long> const& reihe = reihenfolgeJeForm();
    std::vector<long> const& vor = reihenfolgeVorSchleife();
    // Each result id stands once in the two orders together, only 600573 twice (it reports
    // before and after 600572).
    std::map<long, int> inReihe;
    for (long id : reihe) ++inReihe[id];
    for (long id : vor) ++inReihe[id];
    for (auto const& [id, anzahl] : inReihe)
        EXPECT_EQ(anzahl, id == 600573L ? 2 : 1) << id << " in the reporting order";
    // The merged count above would also accept one place in each order. This line demands that
    // both places of 600573 lie in the order run for each form.
    EXPECT_EQ(std::count(reihe.begin(), reihe.end(), 600573L), 2);

    std::map<long, int> imIndex;
    for (RegelVerzeichnis::Eintrag const& e : regelVerzeichnis().eintraege())
        ++imIndex[e.ergebnisId];
    // Counting a key in a map gives 0 or 1, so this proves only that the rule exists. Whether an
    // id was given to several rules is seen from `anzahl` in the loop below.
    for (long id : reihe) EXPECT_EQ(imIndex.count(id), 1u) << id << " has no rule";
    for (long id : vor) EXPECT_EQ(imIndex.count(id), 1u) << id << " has no rule";
    for (auto const& [id, anzahl] : imIndex) {
        EXPECT_EQ(anzahl, 1) << id << " is given to " << anzahl << " rules";
        bool gereiht =
            std::count(reihe.begin(), reihe.end(), id) + std::count(vor.begin(), vor.end(), id) > 0;
        EXPECT_TRUE(gereiht) << id << " is not in the reporting order";
    }
    EXPECT_EQ(imIndex.size(), inReihe.size());
}

TEST(RegelnKennung, IdsNachJahr) {
    using namespace pruvo::regeln;
    struct Case {
        int jahr;
        long erwartet;  // 0: the rule does not run
        char const* regel;
    };
    // Each year in the `id` list is the first one for the id that follows it: 600601 applies in
    // 2007, 600602 from 2008 and 600603 from 2009. The years 2006 and 2010 get no id because they
    // lie outside the rule's range of 2007 to 2009.
    NurSummeRegel const r = {{id(600601, "Betriebsausg_nurSumme1", 2008, 600602,
                                 "Betriebsausg_nurSumme2", 2009, 600603, "Euer_600603"),
                              2007, 2009, JE_FORM, pruvo::regeln::LD},
                             "6005301",
                             {}};
    // clang-format off
    Case const faelle[] = {
        {2006, 0, nullptr},
        {2007, 600601, "Betriebsausg_nurSumme1"},
        {2008, 600602, "Betriebsausg_nurSumme2"},
        {2009, 600603, "Euer_600603"},
        {2010, 0, nullptr},
    };
    // clang-format on
    for (Case const& c : faelle) {
        Kennung const* k = kennungFuer(r, c.jahr);
        if (c.erwartet == 0) {
            EXPECT_EQ(k, nullptr) << c.jahr;
            // A null result is the expected answer here, so the checks below, which dereference
            // `k`, must be skipped.
            continue;
        }
        ASSERT_NE(k, nullptr) << c.jahr;
        EXPECT_EQ(k->ergebnisId, c.erwartet) << c.jahr;
        // The ids are C strings, so their characters are compared; comparing the pointers would
        // depend on where the literals are stored.
        EXPECT_STREQ(k->regel.text, c.regel) << c.jahr;
    }
}

// CT works in 64 bits: the cents of every amount the host admits (twelve integer digits)
// come out exact, and those within the 32-bit range as the rules state them.
TEST(RegelnCent, AbgeschnitteneCentIn64Bit) {
    using pruvo::regeln::CT;
    // The fractions .25 and .75 are exact in binary, so the large rows test the range and not
    // rounding: 21474836.75 gives 2147483675 cents, 28 more than a 32-bit int holds. Truncation
    // goes towards zero, which is why -0.005 gives 0. Amounts beyond 64 bits stop at the nearest
    // limit instead of wrapping.
    struct Case {
        double wert;
        long long cent;
    };
    // clang-format off
    Case const faelle[] = {
        {0.0, 0},
        {0.009, 0},
        {-0.005, 0},
        {0.01, 1},
        {68.99, 6898},  // 6898.999... truncated
        {-1.0, -100},
        {21474836.25, 2147483625LL},    // inside the 32-bit range
        {21474836.75, 2147483675LL},    // beyond INT_MAX cents
        {-21474836.25, -2147483625LL},
        {-21474836.75, -2147483675LL},  // below INT_MIN cents
        {30000000.0, 3000000000LL},
        {999999999999.75, 99999999999975LL},  // twelve integer digits
        {-999999999999.75, -99999999999975LL},
        {1e300, LLONG_MAX},
        {-1e300, LLONG_MIN},
    };
    // clang-format on
    for (Case const& c : faelle) EXPECT_EQ(CT(c.wert), c.cent) << c.wert;
}

// The amounts are chosen so that 32-bit cents would change the outcome: -30000000,00 is
// -3000000000 cents, which would wrap to +1294967296 and lose its sign. 6001201 is set to the sum
// of the income fields, so that no other finding joins the list; in the last row 1000,00 from the
// base plus 100000000000,00 plus 7000000000,00 makes 107000001000,00. There 6000601 is exactly 7 %
// of 6000401, hence no finding.
TEST(RegelnCent, RegelnMitBetraegenJenseits32Bit) {
    // clang-format off
    pruefeTabelle(ALLGEMEIN, {
        {"600595: -30 million against a positive 6000701", 2005,
         {{"6005101", "-30000000,00"}, {"6000701", "1,00"}, {"6001201", "1001,00"}},
         {L(600595, "6005101")}},
        {"600596: 25 million against a negative 6000701", 2006,
         {{"6005101", "25000000,00"}, {"6000701", "-1,00"}, {"6001201", "999,00"}},
         {L(600596, "6005101")}},
        {"600596: twelve-digit amounts on both sides", 2008,
         {{"6005101", "999999999999,99"}, {"6000701", "-999999999999,99"},
          {"6000301", "999999999999,99"}, {"6001201", "0,00"}},
         {L(600596, "6005101")}},
        {"600250: 6000401 of twelve digits", 2009,
         {{"6000401", "100000000000,00"}, {"6000601", "1,00"}, {"6001201", "100000001001,00"}},
         {L(600250, "6000601"), L(600250, "6000401")}},
        {"600250: 7 % of twelve digits met", 2009,
         {{"6000401", "100000000000,00"}, {"6000601", "7000000000,00"},
          {"6001201", "107000001000,00"}},
         {}},
    });
    // clang-format on
}

// A tax case that is not a declaration case: one EUER form without any entry.
class KeinErklaerungsfall : public gemeinsam::LeererSteuerFall {
public:
    bool isVordruckVorhanden(VordruckId const&, long n) override { return n == 1; }
    // Has to agree with `isVordruckVorhanden`: one form, and its number is 1.
    long getAnzahlVordrucke(VordruckId const&) override { return 1; }
    std::string getKennzeichen() override { return "O"; }
};

// The identification kind is asked of the declaration case: from 2009 (600011) a case of
// another type ends the call with bad_cast, after the findings made before; in 2008 no
// rule asks it.
TEST(RegelnRahmen, KeinErklaerungsfall) {
    struct Case {
        int jahr;
        bool wirft;
    };
    Case const faelle[] = {{2009, true}, {2010, true}, {2008, false}};
    for (Case const& c : faelle) {
        // Case, collector and flag are new for each year, so the findings compared below come from
        // a single call.
        KeinErklaerungsfall fall;
        vemo::host::RecordingPruefErgebnis ergebnis;
        pruvo::setzePruefKontext(&fall, &ergebnis);
        SteuerIdSatz satz = {};
        Veranlagungszeitraum vz(c.jahr, "YYYY");
        int fehler = 0;
        // For 2008 only the absence of an exception is checked; the findings of that run are not
        // compared.
        if (!c.wirft) {
            EXPECT_NO_THROW(pruvo::pruefeAllgemeineRegeln(&fall, &satz, vz, &ergebnis, &fehler))
                << c.jahr;
            continue;
        }
        EXPECT_THROW(pruvo::pruefeAllgemeineRegeln(&fall, &satz, vz, &ergebnis, &fehler),
                     std::bad_cast)
            << c.jahr;
        std::vector<std::string> ist;
        for (vemo::host::Befund const& b : ergebnis.getBefunde())
            ist.push_back(gemeinsam::beschreibe(b));
        // These are the findings made before the exception: 600050 from the block ahead of the
        // form loop, as the case has no 6000019, then 600035 through the single-field channel.
        // They must survive in the collector although the call never returns normally.
        std::vector<std::string> const soll = {L(600050, "???????"), S(600035, "1", "6000016")};
        EXPECT_EQ(ist, soll) << c.jahr;
        // The flag is written through the pointer before the exception leaves the call, so the
        // caller sees 1 even without a normal return.
        EXPECT_EQ(fehler, 1) << c.jahr;
    }
}

}  // namespace
