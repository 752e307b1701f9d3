// Field information through vemo-host: `field --json` and `forms --json` answered by the
// plug-in's field-information service, and case files refused against its master data.
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/host_run.h"

namespace {

using e2e::json;

// Format arguments of the master data's descriptors, without the letter.
json zahl(long laenge, char const* vorzeichen, long wert1, long wert3) {
    // The order is positional: length, sign rule, first value, a fourth slot that is -1 in each
    // number descriptor here, third value, then the two letters. D18, built from (-1,
    // "NurMinusVorzeichen", 2, 12), becomes [-1, "NurMinusVorzeichen", 2, -1, 12, "Y", "N"].
    // Answers are compared as whole objects, so swapping two slots here breaks each expectation
    // that uses such a descriptor.
    return json::array({laenge, vorzeichen, wert1, -1, wert3, "Y", "N"});
}

// The arguments must already be a JSON array, since number formats carry seven entries and the
// text and predefined formats only two. The braces become a JSON object because each inner pair
// starts with a string.
json format(char const* klasse, char const* buchstabe, json argumente) {
    return json{{"class", klasse}, {"letter", buchstabe}, {"arguments", argumente}};
}

// The descriptors by their number in the master data.
json const D3 = format("FeldFormatZahl", "U", zahl(1, "OhneVorzeichen", 0, -1));
// D8 and D18 share the letter P and differ only in the class and in the fifth argument (-1 against
// 12), so an expectation has to compare the whole descriptor to tell the years apart.
json const D8 = format("FeldFormatZahl", "P", zahl(-1, "NurMinusVorzeichen", 2, -1));
// D9 stands to D20 as D8 does to D18: the same letter, another class, and 12 in place of -1 as the
// fifth argument.
json const D9 = format("FeldFormatZahl", "%", zahl(-1, "OhneVorzeichen", 2, -1));
json const D12 = format("FeldFormatZahl", "N", zahl(-1, "NurMinusVorzeichen", 0, -1));
// A predefined format has its own argument list of a number and a name, so it is not built with
// zahl().
json const D17 = format("FeldFormatVordefiniert", "A", json::array({13, "Steuernummer"}));
json const D18 = format("FeldFormatGeldMitCent", "P", zahl(-1, "NurMinusVorzeichen", 2, 12));
json const D20 = format("FeldFormatGeldMitCent", "%", zahl(-1, "OhneVorzeichen", 2, 12));

// A field of the EUER form as `field --json` shows it.
json euer(char const* feld, char const* sb, char const* kz, bool fuehrende0, int maxLaenge,
          int maxZeile, int eingef, json const& fmt) {
    // clang-format off
    return json{{"field", feld},          {"found", true},           {"form_name", "EUER"},
                {"sachbereich", sb},      {"untersachbereich", ""},  {"kennzahl", kz},
                {"leading_zero", fuehrende0}, {"max_length", maxLaenge}, {"max_row", maxZeile},
                {"inserted", eingef},     {"has_form", true},        {"format", fmt}};
    // clang-format on
}

// A key that is merely absent has these two members and no "error". Because answers are compared
// whole, a refusal with a text does not pass for this, nor does an answer that still carries form
// data.
json fehlt(char const* feld) { return json{{"field", feld}, {"found", false}}; }

// A key or a row refused in the words of `check`.
json abgelehnt(std::string const& feld, std::string const& text) {
    // "found" is false here too, which is why a refused key leads to status 1 just as an absent
    // one does. The text must match the program's words exactly, with the key already escaped as
    // the program shows it.
    return json{{"field", feld}, {"found", false}, {"error", text}};
}

// One question and the complete answer expected for it. The expected "found" also decides the exit
// status, so there is no separate field for that.
struct FeldCase {
    int jahr;
    char const* feld;
    json erwartet;
};

// Several keys are asked in neighbouring years because the answer depends on the year: 6007395 has
// code number 435 and format D9 in 2008, but 436 and D20 in 2009. A key can also begin in some
// year, as 6000026 does between 2008 and 2009.
TEST(FeldinfoField, FelderJeJahr) {
    FeldCase const cases[] = {
        {2008, "6000013", euer("6000013", "15", "105", false, 1, 1, 0, D3)},
        {2009, "6000013", euer("6000013", "15", "105", false, 1, 1, 0, D3)},
        {2008, "6000026", fehlt("6000026")},
        {2009, "6000026", euer("6000026", "", "", true, 13, 1, 3, D17)},
        {2008, "6000101", euer("6000101", "20", "111", false, 0, 1, 0, D8)},
        {2009, "6000101", euer("6000101", "20", "111", false, 0, 1, 0, D18)},
        {2005, "6007012", fehlt("6007012")},
        {2006, "6007012", euer("6007012", "", "", false, 0, 99, 0, D8)},
        {2007, "6007012", euer("6007012", "", "", false, 0, 99, 0, D9)},
        {2008, "6007012", euer("6007012", "", "", false, 0, 99, 0, D9)},
        {2009, "6007012", euer("6007012", "", "", false, 0, 99, 0, D20)},
        {2010, "6007012", euer("6007012", "", "", false, 0, 99, 0, D20)},
        {2005, "6012201", euer("6012201", "", "", false, 0, 1, 0, D9)},
        {2006, "6012201", euer("6012201", "41", "200", false, 0, 1, 0, D9)},
        {2008, "6007395", euer("6007395", "40", "435", false, 0, 1, 0, D9)},
        {2009, "6007395", euer("6007395", "40", "436", false, 0, 1, 0, D20)},
        {2009, "6999999", fehlt("6999999")},
        {2009, "600010", abgelehnt("600010", "field key '600010' is not seven digits")},
    };
    for (FeldCase const& c : cases) {
        e2e::HostRun const lauf = e2e::runHost({"field", "--json", std::to_string(c.jahr), c.feld});
        // The exit status follows from the expected answer: 0 for a found key, 1 both for an
        // absent key and for one refused as malformed, such as the six-digit 600010.
        bool const gefunden = c.erwartet.at("found").get<bool>();
        EXPECT_EQ(lauf.status, gefunden ? 0 : 1) << c.feld << " " << c.jahr << lauf;
        // This has to be an ASSERT, as indexing an empty vector below would be undefined
        // behaviour. It leaves the whole test, so the cases after a failing one are not run.
        ASSERT_EQ(lauf.lines.size(), 1u) << c.feld << " " << c.jahr << lauf;
        EXPECT_EQ(lauf.lines[0], c.erwartet)
            << c.feld << " " << c.jahr << "\nexpected " << c.erwartet.dump() << "\nactual   "
            << lauf.lines[0].dump();
    }
}

// The code number of 6007361 is form data of its own; its Sachbereich "40" and its formats
// are stated by the master data for each of its years 2006 to 2010.
TEST(FeldinfoField, Feld6007361InJedemSeinerJahre) {
    // The format changes four times over these years, with 2009 and 2010 sharing D20, so a year
    // answered from a neighbour's table shows up in most places as a wrong format.
    struct Case {
        int jahr;
        json format;
    } const cases[] = {{2006, D12}, {2007, D8}, {2008, D9}, {2009, D20}, {2010, D20}};
    for (Case const& c : cases) {
        e2e::HostRun const lauf =
            e2e::runHost({"field", "--json", std::to_string(c.jahr), "6007361"});
        ASSERT_EQ(lauf.status, 0) << c.jahr << lauf;
        ASSERT_EQ(lauf.lines.size(), 1u) << c.jahr << lauf;
        json ist = lauf.lines[0];
        // at() throws when the member is missing; checking first gives a failure that prints the
        // run instead of an exception.
        ASSERT_TRUE(ist.contains("kennzahl")) << c.jahr << lauf;
        std::string const kz = ist.at("kennzahl").get<std::string>();
        // regex_match covers the whole string, so exactly three digits are wanted. This is the
        // only check of the code number itself.
        EXPECT_TRUE(std::regex_match(kz, std::regex("[0-9]{3}"))) << c.jahr << ": " << kz;
        // The code number just read is put into the expectation, so the comparison below can't
        // fail on it but still covers all the other members, the Sachbereich "40" and the format
        // of the year included.
        json soll = euer("6007361", "40", kz.c_str(), false, 0, 1, 0, c.format);
        EXPECT_EQ(ist, soll) << c.jahr << "\nexpected " << soll.dump() << "\nactual   "
                             << ist.dump();
    }
    // 2005 is a year the plug-in knows, only without this key. That gives status 1 and a plain
    // "not found", unlike an unregistered year, which gives status 2 and no JSON at all.
    e2e::HostRun const lauf2005 = e2e::runHost({"field", "--json", "2005", "6007361"});
    EXPECT_EQ(lauf2005.status, 1) << lauf2005;
    ASSERT_EQ(lauf2005.lines.size(), 1u) << lauf2005;
    EXPECT_EQ(lauf2005.lines[0], fehlt("6007361"));
}

TEST(FeldinfoField, MehrereSchluesselInDerGegebenenFolge) {
    e2e::HostRun const lauf =
        e2e::runHost({"field", "--json", "2009", "6000101", "6999999", "0100070"});
    // A single missing key is enough for status 1, although the keys before and after it are
    // answered in full.
    EXPECT_EQ(lauf.status, 1) << lauf;
    // One line per key, the missing one included; the index checks below rely on this to match
    // answers to keys by position.
    ASSERT_EQ(lauf.lines.size(), 3u) << lauf;
    EXPECT_EQ(lauf.lines[0], euer("6000101", "20", "111", false, 0, 1, 0, D18));
    EXPECT_EQ(lauf.lines[1], fehlt("6999999"));
    // clang-format off
    json esta = json{{"field", "0100070"}, {"found", true}, {"form_name", "ESt1A"},
                     {"sachbereich", ""}, {"untersachbereich", ""}, {"kennzahl", ""},
                     {"leading_zero", true}, {"max_length", 0}, {"max_row", 1}, {"inserted", 2},
                     {"has_form", true},
                     {"format", format("FeldFormatString", "C", json::array({-1, ""}))}};
    // clang-format on
    EXPECT_EQ(lauf.lines[2], esta) << lauf.lines[2].dump();
}

TEST(FeldinfoField, ZeileUndFormular) {
    // A further row of a single field, which the service answers without code numbers of its
    // own (tests/unit/feldinfo), is refused as `check` refuses it in a case file.
    e2e::HostRun const zeile2 = e2e::runHost({"field", "--json", "--row", "2", "2009", "6000101"});
    // Row and form fail differently although both give status 1: the row is refused with an
    // "error" text, while form 2 further down yields the bare "found": false.
    EXPECT_EQ(zeile2.status, 1) << zeile2;
    ASSERT_EQ(zeile2.lines.size(), 1u) << zeile2;
    EXPECT_EQ(zeile2.lines[0],
              abgelehnt("6000101", "row 2 of 6000101 is beyond the field's last row 1"))
        << zeile2.lines[0].dump();
    // The master data answer for form 1 only.
    e2e::HostRun const formular2 =
        e2e::runHost({"field", "--json", "--form", "2", "2009", "6000101"});
    EXPECT_EQ(formular2.status, 1) << formular2;
    ASSERT_EQ(formular2.lines.size(), 1u) << formular2;
    EXPECT_EQ(formular2.lines[0], fehlt("6000101"));
}

// For a person: form 0 is answered as form 1, and a key not found at a later form says that
// the metadata hold form 1 only; at form 1 a key the year does not have is just not found.
TEST(FeldinfoField, FormularFuerDenMenschen) {
    e2e::HostRun const formular1 = e2e::runHost({"field", "--form", "1", "2009", "6000301"});
    e2e::HostRun const formular0 = e2e::runHost({"field", "--form", "0", "2009", "6000301"});
    EXPECT_EQ(formular1.status, 0) << formular1;
    EXPECT_EQ(formular0.status, 0) << formular0;
    // The leading line break ties the match to the start of a line below the table's head, so the
    // key cannot match somewhere within a line.
    EXPECT_NE(formular1.out.find("\n6000301  EUER  20  "), std::string::npos) << formular1;
    // Comparing the full output, not just the status, shows that form 0 is treated as form 1 in
    // the table's text as well.
    EXPECT_EQ(formular0.out, formular1.out) << formular0 << formular1;

    // The longer reason is expected for any key asked at a later form, whether the year has it
    // (6000301) or not (6999999). At forms 0 and 1 the same unknown key gets the short "not
    // found".
    std::string const grund = "not found: the plug-in's metadata hold form 1 only";
    struct Case {
        char const* formular;
        char const* feld;
        std::string zeile;  // the key's line of the table
    } const cases[] = {
        {"1", "6999999", "6999999  not found"}, {"0", "6999999", "6999999  not found"},
        {"2", "6000301", "6000301  " + grund},  {"2", "6999999", "6999999  " + grund},
        {"99", "6007038", "6007038  " + grund},
    };
    for (Case const& c : cases) {
        e2e::HostRun const lauf = e2e::runHost({"field", "--form", c.formular, "2009", c.feld});
        EXPECT_EQ(lauf.status, 1) << c.formular << " " << c.feld << lauf;
        // The reason belongs in the table on standard output; a key that is not found writes
        // nothing to standard error.
        EXPECT_TRUE(lauf.err.empty()) << lauf;
        // The line below the table's head.
        size_t const kopfEnde = lauf.out.find('\n');
        ASSERT_NE(kopfEnde, std::string::npos) << lauf;
        // Everything after the head is compared, so the key's line must be the only one and must
        // end in a line break; a further line would fail the test.
        EXPECT_EQ(lauf.out.substr(kopfEnde + 1), c.zeile + "\n")
            << c.formular << " " << c.feld << lauf;
    }
}

TEST(FeldinfoField, JahrAusserhalbDerTabellen) {
    // The years directly outside the range 2005 to 2010 that the plug-in answers for, one on each
    // side.
    for (char const* jahr : {"2004", "2011"}) {
        e2e::HostRun const lauf = e2e::runHost({"field", "--json", jahr, "6000101"});
        // Status 2 sets a year that cannot be asked apart from status 1, where the year is fine
        // and a key is missing.
        EXPECT_EQ(lauf.status, 2) << lauf;
        EXPECT_TRUE(lauf.lines.empty()) << lauf;
        std::string const meldung = std::string("Jahr: ") + jahr + " wird nicht unterst\u00fctzt!";
        EXPECT_NE(lauf.err.find(meldung), std::string::npos) << meldung << lauf;
        std::string const anfang = std::string("vemo-host: year ") + jahr +
                                   " is not registered by the plug-in for case type 77";
        // rfind with position 0 is a prefix test: it yields 0 only when the text starts with the
        // sentence. The host's own line must therefore come first, while the "Jahr:" message above
        // may stand anywhere.
        EXPECT_EQ(lauf.err.rfind(anfang, 0), 0u) << anfang << lauf;
    }
}

// Where `check` refuses a key or a row of a case file, `field` refuses it in the same words
// (and counts it as a key not found, status 1); a key is shown as given, escaped as file names
// are, so that distinct keys stay distinct. After each refused key a sound one is still asked.
TEST(FeldinfoField, SchluesselUndZeilenWieCheck) {
    // This sound key ends most of the lists below: its full answer proves that a refused key
    // before it did not stop the command.
    json const gefunden6000301 = euer("6000301", "20", "113", false, 0, 1, 0, D18);
    // The same answer is expected for row 2 and row 99 of this field, as the answer states the
    // last row (99) and not the row that was asked for.
    json const zeile99von6007038 = euer("6007038", "", "", false, 0, 99, 0, D20);
    // The last case shows why escaping keeps keys apart. The lone byte FF is no valid UTF-8 and is
    // shown as \xff, the valid pair C3 BF is passed through unchanged, and a backslash is doubled,
    // so that a key typed with a literal backslash cannot look like an escaped byte.
    struct Fall {
        char const* was;
        std::vector<std::string> argumente;
        std::vector<json> erwartet;
    } const faelle[] = {
        {"six digits",
         {"2009", "600030", "6000301"},
         {abgelehnt("600030", "field key '600030' is not seven digits"), gefunden6000301}},
        {"eight digits and a letter",
         {"2009", "60003010", "600030a", "6000301"},
         {abgelehnt("60003010", "field key '60003010' is not seven digits"),
          abgelehnt("600030a", "field key '600030a' is not seven digits"), gefunden6000301}},
        {"row 2 of a single field, then a table field",
         {"--row", "2", "2009", "6000301", "6007038"},
         {abgelehnt("6000301", "row 2 of 6000301 is beyond the field's last row 1"),
          euer("6007038", "", "", false, 0, 99, 0, D20)}},
        {"row 99: beyond a single field, the last of a table field",
         {"--row", "99", "2009", "6000301", "6007038"},
         {abgelehnt("6000301", "row 99 of 6000301 is beyond the field's last row 1"),
          zeile99von6007038}},
        {"row 100 of a table field: the key first, then the row",
         {"--row", "100", "2009", "600030", "6007038"},
         {abgelehnt("600030", "field key '600030' is not seven digits"),
          abgelehnt("6007038",
                    "row key '100' of 6007038 is not a number from 1 to 99 without "
                    "leading zero")}},
        {"row 0",
         {"--row", "0", "2009", "6007038"},
         {abgelehnt("6007038",
                    "row key '0' of 6007038 is not a number from 1 to 99 without "
                    "leading zero")}},
        {"distinct keys stay distinct",
         {"2009", "\xFF", "\xC3\xBF", "\xE2\x82\xAC", "a\\b", "6000301"},
         {abgelehnt("\\xff", "field key '\\xff' is not seven digits"),
          abgelehnt("\xC3\xBF", "field key '\xC3\xBF' is not seven digits"),
          abgelehnt("\xE2\x82\xAC", "field key '\xE2\x82\xAC' is not seven digits"),
          abgelehnt("a\\\\b", "field key 'a\\\\b' is not seven digits"), gefunden6000301}},
    };
    for (Fall const& f : faelle) {
        SCOPED_TRACE(f.was);
        std::vector<std::string> argumente = {"field", "--json"};
        argumente.insert(argumente.end(), f.argumente.begin(), f.argumente.end());
        e2e::HostRun const lauf = e2e::runHost(argumente);
        // Each case holds at least one refused key, so status 1 is right throughout, even where
        // other keys are found.
        EXPECT_EQ(lauf.status, 1) << lauf;
        EXPECT_TRUE(lauf.err.empty()) << lauf;
        // Turning both vectors into JSON arrays compares number, order and content in one step. No
        // line is indexed, so a wrong count is a plain failure and the next case still runs.
        EXPECT_EQ(json(lauf.lines), json(f.erwartet)) << lauf;
    }
    // For a person: the refusal stands in the key's row, the key escaped as a file name is.
    e2e::HostRun const mensch =
        e2e::runHost({"field", "2009", "600030", "\xFF", "a\tb", "6000301"});
    EXPECT_EQ(mensch.status, 1) << mensch;
    std::vector<std::string> zeilen;
    // Cuts the table into lines without adding an empty one after the last line break. For
    // "ab\ncd\n" the start moves from 0 to 3 to 6, which is the size and ends the loop. The blanks
    // at the end of a line are dropped, so padding of the last column does not matter.
    for (size_t a = 0, e; a < mensch.out.size(); a = e + 1) {
        e = mensch.out.find('\n', a);
        // A last line without a line break runs to the end of the text; the step to e + 1 then
        // passes the size and ends the loop.
        if (e == std::string::npos) e = mensch.out.size();
        std::string z = mensch.out.substr(a, e - a);
        while (!z.empty() && z.back() == ' ') z.pop_back();
        zeilen.push_back(z);
    }
    // The head and one line for each of the four keys; the indexes below start at 1 to skip the
    // head.
    ASSERT_EQ(zeilen.size(), 5u) << mensch;
    // The second column starts at offset 9: the six characters of 600030 are followed by three
    // blanks, and the four of an escaped \xff or a\tb by five. The padding thus counts the key as
    // shown, not the bytes given.
    EXPECT_EQ(zeilen[1], "600030   field key '600030' is not seven digits") << mensch;
    EXPECT_EQ(zeilen[2], "\\xff     field key '\\xff' is not seven digits") << mensch;
    EXPECT_EQ(zeilen[3], "a\\tb     field key 'a\\tb' is not seven digits") << mensch;
    EXPECT_EQ(zeilen[4].rfind("6000301  EUER ", 0), 0u) << mensch;
}

TEST(FeldinfoForms, FormulareJeJahr) {
    // An array, so the order of the forms is part of the expectation: ESt1A before EUER, in rising
    // sort_id.
    json const soll = json::array(
        {json{{"name", "ESt1A"}, {"sort_id", 77001}}, json{{"name", "EUER"}, {"sort_id", 77002}}});
    for (int jahr = 2005; jahr <= 2010; ++jahr) {
        e2e::HostRun const lauf = e2e::runHost({"forms", "--json", std::to_string(jahr)});
        EXPECT_EQ(lauf.status, 0) << jahr << lauf;
        EXPECT_EQ(json(lauf.lines), soll) << jahr << lauf;
    }
    // A year the plug-in did not register is answered as by `field`.
    for (char const* jahr : {"2004", "2011"}) {
        e2e::HostRun const lauf = e2e::runHost({"forms", "--json", jahr});
        EXPECT_EQ(lauf.status, 2) << lauf;
        // Nothing at all is written as JSON for such a year, not even an empty list or an error
        // object.
        EXPECT_TRUE(lauf.lines.empty()) << lauf;
        std::string const meldung = std::string("vemo-host: year ") + jahr +
                                    " is not registered by the plug-in for case type 77";
        EXPECT_EQ(lauf.err.rfind(meldung, 0), 0u) << meldung << lauf;
    }
}

// Values refused against the master data stop the case with the value's line; their near
// misses go into the check run.
TEST(FeldinfoAblehnung, WerteGegenStammdaten) {
    // Refusals stand beside near misses that mark the limit: thirteen digits are refused and
    // twelve admitted, five decimal places refused and four admitted, 29.02. refused and 28.02.
    // admitted. A null refusal means that the value must reach the check run.
    struct Case {
        char const* name;
        char const* jahr;
        char const* zeile;  // line 3 of the file
        char const* abgelehnt;  // part of the refusal, or null when admitted
    } const cases[] = {
        {"Punkt statt Komma", "2009", "6000101 = \"12.50\"", "\"12.50\" is no number"},
        {"Tausenderpunkt", "2009", "6000101 = \"1.200,00\"", "\"1.200,00\" is no number"},
        {"dreizehn Ziffern", "2009", "6000101 = \"1234567890123\"", "is no number"},
        {"fuenf Nachkommastellen", "2009", "6000101 = \"0,12345\"", "is no number"},
        {"Komma ohne Ziffern", "2009", "6000101 = \"5,\"", "is no number"},
        {"Pluszeichen", "2005", "6000101 = \"+5\"", "is no number"},
        {"Leerzeichen", "2005", "6000101 = \" 5\"", "is no number"},
        {"fuehrendes Komma", "2005", "6000101 = \",5\"", "is no number"},
        {"Zahl mit Komma", "2009", "6000101 = \"12,50\"", nullptr},
        {"zwoelf Ziffern, vier Stellen", "2009", "6000101 = \"-123456789012,1234\"", nullptr},
        {"leerer Text", "2009", "6000101 = \"\"", nullptr},
        {"U-Feld", "2009", "6000013 = \"1.\"", "is no number"},
        {"Textfeld nimmt alles", "2009", "6000022 = \"12.50\"", nullptr},
        {"unbekannter Schluessel", "2009", "6999999 = \"1\"", "6999999 is not a field of 2009"},
        {"Schluessel des Jahres fehlt", "2008", "6000026 = \"1\"",
         "6000026 is not a field of 2008"},
        {"Zeile hinter der letzten", "2009", "6000101 = { 2 = \"1,00\" }", "row 2 of 6000101"},
        {"Zeile 99 einer Tabelle", "2009", "6007012 = { 99 = \"1,00\" }", nullptr},
        {"0200003 immer", "2009", "0200003 = { 13 = \"x\" }", nullptr},
        {"Datum ungueltig", "2009", "6000303 = \"31.02.2009\"",
         "is no date of the format TT.MM.JJJJ"},
        {"Datum ohne Jahrhundert", "2009", "6000303 = \"01.01.0999\"", "is no date"},
        {"Datum gueltig", "2009", "6000303 = \"28.02.2009\"", nullptr},
        {"Schalttag 2009", "2009", "6000302 = \"29.02.\"", "is no date of the format TT.MM."},
        {"Schalttag 2010 auch nicht", "2010", "6000302 = \"29.02.\"", "is no date"},
        {"Tag des Jahres", "2009", "6000302 = \"28.02.\"", nullptr},
    };
    for (Case const& c : cases) {
        e2e::CaseFile const fall(std::string("year = ") + c.jahr + "\n[[form]]\n" + c.zeile + "\n");
        e2e::HostRun const lauf = e2e::runHost({"check", "--json", fall.path()});
        std::string const stelle = fall.path() + ":3: ";
        if (c.abgelehnt != nullptr) {
            EXPECT_EQ(lauf.status, 2) << c.name << lauf;
            bool gefunden = false;
            // Position and reason must be in the same line of standard error, or a reason given
            // for another line would count. Other lines may be there as well.
            for (std::string const& z : lauf.errLines())
                if (z.rfind(stelle, 0) == 0 && z.find(c.abgelehnt) != std::string::npos)
                    gefunden = true;
            EXPECT_TRUE(gefunden) << c.name << ": expected " << stelle << "..." << c.abgelehnt
                                  << lauf;
            ASSERT_EQ(lauf.lines.size(), 1u) << c.name << lauf;
            EXPECT_TRUE(lauf.lines[0].contains("error")) << c.name << lauf;
            // No "findings" member means that the case was stopped before the check run; the
            // single JSON line carries the error instead.
            EXPECT_FALSE(lauf.lines[0].contains("findings")) << c.name << lauf;
        } else {
            EXPECT_NE(lauf.status, 2) << c.name << lauf;
            EXPECT_EQ(lauf.err.find(stelle), std::string::npos) << c.name << lauf;
            ASSERT_EQ(lauf.lines.size(), 1u) << c.name << lauf;
            EXPECT_TRUE(lauf.lines[0].contains("findings")) << c.name << lauf;
        }
    }
}

TEST(FeldinfoAblehnung, BetragMitPunktInDerFalldatei) {
    std::string const datei = e2e::casePath("feldinfo/zahl_mit_punkt_2009.toml");
    e2e::HostRun const lauf = e2e::runHost({"check", "--json", datei});
    EXPECT_EQ(lauf.status, 2) << lauf;
    std::vector<std::string> ablehnungen;
    // The path is cut off, which leaves texts that begin with ":7: " and can be compared wherever
    // the case files lie.
    for (std::string const& z : lauf.errLines())
        if (z.rfind(datei + ":", 0) == 0) ablehnungen.push_back(z.substr(datei.size()));
    // Exactly one refusal is expected for the file, so a second message for the same value would
    // fail here.
    ASSERT_EQ(ablehnungen.size(), 1u) << lauf;
    EXPECT_EQ(ablehnungen[0].rfind(":7: ", 0), 0u) << ablehnungen[0];
    EXPECT_NE(ablehnungen[0].find("\"12.50\""), std::string::npos) << ablehnungen[0];
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    EXPECT_EQ(lauf.lines[0].at("file"), datei) << lauf;
    EXPECT_TRUE(lauf.lines[0].contains("error")) << lauf;
}

TEST(FeldinfoAblehnung, AllowUnknownWarnt) {
    e2e::CaseFile const fall(
        "year = 2009\n[[form]]\n6999999 = \"1\"\n6000101 = { 2 = \"1,00\" }\n");
    e2e::HostRun const lauf = e2e::runHost({"check", "--json", "--allow-unknown", fall.path()});
    EXPECT_NE(lauf.status, 2) << lauf;
    bool schluessel = false;
    bool zeile = false;
    for (std::string const& z : lauf.errLines()) {
        // The word "warning:" must directly follow the position, which tells the softened message
        // from a refusal at the same line.
        if (z.rfind(fall.path() + ":3: warning: ", 0) == 0 &&
            z.find("6999999") != std::string::npos)
            schluessel = true;
        if (z.rfind(fall.path() + ":4: warning: ", 0) == 0 &&
            z.find("row 2 of 6000101") != std::string::npos)
            zeile = true;
    }
    EXPECT_TRUE(schluessel) << lauf;
    EXPECT_TRUE(zeile) << lauf;
    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
    // With the option both lines become warnings and the check run still takes place, which
    // "findings" proves.
    EXPECT_TRUE(lauf.lines[0].contains("findings")) << lauf;
    // A malformed number is refused also under --allow-unknown.
    e2e::CaseFile const zahl("year = 2009\n[[form]]\n6000101 = \"12.50\"\n");
    // Within this test the local names zahl and abgelehnt hide the helper functions of the same
    // names.
    e2e::HostRun const abgelehnt =
        e2e::runHost({"check", "--json", "--allow-unknown", zahl.path()});
    EXPECT_EQ(abgelehnt.status, 2) << abgelehnt;
    EXPECT_NE(abgelehnt.err.find(zahl.path() + ":3: "), std::string::npos) << abgelehnt;
}

// The examples of the table of value formats in docs/case-file.md are what a case can hold: each
// value of the column "for example" is taken, each of the column "refused" is refused by its
// line, in a field of that format in each year that has one.
TEST(FeldinfoAblehnung, WertbeispieleDerSeite) {
    // The start of the row ties the page's text to a field of that format. Rewording the first
    // column in the page needs the same change here, or the row is not found.
    struct Zeile {
        char const* anfang;  // the start of the table row
        char const* kennzahl;  // a field of the format
        std::vector<char const*> jahre;  // the years with that field
    } const zeilen[] = {
        {"| amounts and numbers", "6000301", {"2009"}},
        {"| dates `TT.MM.JJJJ`", "6000303", {"2009"}},
        {"| days `TT.MM.`", "6000302", {"2009", "2010"}},
    };
    std::ifstream seite(e2e::sourcePath("docs/case-file.md"));
    std::vector<std::string> tabelle;
    for (std::string z; std::getline(seite, z);) tabelle.push_back(z);
    // The group takes the value with its quotation marks and without the backticks, ready to stand
    // after the equals sign in a case file. Inline code that is not quoted in this way is passed
    // over.
    std::regex const wert("`(\"[^`]*\")`");
    for (Zeile const& z : zeilen) {
        std::string zeile;
        for (std::string const& t : tabelle)
            if (t.rfind(z.anfang, 0) == 0) zeile = t;
        // Also fails when the page cannot be read, as no lines are collected then. If several rows
        // begin alike, the last one is used.
        ASSERT_FALSE(zeile.empty()) << "docs/case-file.md has no row " << z.anfang;
        // | format | write | for example | refused |
        size_t const beispielAnfang = zeile.find(" | ", zeile.find(" | ", 2) + 3);
        // Columns are found by their " | " separators. For the header shown above, the search from
        // 2 finds 8, the next one from 11 finds 16, where the examples begin, and this one from 19
        // finds 30, where the refused values begin.
        size_t const abgelehntAnfang = zeile.find(" | ", beispielAnfang + 3);
        ASSERT_NE(abgelehntAnfang, std::string::npos) << zeile;
        for (bool abgelehnt : {false, true}) {
            // The examples end where the refused column starts, so a refused value is not taken
            // for an admitted one; the last column runs to the end of the row.
            std::string const spalte =
                abgelehnt ? zeile.substr(abgelehntAnfang)
                          : zeile.substr(beispielAnfang, abgelehntAnfang - beispielAnfang);
            size_t anzahl = 0;
            for (std::sregex_iterator i(spalte.begin(), spalte.end(), wert), ende; i != ende;
                 ++i, ++anzahl) {
                for (char const* jahr : z.jahre) {
                    std::string const belegung = std::string(z.kennzahl) + " = " + (*i)[1].str();
                    SCOPED_TRACE(std::string(jahr) + ": " + belegung);
                    e2e::CaseFile const fall(std::string("year = ") + jahr + "\n[[form]]\n" +
                                             belegung + "\n");
                    e2e::HostRun const lauf = e2e::runHost({"check", "--json", fall.path()});
                    // A fatal check inside the nested loops ends the test at once; the trace set
                    // above names the year and the assignment that failed.
                    ASSERT_EQ(lauf.lines.size(), 1u) << lauf;
                    if (abgelehnt) {
                        EXPECT_EQ(lauf.status, 2) << lauf;
                        // The default 0 makes a missing "line" member a normal mismatch with 3
                        // instead of an exception.
                        EXPECT_EQ(lauf.lines[0].value("line", 0), 3) << lauf;
                    } else {
                        EXPECT_NE(lauf.status, 2) << lauf;
                        EXPECT_TRUE(lauf.lines[0].contains("findings")) << lauf;
                    }
                }
            }
            // Without this, a column whose values are no longer written as quoted inline code
            // would match nothing and pass without a single run.
            EXPECT_GT(anzahl, 0u) << zeile;
        }
    }
}

}  // namespace
