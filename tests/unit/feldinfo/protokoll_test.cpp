// Debug texts of the field-information service and of the formal normalisation, and the
// release of the field-meta service when a host call throws during the normalisation.
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "checkrun/FormalePlausi.h"
#include "gemeinsam/Adresse.h"
#include "gemeinsam/FeldInfoAnmeldung.h"
#include "masterdata/feldinfo/FeldInfoServiceErweiterungImpl.h"
#include "vemo/exception.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/UfaVzRegistrierung.h"
#include "vemoutil/HostKonfiguration.h"

namespace {

using gemeinsam::adresse;

// The log lines of one category that the host wrote to standard error.
std::vector<std::string> zeilenDerKategorie(std::string const& err, std::string const& kategorie) {
    std::vector<std::string> result;
    std::istringstream in(err);
    std::string zeile;
    // The tab after the category belongs to the prefix, so a category whose name merely begins
    // with the wanted one does not match.
    std::string const anfang = "log\t" + kategorie + "\t";
    // Searching backwards from position 0 can only match at the start of the line. The prefix is
    // cut off, so what remains is the level, a tab and the message, such as "debug", tab, text.
    while (std::getline(in, zeile))
        if (zeile.rfind(anfang, 0) == 0) result.push_back(zeile.substr(anfang.size()));
    return result;
}

// Gives each test a host with logging and debug output switched on and the module's service as the
// only registered one, and clears both again afterwards.
class MitProtokoll : public ::testing::Test {
protected:
    void SetUp() override {
        vemo::host::HostKonfiguration k;
        k.log = true;
        k.debug = true;
        vemo::host::setzeKonfiguration(k);
        gemeinsam::meldeFeldInfoDienstAn();
        dienst = PLUGIN_NAMESPACE_get_feldinfo_service_instance();
    }
    void TearDown() override {
        // Disarming comes first, so a test that left the injected failures armed does not carry
        // them into the rest of the clean-up or the next test.
        vemo::host::entschaerfen();
        vemo::host::setzeKonfiguration(vemo::host::HostKonfiguration());
        vemo::host::entferneFeldInfoDatenServices();
    }

    // Fetched anew for each test; the fixture uses the object but never deletes it.
    vemo::service::FeldInfoDatenService* dienst = nullptr;
};

// Ties each lookup outcome to its debug lines. A hit logs nothing, and an unknown field logs one
// line. Case type 78 logs two lines but does not throw, whereas 2011, outside the registered years
// 2005 to 2010, logs one line and then throws.
TEST_F(MitProtokoll, DebugTexteDerMetadaten) {
    std::string const kategorie = "vemo.PLUGIN_NAMESPACE";
    struct Case {
        char const* name;
        int ufa;
        int jahr;
        char const* kennzahl;
        long index;
        bool wirft;
        std::vector<std::string> zeilen;
    } const cases[] = {
        // clang-format off
        {"gefunden", 77, 2009, "6000101", 2, false, {}},
        {"Formular 2", 77, 2009, "6000101", 1, false, {}},
        {"unbekannt", 77, 2009, "6999999", 1, false,
         {"debug\tKein Formular zu FeldName gefunden: 6999999"}},
        {"Fallart 78", 78, 2009, "6000101", 2, false,
         {"debug\tKein Formular zu FeldName gefunden: 6000101",
          "debug\tKeine Formular zu FeldName gefunden: 6000101"}},
        {"Jahr 2011", 77, 2011, "6000101", 1, true,
         {"debug\tKein Formular zu FeldName gefunden: 6000101"}},
    };
    // clang-format on
    for (Case const& c : cases) {
        vemo::data::KennzahlMetaInformation meta;
        // The form number hangs on the row's name: renaming "Formular 2" would silently make it
        // look up form 1.
        long const lfdNr = std::string(c.name) == "Formular 2" ? 2 : 1;
        ::testing::internal::CaptureStderr();
        // The exception is caught by hand so that the capture of standard error is ended on both
        // paths and the lines written before the throw can still be compared.
        bool geworfen = false;
        try {
            dienst->getKennzahlMetaInformation(Unterfallart(c.ufa),
                                               Veranlagungszeitraum(c.jahr, "YYYY"),
                                               adresse(c.kennzahl, lfdNr, c.index), meta);
        } catch (std::logic_error const&) {
            geworfen = true;
        }
        std::string const err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(geworfen, c.wirft) << c.name;
        EXPECT_EQ(zeilenDerKategorie(err, kategorie), c.zeilen) << c.name << "\n" << err;
    }
}

// The lookup misses on both case type and field number, which would produce debug text under the
// fixture's settings. With debug off, the category must stay silent although logging itself is on.
TEST_F(MitProtokoll, OhneDebugKeinText) {
    // Starts from the defaults and replaces the whole configuration made by SetUp, so debug is no
    // longer switched on.
    vemo::host::HostKonfiguration k;
    k.log = true;
    vemo::host::setzeKonfiguration(k);
    vemo::data::KennzahlMetaInformation meta;
    ::testing::internal::CaptureStderr();
    dienst->getKennzahlMetaInformation(Unterfallart(78), Veranlagungszeitraum(2009, "YYYY"),
                                       adresse("6999999", 1, 1), meta);
    std::string const err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(zeilenDerKategorie(err, "vemo.PLUGIN_NAMESPACE").empty()) << err;
}

// The two years lie on either side of a limit. For 2007 there is one debug line per filled field
// between the two trace lines, four lines in all; for 2008 only the two trace lines appear.
TEST_F(MitProtokoll, TexteDerNormalisierung) {
    std::string const kategorie = "qxchk98.CheckFormalePlausi";
    for (int jahr : {2007, 2008}) {
        vemo::host::MemorySteuerFall fall(jahr, 77, 1);
        fall.fuelleFeldWert("6000101", 1, 1, "1");
        fall.fuelleFeldWert("6000201", 1, 1, "2");
        std::string const jahrText = std::to_string(jahr);
        ::testing::internal::CaptureStderr();
        pruvo::formalePlausipruefung(&fall, Unterfallart(77), Veranlagungszeitraum(jahr, "YYYY"),
                                     nullptr, jahrText.c_str(), "");
        std::string const err = ::testing::internal::GetCapturedStderr();
        // The expected list is built in output order, because the comparison covers the sequence
        // as well as the texts.
        std::vector<std::string> soll = {"traceBeginn\tformalePlausipruefung(..)"};
        if (jahr <= 2007) {
            soll.push_back("debug\tZeitraum:" + jahrText + " Feldkennung: 6000101");
            soll.push_back("debug\tZeitraum:" + jahrText + " Feldkennung: 6000201");
        }
        soll.push_back("traceEnde\tformalePlausipruefung(..)");
        EXPECT_EQ(zeilenDerKategorie(err, kategorie), soll) << jahr << "\n" << err;
    }
}

// Every host call of the normalisation in turn throws; the exception passes out, and the
// field-meta service is released on the way (the leak check of the sanitizer build sees it).
TEST_F(MitProtokoll, AusnahmeJedesHostaufrufsGehtDurch) {
    int wuerfe = 0;
    int laeufe = 0;
    // In round n the n-th host call fails, so the failure point moves through the run one call at
    // a time. The loop ends at the first round that completes, and 200 is only an upper bound.
    for (long n = 1; n <= 200; ++n) {
        vemo::host::HostKonfiguration k;
        k.failAt = n;
        vemo::host::setzeKonfiguration(k);
        // A new case for each round, so nothing from a run that was broken off halfway reaches the
        // next one.
        vemo::host::MemorySteuerFall fall(2005, 77, 2);
        fall.fuelleFeldWert("0200003", 1, 1, "a");
        fall.fuelleFeldWert("6000101", 1, 1, "+007");
        fall.fuelleFeldWert("6000013", 1, 1, "+1");
        // The call counter restarts and the failure is armed only after the case is filled, so
        // that n counts the calls of the normalisation and not those of the set-up.
        vemo::host::neueDatei();
        vemo::host::scharfSchalten();
        bool geworfen = false;
        try {
            pruvo::formalePlausipruefung(&fall, Unterfallart(77),
                                         Veranlagungszeitraum(2005, "YYYY"), nullptr, "2005", "");
        } catch (vemo::exception::VemoException const& e) {
            geworfen = true;
            // The code tells the injected exception apart from a host exception raised for some
            // other reason.
            EXPECT_EQ(e.getFehlercode(), vemo::host::FEHLERCODE_INJEKTION) << n;
        }
        // The count is read before disarming, while it still describes this run.
        long const aufrufe = vemo::host::anzahlAufrufe();
        vemo::host::entschaerfen();
        if (geworfen) {
            ++wuerfe;
        } else {
            ++laeufe;
            // A run without an exception must have made fewer than n calls. If it made n or more,
            // call n did throw or should have, and the exception was lost inside. A run of 40
            // calls therefore ends the loop at n = 41.
            EXPECT_LT(aufrufe, n) << "call " << n << " was made but did not throw";
            break;
        }
    }
    // Guards against an empty success: a normalisation that returned early would make few host
    // calls and so collect few throws.
    EXPECT_GT(wuerfe, 30);
    // Stays 0 if the loop reaches its upper bound without one complete run, in which case later
    // calls were not tested.
    EXPECT_EQ(laeufe, 1);
}

}  // namespace
