// The field metadata table: lookups over the built-in data and over synthetic groups, the
// conversion of a record into an entry, and the refusal of a year outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "masterdata/KennzahlTabelle.h"
#include "tests/unit/masterdata/ProtokollHilfe.h"
#include "tests/unit/masterdata/StammdatenHilfen.h"

using pruvo::KennzahlDataContainer;

namespace {

Veranlagungszeitraum jahr(int j) { return Veranlagungszeitraum(j, "YYYY"); }

pruvo::t_auswahlliste const leereListe = {0, nullptr};

// Copies a text into a zero-filled record field, keeping its terminating zero.
template <std::size_t N>
void kopiere(char (&ziel)[N], char const* quelle) {
    // Copies at most N - 1 bytes and writes no zero itself. The terminator is the one already in
    // the zero-filled target, so a field that held a longer text before would keep its tail. A
    // text that is too long is cut.
    std::memcpy(ziel, quelle, std::min(std::strlen(quelle), N - 1));
}

// Makes a record whose defaults give a working text format and no selection. maxLfdNr is the
// highest form number the record answers for, and sachbereich serves the tests as a mark to tell
// records with the same name apart. Format and selection are borrowed pointers.
KennzahlDataContainer satz(char const* name, std::uint32_t maxLfdNr, char const* sachbereich = "",
                           pruvo::FeldFormatDesc const* format = pruvo::getFeldFormatDesc(1),
                           pruvo::t_auswahlliste const* auswahl = &leereListe) {
    KennzahlDataContainer r;
    std::memset(&r, 0, sizeof r);
    kopiere(r.feldName, name);
    r.zeilenindex = 1;
    kopiere(r.sachbereich, sachbereich);
    // The number is filled in only together with a sachbereich, so a record without one has both
    // fields empty.
    kopiere(r.kennzahl, sachbereich[0] ? "123" : "");
    r.typ = 'C';
    r.hatFuehrende0 = 1;
    r.eingefKZ = ' ';
    kopiere(r.maxMZI, "1");
    r.maxLfdNr = maxLfdNr;
    r.format = format;
    r.auswahl = auswahl;
    return r;
}

// Six year rows 2005 to 2010; each year has the groups given for it (2005 to 2010 by index),
// an empty common group where none is given.
class Synthetisch {
public:
    // Input for one group: its form number and pointers to records. The records belong to the test
    // and must outlive the Synthetisch object and the table built on it.
    struct Gruppe {
        int lfdNr;
        std::vector<KennzahlDataContainer const*> records;
    };

    // Builds the chain that the table reads: directory, year row, year group, group pointers,
    // record pointers. Each level points into a member of this object, so a level must have its
    // final size before the next one takes addresses from it.
    explicit Synthetisch(std::vector<std::vector<Gruppe>> jahre) : gruppen(std::move(jahre)) {
        // Index 0 is 2005 and index 5 is 2010. A test may give fewer years, and the missing ones
        // are added here as empty.
        gruppen.resize(6);
        for (int j = 0; j < 6; ++j) {
            // A year without groups gets group 1 with no records, so that every year has a common
            // group.
            if (gruppen[j].empty()) gruppen[j].push_back(Gruppe{1, {}});
            for (Gruppe& g : gruppen[j]) {
                pruvo::VordruckGroup vg;
                std::memset(&vg, 0, sizeof vg);
                vg.lfdNrVordruck = g.lfdNr;
                vg.anzahl = static_cast<std::int32_t>(g.records.size());
                // Points at the vector kept in gruppen, not at a copy. When the table sorts the
                // group, the new order is therefore visible through records().
                vg.kennzahlen = g.records.data();
                vordruckGruppen[j].push_back(vg);
            }
        }
        // A second loop is needed because push_back in the first may move the groups in memory.
        // Addresses taken there could dangle.
        for (int j = 0; j < 6; ++j) {
            for (pruvo::VordruckGroup const& vg : vordruckGruppen[j]) zeiger[j].push_back(&vg);
            // The pointer vector for this year is complete by now, so its data address no longer
            // changes.
            yearGroups[j] = pruvo::YearGroup{
                {0}, static_cast<std::int32_t>(zeiger[j].size()), zeiger[j].data()};
            zeilen[j] = pruvo::t_kennzahl_jahr{{0}, 2005 + j, &yearGroups[j]};
        }
        verzeichnis.anzahl = 6;
        verzeichnis.daten = zeilen;
    }
    // Copying is disabled because the members point into one another. A copied object would still
    // refer to the arrays of the first.
    Synthetisch(Synthetisch const&) = delete;
    Synthetisch& operator=(Synthetisch const&) = delete;

    // The directory lives inside this object, so a table built from it must not be used after the
    // object is gone.
    pruvo::KennzahlDatenVerzeichnis const* daten() const { return &verzeichnis; }
    // Takes the year as an index from 0, so 2 means 2007, and the group by its position, not by
    // its form number.
    std::vector<KennzahlDataContainer const*>& records(int j, int g) {
        return gruppen[j][g].records;
    }

private:
    std::vector<std::vector<Gruppe>> gruppen;
    std::vector<pruvo::VordruckGroup> vordruckGruppen[6];
    std::vector<pruvo::VordruckGroup const*> zeiger[6];
    pruvo::YearGroup yearGroups[6];
    pruvo::t_kennzahl_jahr zeilen[6];
    pruvo::KennzahlDatenVerzeichnis verzeichnis;
};

// Reduces entries to their marks, in result order, so that a test can state which records answered
// and in what sequence.
std::vector<std::string> sachbereiche(std::vector<pruvo::Kennzahl> const& e) {
    std::vector<std::string> s;
    s.reserve(e.size());
    for (pruvo::Kennzahl const& k : e) s.push_back(k.getSachbereich());
    return s;
}

}  // namespace

TEST(KennzahlTabelle, ConstructionLeavesTheBuiltInOrder) {
    std::vector<std::vector<KennzahlDataContainer const*>> vorher;
    for (int j = 2005; j <= 2010; ++j) {
        pruvo::VordruckGroup const& g = stammdatentest::gruppe(j);
        // Copies the pointers before a table is built here. The constructor sorts groups in place,
        // so comparing against the live array would compare it with itself.
        vorher.emplace_back(g.kennzahlen, g.kennzahlen + g.anzahl);
    }
    { pruvo::KennzahlTabelle eins; }
    pruvo::KennzahlTabelle zwei;
    for (int j = 2005; j <= 2010; ++j) {
        pruvo::VordruckGroup const& g = stammdatentest::gruppe(j);
        EXPECT_EQ(vorher[j - 2005],
                  std::vector<KennzahlDataContainer const*>(g.kennzahlen, g.kennzahlen + g.anzahl))
            << j;
    }
}

// In the built-in data, form number 1 answers, while 0, 2 and -1 give nothing. Names must match
// exactly: an extra digit, a trailing blank and the empty name all fail. The same field can also
// exist in one year and be absent in another, as "6007001" does in 2005 and 2006.
TEST(KennzahlTabelle, LookupsOverTheBuiltInData) {
    pruvo::KennzahlTabelle tabelle;
    struct Case {
        int jahr;
        long lfdNr;
        char const* name;
        std::size_t anzahl;
    } const cases[] = {
        // clang-format off
        {2007, 1, "6000101", 1}, {2005, 1, "6007001", 1}, {2006, 1, "6007001", 0},
        {2007, 0, "6000101", 0}, {2007, 2, "6000101", 0}, {2007, -1, "6000101", 0},
        {2007, 1, "60001011", 0}, {2007, 1, "", 0},       {2010, 1, "6017399", 1},
        {2008, 1, "6017399", 0}, {2009, 1, "0100070", 1}, {2009, 1, "6000101 ", 0},
    };
    // clang-format on
    for (Case const& c : cases) {
        EXPECT_EQ(c.anzahl,
                  tabelle.findAllByJahrFeldLfdNrVordruck(jahr(c.jahr), c.lfdNr, c.name).size())
            << c.jahr << " " << c.lfdNr << " " << c.name;
    }
    for (int j = 2005; j <= 2010; ++j) {
        // Even the empty name, which asks for the lists of all fields, finds none in any built-in
        // year.
        EXPECT_TRUE(tabelle.findAuswahllistenByJahrAndFeldName(jahr(j), "").empty()) << j;
        EXPECT_TRUE(tabelle.findAuswahllistenByJahrAndFeldName(jahr(j), "6000101").empty()) << j;
    }
}

TEST(KennzahlTabelle, EntryOfABuiltInRecord) {
    pruvo::KennzahlTabelle tabelle;
    Veranlagungszeitraum vz(2009, "YYYY");
    std::vector<pruvo::Kennzahl> e = tabelle.findAllByJahrFeldLfdNrVordruck(vz, 1, "6000101");
    ASSERT_EQ(1u, e.size());
    pruvo::Kennzahl const& k = e[0];
    EXPECT_EQ("6000101", k.getFeldName());
    EXPECT_EQ(2009, k.getVeranlagungszeitraum().jahr);
    EXPECT_EQ("2009", k.getVeranlagungszeitraum().text);
    EXPECT_EQ(1ul, k.getZeilenindex());
    EXPECT_EQ(1ul, k.getLfdNrVordruck());
    EXPECT_EQ("20", k.getSachbereich());
    EXPECT_EQ("", k.getUntersachbereich());
    EXPECT_EQ("111", k.getKennzahl());
    EXPECT_FALSE(k.getHatFuehrende0());
    EXPECT_EQ("", k.getSonderDruck());
    EXPECT_EQ("", k.getMaxLaengeText());
    EXPECT_EQ(" ", k.getEingefKZ());
    EXPECT_EQ("1", k.getMaxMZI());
    ASSERT_TRUE(k.getFormat());
    // The letter comes from the record, and the cast below checks the class that its descriptor
    // selects. The two are separate pieces of data.
    EXPECT_EQ('P', k.getFormat()->get());
    EXPECT_NE(nullptr,
              dynamic_cast<vemo::vemobasis::FeldFormatGeldMitCent const*>(k.getFormat().get()));

    std::vector<pruvo::Kennzahl> f =
        tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2005), 1, "0100070");
    ASSERT_EQ(1u, f.size());
    // The counterpart to the entry above: this record has the leading-zero flag set and a letter
    // in place of the blank.
    EXPECT_TRUE(f[0].getHatFuehrende0());
    EXPECT_EQ("J", f[0].getEingefKZ());
    std::vector<pruvo::Kennzahl> g =
        tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2010), 1, "6000017");
    ASSERT_EQ(1u, g.size());
    EXPECT_EQ("25", g[0].getMaxLaengeText());

    // Two requests, two format objects.
    std::vector<pruvo::Kennzahl> noch = tabelle.findAllByJahrFeldLfdNrVordruck(vz, 1, "6000101");
    // Both entries are still alive, so different addresses mean that each request built its own
    // format object.
    EXPECT_NE(k.getFormat().get(), noch[0].getFormat().get());
    EXPECT_EQ(1, k.getFormat().use_count() - 1);  // the entry's share and the copy made here
}

TEST(KennzahlTabelle, YearOutsideTheTablesIsRefused) {
    pruvo::KennzahlTabelle tabelle;
    for (int j : {2004, 2011}) {
        // The umlaut is written as the single byte 0xFC, as in Latin-1. In UTF-8 it would be two
        // bytes and the comparison would fail.
        std::string const erwartet = "Jahr: " + std::to_string(j) +
                                     " wird nicht unterst\xfc"
                                     "tzt!";
        try {
            tabelle.findAllByJahrFeldLfdNrVordruck(jahr(j), 1, "6000101");
            // Reached only when the call returns normally, which makes a missing exception a
            // failure.
            ADD_FAILURE() << j << ": no exception";
        } catch (std::logic_error const& e) {
            EXPECT_EQ(erwartet, e.what());
        }
        try {
            // The selection list lookup refuses a year with the same text as the field lookup. The
            // empty name does not get round the year check.
            tabelle.findAuswahllistenByJahrAndFeldName(jahr(j), "");
            ADD_FAILURE() << j << ": no exception";
        } catch (std::logic_error const& e) {
            EXPECT_EQ(erwartet, e.what());
        }
    }
}

TEST(KennzahlTabelle, RefusedYearWritesTheEntryTraceOnly) {
    std::vector<std::string> zeilen;
    {
        stammdatentest::Protokoll protokoll;
        {
            pruvo::KennzahlTabelle tabelle;
            // The exception leaves the method before its end line is written. The expected trace
            // therefore has one beginning without an end, followed by the complete pair of the
            // next call.
            EXPECT_THROW(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2011), 1, "6000101"),
                         std::logic_error);
            // A supported year with form number 2 finds nothing, but it is an ordinary result and
            // writes both lines.
            tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2010), 2, "6000101");
        }
        zeilen = protokoll.zeilen("vemodata.vemo.master.data.impl.KennzahlTabelle");
    }
    EXPECT_EQ(
        (std::vector<std::string>{
            "traceKonstruktorBeginn|KennzahlTabelle()", "traceKonstruktorEnde|KennzahlTabelle()",
            "traceBeginn|findAllByJahrFeldLfdNrVordruck",
            "traceBeginn|findAllByJahrFeldLfdNrVordruck",
            "traceEnde|findAllByJahrFeldLfdNrVordruck", "traceDestruktorBeginn|KennzahlTabelle()",
            "traceDestruktorEnde|KennzahlTabelle()"}),
        zeilen);
}

TEST(KennzahlTabelle, SortsAGroupGivenOutOfOrder) {
    KennzahlDataContainer const c = satz("6000300", 1), a = satz("6000100", 1),
                                b = satz("6000200", 1);
    // The group sits at index 2, the year 2007, with its records deliberately in the order 300,
    // 100, 200.
    Synthetisch s({{}, {}, {Synthetisch::Gruppe{1, {&c, &a, &b}}}});
    pruvo::KennzahlTabelle tabelle(s.daten());
    // Checked before any lookup, so it is the constructor that sorted the caller's array by field
    // name.
    EXPECT_EQ((std::vector<KennzahlDataContainer const*>{&a, &b, &c}), s.records(2, 0));
    for (char const* name : {"6000100", "6000200", "6000300"})
        EXPECT_EQ(1u, tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 1, name).size()) << name;
    // The name falls between two existing ones, so the search must report a miss and not the
    // nearest neighbour.
    EXPECT_TRUE(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 1, "6000150").empty());
}

// Group 1 is common to the forms, and its record answers for form numbers from 1 up to its
// maxLfdNr. The blocks vary the limit of that record and the order and content of the groups. Mark
// "11" stands for the common record and "22" for the one in group 2.
TEST(KennzahlTabelle, CommonGroupAndGroupOfTheFormNumber) {
    KennzahlDataContainer const x3 = satz("6000101", 3, "11");
    KennzahlDataContainer const x1 = satz("6000101", 1, "11");
    KennzahlDataContainer const xStrich = satz("6000101", 1, "22");
    {
        // Common group first, then group 2 with X': form 2 answers only X'.
        Synthetisch s(
            {{}, {}, {Synthetisch::Gruppe{1, {&x3}}, Synthetisch::Gruppe{2, {&xStrich}}}});
        pruvo::KennzahlTabelle tabelle(s.daten());
        EXPECT_EQ((std::vector<std::string>{"22"}),
                  sachbereiche(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 2, "6000101")));
        // Form 1 gets the common record; the one in group 2 is not used for it.
        EXPECT_EQ((std::vector<std::string>{"11"}),
                  sachbereiche(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 1, "6000101")));
        // Form 4 lies beyond X's maxLfdNr: the search ends, group 2 is not asked.
        EXPECT_TRUE(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 4, "6000101").empty());
    }
    {
        // No X' in group 2: X answers for form 2, the entry carrying form number 2.
        Synthetisch s({{}, {}, {Synthetisch::Gruppe{1, {&x3}}, Synthetisch::Gruppe{2, {}}}});
        pruvo::KennzahlTabelle tabelle(s.daten());
        std::vector<pruvo::Kennzahl> e =
            tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 2, "6000101");
        ASSERT_EQ(1u, e.size());
        // The entry carries the form number that was asked for, not the number 1 of the group in
        // which the record was found.
        EXPECT_EQ(2ul, e[0].getLfdNrVordruck());
        EXPECT_EQ("11", e[0].getSachbereich());
        std::vector<pruvo::Kennzahl> drei =
            tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 3, "6000101");
        ASSERT_EQ(1u, drei.size());
        EXPECT_EQ(3ul, drei[0].getLfdNrVordruck());
        // The lower bound: form number 0 gets no entry, even though it is below the record's
        // maxLfdNr of 3.
        EXPECT_TRUE(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 0, "6000101").empty());
    }
    {
        // maxLfdNr 1 on X: nothing for form 2, although group 2 holds X'.
        Synthetisch s(
            {{}, {}, {Synthetisch::Gruppe{1, {&x1}}, Synthetisch::Gruppe{2, {&xStrich}}}});
        pruvo::KennzahlTabelle tabelle(s.daten());
        EXPECT_TRUE(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 2, "6000101").empty());
    }
    {
        // Group 2 first, then the common group: both entries, X' first.
        Synthetisch s(
            {{}, {}, {Synthetisch::Gruppe{2, {&xStrich}}, Synthetisch::Gruppe{1, {&x3}}}});
        // The same two records as in the first block, with just the groups swapped, give two
        // entries instead of one. The order of groups in the data thus affects the result.
        pruvo::KennzahlTabelle tabelle(s.daten());
        EXPECT_EQ((std::vector<std::string>{"22", "11"}),
                  sachbereiche(tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2007), 2, "6000101")));
    }
}

TEST(KennzahlTabelle, SelectionLists) {
    char const* const werte[] = {"Beta", "alpha", "Beta"};
    pruvo::t_auswahlliste const liste = {3, werte};
    // A copy is given type code 11, which marks a text with a selection list here. Record b keeps
    // the plain descriptor 1 and the empty list.
    pruvo::FeldFormatDesc mitListe = *pruvo::getFeldFormatDesc(1);
    mitListe.typ = 11;
    KennzahlDataContainer const a = satz("6000101", 1, "", &mitListe, &liste);
    KennzahlDataContainer const b = satz("6000102", 1);
    KennzahlDataContainer const c = satz("6000103", 1, "", &mitListe, &liste);
    // Has a list like a and c, but lies in group 2. The lookups below do not return it, either by
    // name or with the empty name.
    KennzahlDataContainer const zweite = satz("6000104", 1, "", &mitListe, &liste);
    Synthetisch s(
        {{}, {}, {Synthetisch::Gruppe{1, {&a, &b, &c}}, Synthetisch::Gruppe{2, {&zweite}}}});
    pruvo::KennzahlTabelle tabelle(s.daten());

    std::list<vemo::data::AuswahllistenInformation> eins =
        tabelle.findAuswahllistenByJahrAndFeldName(jahr(2007), "6000101");
    ASSERT_EQ(1u, eins.size());
    EXPECT_EQ("6000101", eins.front().getFeldName());
    // "Beta" is stored twice and appears once. "alpha" comes before "Beta", so this order ignores
    // case, unlike the byte order of the format's own list. The iterators come from two calls,
    // which requires getEnumerationSet to give access to the same set each time.
    EXPECT_EQ((std::vector<std::string>{"alpha", "Beta"}),
              std::vector<std::string>(eins.front().getEnumerationSet().begin(),
                                       eins.front().getEnumerationSet().end()));
    EXPECT_TRUE(tabelle.findAuswahllistenByJahrAndFeldName(jahr(2007), "6000102").empty());
    EXPECT_TRUE(tabelle.findAuswahllistenByJahrAndFeldName(jahr(2007), "6000104").empty());
    std::list<vemo::data::AuswahllistenInformation> alle =
        tabelle.findAuswahllistenByJahrAndFeldName(jahr(2007), "");
    // The empty name collects the fields that have a list, in record order: a and c, without b and
    // without the record of group 2.
    ASSERT_EQ(2u, alle.size());
    EXPECT_EQ("6000101", alle.front().getFeldName());
    EXPECT_EQ("6000103", alle.back().getFeldName());
    // The year 2008 was given no groups, so it has the empty common group and no lists.
    EXPECT_TRUE(tabelle.findAuswahllistenByJahrAndFeldName(jahr(2008), "").empty());
}

// The input letter is turned to upper case, 'j' becoming "J", and a blank stays a blank. The
// leading-zero flag is true for exactly 1 among the tried values; 2 and -1 count as false. The
// length remains text, including the empty one.
TEST(KennzahlTabelle, ConversionOfTheRecordFields) {
    pruvo::KennzahlTabelle tabelle;
    struct Case {
        char eingef;
        std::int32_t fuehrende0;
        char const* laenge;
        char const* eingefErwartet;
        bool fuehrende0Erwartet;
    } const cases[] = {
        // clang-format off
        {' ', 1, "", " ", true}, {'j', 0, "25", "J", false}, {'S', 2, "1", "S", false},
        {'e', -1, "", "E", false},
    };
    // clang-format on
    Veranlagungszeitraum vz(2008, "YYYY");
    // Day and text are set to values that do not follow from the year 2008. Finding them in the
    // entry shows that the period is taken over whole and not rebuilt from its year.
    vz.tag = 17;
    vz.text = "anders";
    for (Case const& c : cases) {
        KennzahlDataContainer r = satz("6000013", 1, "15");
        r.eingefKZ = c.eingef;
        r.hatFuehrende0 = c.fuehrende0;
        kopiere(r.maxLaenge, c.laenge);
        // Higher than the record's maxLfdNr of 1. The conversion does not apply that limit, which
        // is checked by the lookup, and puts the number into the entry as given.
        long const lfdNr = 3;
        pruvo::Kennzahl k = tabelle.erzeugeKennzahl(&r, vz, lfdNr);
        EXPECT_EQ(c.eingefErwartet, k.getEingefKZ()) << c.eingef;
        EXPECT_EQ(c.fuehrende0Erwartet, k.getHatFuehrende0()) << c.fuehrende0;
        EXPECT_EQ(c.laenge, k.getMaxLaengeText());
        EXPECT_EQ(3ul, k.getLfdNrVordruck());
        EXPECT_EQ(17, k.getVeranlagungszeitraum().tag);
        EXPECT_EQ("anders", k.getVeranlagungszeitraum().text);
        EXPECT_EQ("15", k.getSachbereich());
        EXPECT_EQ("123", k.getKennzahl());
    }
}

// An unknown type code costs the entry its format, not its existence. Code that reads entries must
// therefore test getFormat() before using it.
TEST(KennzahlTabelle, RecordWithABadTypeCodeGivesAnEntryWithoutFormat) {
    pruvo::FeldFormatDesc falsch = *pruvo::getFeldFormatDesc(1);
    falsch.typ = 12;
    KennzahlDataContainer const r = satz("6000101", 1, "", &falsch);
    // The single group belongs to index 0, the year 2005. The other five years get an empty common
    // group.
    Synthetisch s({{Synthetisch::Gruppe{1, {&r}}}});
    pruvo::KennzahlTabelle tabelle(s.daten());
    std::vector<pruvo::Kennzahl> e =
        tabelle.findAllByJahrFeldLfdNrVordruck(jahr(2005), 1, "6000101");
    ASSERT_EQ(1u, e.size());
    EXPECT_FALSE(e[0].getFormat());
}
