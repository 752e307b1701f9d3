// Every field key the check run asks the tax case about - presence tests, value and number
// reads, entry tests, writes - is a field of the case's year in the plug-in's own master
// data. This holds the rules from the side of the host: a table family missing from the
// lists of regelzeilen_test.cpp and a key read only inside a rule's own function are seen
// here too, since they are asked whatever list names them.
//
// The cases make the rules walk far: every field of the year holding a value its format
// allows (amounts positive, negative where the format takes a sign, and zero; a date in
// the year; a text), a second form filled or left empty, the empty form, and a sound case
// of kind "O", which passes and so also runs the writing of the order term and the tax
// numbers. Each case runs through the whole validation and, on a
// fresh copy without the computations of 2005 to 2009 before them, through the logical
// checks alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gemeinsam/FeldInfoAnmeldung.h"
#include "gemeinsam/HostTest.h"
#include "gemeinsam/Pruefstand.h"
#include "host/vemobasis/MemorySteuerFall.h"
#include "host/vemobasis/RecordingPruefErgebnis.h"
#include "masterdata/StammdatenHilfen.h"
#include "plugin/PruvoValidierungsService.h"
#include "primitives/Veranlagungsjahre.h"
#include "rules/LogischePruefung.h"
#include "rules/Regelpruefstand.h"

namespace {

int const ERSTES_JAHR = pruvo::ERSTES_REGISTRIERTES_JAHR;
int const LETZTES_JAHR = pruvo::LETZTES_REGISTRIERTES_JAHR;

// A key the check run asks in years whose master data lack it; the reason stands above
// each entry.
struct Ausnahme {
    char const* feld;
    int vonJahr;
    int bisJahr;
};

// The known keys asked outside the year's master data. Each one must still be asked in
// some case of its years and must still be missing from the master data there, so that
// the list shrinks when a rule is corrected.
std::vector<Ausnahme> const AUSNAHMEN = {
    // The person identifier, upper-cased by the formal normalisation in forms 1 and 2,
    // rows 1 to 12, before any rule: a key of the host's person data, never of the form.
    {"0200003", ERSTES_JAHR, LETZTES_JAHR},
    // The columns 6007018 and 6007118 left the form in 2008; the row completeness of
    // their blocks still asks for them as members up to the last year.
    {"6007018", 2008, LETZTES_JAHR},
    {"6007118", 2008, LETZTES_JAHR},
    // The balance 6005701 (600631 in 2007, 600636 from 2008) runs to the last year, while
    // 6005701 left the form after 2009. The rule asks for 6005701 first and stops at its
    // absence, so a case of 2010 cannot make it report, and the other field of its lists
    // that left the form with it, 6006602, is never asked.
    {"6005701", 2010, LETZTES_JAHR},
    // A case that passed gets its tax numbers in every year from the first registered one
    // (STEUERNUMMERN_AB), and that step asks each form for the entered tax number 6000026,
    // which the form has only from 2009: a case of an earlier year holds none, the presence
    // test answers no, and 6000027 is not asked.
    {"6000026", ERSTES_JAHR, 2008},
};

bool ausnahme(std::string const& feld, int jahr) {
    for (Ausnahme const& a : AUSNAHMEN)
        if (feld == a.feld && jahr >= a.vonJahr && jahr <= a.bisJahr) return true;
    return false;
}

// The first question about a key in a run: which call, at which form and row.
struct Frage {
    char const* art;
    long form;
    long zeile;
};

// An in-memory case that notes every key the plug-in asks it about or writes, with the
// first call that named it; the answers are the in-memory case's own.
class MerkenderSteuerFall : public vemo::host::MemorySteuerFall {
public:
    MerkenderSteuerFall(long vz, long anzahlEuer, vemo::host::Kopfdaten const& kopfsatz)
        : MemorySteuerFall(vz, 77, anzahlEuer, kopfsatz) {}

    bool setFeldWert(FeldSchluessel const& feld, std::string const& wert, bool b) override {
        merke("write", feld.kennzahl, feld.lfdNr, feld.index);
        return MemorySteuerFall::setFeldWert(feld, wert, b);
    }
    std::string const& getFeldWert(bool* flag, std::string const& kennzahl, long lfdNr,
                                   long index) override {
        merke("value read", kennzahl, lfdNr, index);
        return MemorySteuerFall::getFeldWert(flag, kennzahl, lfdNr, index);
    }
    VemoNumber const& getFeldZahl(bool* flag, std::string const& kennzahl, long lfdNr,
                                  long index) override {
        merke("number read", kennzahl, lfdNr, index);
        return MemorySteuerFall::getFeldZahl(flag, kennzahl, lfdNr, index);
    }
    bool hatFeldWert(std::string const& kennzahl, long lfdNr, long index) override {
        merke("entry test", kennzahl, lfdNr, index);
        return MemorySteuerFall::hatFeldWert(kennzahl, lfdNr, index);
    }
    bool isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr,
                         long index) override {
        merke("presence test", kennzahl, lfdNr, index);
        return MemorySteuerFall::isFeldVorhanden(kontext, kennzahl, lfdNr, index);
    }
    bool isFeldVorhanden(char const* kennzahl, long lfdNr, long index) override {
        merke("presence test", kennzahl, lfdNr, index);
        return MemorySteuerFall::isFeldVorhanden(kennzahl, lfdNr, index);
    }

    std::map<std::string, Frage> gefragt;

private:
    template <class Key>
    void merke(char const* art, Key const& kennzahl, long lfdNr, long index) {
        // The first question for a key is kept.
        gefragt.try_emplace(std::string(kennzahl), Frage{art, lfdNr, index});
    }
};

// The year's fields with their metadata record (form 1's), in list order.
struct Stammfeld {
    std::string feld;
    pruvo::KennzahlDataContainer const* record;
};

std::vector<Stammfeld> stammfelder(int jahr) {
    std::vector<Stammfeld> felder;
    for (std::string const& k : stammdatentest::feldKeys(jahr))
        felder.push_back({k, stammdatentest::record(jahr, k)});
    return felder;
}

// A value the field's format allows. `betrag` is "1,00", "-1,00" or "0,00": a number
// field gets it with the format's decimals, without its sign where the format takes none.
std::string wertFuer(Stammfeld const& f, int jahr, std::string const& betrag) {
    if (f.record == nullptr) return "Text";
    pruvo::FeldFormatDesc const& d = *f.record->format;
    switch (d.typ) {
        case 1:  // date, "TT.MM.JJJJ" or "TT.MM."
            return std::strcmp(d.datumFormat, "TT.MM.") == 0 ? "01.07."
                                                             : "01.07." + std::to_string(jahr);
        case 3:
        case 4:
        case 5: {
            bool const negativ = betrag[0] == '-';
            bool const mitMinus = std::strcmp(d.vorzeichen, "NurMinusVorzeichen") == 0;
            std::string zahl = negativ && !mitMinus ? betrag.substr(1) : betrag;
            if (d.zahlWert1 <= 0 || d.typ == 5) zahl = zahl.substr(0, zahl.find(','));
            return zahl;
        }
        case 6:
        case 7: return d.jaText;  // the yes mark
        case 9: return "9198011355550";  // the predefined tax number
        default: break;
    }
    // Text: digits where the pattern asks for them, cut to the field's length.
    std::string text = std::strcmp(d.muster, "\\d+") == 0 ? "1" : "Text";
    if (d.laenge > 0 && text.size() > static_cast<std::size_t>(d.laenge))
        text.resize(static_cast<std::size_t>(d.laenge));
    return text;
}

// How a form is filled.
enum class Fuellung { leer, basis, voll };

struct Formular {
    Fuellung fuellung;
    char const* betrag;  // for voll
};

struct Fall {
    char const* name;
    std::vector<Formular> formulare;
    bool ordnungsbegriff;  // header kind mark "O" with order text and tax number
};

std::vector<Fall> const FAELLE = {
    {"empty form", {{Fuellung::leer, ""}}, false},
    {"sound base with order term", {{Fuellung::basis, ""}}, true},
    {"every field 1,00 on two forms", {{Fuellung::voll, "1,00"}, {Fuellung::voll, "1,00"}}, false},
    {"every field -1,00, second form 0,00",
     {{Fuellung::voll, "-1,00"}, {Fuellung::voll, "0,00"}},
     true},
    {"every field 1,00, second form empty",
     {{Fuellung::voll, "1,00"}, {Fuellung::leer, ""}},
     false},
};

// A case without findings in the whole validation: the sound base of the general rules
// (business income 1000,00, no expenses), and from 2009 what the rest of the run asks of
// it - the tax office's data that a case of kind "O" names (600011; the tax number 6000026
// alone, so that its display form goes into the empty 6000027), the income and expenses
// carried into the profit computation (6005501 = 6001201, 6005601 = 6005301, the pairs
// 604028 to 604039) and its balance 1000,00 (6005701 in 2009, 6006801, 6007002 and 6007202
// in 2010).
std::vector<pruefstand::Wert> gesund(int jahr) {
    std::vector<pruefstand::Wert> werte = pruefstand::basis(pruefstand::ALLGEMEIN, jahr);
    if (jahr < 2009) return werte;
    werte.push_back({"6000026", "9198011355550"});
    werte.push_back({"6005501", "1000,00"});
    werte.push_back({"6005601", "0,00"});
    for (pruefstand::Wert& w : werte)
        if (std::strcmp(w.feld, "6005701") == 0 || std::strcmp(w.feld, "6006801") == 0 ||
            std::strcmp(w.feld, "6007002") == 0 || std::strcmp(w.feld, "6007202") == 0)
            w.wert = "1000,00";
    return werte;
}

void fuelle(MerkenderSteuerFall& fall, Fall const& f, int jahr,
            std::vector<Stammfeld> const& felder) {
    for (std::size_t i = 0; i < f.formulare.size(); ++i) {
        long const form = static_cast<long>(i) + 1;
        Formular const& fo = f.formulare[i];
        if (fo.fuellung == Fuellung::basis)
            for (pruefstand::Wert const& w : gesund(jahr))
                fall.fuelleFeldWert(w.feld, form, w.zeile, w.wert);
        if (fo.fuellung != Fuellung::voll) continue;
        for (Stammfeld const& s : felder) {
            // A table field's first, second and last row; every other field its one row.
            bool const tabelle = s.record != nullptr && std::atoi(s.record->maxMZI) > 1;
            std::string const wert = wertFuer(s, jahr, fo.betrag);
            for (long zeile : tabelle ? std::vector<long>{1, 2, 99} : std::vector<long>{1})
                fall.fuelleFeldWert(s.feld, form, zeile, wert);
        }
    }
}

vemo::host::Kopfdaten kopf(Fall const& f) {
    vemo::host::Kopfdaten k;
    if (f.ordnungsbegriff) {
        k.kennzeichen = "O";
        k.ordnungsText = "AB";
        k.steuernummer = "9198011355550";
    }
    return k;
}

// The field-information service answers the formal normalisation's questions about field
// formats, as the host registers it.
class GefragteFelder : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        gemeinsam::meldeFeldInfoDienstAn();
    }
    void TearDown() override {
        vemo::host::entferneFeldInfoDatenServices();
        HostTest::TearDown();
    }
};

TEST_F(GefragteFelder, JedesGefragteFeldIstEinFeldDesJahres) {
    std::set<std::string> ausnahmenGefragt;  // "key/year"
    for (int jahr = ERSTES_JAHR; jahr <= LETZTES_JAHR; ++jahr) {
        std::vector<Stammfeld> const felder = stammfelder(jahr);
        std::set<std::string> jahresFelder;
        for (Stammfeld const& s : felder) jahresFelder.insert(s.feld);
        for (Fall const& f : FAELLE) {
            long const formulare = static_cast<long>(f.formulare.size());
            bool leer = true;
            for (Formular const& fo : f.formulare) leer = leer && fo.fuellung == Fuellung::leer;
            // The whole validation, then the logical checks alone on the values as filled.
            MerkenderSteuerFall ganz(jahr, formulare, kopf(f));
            fuelle(ganz, f, jahr, felder);
            vemo::host::RecordingPruefErgebnis ergebnis;
            int const antwort = pruvo::PruvoValidierungsService::getInstance()->validate(
                &ganz, Unterfallart(77), Veranlagungszeitraum(jahr, "YYYY"), ergebnis, 0, nullptr);
            if (f.formulare[0].fuellung == Fuellung::basis) {
                EXPECT_EQ(0, antwort) << f.name << " (" << jahr << ") did not pass: "
                                      << ::testing::PrintToString(gemeinsam::beschreibe(ergebnis));
            }

            MerkenderSteuerFall logisch(jahr, formulare, kopf(f));
            fuelle(logisch, f, jahr, felder);
            gemeinsam::FlagErgebnis logischErgebnis;
            int fehler = 0;
            logischErgebnis.flag = &fehler;
            SteuerIdSatz satz = {};
            gemeinsam::laufe(pruvo::logischePruefungEuer, logisch, logischErgebnis, jahr, &fehler,
                             &satz);

            struct Lauf {
                char const* name;
                MerkenderSteuerFall const& fall;
            };
            for (Lauf const& lauf : {Lauf{"validate", ganz}, Lauf{"logical checks", logisch}}) {
                EXPECT_TRUE(leer || lauf.fall.gefragt.count("6000301") == 1)
                    << f.name << " (" << jahr << ", " << lauf.name
                    << "): the business income was never asked";
                for (auto const& g : lauf.fall.gefragt) {
                    if (jahresFelder.count(g.first)) continue;
                    if (ausnahme(g.first, jahr)) {
                        ausnahmenGefragt.insert(g.first + "/" + std::to_string(jahr));
                        continue;
                    }
                    ADD_FAILURE() << f.name << " (" << jahr << ", " << lauf.name
                                  << "): " << g.second.art << " of " << g.first << " (form "
                                  << g.second.form << ", row " << g.second.zeile
                                  << "), not a field of " << jahr;
                }
            }
        }
    }
    for (Ausnahme const& a : AUSNAHMEN)
        for (int jahr = a.vonJahr; jahr <= a.bisJahr; ++jahr) {
            std::vector<std::string> const keys = stammdatentest::feldKeys(jahr);
            std::set<std::string> const jahresFelder(keys.begin(), keys.end());
            EXPECT_EQ(0u, jahresFelder.count(a.feld))
                << a.feld << " is a field of " << jahr << ": drop the exception";
            EXPECT_EQ(1u, ausnahmenGefragt.count(std::string(a.feld) + "/" + std::to_string(jahr)))
                << a.feld << " is no longer asked in " << jahr << ": drop the exception";
        }
}

}  // namespace
