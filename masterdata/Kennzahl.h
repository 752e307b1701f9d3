// The field-metadata record: the metadata of one field for one assessment period and one
// form number, as the metadata table hands it out.
#pragma once

#include <string>

#include <boost/shared_ptr.hpp>

#include "vemo/common.h"
#include "vemo/feldformat.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// A plain value: built, copied, assigned, exchanged and read; it checks nothing. Its texts
// are kept exactly as given. The format object is shared with every copy of the record and
// with every other holder of the pointer (the host's metadata object among them); the last
// holder destroys it. An empty format pointer is a valid state.
class Kennzahl : public VemoObject {
public:
    // Every text empty, no format, the default period. Row index 0, form number 0, no
    // leading zeros.
    Kennzahl();
    // Note the argument order: the form number comes before the row index.
    Kennzahl(Veranlagungszeitraum const& veranlagungszeitraum, std::string const& feldName,
             unsigned long const& lfdNrVordruck, unsigned long zeilenindex,
             std::string const& sachbereich, std::string const& untersachbereich,
             std::string const& kennzahl,
             boost::shared_ptr<vemo::vemobasis::FeldFormat const> format, bool hatFuehrende0,
             std::string const& sonderDruck, std::string const& maxLaenge,
             std::string const& eingefKZ, std::string const& maxMZI);
    // As above with the leading-zero flag as a text: true exactly for "true". Pass a
    // std::string: a bare C text literal would choose the bool overload.
    Kennzahl(Veranlagungszeitraum const& veranlagungszeitraum, std::string const& feldName,
             unsigned long const& lfdNrVordruck, unsigned long zeilenindex,
             std::string const& sachbereich, std::string const& untersachbereich,
             std::string const& kennzahl,
             boost::shared_ptr<vemo::vemobasis::FeldFormat const> format,
             std::string const& hatFuehrende0, std::string const& sonderDruck,
             std::string const& maxLaenge, std::string const& eingefKZ, std::string const& maxMZI);
    Kennzahl(Kennzahl const& other);
    // Copy and swap: the target is unchanged when the copy fails.
    Kennzahl& operator=(Kennzahl const& other);
    virtual ~Kennzahl();

    // Exchanges all thirteen members; the base parts stay.
    void swap(Kennzahl& other);

    // The maximum length as a number: 0 for an empty text, else what atoi reads from it.
    int getMaxLaenge() const;

    Veranlagungszeitraum getVeranlagungszeitraum() const { return veranlagungszeitraum; }
    std::string getFeldName() const { return feldName; }
    unsigned long getZeilenindex() const { return zeilenindex; }
    unsigned long getLfdNrVordruck() const { return lfdNrVordruck; }
    std::string getSachbereich() const { return sachbereich; }
    std::string getUntersachbereich() const { return untersachbereich; }
    std::string getKennzahl() const { return kennzahl; }
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> getFormat() const { return format; }
    bool getHatFuehrende0() const { return hatFuehrende0; }
    std::string getSonderDruck() const { return sonderDruck; }
    std::string getMaxLaengeText() const { return maxLaenge; }
    std::string getEingefKZ() const { return eingefKZ; }
    std::string getMaxMZI() const { return maxMZI; }

private:
    Veranlagungszeitraum veranlagungszeitraum;
    std::string feldName;
    unsigned long zeilenindex;
    unsigned long lfdNrVordruck;
    std::string sachbereich;
    std::string untersachbereich;
    std::string kennzahl;
    boost::shared_ptr<vemo::vemobasis::FeldFormat const> format;
    bool hatFuehrende0;
    std::string sonderDruck;
    std::string maxLaenge;
    std::string eingefKZ;
    std::string maxMZI;
};

}  // namespace pruvo
