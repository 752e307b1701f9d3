/*
 * Finds the metadata records of a field for a year and turns them into Kennzahl values or
 * selection lists. The constructor sorts the pointer array of each group by name, and both lookups
 * bisect those arrays, so sort order and search order have to agree. A lookup turns the year into
 * a row position, picks groups of that row and passes the matches to the erzeuge functions, which
 * copy the texts; a Kennzahl also gets a newly built format object.
 */
#include "masterdata/KennzahlTabelle.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "masterdata/JahrIndex.h"
#include "vemo/logger.h"
#include "vemo/util.h"

namespace pruvo {

namespace {

char const* const KATEGORIE = "vemodata.vemo.master.data.impl.KennzahlTabelle";
char const* const KLASSE = "KennzahlTabelle()";

// Copies a character field up to its first zero, or whole when it has none, so the read never
// leaves the array.
template <std::size_t N>
std::string text(char const (&feld)[N]) {
    return std::string(feld, strnlen(feld, N));
}

// Name order of the records: the zero-terminated names compared as strcmp compares them.
bool nameVor(KennzahlDataContainer const* a, KennzahlDataContainer const* b) {
    return std::strncmp(a->feldName, b->feldName, sizeof a->feldName) < 0;
}

// The records of a group whose name equals `name` (compared whole): a range of the group's
// name-ordered array.
std::pair<KennzahlDataContainer const* const*, KennzahlDataContainer const* const*> bereich(
    VordruckGroup const& gruppe, std::string const& name) {
    KennzahlDataContainer const* const* anfang = gruppe.kennzahlen;
    KennzahlDataContainer const* const* ende = gruppe.kennzahlen + gruppe.anzahl;
    // feldName has 8 bytes including its final zero, so a name of 8 or more characters cannot
    // match. An embedded zero is refused because strcmp would stop there: AB, a zero and C would
    // find the records of AB.
    if (gruppe.anzahl <= 0 || name.size() >= sizeof(KennzahlDataContainer::feldName) ||
        name.find('\0') != std::string::npos)
        return std::make_pair(ende, ende);  // no record can carry such a name
    // equal_range compares record with name and name with record, hence the two overloads. The
    // array must already be in the same byte order, which the constructor's sort provides.
    struct Vergleich {
        bool operator()(KennzahlDataContainer const* r, std::string const& n) const {
            return std::strcmp(r->feldName, n.c_str()) < 0;
        }
        bool operator()(std::string const& n, KennzahlDataContainer const* r) const {
            return std::strcmp(n.c_str(), r->feldName) < 0;
        }
    };
    return std::equal_range(anfang, ende, name, Vergleich());
}

// A number or money format of class K (the three take the same arguments) from the
// descriptor's number fields; the caller's shared pointer owns it.
template <class K>
boost::shared_ptr<vemo::vemobasis::FeldFormat const> zahlFormat(FeldFormatDesc const& d,
                                                                char letter) {
    return boost::shared_ptr<vemo::vemobasis::FeldFormat const>(
        new K(d.laenge, text(d.vorzeichen), d.zahlWert1, d.zahlWert2, d.zahlWert3,
              d.zahlKennzeichen1, d.zahlKennzeichen2, letter));
}

}  // namespace

KennzahlTabelle::KennzahlTabelle() : KennzahlTabelle(nullptr) {}

KennzahlTabelle::KennzahlTabelle(KennzahlDatenVerzeichnis const* verzeichnis)
    : eigeneDaten(verzeichnis) {
    using vemo::logger::Logger;
    logger = Logger::getInstance(KATEGORIE);
    trace(&Logger::traceKonstruktorBeginn, KLASSE);
    KennzahlDatenVerzeichnis const* daten = this->verzeichnis();
    for (int i = 0; i < daten->anzahl; ++i) {
        YearGroup const* jahr = daten->daten[i].yearGroup;
        for (int g = 0; g < jahr->anzahlGruppen; ++g) {
            // Only the pointers move; the records stay where they are. Equal names must keep their
            // stored order, because one lookup returns them in that order and the other takes the
            // last of them.
            VordruckGroup const* gruppe = jahr->gruppen[g];
            if (gruppe->anzahl > 0)
                std::stable_sort(gruppe->kennzahlen, gruppe->kennzahlen + gruppe->anzahl, nameVor);
        }
    }
    trace(&Logger::traceKonstruktorEnde, KLASSE);
}

KennzahlTabelle::~KennzahlTabelle() {
    using vemo::logger::Logger;
    traceImDestruktor(&Logger::traceDestruktorBeginn, KLASSE);
    traceImDestruktor(&Logger::traceDestruktorEnde, KLASSE);
}

KennzahlDatenVerzeichnis const* KennzahlTabelle::verzeichnis() const {
    return eigeneDaten != nullptr ? eigeneDaten : getKennzahlDaten();
}

// Collects from group 1, the common source, and from the group with the requested number. For
// number 3, entries from group 1 are kept until group 3 yields a record of the field; then they
// are dropped. This relies on group 1 standing first, since common records met later are appended.
// For number 1, group 1 is the requested group itself and maxLfdNr is not consulted.
std::vector<Kennzahl> KennzahlTabelle::findAllByJahrFeldLfdNrVordruck(
    Veranlagungszeitraum const& vz, long const& lfdNrVordruck, std::string const& feldName) {
    using vemo::logger::Logger;
    trace(&Logger::traceBeginn, "findAllByJahrFeldLfdNrVordruck");
    std::vector<Kennzahl> ergebnis;
    int const index = getJahrIndex(vemo::vemoutil::int2String(vz.jahr));
    KennzahlDatenVerzeichnis const* daten = verzeichnis();
    if (index < daten->anzahl) {
        long const n = lfdNrVordruck;
        YearGroup const* jahr = daten->daten[index].yearGroup;
        bool gemeinsameGenommen = false;
        bool fertig = false;
        for (int g = 0; g < jahr->anzahlGruppen && !fertig; ++g) {
            VordruckGroup const& gruppe = *jahr->gruppen[g];
            long const nummer = gruppe.lfdNrVordruck;
            if (nummer != n && nummer != 1) continue;
            auto treffer = bereich(gruppe, feldName);
            for (auto it = treffer.first; it != treffer.second; ++it) {
                KennzahlDataContainer const* record = *it;
                if (nummer == n) {
                    if (gemeinsameGenommen) {
                        ergebnis.clear();
                        gemeinsameGenommen = false;
                    }
                    ergebnis.push_back(erzeugeKennzahl(record, vz, lfdNrVordruck));
                } else {
                    // The common group answers another form number up to the record's maxLfdNr.
                    if (n == 0 || static_cast<unsigned long>(n) > record->maxLfdNr) {
                        // One record that does not reach up to n ends the whole search, later
                        // groups included; entries collected so far stay. With n = 3, a maxLfdNr
                        // of 1 stops here and one of 99 is accepted. Zero needs its own test
                        // because it never exceeds maxLfdNr.
                        fertig = true;
                        break;
                    }
                    ergebnis.push_back(erzeugeKennzahl(record, vz, lfdNrVordruck));
                    gemeinsameGenommen = true;
                }
            }
        }
    }
    trace(&Logger::traceEnde, "findAllByJahrFeldLfdNrVordruck");
    return ergebnis;
}

std::list<vemo::data::AuswahllistenInformation> KennzahlTabelle::findAuswahllistenByJahrAndFeldName(
    Veranlagungszeitraum const& vz, std::string const& feldName) {
    std::list<vemo::data::AuswahllistenInformation> ergebnis;
    int const index = getJahrIndex(vemo::vemoutil::int2String(vz.jahr));
    KennzahlDatenVerzeichnis const* daten = verzeichnis();
    if (index >= daten->anzahl) return ergebnis;
    VordruckGroup const& gruppe = *daten->daten[index].yearGroup->gruppen[0];
    if (!feldName.empty()) {
        auto treffer = bereich(gruppe, feldName);
        if (treffer.first == treffer.second) return ergebnis;
        // The range is not empty here, so the step back is valid. Only the last record of the name
        // counts: if its type code is not 11, the result is empty even when an earlier one has 11.
        KennzahlDataContainer const* record = *(treffer.second - 1);
        if (record->format->typ == 11) ergebnis.push_back(erzeugeAuswahllistenInformation(*record));
    } else {
        // Without a name the group is read in name order, and a field with two type 11 records
        // yields two lists.
        for (int i = 0; i < gruppe.anzahl; ++i) {
            KennzahlDataContainer const* record = gruppe.kennzahlen[i];
            if (record->format->typ == 11)
                ergebnis.push_back(erzeugeAuswahllistenInformation(*record));
        }
    }
    return ergebnis;
}

vemo::data::AuswahllistenInformation KennzahlTabelle::erzeugeAuswahllistenInformation(
    KennzahlDataContainer const& record) {
    vemo::data::AuswahllistenInformation info;
    vemo::data::AuswahlWerte werte;
    for (int i = 0; i < record.auswahl->anzahl; ++i)
        werte.insert(std::string(record.auswahl->werte[i]));
    info.setFeldName(text(record.feldName));
    info.setEnumerationSet(werte);
    return info;
}

Kennzahl KennzahlTabelle::erzeugeKennzahl(KennzahlDataContainer const* record,
                                          Veranlagungszeitraum const& vz,
                                          long const& lfdNrVordruck) {
    bool const hatFuehrende0 = record->hatFuehrende0 == 1;
    std::string const eingefKZ = vemo::vemoutil::toupper(std::string(1, record->eingefKZ));
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> format =
        createEruFeldFormatFromStruct(record);
    unsigned long const lfdNr = static_cast<unsigned long>(lfdNrVordruck);
    // The entry carries the requested form number, not the group's: a record of group 1 asked for
    // with number 3 gives an entry for form 3. Form number and row index are both unsigned long,
    // so the compiler would not notice a swap.
    return Kennzahl(vz, text(record->feldName), lfdNr,
                    static_cast<unsigned long>(record->zeilenindex), text(record->sachbereich),
                    text(record->untersachbereich), text(record->kennzahl), format, hatFuehrende0,
                    text(record->sonderDruck), text(record->maxLaenge), eingefKZ,
                    text(record->maxMZI));
}

boost::shared_ptr<vemo::vemobasis::FeldFormat const> KennzahlTabelle::createEruFeldFormatFromStruct(
    KennzahlDataContainer const* record) {
    using namespace vemo::vemobasis;
    using vemo::vemoutil::int2String;
    typedef boost::shared_ptr<FeldFormat const> Zeiger;

    char const letter = record->typ;
    // The cast makes the logged number independent of the signedness of plain char: '%' appears as
    // 37, a byte of 0xE4 as -28.
    if (logger != nullptr && logger->isDebugAktiv())
        logger->debug("createEruFeldFormatFromStruct: erzeuge FeldFormat-Objekt vom Typ: " +
                      int2String(static_cast<int>(static_cast<signed char>(letter))));
    FeldFormatDesc const& d = *record->format;
    switch (d.typ) {
        case 1: return Zeiger(new FeldFormatDatum(text(d.datumFormat), letter));
        case 2: return Zeiger(new FeldFormatDatumBereich(text(d.datumFormat), letter));
        case 3: return zahlFormat<FeldFormatZahl>(d, letter);
        case 4: return zahlFormat<FeldFormatGeldMitCent>(d, letter);
        case 5: return zahlFormat<FeldFormatGeldOhneCent>(d, letter);
        case 6: return Zeiger(new FeldFormatJa(text(d.jaText), letter));
        case 7: return Zeiger(new FeldFormatJaNein(text(d.jaText), text(d.neinText), letter));
        case 8:
        // A selection list gets the plain string format; its values are delivered separately, by
        // findAuswahllistenByJahrAndFeldName.
        case 11: return Zeiger(new FeldFormatString(d.laenge, text(d.muster), letter));
        case 9:
            return Zeiger(new FeldFormatVordefiniert(d.laenge, text(d.vordefiniertName), letter));
        case 10: {
            std::set<std::string> werte;
            for (int i = 0; i < record->auswahl->anzahl; ++i)
                werte.insert(std::string(record->auswahl->werte[i]));
            return Zeiger(new FeldFormatEnumeration(werte, letter));
        }
        default:
            if (logger != nullptr)
                logger->meldung(
                    std::string("createEruFeldFormatFromStruct"), 99,
                    "falscher Feldtypenname in KennzahlDataContainer: " + int2String(d.typ), 99);
            // erzeugeKennzahl accepts the empty pointer, so a record with an unknown type code
            // such as 12 still yields an entry, without a format.
            return Zeiger();
    }
}

}  // namespace pruvo
