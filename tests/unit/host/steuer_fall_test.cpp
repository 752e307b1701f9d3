// The in-memory tax case, the recording result collector and the aggregates.
#include <string>
#include <vector>

#include "HostTestUmgebung.h"
#include "gemeinsam/Adresse.h"
#include "vemo/exception.h"
#include "vemo/steuerfall.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"

using vemo::host::Kopfdaten;
using vemo::host::MemorySteuerFall;

namespace {

// Exercises the in-memory tax case through filling, writing, look-up, iteration, number reading,
// header data and forms, then the aggregates over key lists and the collector of findings. Entries
// are addressed by key, form and row. fuelleFeldWert prepares an entry without leaving a trace,
// while setFeldWert stores the value and also appends to the list that getGeschrieben returns. An
// entry with an empty text is still present, and the aggregates depend on that distinction. Small
// helpers parse key lists with the host's parser and copy an iterator run into a list that can be
// compared.
class SteuerFall : public HostTest {};

using gemeinsam::adresse;

// Parsed by the host (the default constructor and the parser are the host's).
FeldSchluesselListe liste(std::string const& text) {
    // Parsing appends to what a list already holds, so each result needs a new list.
    FeldSchluesselListe l;
    l.parseFeldSchluesselListe(text);
    return l;
}

// One entry as the iterator visited it, with form, key and row in the order the iterator sorts by.
struct Stelle {
    long lfdNr;
    std::string kennzahl;
    long index;
    std::string wert;
};

// Copies address and text of each entry before moving on, so the result no longer depends on the
// iterator. Along the way it checks that both ways of asking for the key agree.
std::vector<Stelle> durchlaufe(MemorySteuerFall& fall) {
    std::vector<Stelle> aus;
    FeldIterator* it = fall.getFeldIterator();
    // The loop header only sets aktuell and tests gueltig; the step to the next entry is the
    // weiter call in the body, without which the loop would not end.
    for (it->aktuell = true; it->gueltig == 1; it->aktuell = true) {
        FeldSchluessel f = it->getFeldSchluessel();
        EXPECT_EQ(it->getFeldKennung(), f.kennzahl);
        aus.push_back({f.lfdNr, f.kennzahl, f.index, it->getWert()});
        it->weiter();
    }
    return aus;
}

// Entries are filled out of order. Form sorts first, so key 0200003 of form 2 follows all of form
// 1; then the key; then the row as a number, which puts row 10 after row 2 and not before it.
TEST_F(SteuerFall, IteratorNachFormularFeldUndZeile) {
    MemorySteuerFall fall(2009, 77, 2);
    fall.fuelleFeldWert("6000101", 2, 1, "a");
    fall.fuelleFeldWert("6007031", 1, 2, "b");
    fall.fuelleFeldWert("6007031", 1, 1, "c");
    fall.fuelleFeldWert("6000016", 1, 1, "d");
    fall.fuelleFeldWert("6007031", 1, 10, "e");
    fall.fuelleFeldWert("0200003", 2, 1, "f");
    fall.fuelleFeldWert("6007031", 1, 1, "c2");  // overwrite, no new entry
    std::vector<Stelle> erwartet = {
        {1, "6000016", 1, "d"},  {1, "6007031", 1, "c2"}, {1, "6007031", 2, "b"},
        {1, "6007031", 10, "e"}, {2, "0200003", 1, "f"},  {2, "6000101", 1, "a"},
    };
    std::vector<Stelle> ist = durchlaufe(fall);
    ASSERT_EQ(ist.size(), erwartet.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ist[i].lfdNr, erwartet[i].lfdNr);
        EXPECT_EQ(ist[i].kennzahl, erwartet[i].kennzahl);
        EXPECT_EQ(ist[i].index, erwartet[i].index);
        EXPECT_EQ(ist[i].wert, erwartet[i].wert);
    }
    // Filling is set-up and does not count as writing.
    EXPECT_TRUE(fall.getGeschrieben().empty());
}

TEST_F(SteuerFall, IteratorSiehtUeberschreibenAnSeinerStelle) {
    MemorySteuerFall fall(2006, 77, 1);
    fall.fuelleFeldWert("6000301", 1, 1, " +48200,00");
    fall.fuelleFeldWert("6000401", 1, 1, "12");
    FeldIterator* it = fall.getFeldIterator();
    ASSERT_EQ(it->gueltig, 1);
    EXPECT_EQ(it->getWert(), " +48200,00");
    // Writes to the entry the iterator stands on. The iterator must show the new text at once,
    // stay in place and then reach 6000401, without the overwrite adding a third entry.
    EXPECT_TRUE(fall.setFeldWert(it->getFeldSchluessel(), "48200,00", true));
    EXPECT_EQ(it->getWert(), "48200,00");
    it->weiter();
    ASSERT_EQ(it->gueltig, 1);
    EXPECT_EQ(it->getFeldKennung(), "6000401");
    it->weiter();
    EXPECT_EQ(it->gueltig, 0);
    EXPECT_EQ(fall.anzahlEintraege(), 2u);
    // A second iterator starts at the beginning again; the first stays usable.
    FeldIterator* zweiter = fall.getFeldIterator();
    EXPECT_EQ(zweiter->gueltig, 1);
    EXPECT_EQ(zweiter->getFeldKennung(), "6000301");
    EXPECT_EQ(it->gueltig, 0);
    MemorySteuerFall leer(2006, 77, 1);
    // On an empty case the iterator is invalid from the start, so gueltig has to be checked before
    // the first read.
    EXPECT_EQ(leer.getFeldIterator()->gueltig, 0);
}

// Tells three questions apart: isFeldVorhanden asks for an entry, hatFeldWert for a non-empty
// text, and getFeldWert gives an empty text for both an empty and an absent entry. The text 0 is a
// value. A key that is only the beginning of a stored one finds nothing.
TEST_F(SteuerFall, VorhandenGegenHatWertLeerUndNull) {
    MemorySteuerFall fall(2009, 77, 2);
    fall.fuelleFeldWert("6000101", 1, 1, "");
    fall.fuelleFeldWert("6000102", 1, 1, "0");
    fall.fuelleFeldWert("6007031", 2, 99, "Garage");
    struct Case {
        char const* kennzahl;
        long lfdNr;
        long index;
        bool vorhanden;
        bool hatWert;
        char const* wert;
    };
    // clang-format off
    Case const cases[] = {
        {"6000101", 1, 1, true, false, ""},  // an empty entry
        {"6000102", 1, 1, true, true, "0"},
        {"6000103", 1, 1, false, false, ""}, // no entry
        {"6000101", 2, 1, false, false, ""}, // second form
        {"6000101", 1, 2, false, false, ""}, // second row
        {"6007031", 2, 99, true, true, "Garage"},
        {"6007031", 2, 98, false, false, ""},
        {"6007031", 1, 99, false, false, ""},
        {"600010", 1, 1, false, false, ""},
    };
    // clang-format on
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.kennzahl) + " " + std::to_string(c.lfdNr) + "/" +
                     std::to_string(c.index));
        std::string k = c.kennzahl;
        EXPECT_EQ(fall.isFeldVorhanden(0, k, c.lfdNr, c.index), c.vorhanden);
        // The leading number makes no difference here: 0 and -1 give the same answer.
        EXPECT_EQ(fall.isFeldVorhanden(-1, k, c.lfdNr, c.index), c.vorhanden);
        EXPECT_EQ(fall.isFeldVorhanden(c.kennzahl, c.lfdNr, c.index), c.vorhanden);
        EXPECT_EQ(fall.hatFeldWert(k, c.lfdNr, c.index), c.hatWert);
        EXPECT_EQ(fall.getFeldWert(nullptr, k, c.lfdNr, c.index), c.wert);
    }
    // The cast selects the overload taking a C string; a null key is answered as not present.
    EXPECT_FALSE(fall.isFeldVorhanden(static_cast<char const*>(nullptr), 1, 1));
}

// The numbers are held by reference across later getFeldZahl calls, so the case must not hand out
// one shared buffer that the next call overwrites.
TEST_F(SteuerFall, FeldZahlenBleibenNebeneinanderGueltig) {
    MemorySteuerFall fall(2009, 77, 1);
    fall.fuelleFeldWert("6000301", 1, 1, "1,5");
    fall.fuelleFeldWert("6000401", 1, 1, "2");
    fall.fuelleFeldWert("6000501", 1, 1, "");
    fall.fuelleFeldWert("6000601", 1, 1, "abc");
    fall.fuelleFeldWert("6000701", 1, 1, "99999999999999999999");
    bool flag = true;
    VemoNumber const& a = fall.getFeldZahl(&flag, "6000301", 1, 1);
    VemoNumber const& b = fall.getFeldZahl(&flag, "6000401", 1, 1);
    VemoNumber const& ohne = fall.getFeldZahl(&flag, "6009999", 1, 1);
    VemoNumber const& leer = fall.getFeldZahl(&flag, "6000501", 1, 1);
    // The text 1,5 is held as mantissa 15 with scale 1, meaning 15 divided by 10.
    EXPECT_EQ(a.mantisse.wert, 15);
    EXPECT_EQ(a.skala, 1);
    EXPECT_EQ(b.mantisse.wert, 2);
    EXPECT_EQ(ohne.mantisse.wert, 0);
    EXPECT_EQ(leer.mantisse.wert, 0);
    // Text that is no number reads as zero, like an empty or absent entry. Twenty nines are a
    // number but too large, and that throws instead of giving zero.
    EXPECT_EQ(fall.getFeldZahl(&flag, "6000601", 1, 1).mantisse.wert, 0);
    EXPECT_THROW(fall.getFeldZahl(&flag, "6000701", 1, 1), vemo::exception::VemoException);
    // An overwrite is read anew.
    fall.setFeldWert(adresse("6000401", 1, 1), "7,25", true);
    VemoNumber const& neu = fall.getFeldZahl(&flag, "6000401", 1, 1);
    // The text 7,25 gives mantissa 725, so the number read earlier for this field was not reused.
    // The reference to another field still holds 15; b, read from the overwritten field, is not
    // looked at again.
    EXPECT_EQ(neu.mantisse.wert, 725);
    EXPECT_EQ(a.mantisse.wert, 15);
}

// The record is a history and not the current state: 6001201 is written twice and appears twice,
// while findeWert gives just the last text. Form and row 0, an empty text and a form beyond the
// case's count are recorded too.
TEST_F(SteuerFall, SchreibenWirdAufgezeichnet) {
    MemorySteuerFall fall(2009, 77, 1);
    fall.fuelleFeldWert("6000101", 1, 1, "x");
    FeldSchluessel f = adresse("6001201", 1, 1);
    fall.setFeldWert(f, "48200,00", true);
    fall.setFeldWert(adresse("0100070", 0, 0), "", true);
    fall.setFeldWert(adresse("6001201", 1, 1), "1,00", true);
    fall.setFeldWert(adresse("6000101", 5, 1), "y", true);
    auto const& g = fall.getGeschrieben();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].kennzahl, "6001201");
    EXPECT_EQ(g[0].wert, "48200,00");
    EXPECT_EQ(g[1].kennzahl, "0100070");
    EXPECT_EQ(g[1].lfdNr, 0);
    EXPECT_EQ(g[1].index, 0);
    EXPECT_EQ(g[1].wert, "");
    EXPECT_EQ(g[2].wert, "1,00");
    EXPECT_EQ(g[3].lfdNr, 5);
    // Writing an empty text creates an entry; it does not remove one.
    EXPECT_TRUE(fall.isFeldVorhanden(0, "0100070", 0, 0));
    EXPECT_EQ(*fall.findeWert("6001201", 1, 1), "1,00");
    EXPECT_EQ(fall.findeWert("6001201", 1, 2), nullptr);
    // Writing into form 5 does not add a form.
    EXPECT_EQ(fall.getAnzahlVordrucke(VordruckId("EUER")), 1);
}

// Only the exact name EUER is known, and its forms run from 1 to the count given to the case. With
// three forms, 0 and 4 are absent. The number of forms does not depend on the n asked about.
TEST_F(SteuerFall, VordruckeNurEuer) {
    struct Case {
        long anzahl;
        char const* name;
        long n;
        bool vorhanden;
        long gezaehlt;
    };
    Case const cases[] = {
        {3, "EUER", 0, false, 3}, {3, "EUER", 1, true, 3},   {3, "EUER", 3, true, 3},
        {3, "EUER", 4, false, 3}, {3, "ESt1A", 1, false, 0}, {3, "euer", 1, false, 0},
        {0, "EUER", 1, false, 0}, {1, "EUER", -1, false, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.anzahl) + " " +
                     std::to_string(c.n));
        MemorySteuerFall fall(2009, 77, c.anzahl);
        EXPECT_EQ(fall.isVordruckVorhanden(VordruckId(c.name), c.n), c.vorhanden);
        // Builds the id from a std::string, where the line above uses a C string, so both
        // constructors are covered.
        EXPECT_EQ(fall.getAnzahlVordrucke(VordruckId(std::string(c.name))), c.gezaehlt);
    }
}

TEST_F(SteuerFall, IdentitaetUndKopf) {
    Kopfdaten k;
    k.steuernummer = "9198011310010";
    k.id2 = "ID2";
    k.id3 = "ID3";
    k.kennzeichen = "O";
    k.artKennzahl = 4;
    k.datum2 = "05.07.2009 10:11:12";
    MemorySteuerFall fall(2008, 77, 1, k);
    EXPECT_EQ(fall.steuerFallId.steuerId.steuerNummer, "9198011310010");
    EXPECT_EQ(fall.steuerFallId.steuerId.id2, "ID2");
    EXPECT_EQ(fall.steuerFallId.steuerId.id3, "ID3");
    EXPECT_EQ(fall.steuerFallId.unterfallart.code, 77);
    // The name of the Unterfallart is its code written as text.
    EXPECT_EQ(fall.steuerFallId.unterfallart.name, "77");
    EXPECT_EQ(fall.steuerFallId.veranlagungszeitraum.jahr, 2008);
    EXPECT_EQ(fall.steuerFallId.veranlagungszeitraum.text, "2008");
    EXPECT_EQ(fall.getJahr(), 2008);
    EXPECT_EQ(fall.getUnterfallart().code, 77);
    EXPECT_EQ(fall.getVorsatzArt(), "1");
    EXPECT_EQ(fall.getKennzeichen(), "O");
    EXPECT_EQ(fall.getArtKennzahl(), 4);
    EXPECT_EQ(fall.getKopfText53(), "");
    EXPECT_EQ(fall.getDatenLieferant().text1, "");
    VemoDate platzhalter;
    VemoDate* d = &platzhalter;  // reset to null when there is no date
    EXPECT_FALSE(fall.getDatum1(&d));
    EXPECT_EQ(d, nullptr);
    // The caller receives a date it has to delete, as done below. The header text is day first, so
    // 05.07.2009 formats as 20090705.
    ASSERT_TRUE(fall.getDatum2(&d));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getFormatted("%Y%m%d%H%M%S"), "20090705101112");
    delete d;

    // setSteuerFallId takes a complete id. Changing one part of a copy keeps the others, which is
    // why id2 is still there afterwards.
    SteuerFallId neu = fall.steuerFallId;
    neu.steuerId.steuerNummer = "ORDNUNG";
    fall.setSteuerFallId(neu);
    EXPECT_EQ(fall.steuerFallId.steuerId.steuerNummer, "ORDNUNG");
    EXPECT_EQ(fall.steuerFallId.steuerId.id2, "ID2");
}

// The parser splits at semicolons and drops empty pieces. It does not trim blanks, remove
// duplicates or check that a key looks like one.
TEST_F(SteuerFall, SchluessellisteParsen) {
    struct Case {
        char const* text;
        std::vector<std::string> erwartet;
    };
    Case const cases[] = {
        {"6000023;6000024;6000025", {"6000023", "6000024", "6000025"}},
        {";;6000023;;6000024;", {"6000023", "6000024"}},
        {"", {}},
        {";", {}},
        {"???????", {"???????"}},
        {" 6000023 ; x", {" 6000023 ", " x"}},
        {"6000023;6000023", {"6000023", "6000023"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        FeldSchluesselListe l = liste(c.text);
        ASSERT_EQ(l.liste.size(), c.erwartet.size());
        for (std::size_t i = 0; i < l.liste.size(); ++i) {
            EXPECT_EQ(l.liste[i].kennzahl, c.erwartet[i]);
            // Parsing fills in nothing but the key; form and row stay 0, and the aggregates take
            // them as separate arguments.
            EXPECT_EQ(l.liste[i].kontext, 0);
            EXPECT_EQ(l.liste[i].lfdNr, 0);
            EXPECT_EQ(l.liste[i].index, 0);
        }
    }
    FeldSchluesselListe l = liste("a");
    // A second parse adds to the list, giving 1 + 2 = 3 keys. A null text then leaves those three
    // as they are.
    l.parseFeldSchluesselListe("b;c");
    ASSERT_EQ(l.liste.size(), 3u);
    EXPECT_EQ(l.liste[2].kennzahl, "c");
    l.parseFeldSchluesselListe(static_cast<char const*>(nullptr));
    EXPECT_EQ(l.liste.size(), 3u);
}

TEST_F(SteuerFall, AnzahlUndAlle) {
    MemorySteuerFall fall(2009, 77, 2);
    fall.fuelleFeldWert("6000101", 1, 1, "5");
    fall.fuelleFeldWert("6000102", 1, 1, "");
    fall.fuelleFeldWert("6000103", 2, 1, "5");
    FeldSchluesselListe l = liste("6000101;6000102;6000103;6000101");
    using namespace vemo::vemobasis;
    EXPECT_EQ(getAnzahl(fall, l, 1, 1), 3u);  // 6000101 twice, the empty entry counts
    // On form 2 only 6000103 has an entry, so the other three list places add nothing.
    EXPECT_EQ(getAnzahl(fall, l, 2, 1), 1u);
    EXPECT_EQ(getAnzahl(fall, l, 1, 2), 0u);
    // getAlle gives the length of the list, with the repeated key counted twice, whether or not
    // entries exist.
    EXPECT_EQ(getAlle(fall, l, 1, 1), 4u);
    EXPECT_EQ(getAlle(fall, liste(""), 1, 1), 0u);
}

// Fields without an entry are skipped and do not count as zero: 5,00 and 7 give 5,00 although
// 6000103 is absent. Zero is the answer only when no listed field is present or when a present one
// reads as zero.
TEST_F(SteuerFall, MinimumUeberVorhandeneFelder) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> werte;  // key, value at 1/1
        char const* erwartet;
    };
    Case const cases[] = {
        {{{"6000101", "5,00"}, {"6000102", "-2,5"}, {"6000103", "3"}}, "-2,50"},
        {{{"6000101", "5,00"}, {"6000102", "7"}}, "5,00"},
        {{}, "0,00"},
        {{{"6000104", "-9"}}, "0,00"},  // not in the list
        {{{"6000101", "3"}, {"6000102", ""}}, "0,00"},  // the empty entry reads as zero
        {{{"6000103", "12,345"}}, "12,35"},
    };
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        MemorySteuerFall fall(2009, 77, 1);
        for (auto const& w : cases[i].werte) fall.fuelleFeldWert(w.first, 1, 1, w.second);
        // Were row 2 included, -100 would win in every case.
        fall.fuelleFeldWert("6000101", 1, 2, "-100");  // another row is not looked at
        VemoNumber m = vemo::vemobasis::minimum(fall, liste("6000101;6000102;6000103"), 1, 1);
        // Two decimals are printed, so 12,345 appears rounded as 12,35.
        EXPECT_EQ(m.toString(2, false, 0), cases[i].erwartet);
    }
}

// The answer is false only when the total is missing at row 1 while a listed field is present
// within the rows von to bis. Both ends count: a field in row 99 matters for 1 to 99 but not for 1
// to 98.
TEST_F(SteuerFall, SummeNichtAngegeben) {
    FeldSchluesselListe l = liste("6007038;6007039");
    struct Case {
        std::vector<std::pair<std::string, long>> felder;  // key and row at form 1
        long von, bis;
        bool erwartet;
    };
    // clang-format off
    Case const cases[] = {
        {{}, 1, 99, true},
        {{{"6007040", 1}}, 1, 99, true},                  // the total is given
        {{{"6007040", 1}, {"6007038", 5}}, 1, 99, true},
        {{{"6007038", 5}}, 1, 99, false},
        {{{"6007039", 99}}, 1, 99, false},
        {{{"6007039", 99}}, 1, 98, true},                 // outside the rows
        {{{"6007040", 2}, {"6007038", 1}}, 1, 99, false}, // the total only in row 2
    };
    // clang-format on
    for (std::size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(i);
        MemorySteuerFall fall(2009, 77, 2);
        for (auto const& f : cases[i].felder) fall.fuelleFeldWert(f.first, 1, f.second, "1");
        // If form 2 were searched as well, the first case, empty on form 1, would turn false.
        fall.fuelleFeldWert("6007038", 2, 1, "1");  // a second form is not looked at
        EXPECT_EQ(vemo::vemobasis::checkSummeNichtAngegeben(fall, "6007040", l, 1, cases[i].von,
                                                            cases[i].bis),
                  cases[i].erwartet);
    }
}

TEST_F(SteuerFall, BefundeInReihenfolge) {
    vemo::host::RecordingPruefErgebnis e;
    // Findings are added through the PruefErgebnis interface and read back from the recorder, so
    // the calls must reach the recorder's own versions.
    PruefErgebnis& p = e;
    p.addFehlerListe(RegelId(1), PruefErgebnisId(600050L), liste("6000101;6000102"), 0, 2, 3, "");
    p.addFehler(RegelId(std::string("Euer_600043")), PruefErgebnisId(600043L), 0, "6000016", 1, 1,
                "t");
    p.addFehlerAllgemein(RegelId(4), PruefErgebnisId(10072L), "");
    auto const& b = e.getBefunde();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].kanal, vemo::host::Kanal::liste);
    EXPECT_STREQ(vemo::host::kanalName(b[0].kanal), "list");
    // An id made from a number also carries that number as text; one made from a text, as in the
    // second finding, keeps the text unchanged.
    EXPECT_EQ(b[0].regelText, "1");
    EXPECT_EQ(b[0].ergebnisId, 600050);
    EXPECT_EQ(b[0].ergebnisText, "600050");
    EXPECT_EQ(b[0].felder, (std::vector<std::string>{"6000101", "6000102"}));
    EXPECT_EQ(b[0].lfdNr, 2);
    EXPECT_EQ(b[0].index, 3);
    EXPECT_STREQ(vemo::host::kanalName(b[1].kanal), "single");
    EXPECT_EQ(b[1].regelText, "Euer_600043");
    EXPECT_EQ(b[1].felder, (std::vector<std::string>{"6000016"}));
    EXPECT_EQ(b[1].text, "t");
    EXPECT_STREQ(vemo::host::kanalName(b[2].kanal), "general");
    EXPECT_EQ(b[2].regelId, 4);
    // A general finding belongs to no field, so its field list is empty.
    EXPECT_TRUE(b[2].felder.empty());
}

}  // namespace
