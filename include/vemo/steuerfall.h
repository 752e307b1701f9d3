// The host's tax case, as the plug-in sees it, and the host's operations over it.
//
// The host owns the tax case; the plug-in only calls it during a request. A field value
// is addressed as field key, form number, row number, in this order.
#pragma once

#include <list>
#include <string>

#include "vemo/date.h"
#include "vemo/export.h"
#include "vemo/number.h"
#include "vemo/valuetypes.h"

// Name of a form such as "EUER" or "ESt1A".
class VEMO_API VordruckId {
public:
    VordruckId(char const* name);
    VordruckId(std::string const& name);
    std::string const& getName() const;

private:
    std::string name;
};

// The data supplier's texts of the header.
class VEMO_API DatenLieferant {
public:
    DatenLieferant();
    virtual ~DatenLieferant();
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};

// Iterator over all values of a tax case, owned by the tax case.
class VEMO_API FeldIterator {
public:
    FeldIterator();
    virtual ~FeldIterator();
    virtual std::string getFeldKennung() = 0;  // field key of the current value
    virtual FeldSchluessel getFeldSchluessel() = 0;  // address of the current value
    virtual std::string getWert() = 0;  // text of the current value
    virtual void weiter() = 0;  // advance

    int gueltig;  // 1 while the iterator stands on a value
    bool aktuell;  // set by the caller before each test of gueltig
};

namespace vemo {
namespace data {

class VEMO_API VEMOSteuerFallBase {
public:
    explicit VEMOSteuerFallBase(SteuerFallId const& id);
    virtual ~VEMOSteuerFallBase();

    // Stores the text under the address (creates or overwrites an entry).
    virtual bool setFeldWert(FeldSchluessel const& feld, std::string const& wert, bool b) = 0;
    // The stored text, empty for an occurrence without entry. Valid until the next call.
    virtual std::string const& getFeldWert(bool* flag, std::string const& kennzahl, long lfdNr,
                                           long index) = 0;
    // The stored value as an exact number, zero without entry. Two results stay valid
    // side by side. Throws VemoException when the text does not fit.
    virtual VemoNumber const& getFeldZahl(bool* flag, std::string const& kennzahl, long lfdNr,
                                          long index) = 0;
    // An entry whose text is not empty.
    virtual bool hatFeldWert(std::string const& kennzahl, long lfdNr, long index) = 0;
    // An entry, also with an empty text. The hot path: no allocation.
    virtual bool isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr,
                                 long index) = 0;
    virtual bool isFeldVorhanden(char const* kennzahl, long lfdNr, long index) = 0;
    virtual bool isVordruckVorhanden(VordruckId const& id, long n) = 0;
    virtual long getAnzahlVordrucke(VordruckId const& id) = 0;
    // Owned by the tax case; the caller never deletes it.
    virtual FeldIterator* getFeldIterator() = 0;
    virtual void setSteuerFallId(SteuerFallId const& id) = 0;

    // Header data.
    virtual std::string getVorsatzArt() = 0;
    virtual DatenLieferant getDatenLieferant() = 0;
    // Each answers true when it has stored a newly allocated date, which the caller deletes.
    virtual bool getDatum1(VemoDate** datum) = 0;
    virtual bool getDatum2(VemoDate** datum) = 0;
    virtual std::string getKopfText47() = 0;
    virtual std::string getKopfText48() = 0;
    virtual std::string getKopfText49() = 0;
    virtual Unterfallart getUnterfallart() = 0;
    virtual std::string getKopfText51() = 0;
    virtual long getJahr() = 0;
    virtual std::string getKopfText53() = 0;
    virtual int getArtKennzahl() = 0;
    virtual std::string getArtText() = 0;
    virtual std::string getKennzeichen() = 0;
    virtual std::string getLangText() = 0;
    virtual std::string getText80() = 0;
    virtual std::string getText81() = 0;
    virtual std::string getJaNein() = 0;
    virtual std::string getOrdnungsText() = 0;

    // The identity of the case; read directly by the plug-in.
    SteuerFallId steuerFallId;
};

// A declaration case.
class VEMO_API VEMOErklSteuerFall : public VEMOSteuerFallBase {
public:
    explicit VEMOErklSteuerFall(SteuerFallId const& id);
    virtual ~VEMOErklSteuerFall();
};

typedef std::list<VEMOSteuerFallBase*> SteuerfallListe;

}  // namespace data
}  // namespace vemo

typedef vemo::data::VEMOSteuerFallBase SteuerFallFeldWerte;

namespace vemo {
namespace vemobasis {

// How many listed fields have an entry at (form, row); a duplicate counts each time.
VEMO_API unsigned long getAnzahl(SteuerFallFeldWerte const& fall, FeldSchluesselListe const& liste,
                                 unsigned long lfdNr, unsigned long index);
// The count that means all listed fields: the list's length.
VEMO_API unsigned long getAlle(SteuerFallFeldWerte const& fall, FeldSchluesselListe const& liste,
                               unsigned long lfdNr, unsigned long index);
// The smallest value among the listed fields that have an entry; zero when none has.
VEMO_API VemoNumber minimum(SteuerFallFeldWerte const& fall, FeldSchluesselListe const& liste,
                            unsigned long lfdNr, unsigned long index);
// True when the total field has an entry at row 1 of the form, or when none of the listed
// fields has an entry in the rows von to bis of the form.
VEMO_API bool checkSummeNichtAngegeben(SteuerFallFeldWerte& fall, std::string const& kennzahl,
                                       FeldSchluesselListe const& liste, long lfdNr, long von,
                                       long bis);

}  // namespace vemobasis
}  // namespace vemo

// Display form of a tax number: 13 digits with 0 at index 4 ("9198011310010") become
// "9198/113/10010"; any other text is copied unchanged, cut to 14 characters.
// out holds 15 bytes and is always terminated.
VEMO_API void Format_StNr(char const* steuerNummer, char* out);
