// The order term of a case that is identified not by a tax number: year, a four-letter
// code of the name, two digits of 6000013 and the case's order text.
#pragma once

#include <string>

#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

namespace pruvo {

// Builder of order terms. Objects are owned by the check run and deleted through the
// virtual destructor.
class VEMOOrdnungsBegriff {
public:
    VEMOOrdnungsBegriff() = default;
    VEMOOrdnungsBegriff(VEMOOrdnungsBegriff const&) = delete;
    VEMOOrdnungsBegriff& operator=(VEMOOrdnungsBegriff const&) = delete;
    virtual ~VEMOOrdnungsBegriff() = 0;

    virtual void bildeOrdnungsbegriff(vemo::data::VEMOSteuerFallBase* fall,
                                      std::string const& ordnungsText, Unterfallart const& ufa,
                                      Veranlagungszeitraum const& vz) = 0;
};

// The order term of the income-surplus statement.
class VEMOOrdnungsBegriffEuer : public VEMOOrdnungsBegriff {
public:
    VEMOOrdnungsBegriffEuer() = default;
    ~VEMOOrdnungsBegriffEuer() override;

    // Gives the case a new identity whose tax number is the order term (the second and
    // third identification texts stay, case type and period are the request's), then
    // writes the order term into 6000010 of form 1, row 1. Reports nothing; exceptions of
    // the host pass through.
    void bildeOrdnungsbegriff(vemo::data::VEMOSteuerFallBase* fall, std::string const& ordnungsText,
                              Unterfallart const& ufa, Veranlagungszeitraum const& vz) override;
};

// The code of n characters of a name: company and organisation words cut out, then its
// consonants from the front and, when they are too few, its vowels from the back, filled
// with X.
std::string bildeNamenskuerzel(std::string const& name, int n);

}  // namespace pruvo
