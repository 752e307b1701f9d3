// The built-in field, form and metadata tables read back through their directories and
// compared with the counts and samples of the form data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "masterdata/Stammdaten.h"
#include "primitives/Veranlagungsjahre.h"
#include "tests/unit/masterdata/StammdatenHilfen.h"

using namespace stammdatentest;
using pruvo::KennzahlDataContainer;

namespace {

// The registered years, the years of the master data.
std::vector<int> const JAHRE = [] {
    std::vector<int> jahre;
    for (int j = pruvo::ERSTES_REGISTRIERTES_JAHR; j <= pruvo::LETZTES_REGISTRIERTES_JAHR; ++j)
        jahre.push_back(j);
    return jahre;
}();
int const ANZAHL_JAHRE = static_cast<int>(JAHRE.size());

// A table of cases by year has one row for each registered year, in order: a year added to
// the registered years needs its expected counts here.
template <class Case, std::size_t N>
void jedesJahrEinmal(Case const (&cases)[N]) {
    std::vector<int> jahre;
    for (Case const& c : cases) jahre.push_back(c.jahr);
    EXPECT_EQ(JAHRE, jahre);
}

// All records of all years, each once.
std::set<KennzahlDataContainer const*> alleRecords() {
    std::set<KennzahlDataContainer const*> alle;
    for (int jahr : JAHRE) {
        pruvo::VordruckGroup const& g = gruppe(jahr);
        for (int i = 0; i < g.anzahl; ++i) alle.insert(g.kennzahlen[i]);
    }
    return alle;
}

// The years in which a record is used.
std::map<KennzahlDataContainer const*, std::vector<int>> jahreDerRecords() {
    std::map<KennzahlDataContainer const*, std::vector<int>> jahre;
    for (int jahr : JAHRE) {
        pruvo::VordruckGroup const& g = gruppe(jahr);
        for (int i = 0; i < g.anzahl; ++i) jahre[g.kennzahlen[i]].push_back(jahr);
    }
    return jahre;
}

std::vector<int> jahreDesKeys(std::string const& key) {
    std::vector<int> jahre;
    for (int jahr : JAHRE) {
        std::vector<std::string> keys = feldKeys(jahr);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) jahre.push_back(jahr);
    }
    return jahre;
}

}  // namespace

// The three tables hold exactly the registered years, in order: a year row for each in the
// field and metadata tables, and both forms in each year.
TEST(FeldDaten, YearsAreTheRegisteredYears) {
    pruvo::FeldDatenVerzeichnis const* felder = pruvo::getFeldDaten();
    pruvo::KennzahlDatenVerzeichnis const* kennzahlen = pruvo::getKennzahlDaten();
    pruvo::FormularDatenVerzeichnis const* formulare = pruvo::getFormularDaten();
    ASSERT_EQ(ANZAHL_JAHRE, felder->anzahl);
    ASSERT_EQ(ANZAHL_JAHRE, kennzahlen->anzahl);
    ASSERT_EQ(2 * ANZAHL_JAHRE, formulare->anzahl);
    std::ptrdiff_t i = 0;
    for (int jahr : JAHRE) {
        std::string const text = std::to_string(jahr);
        EXPECT_EQ(jahr, felder->daten[i].jahr);
        EXPECT_EQ(text, felder->daten[i].jahrText);
        EXPECT_EQ(jahr, kennzahlen->daten[i].jahr);
        EXPECT_EQ(text, kennzahlen->daten[i].jahrText);
        EXPECT_EQ(text, kennzahlen->daten[i].yearGroup->jahrText);
        EXPECT_EQ(jahr, formulare->daten[2 * i].jahr);
        EXPECT_EQ(jahr, formulare->daten[2 * i + 1].jahr);
        EXPECT_EQ(i, jahrIndex(jahr));
        ++i;
    }
}

TEST(FeldDaten, DirectoryIsFilledOnceAndStaysTheSame) {
    pruvo::FeldDatenVerzeichnis* erst = pruvo::getFeldDaten();
    ASSERT_EQ(ANZAHL_JAHRE, erst->anzahl);
    EXPECT_EQ(pruvo::ERSTES_REGISTRIERTES_JAHR, erst->daten[0].jahr);
    pruvo::t_feld_jahr const* daten = erst->daten;
    EXPECT_EQ(erst, pruvo::getFeldDaten());
    EXPECT_EQ(daten, pruvo::getFeldDaten()->daten);
    pruvo::initFeldDaten();
    EXPECT_EQ(ANZAHL_JAHRE, pruvo::getFeldDaten()->anzahl);
    EXPECT_EQ(daten, pruvo::getFeldDaten()->daten);

    pruvo::FormularDatenVerzeichnis* f = pruvo::getFormularDaten();
    pruvo::initFormularDaten();
    EXPECT_EQ(f, pruvo::getFormularDaten());
    EXPECT_EQ(2 * ANZAHL_JAHRE, f->anzahl);

    pruvo::KennzahlDatenVerzeichnis* k = pruvo::getKennzahlDaten();
    ASSERT_EQ(ANZAHL_JAHRE, k->anzahl);
    EXPECT_EQ(pruvo::ERSTES_REGISTRIERTES_JAHR, k->daten[0].jahr);
    pruvo::initKennzahlDaten();
    EXPECT_EQ(k, pruvo::getKennzahlDaten());
    EXPECT_EQ(ANZAHL_JAHRE, k->anzahl);
}

TEST(FeldDaten, YearRowsCarryTheirCounts) {
    struct Case {
        int jahr;
        int startIndex, anzahl, est1a, euer;
    } const cases[] = {
        // clang-format off
        {2005, 0, 202, 7, 195},    {2006, 202, 319, 7, 312},  {2007, 521, 326, 7, 319},
        {2008, 847, 290, 7, 283},  {2009, 1137, 303, 7, 296}, {2010, 1440, 291, 7, 284},
    };
    // clang-format on
    jedesJahrEinmal(cases);
    for (Case const& c : cases) {
        SCOPED_TRACE(c.jahr);
        pruvo::t_feld_jahr const& z = feldJahr(c.jahr);
        EXPECT_EQ(std::to_string(c.jahr), text(z.jahrText));
        EXPECT_EQ(c.jahr, z.jahr);
        EXPECT_EQ(2, z.anzahlVordrucke);
        EXPECT_EQ(c.startIndex, z.startIndex);
        EXPECT_EQ(c.anzahl, z.anzahlFelder);
        EXPECT_EQ("ESt1A", text(z.vordrucke[0].vordruck));
        EXPECT_EQ("EUER", text(z.vordrucke[1].vordruck));
        EXPECT_EQ(c.est1a, z.vordrucke[0].anzahlFelder);
        EXPECT_EQ(c.euer, z.vordrucke[1].anzahlFelder);
    }
}

TEST(FeldDaten, YearListIsTheFormListsOneAfterTheOther) {
    for (int jahr : JAHRE) {
        SCOPED_TRACE(jahr);
        pruvo::t_feld_jahr const& z = feldJahr(jahr);
        std::vector<pruvo::t_feld const*> beide;
        for (int v = 0; v < 2; ++v) {
            int const sortId = v == 0 ? 77001 : 77002;
            for (int i = 0; i < z.vordrucke[v].anzahlFelder; ++i) {
                pruvo::t_feld const* f = z.vordrucke[v].felder[i];
                EXPECT_EQ(sortId, f->vordruckSortId) << text(f->feldkennung);
                beide.push_back(f);
            }
        }
        ASSERT_EQ(static_cast<std::size_t>(z.anzahlFelder), beide.size());
        for (int i = 0; i < z.anzahlFelder; ++i) EXPECT_EQ(beide[i], z.felder[i]) << i;
    }
}

TEST(FeldDaten, ListsAscendStrictlyAndKeysAreSevenDigits) {
    for (int jahr : JAHRE) {
        SCOPED_TRACE(jahr);
        pruvo::t_feld_jahr const& z = feldJahr(jahr);
        for (int v = 0; v < 2; ++v) {
            for (int i = 0; i < z.vordrucke[v].anzahlFelder; ++i) {
                std::string const key = text(z.vordrucke[v].felder[i]->feldkennung);
                EXPECT_EQ(7u, key.size());
                EXPECT_EQ(std::string::npos, key.find_first_not_of("0123456789"));
                if (i > 0) {
                    EXPECT_LT(text(z.vordrucke[v].felder[i - 1]->feldkennung), key);
                }
            }
        }
        // ESt1A keys 01000xx come before all EUER keys 60xxxxx, so the whole year ascends.
        std::vector<std::string> keys = feldKeys(jahr);
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
        EXPECT_EQ(keys.size(), std::set<std::string>(keys.begin(), keys.end()).size());
    }
}

TEST(FeldDaten, OneRecordPerKeyAndOneRunOfYears) {
    std::map<std::string, std::set<pruvo::t_feld const*>> records;
    std::map<std::string, std::vector<int>> jahre;
    int eintraege = 0;
    for (int jahr : JAHRE) {
        pruvo::t_feld_jahr const& z = feldJahr(jahr);
        for (int i = 0; i < z.anzahlFelder; ++i) {
            std::string const key = text(z.felder[i]->feldkennung);
            records[key].insert(z.felder[i]);
            jahre[key].push_back(jahr);
            ++eintraege;
        }
    }
    EXPECT_EQ(1731, eintraege);
    EXPECT_EQ(457u, records.size());
    int est1a = 0;
    for (auto const& r : records) {
        EXPECT_EQ(1u, r.second.size()) << r.first;
        std::vector<int> const& j = jahre[r.first];
        EXPECT_EQ(j.back() - j.front() + 1, static_cast<int>(j.size())) << r.first << " has a gap";
        if ((*r.second.begin())->vordruckSortId == 77001) ++est1a;
    }
    EXPECT_EQ(7, est1a);
}

TEST(FeldDaten, SamplesOfTheYearLists) {
    std::vector<std::string> const k2005 = feldKeys(2005);
    std::vector<std::string> const anfang = {"0100070", "0100071", "0100072", "0100073",
                                             "0100074", "0100075", "0100076", "6000010"};
    ASSERT_GE(k2005.size(), anfang.size());
    EXPECT_EQ(anfang, std::vector<std::string>(k2005.begin(), k2005.begin() + 8));
    EXPECT_EQ("6013901", k2005.back());
    std::vector<std::string> const k2010 = feldKeys(2010);
    std::vector<std::string> const ende = {"6017391", "6017392", "6017393", "6017394", "6017395",
                                           "6017396", "6017397", "6017398", "6017399"};
    EXPECT_EQ(ende, std::vector<std::string>(k2010.end() - 9, k2010.end()));

    struct Case {
        char const* key;
        int von, bis;
    } const cases[] = {
        // clang-format off
        {"6000014", 2005, 2005}, {"6000019", 2007, 2010}, {"6007382", 2008, 2008},
        {"6017399", 2009, 2010}, {"6007001", 2005, 2005}, {"6007011", 2006, 2010},
        {"0100070", 2005, 2010}, {"6004802", 2007, 2008}, {"6006602", 2008, 2009},
        {"6008103", 2009, 2009}, {"6007224", 2010, 2010}, {"6007251", 2006, 2009},
        {"6007018", 2006, 2007}, {"6006002", 2005, 2008}, {"6002901", 2005, 2006},
    };
    // clang-format on
    for (Case const& c : cases) {
        std::vector<int> erwartet;
        for (int j = c.von; j <= c.bis; ++j) erwartet.push_back(j);
        EXPECT_EQ(erwartet, jahreDesKeys(c.key)) << c.key;
    }
    EXPECT_TRUE(jahreDesKeys("6000020").empty());
    EXPECT_TRUE(jahreDesKeys("6017400").empty());
}

TEST(FeldDaten, OneFieldRecordServesEveryYearOfItsKey) {
    pruvo::t_feld const* erster = nullptr;
    for (int jahr = 2006; jahr <= 2010; ++jahr) {
        pruvo::t_feld_jahr const& z = feldJahr(jahr);
        pruvo::t_feld const* gefunden = nullptr;
        for (int i = 0; i < z.anzahlFelder; ++i)
            if (text(z.felder[i]->feldkennung) == "6007011") gefunden = z.felder[i];
        ASSERT_NE(nullptr, gefunden) << jahr;
        if (erster == nullptr) erster = gefunden;
        EXPECT_EQ(erster, gefunden) << jahr;
    }
    EXPECT_EQ(77002, erster->vordruckSortId);
}

TEST(FormularDaten, TwelveRowsTwoFormsPerYear) {
    pruvo::FormularDatenVerzeichnis const* v = pruvo::getFormularDaten();
    ASSERT_EQ(12, v->anzahl);
    for (int i = 0; i < 12; ++i) {
        pruvo::t_formular const& f = v->daten[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(2005 + i / 2, f.jahr);
        EXPECT_EQ(i % 2 == 0 ? "ESt1A" : "EUER", text(f.vordruckName));
        EXPECT_EQ(77, f.unterfallart);
        EXPECT_EQ(i % 2 == 0 ? 77001 : 77002, f.sortId);
        EXPECT_EQ(1, f.zusatz1);
        EXPECT_EQ(0, f.zusatz2);
    }
}

// ---------------------------------------------------------------------------
// Field metadata
// ---------------------------------------------------------------------------

TEST(KennzahlDaten, GroupsMatchTheFieldListsKeyForKey) {
    int const anzahl[] = {202, 319, 326, 290, 303, 291};
    int zeiger = 0;
    for (int jahr : JAHRE) {
        SCOPED_TRACE(jahr);
        pruvo::t_kennzahl_jahr const& z = pruvo::getKennzahlDaten()->daten[jahrIndex(jahr)];
        EXPECT_EQ(std::to_string(jahr), text(z.jahrText));
        EXPECT_EQ(jahr, z.jahr);
        EXPECT_EQ(std::to_string(jahr), text(z.yearGroup->jahrText));
        ASSERT_EQ(1, z.yearGroup->anzahlGruppen);
        pruvo::VordruckGroup const& g = gruppe(jahr);
        EXPECT_EQ(std::to_string(jahr) + "_00001", text(g.id));
        EXPECT_EQ(1, g.lfdNrVordruck);
        EXPECT_EQ(anzahl[jahrIndex(jahr)], g.anzahl);
        std::vector<std::string> const keys = feldKeys(jahr);
        ASSERT_EQ(keys.size(), static_cast<std::size_t>(g.anzahl));
        for (int i = 0; i < g.anzahl; ++i) {
            EXPECT_EQ(keys[i], text(g.kennzahlen[i]->feldName));
            if (i > 0) {
                EXPECT_LT(std::strcmp(g.kennzahlen[i - 1]->feldName, g.kennzahlen[i]->feldName), 0);
            }
        }
        zeiger += g.anzahl;
    }
    EXPECT_EQ(1731, zeiger);
    pruvo::VordruckGroup const& g2009 = gruppe(2009);
    EXPECT_EQ("6000010", text(g2009.kennzahlen[7]->feldName));
    EXPECT_EQ("6017399", text(g2009.kennzahlen[g2009.anzahl - 1]->feldName));
    for (int jahr = 2005; jahr <= 2008; ++jahr)
        EXPECT_EQ("6013901", text(gruppe(jahr).kennzahlen[gruppe(jahr).anzahl - 1]->feldName));
}

TEST(KennzahlDaten, RecordsAreSharedByRunsOfYears) {
    std::map<KennzahlDataContainer const*, std::vector<int>> jahre = jahreDerRecords();
    EXPECT_EQ(897u, jahre.size());
    int mehrjaehrig = 0;
    std::map<std::string, int> proKey;
    for (auto const& r : jahre) {
        std::vector<int> const& j = r.second;
        EXPECT_EQ(j.back() - j.front() + 1, static_cast<int>(j.size())) << r.first->feldName;
        if (j.size() > 1) ++mehrjaehrig;
        ++proKey[r.first->feldName];
    }
    EXPECT_EQ(549, mehrjaehrig);
    std::map<int, int> verteilung;
    for (auto const& k : proKey) ++verteilung[k.second];
    EXPECT_EQ((std::map<int, int>{{1, 201}, {2, 75}, {3, 178}, {4, 3}}), verteilung);
    EXPECT_EQ(4, proKey["6007361"]);
    EXPECT_EQ(4, proKey["6007372"]);
    EXPECT_EQ(4, proKey["6013202"]);
}

namespace {
bool gleich(KennzahlDataContainer const& a, KennzahlDataContainer const& b) {
    return text(a.feldName) == text(b.feldName) && a.zeilenindex == b.zeilenindex &&
           text(a.sachbereich) == text(b.sachbereich) &&
           text(a.untersachbereich) == text(b.untersachbereich) &&
           text(a.kennzahl) == text(b.kennzahl) && a.typ == b.typ &&
           a.hatFuehrende0 == b.hatFuehrende0 && text(a.sonderDruck) == text(b.sonderDruck) &&
           text(a.maxLaenge) == text(b.maxLaenge) && a.eingefKZ == b.eingefKZ &&
           text(a.maxMZI) == text(b.maxMZI) && a.maxLfdNr == b.maxLfdNr && a.format == b.format &&
           a.auswahl == b.auswahl;
}
}  // namespace

TEST(KennzahlDaten, ConsecutiveYearsShareARecordExactlyWhenEqual) {
    int buchstabeWechselt = 0;
    std::set<std::string> keys;
    for (int jahr : JAHRE)
        for (std::string const& k : feldKeys(jahr)) keys.insert(k);
    for (std::string const& key : keys) {
        std::set<char> buchstaben;
        for (int jahr = 2005; jahr <= 2010; ++jahr) {
            KennzahlDataContainer const* r = record(jahr, key);
            if (r == nullptr) continue;
            buchstaben.insert(r->typ);
            KennzahlDataContainer const* vorher = jahr > 2005 ? record(jahr - 1, key) : nullptr;
            if (vorher == nullptr) continue;
            EXPECT_EQ(gleich(*vorher, *r), vorher == r) << key << " " << jahr;
        }
        if (buchstaben.size() > 1) ++buchstabeWechselt;
    }
    EXPECT_EQ(169, buchstabeWechselt);
    // No two records agree in every field.
    std::vector<KennzahlDataContainer const*> alle;
    for (KennzahlDataContainer const* r : alleRecords()) alle.push_back(r);
    for (std::size_t i = 0; i < alle.size(); ++i)
        for (std::size_t j = i + 1; j < alle.size(); ++j)
            if (gleich(*alle[i], *alle[j])) ADD_FAILURE() << alle[i]->feldName << " twice";
}

TEST(KennzahlDaten, CountsPerYear) {
    struct Case {
        int jahr;
        int neu, sachbereich, mehrzeilig, fuehrende0, eingef, laenge;
    } const cases[] = {
        // clang-format off
        {2005, 202, 61, 42, 78, 11, 5}, {2006, 194, 162, 92, 75, 11, 4},
        {2007, 173, 165, 95, 77, 11, 4}, {2008, 20, 172, 99, 31, 10, 5},
        {2009, 270, 178, 100, 39, 12, 9}, {2010, 38, 182, 87, 36, 12, 9},
    };
    // clang-format on
    jedesJahrEinmal(cases);
    std::map<KennzahlDataContainer const*, std::vector<int>> jahre = jahreDerRecords();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.jahr);
        pruvo::VordruckGroup const& g = gruppe(c.jahr);
        int neu = 0, sb = 0, mzi = 0, f0 = 0, eingef = 0, laenge = 0;
        for (int i = 0; i < g.anzahl; ++i) {
            KennzahlDataContainer const* r = g.kennzahlen[i];
            if (jahre[r].front() == c.jahr) ++neu;
            if (r->sachbereich[0] != '\0') ++sb;
            if (text(r->maxMZI) == "99") ++mzi;
            if (r->hatFuehrende0 == 1) ++f0;
            if (r->eingefKZ != ' ') ++eingef;
            if (r->maxLaenge[0] != '\0') ++laenge;
        }
        EXPECT_EQ(c.neu, neu);
        EXPECT_EQ(c.sachbereich, sb);
        EXPECT_EQ(c.mehrzeilig, mzi);
        EXPECT_EQ(c.fuehrende0, f0);
        EXPECT_EQ(c.eingef, eingef);
        EXPECT_EQ(c.laenge, laenge);
    }
}

TEST(KennzahlDaten, LettersPerYear) {
    std::string const buchstaben = "%PCUDYONXJAT";
    struct Case {
        int jahr;
        int anzahl[12];
    } const cases[] = {
        // clang-format off
        {2005, {78, 45, 70, 1, 5, 1, 1, 0, 1, 0, 0, 0}},
        {2006, {39, 121, 73, 82, 0, 1, 0, 2, 1, 0, 0, 0}},
        {2007, {202, 46, 74, 1, 0, 2, 0, 0, 1, 0, 0, 0}},
        {2008, {213, 44, 28, 1, 0, 2, 0, 0, 1, 1, 0, 0}},
        {2009, {212, 50, 32, 1, 1, 2, 1, 0, 1, 1, 1, 1}},
        {2010, {209, 44, 29, 1, 1, 2, 1, 0, 1, 1, 1, 1}},
    };
    // clang-format on
    jedesJahrEinmal(cases);
    for (Case const& c : cases) {
        std::map<char, int> gezaehlt;
        pruvo::VordruckGroup const& g = gruppe(c.jahr);
        for (int i = 0; i < g.anzahl; ++i) ++gezaehlt[g.kennzahlen[i]->typ];
        int summe = 0;
        for (std::size_t b = 0; b < buchstaben.size(); ++b) {
            EXPECT_EQ(c.anzahl[b], gezaehlt[buchstaben[b]])
                << c.jahr << " letter " << buchstaben[b];
            summe += gezaehlt[buchstaben[b]];
        }
        EXPECT_EQ(g.anzahl, summe) << c.jahr << ": a letter outside the list";
    }
}

TEST(KennzahlDaten, RecordsAndYearReferencesPerLetter) {
    struct Case {
        char typ;
        int records, referenzen;
    } const cases[] = {
        // clang-format off
        {'%', 510, 953}, {'P', 197, 350}, {'C', 92, 306}, {'U', 82, 87}, {'D', 6, 7}, {'Y', 2, 10},
        {'O', 2, 3},     {'N', 2, 2},     {'X', 1, 6},    {'J', 1, 3},   {'A', 1, 2}, {'T', 1, 2},
    };
    // clang-format on
    std::map<KennzahlDataContainer const*, std::vector<int>> jahre = jahreDerRecords();
    for (Case const& c : cases) {
        int records = 0, referenzen = 0;
        for (auto const& r : jahre) {
            if (r.first->typ != c.typ) continue;
            ++records;
            referenzen += static_cast<int>(r.second.size());
        }
        EXPECT_EQ(c.records, records) << c.typ;
        EXPECT_EQ(c.referenzen, referenzen) << c.typ;
    }
}

namespace {

// Each type letter with its format descriptor up to 2008 and from 2009 (the amounts change
// there) and its leading-zero flag.
struct Buchstabe {
    char typ;
    int bis2008, ab2009;
    int fuehrende0;
};
Buchstabe const BUCHSTABEN[] = {
    {'%', 9, 20, 0},  {'P', 8, 18, 0}, {'U', 11, 11, 0}, {'N', 12, 12, 0},
    {'J', 13, 13, 0}, {'C', 1, 1, 1},  {'D', 10, 10, 1}, {'Y', 2, 2, 1},
    {'O', 15, 15, 1}, {'X', 6, 6, 1},  {'A', 17, 17, 1}, {'T', 19, 19, 1},
};

Buchstabe const* buchstabe(char typ) {
    for (Buchstabe const& b : BUCHSTABEN)
        if (b.typ == typ) return &b;
    return nullptr;
}

// The keys whose descriptor is their own rather than their letter's, in every year.
struct Ausnahme {
    char typ;
    char const* key;
    int desc;
};
Ausnahme const AUSNAHMEN[] = {
    {'U', "6000013", 3},  {'C', "6000017", 5},  {'C', "6000022", 7},
    {'C', "6000023", 14}, {'C', "6000025", 16}, {'O', "6000014", 4},
};

}  // namespace

TEST(KennzahlDaten, LetterDecidesLeadingZerosAndWithTheYearTheDescriptor) {
    std::map<KennzahlDataContainer const*, std::vector<int>> jahre = jahreDerRecords();
    for (auto const& e : jahre) {
        KennzahlDataContainer const* r = e.first;
        int const jahr = e.second.front();
        int const d = descNummer(r);
        std::string const key = r->feldName;
        SCOPED_TRACE(key + " from " + std::to_string(jahr));
        bool const frueh = jahr <= 2008;
        // A record of an amount never spans 2008 and 2009: the descriptor changes there.
        if (r->typ == '%' || r->typ == 'P') {
            EXPECT_EQ(frueh, e.second.back() <= 2008);
        }
        Buchstabe const* b = buchstabe(r->typ);
        if (b == nullptr) {
            ADD_FAILURE() << "letter " << r->typ;
            continue;
        }
        int erwartet = frueh ? b->bis2008 : b->ab2009;
        for (Ausnahme const& a : AUSNAHMEN)
            if (a.typ == r->typ && key == a.key) erwartet = a.desc;
        EXPECT_EQ(erwartet, d);
        EXPECT_EQ(b->fuehrende0, r->hatFuehrende0);
    }
}

TEST(KennzahlDaten, RecordsPerDescriptor) {
    int const erwartet[21] = {0,  88, 2, 1, 1, 1, 1, 1,  133, 275, 6,
                              81, 2,  1, 1, 1, 1, 1, 64, 1,   235};
    std::map<int, int> gezaehlt;
    for (KennzahlDataContainer const* r : alleRecords()) ++gezaehlt[descNummer(r)];
    for (int d = 1; d <= 20; ++d) EXPECT_EQ(erwartet[d], gezaehlt[d]) << "descriptor " << d;
    EXPECT_EQ(0, gezaehlt[0]) << "a record without one of the 20 descriptors";
}

TEST(KennzahlDaten, SachbereichBelongsToTheKeyAndCodesAreUniquePerYear) {
    std::map<std::string, std::set<std::string>> sbDesKeys;
    std::set<std::string> codes;
    std::map<std::string, int> keysProSb;
    for (int jahr : JAHRE) {
        std::set<std::pair<std::string, std::string>> paare;
        pruvo::VordruckGroup const& g = gruppe(jahr);
        for (int i = 0; i < g.anzahl; ++i) {
            KennzahlDataContainer const* r = g.kennzahlen[i];
            std::string const sb = text(r->sachbereich), kz = text(r->kennzahl);
            EXPECT_EQ(sb.empty(), kz.empty()) << r->feldName;
            EXPECT_TRUE(text(r->untersachbereich).empty());
            EXPECT_TRUE(text(r->sonderDruck).empty());
            EXPECT_EQ(1, r->zeilenindex);
            EXPECT_EQ(1u, r->maxLfdNr);
            if (sb.empty()) continue;
            EXPECT_EQ(3u, kz.size()) << r->feldName;
            EXPECT_NE("99", text(r->maxMZI)) << r->feldName;
            EXPECT_TRUE(paare.insert(std::make_pair(sb, kz)).second)
                << jahr << ": " << sb << "/" << kz << " twice, at " << r->feldName;
            sbDesKeys[r->feldName].insert(sb);
            codes.insert(kz);
        }
    }
    for (auto const& k : sbDesKeys) {
        EXPECT_EQ(1u, k.second.size()) << k.first;
        ++keysProSb[*k.second.begin()];
    }
    EXPECT_EQ(
        (std::map<std::string, int>{
            {"15", 7}, {"20", 12}, {"25", 61}, {"27", 12}, {"29", 2}, {"40", 103}, {"41", 19}}),
        keysProSb);
    EXPECT_EQ(172u, codes.size());
}

TEST(KennzahlDaten, MultiRowFieldsOf2005) {
    // clang-format off
    std::set<std::string> const erwartet = {
        "6007101", "6007201", "6007301", "6007401", "6007501", "6007601", "6007602",
        "6007701", "6007801", "6008101", "6008102", "6008301", "6008401", "6008402",
        "6008501", "6008502", "6008601", "6008602", "6008701", "6008801", "6008802",
        "6008901", "6008902", "6009101", "6009201", "6009301", "6009401", "6009501",
        "6009601", "6009701", "6009901", "6009902", "6010101", "6010201", "6010301",
        "6010401", "6010501", "6010601", "6010801", "6011101", "6011201", "6011202"};
    std::set<std::string> gefunden;
    pruvo::VordruckGroup const& g = gruppe(2005);
    for (int i = 0; i < g.anzahl; ++i) {
        std::string const mzi = text(g.kennzahlen[i]->maxMZI);
        EXPECT_TRUE(mzi == "1" || mzi == "99");
        if (mzi == "99") gefunden.insert(g.kennzahlen[i]->feldName);
    }
    EXPECT_EQ(erwartet, gefunden);
}

TEST(KennzahlDaten, MultiRowFieldsFrom2006AreThe6007KeysWithoutSachbereich) {
    for (int jahr = 2006; jahr <= 2010; ++jahr) {
        pruvo::VordruckGroup const& g = gruppe(jahr);
        for (int i = 0; i < g.anzahl; ++i) {
            KennzahlDataContainer const* r = g.kennzahlen[i];
            std::string const key = r->feldName;
            bool const reihe = key >= "6005502" && key <= "6005504" && jahr >= 2007 && jahr <= 2009;
            bool const erwartet = reihe || (key.compare(0, 4, "6007") == 0 && r->sachbereich[0] == '\0');
            EXPECT_EQ(erwartet, text(r->maxMZI) == "99") << key << " " << jahr;
            if (key.compare(0, 4, "6007") == 0 && key != "6007002" && key != "6007102" &&
                key != "6007202" && text(r->maxMZI) == "1") {
                EXPECT_EQ("40", text(r->sachbereich)) << key << " " << jahr;
            }
        }
    }
}

TEST(KennzahlDaten, LengthsAndInsertedFieldCodes) {
    struct Case {
        char const* key;
        int jahr;
        char const* laenge;
        char eingef;
    } const cases[] = {
        {"6000013", 2005, "1", ' '},   {"6000014", 2005, "6", ' '},  {"6000017", 2010, "25", ' '},
        {"6000022", 2005, "60", ' '},  {"6000023", 2009, "30", ' '}, {"6000024", 2010, "5", ' '},
        {"6000025", 2009, "29", ' '},  {"6000026", 2009, "13", 'E'}, {"6000021", 2008, "1", 'S'},
        {"6000502", 2008, "1", ' '},   {"0100070", 2005, "", 'J'},   {"0100076", 2010, "", 'J'},
        {"6000010", 2007, "", 'P'},    {"6000012", 2010, "", 'P'},   {"6000027", 2009, "", 'P'},
        {"6000015", 2007, "", 'E'},    {"6000016", 2005, "", ' '},   {"6000101", 2009, "", ' '},
    };
    // clang-format on
    for (Case const& c : cases) {
        KennzahlDataContainer const* r = record(c.jahr, c.key);
        ASSERT_NE(nullptr, r) << c.key;
        EXPECT_EQ(c.laenge, text(r->maxLaenge)) << c.key;
        EXPECT_EQ(c.eingef, r->eingefKZ) << c.key;
    }
    // The ten lengths equal the lengths of their descriptors where those pass one.
    int laengen = 0;
    for (KennzahlDataContainer const* r : alleRecords()) {
        if (r->maxLaenge[0] == '\0') continue;
        ++laengen;
        int const d = descNummer(r);
        if (d != 6 && d != 13) {
            EXPECT_EQ(std::to_string(r->format->laenge), text(r->maxLaenge)) << r->feldName;
        }
    }
    EXPECT_EQ(10, laengen);
}

TEST(KennzahlDaten, TellingRecords) {
    struct Case {
        char const* key;
        int von, bis;
        char const* sb;
        char const* kz;
        char typ;
        int desc, f0;
        char const* laenge;
        char eingef;
        char const* mzi;
    } const cases[] = {
        // clang-format off
        {"0100070", 2005, 2010, "", "", 'C', 1, 1, "", 'J', "1"},
        {"6000013", 2005, 2010, "15", "105", 'U', 3, 0, "1", ' ', "1"},
        {"6000026", 2009, 2010, "", "", 'A', 17, 1, "13", 'E', "1"},
        {"6000101", 2005, 2008, "20", "111", 'P', 8, 0, "", ' ', "1"},
        {"6000101", 2009, 2010, "20", "111", 'P', 18, 0, "", ' ', "1"},
        {"6000303", 2009, 2010, "15", "132", 'D', 10, 1, "", ' ', "1"},
        {"6007012", 2006, 2006, "", "", 'P', 8, 0, "", ' ', "99"},
        {"6007012", 2007, 2008, "", "", '%', 9, 0, "", ' ', "99"},
        {"6007012", 2009, 2010, "", "", '%', 20, 0, "", ' ', "99"},
        {"6007013", 2006, 2006, "40", "100", 'U', 11, 0, "", ' ', "1"},
        {"6007013", 2007, 2008, "40", "100", '%', 9, 0, "", ' ', "1"},
        {"6007013", 2009, 2010, "40", "100", '%', 20, 0, "", ' ', "1"},
        {"6012201", 2005, 2005, "", "", '%', 9, 0, "", ' ', "1"},
        {"6012201", 2006, 2008, "41", "200", '%', 9, 0, "", ' ', "1"},
        {"6012201", 2009, 2010, "41", "200", '%', 20, 0, "", ' ', "1"},
    };
    // clang-format on
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.von));
        KennzahlDataContainer const* r = record(c.von, c.key);
        ASSERT_NE(nullptr, r);
        for (int j = c.von; j <= c.bis; ++j) EXPECT_EQ(r, record(j, c.key)) << j;
        if (c.von > 2005) {
            EXPECT_NE(r, record(c.von - 1, c.key));
        }
        if (c.bis < 2010) {
            EXPECT_NE(r, record(c.bis + 1, c.key));
        }
        EXPECT_EQ(c.sb, text(r->sachbereich));
        EXPECT_EQ(c.kz, text(r->kennzahl));
        EXPECT_EQ(c.typ, r->typ);
        EXPECT_EQ(c.desc, descNummer(r));
        EXPECT_EQ(c.f0, r->hatFuehrende0);
        EXPECT_EQ(c.laenge, text(r->maxLaenge));
        EXPECT_EQ(c.eingef, r->eingefKZ);
        EXPECT_EQ(c.mzi, text(r->maxMZI));
        EXPECT_EQ(0, r->auswahl->anzahl);
    }
    EXPECT_EQ("435", text(record(2008, "6007395")->kennzahl));
    EXPECT_EQ("436", text(record(2009, "6007395")->kennzahl));
    EXPECT_EQ("436", text(record(2010, "6007395")->kennzahl));
}

TEST(KennzahlDaten, SachbereichFortyRules) {
    // 2006: whole numbers, two with sign; 2007: amounts, the same two with sign; from 2008
    // amounts without sign.
    for (int jahr = 2006; jahr <= 2010; ++jahr) {
        pruvo::VordruckGroup const& g = gruppe(jahr);
        for (int i = 0; i < g.anzahl; ++i) {
            KennzahlDataContainer const* r = g.kennzahlen[i];
            if (text(r->sachbereich) != "40") continue;
            std::string const key = r->feldName;
            bool const besonders = key == "6007361" || key == "6007372";
            char const erwartet = jahr == 2006                ? (besonders ? 'N' : 'U')
                                  : jahr == 2007 && besonders ? 'P'
                                                              : '%';
            EXPECT_EQ(erwartet, r->typ) << key << " " << jahr;
        }
    }
}

TEST(KennzahlDaten, AmountsOfTheRulesCarryNumberLetters) {
    // Fields that the rules and computations add up or compare as amounts.
    char const* const felder[] = {
        "6000101", "6001101", "6001201", "6001901", "6002001", "6002101", "6002201", "6003101",
        "6003701", "6003801", "6003802", "6004401", "6004802", "6004803", "6005301", "6005401",
        "6005501", "6005504", "6005505", "6005601", "6005701", "6006301", "6006302", "6006602",
        "6006601", "6006901", "6007012", "6007013", "6007019", "6007071", "6007151", "6007245",
        "6007224", "6007251", "6007361", "6007372", "6007384", "6007393", "6007395", "6007421",
        "6007428", "6007601", "6007603", "6007901", "6008701", "6008905", "6010701", "6010901",
        "6011204", "6007804", "6008103", "6012201", "6012401", "6013202", "6013901", "6017392",
        "6017399", "6006002", "6003102", "6000013"};
    for (char const* feld : felder) {
        int gefunden = 0;
        for (int jahr : JAHRE) {
            KennzahlDataContainer const* r = record(jahr, feld);
            if (r == nullptr) continue;
            ++gefunden;
            EXPECT_TRUE(istZahlBuchstabe(r->typ)) << feld << " " << jahr << ": " << r->typ;
        }
        EXPECT_GT(gefunden, 0) << feld;
    }
}

TEST(KennzahlDaten, OneEmptySelectionListForAll) {
    pruvo::t_auswahlliste const* liste = nullptr;
    for (KennzahlDataContainer const* r : alleRecords()) {
        ASSERT_NE(nullptr, r->auswahl);
        if (liste == nullptr) liste = r->auswahl;
        EXPECT_EQ(liste, r->auswahl);
        EXPECT_NE(10, r->format->typ);
        EXPECT_NE(11, r->format->typ);
    }
    EXPECT_EQ(0, liste->anzahl);
}
