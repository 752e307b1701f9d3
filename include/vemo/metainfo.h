// The host's descriptions of field metadata, selection lists and forms.
//
// The bodies of KennzahlMetaInformation, AuswahllistenInformation and Formular are the
// host's (libvemobasis); of Formular only the implicit copy constructor and copy assignment
// are compiled into the plug-in. GermanLexOrderCompare is header code and so part of every
// module that includes this header.
#pragma once

#include <set>
#include <string>

#include <boost/shared_ptr.hpp>

#include "vemo/export.h"
#include "vemo/valuetypes.h"

namespace vemo {
namespace vemobasis {
class FeldFormat;
}  // namespace vemobasis
}  // namespace vemo

namespace vemo {
namespace data {

// Order of the values of a selection list. Umlauts and sharp s count as their two-letter
// spellings (ae, oe, ue, ss), A to Z as a to z; every other byte stays as it is. The
// resulting characters are compared as signed 8-bit numbers, so bytes from 0x80 up that
// are left alone come before every ASCII character. A text whose spelt-out form is a
// proper prefix of the other's comes first; equal spelt-out forms are equivalent.
class GermanLexOrderCompare {
public:
    bool operator()(std::string const& a, std::string const& b) const {
        Leser la(a);
        Leser lb(b);
        for (;;) {
            signed char ca = 0;
            signed char cb = 0;
            bool const hatA = la.naechstes(ca);
            bool const hatB = lb.naechstes(cb);
            if (!hatA || !hatB) return !hatA && hatB;
            if (ca != cb) return ca < cb;
        }
    }

private:
    // Walks the spelt-out form of a text, one character at a time.
    class Leser {
    public:
        explicit Leser(std::string const& t) : text(t), pos(0), zurueck(0), hatZurueck(false) {}

        bool naechstes(signed char& zeichen) {
            if (hatZurueck) {
                hatZurueck = false;
                zeichen = zurueck;
                return true;
            }
            if (pos >= text.size()) return false;
            unsigned char const b = static_cast<unsigned char>(text[pos++]);
            // clang-format off
            switch (b) {
                case 0xC4: case 0xE4: return zwei('a', 'e', zeichen);
                case 0xD6: case 0xF6: return zwei('o', 'e', zeichen);
                case 0xDC: case 0xFC: return zwei('u', 'e', zeichen);
                case 0xDF: return zwei('s', 's', zeichen);
                default: break;
            }
            // clang-format on
            unsigned char const klein =
                (b >= 0x41 && b <= 0x5A) ? static_cast<unsigned char>(b + 0x20) : b;
            zeichen = static_cast<signed char>(klein);
            return true;
        }

    private:
        bool zwei(char erstes, char zweites, signed char& zeichen) {
            zeichen = static_cast<signed char>(erstes);
            zurueck = static_cast<signed char>(zweites);
            hatZurueck = true;
            return true;
        }

        std::string const& text;
        std::string::size_type pos;
        signed char zurueck;
        bool hatZurueck;
    };
};

typedef std::set<std::string, GermanLexOrderCompare> AuswahlWerte;

// Inserted-field code of a field: the plug-in hands over only the values 0 to 4.
enum vemo_eingef_kennzahl_t {
    VEMO_EINGEF_KZ_UNBEKANNT = -1,  // not set since construction
    VEMO_EINGEF_KZ_KEINE = 0,  // ' '
    VEMO_EINGEF_KZ_P = 1,  // 'P'
    VEMO_EINGEF_KZ_J = 2,  // 'J'
    VEMO_EINGEF_KZ_E = 3,  // 'E'
    VEMO_EINGEF_KZ_S = 4  // 'S'
};

// The metadata of one field address as a field-information service hands it to the host.
// Every setter keeps its own copy of what it is given; setFormat keeps its own share of
// the format object. The readers are inline and read the members directly.
class VEMO_API KennzahlMetaInformation {
public:
    KennzahlMetaInformation();
    KennzahlMetaInformation(KennzahlMetaInformation const& other);
    KennzahlMetaInformation& operator=(KennzahlMetaInformation const& other);
    virtual ~KennzahlMetaInformation();

    void setFeldName(std::string const& wert);
    void setVeranlagungszeitraum(Veranlagungszeitraum const& wert);
    void setSonderDruck(std::string const& wert);
    void setSachbereich(std::string const& wert);
    void setUntersachbereich(std::string const& wert);
    void setKennzahl(std::string const& wert);
    void setZeilenindex(unsigned long const& wert);
    void setHatFuehrende0(bool wert);
    void setLfdNrVordruck(unsigned long const& wert);
    void setMaxLaenge(int const& wert);
    void setMaxMZI(unsigned int const& wert);
    void setEingefKZ(vemo_eingef_kennzahl_t const& wert);
    void setFormat(boost::shared_ptr<vemo::vemobasis::FeldFormat const> const& wert);

    std::string const& getFeldName() const { return feldName; }
    Veranlagungszeitraum const& getVeranlagungszeitraum() const { return veranlagungszeitraum; }
    std::string const& getSonderDruck() const { return sonderDruck; }
    std::string const& getSachbereich() const { return sachbereich; }
    std::string const& getUntersachbereich() const { return untersachbereich; }
    std::string const& getKennzahl() const { return kennzahl; }
    unsigned long getZeilenindex() const { return zeilenindex; }
    bool getHatFuehrende0() const { return hatFuehrende0; }
    unsigned long getLfdNrVordruck() const { return lfdNrVordruck; }
    int getMaxLaenge() const { return maxLaenge; }
    unsigned int getMaxMZI() const { return maxMZI; }
    vemo_eingef_kennzahl_t getEingefKZ() const { return eingefKZ; }
    // May be empty: the field then has no format the host knows.
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> const& getFormat() const { return format; }

private:
    std::string feldName;
    Veranlagungszeitraum veranlagungszeitraum;
    std::string sonderDruck;
    std::string sachbereich;
    std::string untersachbereich;
    std::string kennzahl;
    unsigned long zeilenindex;
    bool hatFuehrende0;
    unsigned long lfdNrVordruck;
    int maxLaenge;
    unsigned int maxMZI;
    vemo_eingef_kennzahl_t eingefKZ;
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> format;
};

// The selection list of one text field: its name and its allowed values in German order.
class VEMO_API AuswahllistenInformation {
public:
    AuswahllistenInformation();
    AuswahllistenInformation(AuswahllistenInformation const& other);
    AuswahllistenInformation& operator=(AuswahllistenInformation const& other);
    virtual ~AuswahllistenInformation();

    void setFeldName(std::string const& name);
    // Keeps a copy of the set.
    void setEnumerationSet(AuswahlWerte& werte);

    std::string const& getFeldName() const;
    AuswahlWerte const& getEnumerationSet() const;

private:
    std::string feldName;
    AuswahlWerte werte;
};

}  // namespace data

namespace common {

// The host's description of one form of a case type and year. Ordered by sort id.
class VEMO_API Formular {
public:
    Formular();  // no form: empty name, sort id 0
    Formular(Veranlagungszeitraum const& vz, Unterfallart const& ufa,
             std::string const& vordruckName, unsigned long sortId, unsigned long const& zusatz1,
             unsigned long const& zusatz2);
    // Copy construction and assignment are the implicit member-wise ones.
    virtual ~Formular();

    // A short text for people: name and sort id.
    virtual std::string toString() const;
    // True when this form's sort id is the smaller.
    virtual bool operator<(Formular const& other) const;

    std::string const& getVordruckName() const;
    unsigned long getSortId() const;
    unsigned long getZusatz1() const;
    unsigned long getZusatz2() const;
    Veranlagungszeitraum const& getVeranlagungszeitraum() const;
    Unterfallart const& getUnterfallart() const;
    bool istGesetzt() const;  // built from a form, not by the default constructor

private:
    Veranlagungszeitraum veranlagungszeitraum;
    unsigned long sortId;
    unsigned long zusatz1;
    unsigned long zusatz2;
    std::string vordruckName;
    Unterfallart unterfallart;
    bool gesetzt;
};

}  // namespace common
}  // namespace vemo
