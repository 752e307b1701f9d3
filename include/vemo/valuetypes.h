// Value types that cross the boundary between host and plug-in.
//
// Their field order and field types are the host's, since objects of these types are
// handed in both directions. The host library has its own bodies of these classes; the
// plug-in compiles its own from these declarations and keeps them local.
#pragma once

#include <string>
#include <vector>

#include "vemo/export.h"

// Case type: an integer code (-99 when not set) and a name.
class VEMO_API Unterfallart {
public:
    Unterfallart();  // code -99, empty name
    explicit Unterfallart(int code);  // name = decimal digits of the code
    explicit Unterfallart(char const* name);  // code = the number when the name is numeric
    ~Unterfallart();

    // -1, 0 or 1: by code when both are set, else by the lower-cased names.
    int compare(Unterfallart const& other) const;

    int code;
    std::string name;
};

// Ordered containers of case types put a before b exactly when a.compare(b) is -1.
inline bool operator<(Unterfallart const& a, Unterfallart const& b) { return a.compare(b) == -1; }

// Assessment period, built from a number and a format of letters such as "YYYY".
class VEMO_API Veranlagungszeitraum {
public:
    Veranlagungszeitraum();  // kind 5, year 0, empty text, valid
    // Never throws the format exception: a number that does not fit marks the period invalid.
    Veranlagungszeitraum(int zahl, char const* format);
    Veranlagungszeitraum(Veranlagungszeitraum const& other);
    Veranlagungszeitraum& operator=(Veranlagungszeitraum const& other);
    virtual ~Veranlagungszeitraum();

    // Reads the value text against the format; throws
    // vemo::exception::InvalidFormatException (610001002) at the first mismatch.
    void parseZeitraum(std::string const& wert, char const* format);

    int art;  // period kind, -1 until parsed
    int jahr;  // the year
    int zeitraum;  // period code of the letters M and Z
    int tag;  // day of the letter T
    int quartal;  // quarter code 41 to 44, -1 when none
    std::string text;  // decimal text of the number the period was built from
    int ungueltig;  // 1 when the number did not fit the format
};

// Address of one field value. Filled field by field; kontext -1 and 0 count as equal.
class VEMO_API FeldSchluessel {
public:
    virtual ~FeldSchluessel();
    virtual bool operator==(FeldSchluessel const& other) const;
    virtual bool operator!=(FeldSchluessel const& other) const;

    int kontext = 0;
    std::string kennzahl;  // seven-digit field key
    long index = 0;  // row number
    long lfdNr = 0;  // form number
};

// List of field addresses parsed from field keys separated by ";".
// The destructor and the parser are the host's; both sides build the two constructors.
class VEMO_API FeldSchluesselListe {
public:
    FeldSchluesselListe();
    explicit FeldSchluesselListe(std::string const& text);
    explicit FeldSchluesselListe(char const* text);
    FeldSchluesselListe(FeldSchluesselListe const& other);
    FeldSchluesselListe& operator=(FeldSchluesselListe const& other);
    virtual ~FeldSchluesselListe();

    // Appends one address per non-empty piece between ";" (kontext 0, row 0, form 0);
    // each piece is kept as it stands. Never throws on its own account.
    void parseFeldSchluesselListe(std::string const& text);
    void parseFeldSchluesselListe(char const* text);

    std::vector<FeldSchluessel> liste;
};

// Rule id of a finding. A rule id given only a text keeps id 0.
class VEMO_API RegelId {
public:
    RegelId();
    explicit RegelId(int n);  // text = decimal digits of n
    explicit RegelId(std::string const& text);

    int id = 0;
    std::string text;
};

// Result id of a finding. Note the field order, the reverse of RegelId's.
class VEMO_API PruefErgebnisId {
public:
    PruefErgebnisId();
    explicit PruefErgebnisId(long n);  // text = decimal digits of n

    std::string text;
    long id = 0;
};

// Precondition of a service registration; filled directly.
class VEMO_API Bedingung {
public:
    virtual ~Bedingung();
    int wert = 0;
};

// Tax number of a case identity; filled directly.
class VEMO_API SteuerNummer {
public:
    virtual ~SteuerNummer();
    std::string wert;
};

// The three identification texts of a case.
class VEMO_API SteuerId {
public:
    SteuerId();
    SteuerId(SteuerNummer const& nummer, std::string const& id2, std::string const& id3);
    SteuerId(SteuerId const& other);
    SteuerId& operator=(SteuerId const& other);

    std::string steuerNummer;
    std::string id2;
    std::string id3;
};

// Identity of a tax case: the identification texts, the case type and the period.
class VEMO_API SteuerFallId {
public:
    SteuerFallId();
    SteuerFallId(SteuerId const& id, Unterfallart const& ufa, Veranlagungszeitraum const& vz);
    SteuerFallId(SteuerFallId const& other);
    SteuerFallId& operator=(SteuerFallId const& other);
    ~SteuerFallId();

    SteuerId steuerId;
    Unterfallart unterfallart;
    Veranlagungszeitraum veranlagungszeitraum;
};

// The integer inside the host's exact decimal number. Its copy assignment is the host's.
class VEMO_API VemoSafeInt {
public:
    VemoSafeInt() : wert(0) {}
    VemoSafeInt(long long w) : wert(w) {}
    VemoSafeInt(VemoSafeInt const& other) : wert(other.wert) {}
    VemoSafeInt& operator=(VemoSafeInt const& other);
    virtual ~VemoSafeInt();

    long long wert;
};
