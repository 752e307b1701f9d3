// Table computations of one EUER form. The steps are rows of constant tables, walked in
// their order; the order is part of the behaviour, because every step reads what the
// steps before it wrote into the tax case.
#include "computations/columns/Spaltensummen.h"

#include <climits>
#include <string>

#include "primitives/Primitive.h"
#include "rules/core/Jahre.h"
#include "vemo/util.h"

namespace pruvo {

namespace {

using vemo::vemoutil::double2String;
using vemo::vemoutil::formatNumeric;
using vemo::vemoutil::int2String;
using vemo::vemoutil::removeSpecialChars;
using vemo::vemoutil::string2Int;

using regeln::imJahr;
using regeln::OFFEN;

std::string const ZEILE_01 = "01";
std::string const FORMULAR = "EUER";
std::string const CODE_0000 = "0000";
std::string const SACHGEBIET_TABELLE = "040";
std::string const SACHGEBIET_ALLGEMEIN = "025";

// How a computed value is written.
enum class Ausgabe {
    // setzeWertErweitert; 2006: rounded whole number, kind "U"; else two decimals, "%".
    GanzzahlIn2006,
    // setzeWertErweitert, two decimals in every year; kind "P" in 2006, else "%".
    ZweiStellenP2006,
    // setzeWert, two decimals, kind "%".
    ZweiStellenEinfach,
    // setzeWertErweitert, two decimals, kind "%".
    ZweiStellenErweitert,
};

// A column and its total field (row 01 of the same form), run in the years vonJahr to
// bisJahr.
struct Spaltenpaar {
    char const* spalte;
    char const* summe;
    char const* kennzahl;  // third code of the setter: the total's Kennzahl
    int vonJahr;
    int bisJahr;
    Ausgabe ausgabe;
};

// Column totals from 2006, in step order, table by table (lead field in the comment).
// 6007019 and 6007119 fell away from 2008; the totals of the table of 6007381 came in 2009.
// clang-format off
constexpr Spaltenpaar SPALTEN_AB_2006[] = {
    // 6007011
    {"6007012", "6007013", "100", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007014", "6007015", "101", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007016", "6007017", "102", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007018", "6007019", "104", 2006, 2007, Ausgabe::GanzzahlIn2006},
    {"6007020", "6007021", "105", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007022", "6007023", "106", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007031
    {"6007032", "6007033", "110", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007034", "6007035", "111", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007036", "6007037", "112", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007038", "6007039", "114", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007040", "6007041", "115", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007042", "6007043", "116", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007051
    {"6007052", "6007053", "120", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007054", "6007055", "121", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007056", "6007057", "122", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007058", "6007059", "124", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007060", "6007061", "125", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007062", "6007063", "126", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007111
    {"6007112", "6007113", "200", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007114", "6007115", "201", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007116", "6007117", "202", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007118", "6007119", "204", 2006, 2007, Ausgabe::GanzzahlIn2006},
    {"6007120", "6007121", "205", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007122", "6007123", "206", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007131
    {"6007132", "6007133", "210", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007134", "6007135", "211", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007136", "6007137", "212", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007138", "6007139", "214", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007140", "6007141", "215", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007142", "6007143", "216", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007211
    {"6007212", "6007213", "300", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007214", "6007215", "301", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007216", "6007217", "302", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007218", "6007219", "304", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007220", "6007221", "305", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007222", "6007223", "306", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007231
    {"6007232", "6007233", "310", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007234", "6007235", "311", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007236", "6007237", "312", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007238", "6007239", "314", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007240", "6007241", "315", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007242", "6007243", "316", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007311
    {"6007312", "6007313", "400", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007314", "6007315", "401", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007316", "6007317", "402", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007318", "6007319", "403", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007320", "6007321", "404", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007322", "6007323", "405", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007324", "6007325", "406", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007331
    {"6007332", "6007333", "410", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007334", "6007335", "411", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007336", "6007337", "412", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007338", "6007339", "413", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007340", "6007341", "414", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007342", "6007343", "415", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007344", "6007345", "416", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007351
    {"6007352", "6007353", "420", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007354", "6007355", "421", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007356", "6007357", "422", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007358", "6007359", "423", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007360", "6007361", "424", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007362", "6007363", "425", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007364", "6007365", "426", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007381: totals nine keys above their columns, written with setzeWert
    {"6007384", "6007393", "", 2009, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6007385", "6007394", "", 2009, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6007386", "6007395", "", 2009, OFFEN, Ausgabe::ZweiStellenEinfach},
    // 6007411
    {"6007412", "6007413", "500", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007414", "6007415", "501", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007416", "6007417", "502", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007420", "6007421", "505", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007422", "6007423", "506", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007424
    {"6007427", "6007428", "508", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007431
    {"6007432", "6007433", "510", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007434", "6007435", "511", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007436", "6007437", "512", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007440", "6007441", "515", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007442", "6007443", "516", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    // 6007511
    {"6007512", "6007513", "600", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007514", "6007515", "602", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007516", "6007517", "605", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
    {"6007518", "6007519", "606", 2006, OFFEN, Ausgabe::GanzzahlIn2006},
};
// clang-format on
static_assert(sizeof(SPALTEN_AB_2006) / sizeof(SPALTEN_AB_2006[0]) == 81,
              "81 column pairs in 15 tables");

// Column totals of 2005 (the caller runs them for 2005 only).
// clang-format off
constexpr Spaltenpaar SPALTEN_2005[] = {
    {"6007601", "6007603", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6007602", "6007604", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6007801", "6007901", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6008901", "6008903", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6008902", "6008904", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6008701", "6008905", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6009901", "6009903", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6009902", "6009904", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6009701", "6009801", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6011201", "6011203", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6011202", "6011204", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6010601", "6010701", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
    {"6010801", "6010901", "", 0, OFFEN, Ausgabe::ZweiStellenEinfach},
};
// clang-format on

// A source of a row-01 step; it counts in the years up to bisJahr.
struct Quelle {
    char const* feld;
    int bisJahr;
};

// A row-01 step: the empty target receives the sum of its present sources.
struct Zeilenschritt {
    char const* ziel;
    Quelle quellen[3];  // unused places have a null key
    int vonJahr;
    int bisJahr;
    Ausgabe ausgabe;
    std::string const* sachgebiet;  // first code of the setter
    char const* kennzahl;  // third code of the setter: the target's Kennzahl
};

// Group totals of the table area, then their transfers into the general fields (from 2006).
// 6007019 (depreciation total) no longer counts towards 6007071 from 2008; 6007151 and its
// general field 6003101 end with 2007.
// clang-format off
Zeilenschritt const GRUPPEN_AB_2006[] = {
    {"6007071",
     {{"6007019", 2007}, {"6007039", OFFEN}, {"6007059", OFFEN}},
     2006, OFFEN, Ausgabe::GanzzahlIn2006, &SACHGEBIET_TABELLE, "190"},
    {"6007151",
     {{"6007119", OFFEN}, {"6007139", OFFEN}, {nullptr, 0}},
     2006, 2007, Ausgabe::GanzzahlIn2006, &SACHGEBIET_TABELLE, "290"},
    {"6007251",
     {{"6007219", OFFEN}, {"6007239", OFFEN}, {nullptr, 0}},
     2006, OFFEN, Ausgabe::GanzzahlIn2006, &SACHGEBIET_TABELLE, "390"},
    {"6007371",
     {{"6007319", OFFEN}, {"6007339", OFFEN}, {"6007359", OFFEN}},
     2006, OFFEN, Ausgabe::GanzzahlIn2006, &SACHGEBIET_TABELLE, "480"},
    {"6007372",
     {{"6007321", OFFEN}, {"6007341", OFFEN}, {"6007361", OFFEN}},
     2006, OFFEN, Ausgabe::GanzzahlIn2006, &SACHGEBIET_TABELLE, "490"},
    {"6001901", {{"6007071", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     2006, OFFEN, Ausgabe::ZweiStellenP2006, &SACHGEBIET_ALLGEMEIN, "136"},
    {"6003101", {{"6007151", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     2006, 2007, Ausgabe::ZweiStellenP2006, &SACHGEBIET_ALLGEMEIN, "172"},
    {"6002001", {{"6007251", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     2006, OFFEN, Ausgabe::ZweiStellenP2006, &SACHGEBIET_ALLGEMEIN, "131"},
    {"6002201", {{"6007371", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     2006, OFFEN, Ausgabe::ZweiStellenP2006, &SACHGEBIET_ALLGEMEIN, "134"},
    {"6002101", {{"6007372", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     2006, OFFEN, Ausgabe::ZweiStellenP2006, &SACHGEBIET_ALLGEMEIN, "130"},
};
// clang-format on

// Transfers of four 2005 totals into the general fields.
// clang-format off
Zeilenschritt const UEBERTRAEGE_2005[] = {
    {"6001901", {{"6007901", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     0, OFFEN, Ausgabe::ZweiStellenErweitert, &SACHGEBIET_ALLGEMEIN, "136"},
    {"6002001", {{"6009801", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     0, OFFEN, Ausgabe::ZweiStellenErweitert, &SACHGEBIET_ALLGEMEIN, "131"},
    {"6002101", {{"6010901", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     0, OFFEN, Ausgabe::ZweiStellenErweitert, &SACHGEBIET_ALLGEMEIN, "130"},
    {"6002201", {{"6010701", OFFEN}, {nullptr, 0}, {nullptr, 0}},
     0, OFFEN, Ausgabe::ZweiStellenErweitert, &SACHGEBIET_ALLGEMEIN, "134"},
};
// clang-format on

// The host's rounding to a whole number, as decimal text. A sum beyond the range of a
// 64-bit number is held at its limit instead of being converted out of range.
std::string ganzeZahl(double wert) {
    double const gerundet = vemo::math::round(wert, 0);
    long long zahl;
    if (!(gerundet > static_cast<double>(LLONG_MIN))) {
        zahl = LLONG_MIN;
    } else if (!(gerundet < static_cast<double>(LLONG_MAX))) {
        zahl = LLONG_MAX;
    } else {
        zahl = static_cast<long long>(gerundet);
    }
    return std::to_string(zahl);
}

// Everything a step hands on to the primitives, and its two working lists.
struct Spaltenlauf {
    SteuerIdSatz* satz;
    std::string const& jahrText;
    std::string const& vordruck;
    int jahr;
    FeldListe ziele;
    FeldListe quellen;
};

// Writes the sum into the target at row 01 in the given manner.
void schreibe(Spaltenlauf const& lauf, std::string const& ziel, double summe, Ausgabe ausgabe,
              std::string const& sachgebiet, std::string const& kennzahl) {
    bool const jahr2006 = lauf.jahr == 2006;
    std::string wert;
    std::string art;
    switch (ausgabe) {
        case Ausgabe::GanzzahlIn2006:
            wert = jahr2006 ? ganzeZahl(summe) : double2String(summe, 2);
            art = jahr2006 ? "U" : "%";
            break;
        case Ausgabe::ZweiStellenP2006:
            wert = double2String(summe, 2);
            art = jahr2006 ? "P" : "%";
            break;
        case Ausgabe::ZweiStellenEinfach:
            setzeWert(lauf.satz, lauf.jahrText, ziel, ZEILE_01, lauf.vordruck, FORMULAR, "%",
                      double2String(summe, 2));
            return;
        case Ausgabe::ZweiStellenErweitert:
            wert = double2String(summe, 2);
            art = "%";
            break;
    }
    std::string const ohneKomma = removeSpecialChars(wert, ',');
    setzeWertErweitert(lauf.satz, lauf.jahrText, ziel, ZEILE_01, lauf.vordruck, FORMULAR, art, wert,
                       sachgebiet, CODE_0000, kennzahl, ohneKomma);
}

// Makes the step's target the only entry of the target list and empties the source list.
void beginneSchritt(Spaltenlauf& lauf, char const* ziel) {
    lauf.ziele.clear();
    lauf.ziele.push_back(ziel);
    lauf.quellen.clear();
}

// While the targets are empty at row 01 and a source has an entry in the row: the sum of
// the sources in that row into summe, and true; otherwise false and summe untouched.
bool summeDerZeile(Spaltenlauf& lauf, std::string const& zeile, double& summe) {
    if (!zieleLeerQuelleVorhanden(lauf.ziele, ZEILE_01, lauf.quellen, zeile, lauf.satz,
                                  lauf.jahrText, lauf.vordruck)) {
        return false;
    }
    summe = summeWennZieleLeer(lauf.ziele, ZEILE_01, lauf.quellen, zeile, lauf.satz, lauf.jahrText,
                               lauf.vordruck);
    return true;
}

// One column total: while the total is empty at row 01, every present row 1 to 99 of the
// column adds its value; the sum is written once, when some row was present.
void spaltensummeSchritt(Spaltenlauf& lauf, Spaltenpaar const& paar) {
    beginneSchritt(lauf, paar.summe);
    lauf.quellen.push_back(paar.spalte);
    double summe = 0.0;
    bool gezaehlt = false;
    for (int zeile = 1; zeile <= 99; ++zeile) {
        double teil = 0.0;
        if (summeDerZeile(lauf, formatNumeric(int2String(zeile), 2), teil)) {
            summe += teil;
            gezaehlt = true;
        }
    }
    if (!gezaehlt) return;
    schreibe(lauf, paar.summe, summe, paar.ausgabe, SACHGEBIET_TABELLE, paar.kennzahl);
}

// One row-01 step: a group total or a transfer.
void zeilenschritt(Spaltenlauf& lauf, Zeilenschritt const& schritt) {
    beginneSchritt(lauf, schritt.ziel);
    for (Quelle const& q : schritt.quellen) {
        if (q.feld != nullptr && lauf.jahr <= q.bisJahr) lauf.quellen.push_back(q.feld);
    }
    double summe = 0.0;
    if (!summeDerZeile(lauf, ZEILE_01, summe)) return;
    schreibe(lauf, schritt.ziel, summe, schritt.ausgabe, *schritt.sachgebiet, schritt.kennzahl);
}

}  // namespace

int berechneTabellenfelder2005(SteuerIdSatz* satz, std::string const& jahr,
                               std::string const& vordruck) {
    // The year is not examined: no 2005 step depends on it.
    Spaltenlauf lauf{satz, jahr, vordruck, 0, FeldListe(), FeldListe()};
    for (Spaltenpaar const& paar : SPALTEN_2005) spaltensummeSchritt(lauf, paar);
    for (Zeilenschritt const& schritt : UEBERTRAEGE_2005) zeilenschritt(lauf, schritt);
    return 1;
}

int berechneTabellenfelder(SteuerIdSatz* satz, std::string const& jahr,
                           std::string const& vordruck) {
    Spaltenlauf lauf{satz, jahr, vordruck, string2Int(jahr), FeldListe(), FeldListe()};
    for (Spaltenpaar const& paar : SPALTEN_AB_2006) {
        if (imJahr(paar, lauf.jahr)) spaltensummeSchritt(lauf, paar);
    }
    for (Zeilenschritt const& schritt : GRUPPEN_AB_2006) {
        if (imJahr(schritt, lauf.jahr)) zeilenschritt(lauf, schritt);
    }
    return 1;
}

vemo::logger::Logger* getSummenberechnungLogger() {
    // The host's logger; kept once the host has one, asked again while it has none.
    static vemo::logger::Logger* logger = nullptr;
    if (logger == nullptr) {
        logger = vemo::logger::Logger::getInstance("qxchk98.SummenberechnungEUER");
    }
    return logger;
}

}  // namespace pruvo
