// Run configuration: fault injection, loggers, settings and the dialog.
#include <set>
#include <stdexcept>
#include <string>

#include "HostTestUmgebung.h"
#include "vemo/exception.h"
#include "vemo/logger.h"
#include "vemo/steuerfall.h"
#include "vemo/util.h"
#include "vemobasis/MemorySteuerFall.h"
#include "vemobasis/RecordingPruefErgebnis.h"

using namespace vemo::host;
using vemo::exception::VemoException;
using vemo::logger::Logger;

namespace {

// Drives the host's global run configuration through setzeKonfiguration and checks what it
// changes: which host call throws, who gets a logger, what reaches standard error and what the
// settings object reports. The fault tests share one pattern: set the bounds, zero the count with
// neueDatei, arm, make numbered calls through wirft and compare with anzahlAufrufe. Configuration,
// count and armed state live outside the fixture, and several tests expect to begin with defaults,
// unarmed and at count zero. The log and dialog tests capture standard error and compare the whole
// text.
class Konfiguration : public HostTest {
protected:
    // Starts from a fresh HostKonfiguration, so each call replaces both bounds and puts every
    // other setting back to its default. A bound of 0 is switched off.
    static void setze(long failAt, long failFrom) {
        HostKonfiguration k;
        k.failAt = failAt;
        k.failFrom = failFrom;
        setzeKonfiguration(k);
    }
    // One counted call; answers whether it threw, and checks that the error names n.
    static bool wirft(long n) {
        // The question asked is irrelevant; isNumeric merely serves as a host call that counts.
        // When nothing is thrown n goes unchecked, which is why uncounted calls below pass 0.
        try {
            vemo::vemoutil::isNumeric("1");
        } catch (VemoException const& e) {
            EXPECT_EQ(e.getFehlercode(), FEHLERCODE_INJEKTION);
            // The trailing space belongs to the search text: without it, a message about call 10
            // would also satisfy a search for call 1.
            EXPECT_NE(std::string(e.what()).find("call " + std::to_string(n) + " "),
                      std::string::npos)
                << e.what();
            return true;
        }
        return false;
    }
};

// Six calls are made per case and written down as a pattern. With failAt 3 only the third throws
// and the fourth passes again; with failFrom 2 the second and all later ones throw; a failAt of 7
// is never reached.
TEST_F(Konfiguration, FailAtUndFailFrom) {
    struct Case {
        long failAt, failFrom;
        char const* erwartet;  // 'x' for a call that throws, one per call
    };
    // clang-format off
    Case const cases[] = {
        {3, 0, "..x..."},
        {1, 0, "x....."},
        {0, 2, ".xxxxx"},
        {0, 1, "xxxxxx"},
        {0, 0, "......"},
        {7, 0, "......"},
    };
    // clang-format on
    for (Case const& c : cases) {
        SCOPED_TRACE(c.erwartet);
        setze(c.failAt, c.failFrom);
        // Without this reset the second case would start at call 7, and its failAt of 1 would
        // never be met.
        neueDatei();
        ScharfGeschaltet scharf;
        std::string ist;
        for (long n = 1; n <= 6; ++n) ist += wirft(n) ? 'x' : '.';
        EXPECT_EQ(ist, c.erwartet);
        // A call that throws is counted as well, so even the pattern of six throws ends at 6.
        EXPECT_EQ(anzahlAufrufe(), 6);
    }
}

TEST_F(Konfiguration, ZaehlenNurScharfUndJeDatei) {
    setze(2, 0);
    // The bound is 2, yet the second call passes: while unarmed, calls neither throw nor advance
    // the count.
    EXPECT_FALSE(wirft(1));
    EXPECT_FALSE(wirft(2));
    EXPECT_EQ(anzahlAufrufe(), 0);
    {
        ScharfGeschaltet scharf;
        EXPECT_TRUE(isScharf());
        EXPECT_FALSE(wirft(1));
        EXPECT_TRUE(wirft(2));
    }
    // The guard disarms when its scope ends, but the count reached stays readable: the third call
    // passes and the total remains 2.
    EXPECT_FALSE(isScharf());
    EXPECT_FALSE(wirft(3));
    EXPECT_EQ(anzahlAufrufe(), 2);
    // The next file counts from 1 again.
    neueDatei();
    // Armed by hand this time, so the matching entschaerfen at the end is needed; no guard object
    // does it.
    scharfSchalten();
    EXPECT_FALSE(wirft(1));
    EXPECT_TRUE(wirft(2));
    entschaerfen();
}

// The count is kept while calls do not count (disarmed, or inside the host's own work, also
// nested) and over a change of the configuration, so that --fail-at N still names the N-th
// counted call.
TEST_F(Konfiguration, ZaehlungUeberstehtPausenUndNeueGrenze) {
    setze(5, 0);
    neueDatei();
    scharfSchalten();
    EXPECT_FALSE(wirft(1));
    EXPECT_FALSE(wirft(2));
    {
        // Marks the host's own work for this scope. Calls inside do not count although the host is
        // still armed.
        InternerAufruf aussen;
        EXPECT_FALSE(wirft(0));
        {
            InternerAufruf innen;
            for (int i = 0; i < 10; ++i) EXPECT_FALSE(wirft(0));
        }
        // Leaving the inner scope must not switch counting back on while the outer one is still
        // open.
        EXPECT_FALSE(wirft(0));
    }
    EXPECT_EQ(anzahlAufrufe(), 2);
    entschaerfen();
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(wirft(0));
    EXPECT_EQ(anzahlAufrufe(), 2);
    // Arming again resumes at 2 instead of starting over, so the next call is the third.
    scharfSchalten();
    EXPECT_FALSE(wirft(3));
    // A new bound below the count reached: the next call is past it.
    setze(0, 4);
    EXPECT_EQ(anzahlAufrufe(), 3);
    EXPECT_TRUE(wirft(4));
    // Replacing the bounds drops failFrom 4, so call 5 passes, call 6 throws through failAt, and
    // call 7 passes again.
    setze(6, 0);
    EXPECT_FALSE(wirft(5));
    EXPECT_TRUE(wirft(6));
    EXPECT_FALSE(wirft(7));
    // Disarmed while inside the host's work, armed again outside it.
    {
        InternerAufruf intern;
        // Disarming must outlast the scope it happens in: the call after the closing brace still
        // does not count.
        entschaerfen();
        EXPECT_FALSE(wirft(0));
    }
    EXPECT_FALSE(wirft(0));
    scharfSchalten();
    EXPECT_EQ(anzahlAufrufe(), 7);
    neueDatei();
    EXPECT_EQ(anzahlAufrufe(), 0);
    // neueDatei cleared only the count. The bound of 6 and the armed state carry over, so the
    // sixth call of the new file throws without further set-up.
    for (long n = 1; n <= 5; ++n) EXPECT_FALSE(wirft(n));
    EXPECT_TRUE(wirft(6));
    entschaerfen();
}

// Each host function here must count as exactly one call, whatever other host functions it uses to
// do its work. The case, list and collector are set up before arming, and no bound is set, so
// nothing throws.
TEST_F(Konfiguration, InterneArbeitZaehltNicht) {
    MemorySteuerFall fall(2009, 77, 1);
    fall.fuelleFeldWert("6000101", 1, 1, "5");
    fall.fuelleFeldWert("6000102", 1, 1, "3");
    FeldSchluesselListe liste;
    liste.parseFeldSchluesselListe("6000101;6000102;6000103");
    RecordingPruefErgebnis ergebnis;
    ScharfGeschaltet scharf;
    struct Case {
        char const* was;
        // A plain function pointer, so the lambdas cannot capture; case, list and collector reach
        // them as parameters.
        void (*aufruf)(MemorySteuerFall&, FeldSchluesselListe const&, RecordingPruefErgebnis&);
    };
    Case const cases[] = {
        {"getFeldZahl", [](MemorySteuerFall& f, FeldSchluesselListe const&,
                           RecordingPruefErgebnis&) { f.getFeldZahl(nullptr, "6000101", 1, 1); }},
        {"setFeldWert",
         [](MemorySteuerFall& f, FeldSchluesselListe const&, RecordingPruefErgebnis&) {
             FeldSchluessel s;
             s.kennzahl = "6000201";
             s.lfdNr = 1;
             s.index = 1;
             f.setFeldWert(s, "1", true);
         }},
        {"getAnzahl", [](MemorySteuerFall& f, FeldSchluesselListe const& l,
                         RecordingPruefErgebnis&) { vemo::vemobasis::getAnzahl(f, l, 1, 1); }},
        {"minimum", [](MemorySteuerFall& f, FeldSchluesselListe const& l,
                       RecordingPruefErgebnis&) { vemo::vemobasis::minimum(f, l, 1, 1); }},
        {"checkSummeNichtAngegeben",
         [](MemorySteuerFall& f, FeldSchluesselListe const& l, RecordingPruefErgebnis&) {
             vemo::vemobasis::checkSummeNichtAngegeben(f, "6000100", l, 1, 1, 99);
         }},
        {"getAnzahlVordrucke",
         [](MemorySteuerFall& f, FeldSchluesselListe const&, RecordingPruefErgebnis&) {
             // VordruckId's constructor is a call of its own.
             VordruckId id("EUER");
             // Zeroes the count a second time, after the id is built, so that only
             // getAnzahlVordrucke is left in the total.
             neueDatei();
             f.getAnzahlVordrucke(id);
         }},
        {"parseFeldSchluesselListe",
         [](MemorySteuerFall&, FeldSchluesselListe const&, RecordingPruefErgebnis&) {
             FeldSchluesselListe neu;
             neu.parseFeldSchluesselListe(static_cast<char const*>("6000101;6000102"));
         }},
        {"addFehlerListe",
         [](MemorySteuerFall&, FeldSchluesselListe const& l, RecordingPruefErgebnis& e) {
             // Default-constructed ids do not count, since the total expected after addFehlerListe
             // is still 1.
             RegelId r;
             PruefErgebnisId p;
             e.addFehlerListe(r, p, l, 0, 1, 1, "");
         }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.was);
        neueDatei();
        c.aufruf(fall, liste, ergebnis);
        EXPECT_EQ(anzahlAufrufe(), 1);
    }
}

// With failFrom 1 any counted call would normally throw. The destructor runs while the
// runtime_error is unwinding, and an exception leaving it would end the program, so the host must
// count the call but not fail it.
TEST_F(Konfiguration, KeinFehlerWaehrendEineAusnahmeUnterwegsIst) {
    setze(0, 1);
    struct Aufraeumen {
        ~Aufraeumen() { vemo::vemoutil::isNumeric("1"); }  // a host call from a destructor
    };
    ScharfGeschaltet scharf;
    try {
        Aufraeumen a;
        throw std::runtime_error("ende");
    } catch (std::runtime_error const&) {}
    EXPECT_EQ(anzahlAufrufe(), 1);
}

TEST_F(Konfiguration, LoggerNurMitLog) {
    EXPECT_EQ(Logger::getInstance("pruvo.Pruvo"), nullptr);
    HostKonfiguration k;
    k.log = true;
    k.ohneLogger.insert("check.Vorsatz");
    setzeKonfiguration(k);
    Logger* l = Logger::getInstance("pruvo.Pruvo");
    ASSERT_NE(l, nullptr);
    // Repeated requests for a category return the same logger object.
    EXPECT_EQ(Logger::getInstance("pruvo.Pruvo"), l);
    EXPECT_EQ(l->getKategorie(), "pruvo.Pruvo");
    EXPECT_EQ(Logger::getInstance("check.Vorsatz"), nullptr);
    // Exclusion compares the category exactly, including case, so the lower-case spelling still
    // gets a logger.
    EXPECT_NE(Logger::getInstance("check.vorsatz"), nullptr);
    EXPECT_FALSE(l->isDebugAktiv());
    k.debug = true;
    setzeKonfiguration(k);
    // The logger obtained earlier follows the new configuration; it need not be fetched again.
    EXPECT_TRUE(l->isDebugAktiv());
}

// Every category asked for is noted, whether the host gives a logger for it or not.
TEST_F(Konfiguration, ErfragteLoggerKategorien) {
    // Category names used only in this test keep the check independent of what other tests asked
    // for.
    EXPECT_EQ(erfragteLoggerKategorien().count("test.OhneLog"), 0u);
    EXPECT_EQ(Logger::getInstance("test.OhneLog"), nullptr);
    HostKonfiguration k;
    k.log = true;
    k.ohneLogger.insert("test.Abgeschaltet");
    k.ohneLogger.insert("test.NieGefragt");
    setzeKonfiguration(k);
    EXPECT_EQ(Logger::getInstance("test.Abgeschaltet"), nullptr);
    EXPECT_NE(Logger::getInstance("test.MitLog"), nullptr);
    std::set<std::string> const erfragt = erfragteLoggerKategorien();
    for (char const* kategorie : {"test.OhneLog", "test.Abgeschaltet", "test.MitLog"})
        EXPECT_EQ(erfragt.count(kategorie), 1u) << kategorie;
    // Being listed in ohneLogger is not a request, so the name stays out of the set.
    EXPECT_EQ(erfragt.count("test.NieGefragt"), 0u);
}

TEST_F(Konfiguration, LogZeilen) {
    HostKonfiguration k;
    k.log = true;
    setzeKonfiguration(k);
    Logger* l = Logger::getInstance("pruvo.Pruvo");
    ASSERT_NE(l, nullptr);
    testing::internal::CaptureStderr();
    // Text goes in as Latin-1 bytes and must come out as UTF-8: fc becomes c3 bc. The literal is
    // split because the f after the escape would otherwise be read as another hex digit.
    l->meldung("Zadeza DIV", 99,
               "Start Pr\xfc"
               "fung E\xdc"
               "R",
               99);
    // Tabs, newlines and backslashes inside a text are escaped, so that a message stays on one
    // line and its tab-separated fields can still be told apart.
    l->meldung(std::string("T"), 1, std::string("a\tb\nc\\d"), 2);
    l->traceBeginn("PruvoPlugin::vemo_plugin_initialize");
    l->traceKonstruktorEnde("FeldTabelle()");
    l->debug("Zeitraum:2006 Feldkennung: 6000301");
    // A null text is written as an empty field, visible as two tabs in a row.
    l->meldung(static_cast<char const*>(nullptr), 0, "x", 0);
    std::string aus = testing::internal::GetCapturedStderr();
    EXPECT_EQ(aus,
              "log\tpruvo.Pruvo\tmeldung\tZadeza DIV\t99\tStart Pr\xc3\xbc"
              "fung E\xc3\x9c"
              "R\t99\n"
              "log\tpruvo.Pruvo\tmeldung\tT\t1\ta\\tb\\nc\\\\d\t2\n"
              "log\tpruvo.Pruvo\ttraceBeginn\tPruvoPlugin::vemo_plugin_initialize\n"
              "log\tpruvo.Pruvo\ttraceKonstruktorEnde\tFeldTabelle()\n"
              "log\tpruvo.Pruvo\tdebug\tZeitraum:2006 Feldkennung: 6000301\n"
              "log\tpruvo.Pruvo\tmeldung\t\t0\tx\t0\n");
}

TEST_F(Konfiguration, AufrufeAusDestruktorenZaehlenUndWerfenNie) {
    HostKonfiguration k;
    k.log = true;
    k.failFrom = 1;
    setzeKonfiguration(k);
    Logger* l = Logger::getInstance("pruvo.Pruvo");
    ASSERT_NE(l, nullptr);
    ScharfGeschaltet scharf;
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(l->traceDestruktorBeginn("FeldTabelle"));
    EXPECT_NO_THROW(l->traceDestruktorEnde("FeldTabelle"));
    EXPECT_NO_THROW(Logger::getInstance("pruvo.Pruvo"));
    EXPECT_NO_THROW(l->isDebugAktiv());
    EXPECT_EQ(anzahlAufrufe(), 0);  // exempt: not counted
    // A counted trace call does hit the bound, which proves that the calls above passed because
    // they are exempt and not because the bound was idle.
    EXPECT_THROW(l->traceKonstruktorBeginn("FeldTabelle"), VemoException);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(anzahlAufrufe(), 1);
}

TEST_F(Konfiguration, DialogZeilenUndZustand) {
    using namespace vemo::vemoutil;
    char const* b = " ";
    // Without --log nothing is written, but the host knows the dialog is open.
    testing::internal::CaptureStderr();
    initDialog(b, b, b, b, b, b, b, b, b, b, 0, 100);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(isDialogOffen());
    closeDialog();
    EXPECT_FALSE(isDialogOffen());

    HostKonfiguration k;
    k.log = true;
    setzeKonfiguration(k);
    testing::internal::CaptureStderr();
    initDialog(b, b, b, b, b, b, b, b, b, b, 0, 100);
    updateDialog(
        "Plausibilit\xe4"
        "tspr\xfc"
        "fung",
        b, b, b, b, b, b, b, "Status:",
        "Formale Pr\xfc"
        "fung ...",
        25, 100);
    // Writes the given message in place of a close line and answers true. The second attempt finds
    // no open dialog, answers false and writes nothing, so its text is absent below.
    bool geschlossen = schliesseOffenenDialog("a.toml: warning: dialog left open");
    EXPECT_FALSE(schliesseOffenenDialog("zweimal"));
    initDialog(b, b, b, b, b, b, b, b, b, b, 0, 100);
    closeDialog();
    std::string aus = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(aus,
              "dialog\tinit\t \t \t \t \t \t \t \t \t \t \t0\t100\n"
              "dialog\tupdate\tPlausibilit\xc3\xa4tspr\xc3\xbc"
              "fung\t \t \t \t \t \t \t \tStatus:\t"
              "Formale Pr\xc3\xbc"
              "fung ...\t25\t100\n"
              "a.toml: warning: dialog left open\n"
              "dialog\tinit\t \t \t \t \t \t \t \t \t \t \t0\t100\n"
              "dialog\tclose\n");
    EXPECT_FALSE(isDialogOffen());
}

TEST_F(Konfiguration, EinstellungenNurMitNoMessageboxes) {
    // The settings object is built anew after each configuration change. Neither log nor debug
    // affects the answer; only noMessageboxes does.
    EXPECT_FALSE(vemo::vemoutil::Einstellungen().basisNoMessageboxes());
    HostKonfiguration k;
    k.log = true;
    k.debug = true;
    setzeKonfiguration(k);
    EXPECT_FALSE(vemo::vemoutil::Einstellungen().basisNoMessageboxes());
    k.noMessageboxes = true;
    setzeKonfiguration(k);
    EXPECT_TRUE(vemo::vemoutil::Einstellungen().basisNoMessageboxes());
}

}  // namespace
