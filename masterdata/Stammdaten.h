// The built-in master data: fields per year and form, forms per year, and field metadata
// per year with their format descriptors.
//
// All of it is constant data generated into the plug-in from masterdata/data/ at build time;
// nothing reads it from a file. Rows, lists, records and descriptors live for the whole
// process and are never freed. The one write into them is the in-place sort of each
// metadata group's pointer array by KennzahlTabelle's constructor (the arrays are stored in
// order already, so that sort moves nothing). Texts are zero-terminated and zero-filled
// within their fields.
#pragma once

#include <cstdint>

namespace pruvo {

// The directory of one table: the number of rows and the first of them. All zero until
// the table's accessor first runs, filled from then on.
template <class Zeile>
struct DatenVerzeichnis {
    std::int32_t anzahl;
    Zeile const* daten;
};

// ---------------------------------------------------------------------------
// Field table
// ---------------------------------------------------------------------------

// One field. A field names its form only by the form's sort id: 77001 "ESt1A", 77002 "EUER".
struct t_feld {
    std::int32_t vordruckSortId;
    char feldkennung[8];
};

// The fields of one form in one year, ascending by key.
struct t_feld_vordruck {
    char vordruck[16];
    std::int32_t anzahlFelder;
    t_feld const* const* felder;
};

// The fields of one year: its "ESt1A" list followed by its "EUER" list.
struct t_feld_jahr {
    char jahrText[8];
    std::int32_t jahr;
    std::int32_t anzahlVordrucke;  // 2
    std::int32_t startIndex;  // the fields of all years before this one
    std::int32_t anzahlFelder;
    t_feld const* const* felder;
    t_feld_vordruck vordrucke[2];  // "ESt1A", then "EUER"
};

// One form of one year.
struct t_formular {
    std::int32_t jahr;
    char vordruckName[12];
    std::int32_t unterfallart;
    std::int32_t sortId;
    std::int32_t zusatz1;
    std::int32_t zusatz2;
};

// ---------------------------------------------------------------------------
// Format descriptors
// ---------------------------------------------------------------------------

// The construction arguments of one host field format. typ (1 to 11) selects the format
// class and the fields passed to it; every field that typ does not pass holds a fill value
// (FELDFORMAT_KEINE_ZAHL, FELDFORMAT_KEIN_ZEICHEN or the empty text).
struct FeldFormatDesc {
    std::int32_t typ;
    std::int32_t laenge;  // -1 where no length is given
    char muster[65];
    char vorzeichen[67];
    std::int32_t zahlWert1;
    std::int32_t zahlWert2;
    std::int32_t zahlWert3;
    char zahlKennzeichen1;
    char zahlKennzeichen2;
    char datumFormat[51];
    char vordefiniertName[65];
    char jaText[11];
    char neinText[11];
};

constexpr std::int32_t FELDFORMAT_KEINE_ZAHL = INT32_MIN;
constexpr char FELDFORMAT_KEIN_ZEICHEN = '\x07';

// ---------------------------------------------------------------------------
// Field metadata (Kennzahl table)
// ---------------------------------------------------------------------------

// A selection list of texts.
struct t_auswahlliste {
    std::int32_t anzahl;
    char const* const* werte;
};

// The metadata of one field for one run of years with equal metadata.
struct KennzahlDataContainer {
    char feldName[8];
    std::int32_t zeilenindex;
    char sachbereich[4];
    char untersachbereich[7];
    char kennzahl[4];
    char typ;  // format-type letter, such as '%' or 'P'
    std::int32_t hatFuehrende0;  // only 1 counts as set
    char sonderDruck[11];
    char maxLaenge[5];
    char eingefKZ;  // ' ', 'J', 'P', 'E' or 'S'
    char maxMZI[7];  // "99" for a multi-row table field, else "1"
    std::uint32_t maxLfdNr;
    FeldFormatDesc const* format;
    t_auswahlliste const* auswahl;
};

// The records of one form number within one year, ascending by feldName. The pointer array
// itself is writable: KennzahlTabelle sorts it in place.
struct VordruckGroup {
    char id[12];  // "2005_00001"
    std::int32_t lfdNrVordruck;
    std::int32_t anzahl;
    KennzahlDataContainer const** kennzahlen;
};

struct YearGroup {
    char jahrText[8];
    std::int32_t anzahlGruppen;
    VordruckGroup const* const* gruppen;
};

// One row per registered year (2005 to 2010) in order, found by position (getJahrIndex).
struct t_kennzahl_jahr {
    char jahrText[8];
    std::int32_t jahr;
    YearGroup const* yearGroup;
};

typedef DatenVerzeichnis<t_feld_jahr> FeldDatenVerzeichnis;
typedef DatenVerzeichnis<t_formular> FormularDatenVerzeichnis;
typedef DatenVerzeichnis<t_kennzahl_jahr> KennzahlDatenVerzeichnis;

// The accessors return the process-wide directory, filling it on the first call; they
// allocate nothing and cannot fail. The init operations fill it without testing first.
FeldDatenVerzeichnis* getFeldDaten();
void initFeldDaten();
FormularDatenVerzeichnis* getFormularDaten();
void initFormularDaten();
KennzahlDatenVerzeichnis* getKennzahlDaten();
void initKennzahlDaten();

// The 20 format descriptors, numbered 1 to 20; null for another number.
constexpr int ANZAHL_FELDFORMAT_DESC = 20;
FeldFormatDesc const* getFeldFormatDesc(int nummer);

}  // namespace pruvo
