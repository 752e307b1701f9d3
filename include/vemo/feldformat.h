// The host's field formats: what kind of value a field takes (a date, a number or money
// amount with its sign rule, a yes mark, a yes/no pair, a text with a length and a pattern,
// a predefined format such as the tax number, or a closed set of values).
//
// The plug-in creates these objects on the heap from its format descriptors and hands them
// to the host in shared pointers; the last owner destroys the object through the virtual
// destructor. The last constructor argument of every class is the field's type letter, which
// get() answers. How a format checks or formats a value is the host's; these classes keep
// their constructor arguments and give them back, so that a host program can show them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "vemo/export.h"

namespace vemo {
namespace vemobasis {

// One constructor argument as read back from a format: a number, a text (a mark counts as
// a text of one character) or a list of texts (the values of an enumeration).
struct VEMO_API FeldFormatArgument {
    enum Art { ZAHL, TEXT, TEXTLISTE };

    static FeldFormatArgument ausZahl(long zahl);
    static FeldFormatArgument ausText(std::string const& text);
    static FeldFormatArgument ausZeichen(char zeichen);
    static FeldFormatArgument ausListe(std::vector<std::string> const& liste);

    Art art = ZAHL;
    long zahl = 0;
    std::string text;
    std::vector<std::string> liste;
};

class VEMO_API FeldFormat {
public:
    explicit FeldFormat(char typ);
    virtual ~FeldFormat();

    // The type letter given to the constructor, such as 'P' or '%'.
    char get() const;

    // The name of the concrete class, such as "FeldFormatZahl".
    virtual std::string getKlassenName() const = 0;
    // The constructor arguments in their order, without the type letter.
    virtual std::vector<FeldFormatArgument> getArgumente() const = 0;

private:
    char typ;
};

// What both date formats share: the date pattern, "TT.MM.JJJJ" or "TT.MM.", as their one
// argument. The concrete classes below take over its constructor.
class VEMO_API FeldFormatDatumBasis : public FeldFormat {
public:
    FeldFormatDatumBasis(std::string const& datumFormat, char typ);
    virtual ~FeldFormatDatumBasis();
    std::vector<FeldFormatArgument> getArgumente() const override;

    std::string const& getDatumFormat() const;

private:
    std::string datumFormat;
};

// A date of the given pattern: FeldFormatDatum(std::string const& datumFormat, char typ).
class VEMO_API FeldFormatDatum : public FeldFormatDatumBasis {
public:
    using FeldFormatDatumBasis::FeldFormatDatumBasis;
    std::string getKlassenName() const override;
};

// A range of two dates of the given pattern:
// FeldFormatDatumBereich(std::string const& datumFormat, char typ).
class VEMO_API FeldFormatDatumBereich : public FeldFormatDatumBasis {
public:
    using FeldFormatDatumBasis::FeldFormatDatumBasis;
    std::string getKlassenName() const override;
};

// What a number and both money amounts share: the length (-1 for none), the sign rule
// ("OhneVorzeichen", "NurMinusVorzeichen"), three numbers and two marks whose meaning is the
// host's, in this order as arguments. The concrete classes below take over its constructor.
class VEMO_API FeldFormatZahlBasis : public FeldFormat {
public:
    FeldFormatZahlBasis(long laenge, std::string vorzeichen, long zahlWert1, long zahlWert2,
                        long zahlWert3, char kennzeichen1, char kennzeichen2, char typ);
    virtual ~FeldFormatZahlBasis();
    std::vector<FeldFormatArgument> getArgumente() const override;

    long getLaenge() const;
    std::string const& getVorzeichen() const;
    long getZahlWert1() const;
    long getZahlWert2() const;
    long getZahlWert3() const;
    char getKennzeichen1() const;
    char getKennzeichen2() const;

private:
    long laenge;
    std::string vorzeichen;
    long zahlWert1;
    long zahlWert2;
    long zahlWert3;
    char kennzeichen1;
    char kennzeichen2;
};

// A number: FeldFormatZahl(laenge, vorzeichen, zahlWert1, zahlWert2, zahlWert3,
// kennzeichen1, kennzeichen2, typ).
class VEMO_API FeldFormatZahl : public FeldFormatZahlBasis {
public:
    using FeldFormatZahlBasis::FeldFormatZahlBasis;
    std::string getKlassenName() const override;
};

// A money amount with cents; the same arguments as a number.
class VEMO_API FeldFormatGeldMitCent : public FeldFormatZahlBasis {
public:
    using FeldFormatZahlBasis::FeldFormatZahlBasis;
    std::string getKlassenName() const override;
};

// A money amount in whole euros; the same arguments as a number.
class VEMO_API FeldFormatGeldOhneCent : public FeldFormatZahlBasis {
public:
    using FeldFormatZahlBasis::FeldFormatZahlBasis;
    std::string getKlassenName() const override;
};

// A yes mark: the text that stands for yes ("X" or "1").
class VEMO_API FeldFormatJa : public FeldFormat {
public:
    FeldFormatJa(std::string jaText, char typ);
    virtual ~FeldFormatJa();
    std::string getKlassenName() const override;
    std::vector<FeldFormatArgument> getArgumente() const override;

    std::string const& getJaText() const;

private:
    std::string jaText;
};

// A yes/no pair: the texts that stand for yes and for no ("1", "2").
class VEMO_API FeldFormatJaNein : public FeldFormat {
public:
    FeldFormatJaNein(std::string jaText, std::string neinText, char typ);
    virtual ~FeldFormatJaNein();
    std::string getKlassenName() const override;
    std::vector<FeldFormatArgument> getArgumente() const override;

    std::string const& getJaText() const;
    std::string const& getNeinText() const;

private:
    std::string jaText;
    std::string neinText;
};

// A text: its length (-1 for none) and a pattern ("\d+" or empty for none).
class VEMO_API FeldFormatString : public FeldFormat {
public:
    FeldFormatString(long laenge, std::string muster, char typ);
    virtual ~FeldFormatString();
    std::string getKlassenName() const override;
    std::vector<FeldFormatArgument> getArgumente() const override;

    long getLaenge() const;
    std::string const& getMuster() const;

private:
    long laenge;
    std::string muster;
};

// A closed set of values, in byte-wise text order.
class VEMO_API FeldFormatEnumeration : public FeldFormat {
public:
    FeldFormatEnumeration(std::set<std::string> werte, char typ);
    virtual ~FeldFormatEnumeration();
    std::string getKlassenName() const override;
    std::vector<FeldFormatArgument> getArgumente() const override;

    std::set<std::string> const& getWerte() const;

private:
    std::set<std::string> werte;
};

// A predefined format of the host, named, with its length ("Steuernummer", 13).
class VEMO_API FeldFormatVordefiniert : public FeldFormat {
public:
    FeldFormatVordefiniert(long laenge, std::string name, char typ);
    virtual ~FeldFormatVordefiniert();
    std::string getKlassenName() const override;
    std::vector<FeldFormatArgument> getArgumente() const override;

    long getLaenge() const;
    std::string const& getName() const;

private:
    long laenge;
    std::string name;
};

}  // namespace vemobasis
}  // namespace vemo
