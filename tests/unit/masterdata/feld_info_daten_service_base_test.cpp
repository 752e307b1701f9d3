// The base of the field-information service: its selection lists.
#include <gtest/gtest.h>

#include <list>
#include <stdexcept>
#include <string>

#include "masterdata/FeldInfoDatenServiceBase.h"

namespace {

// The four operations the base leaves to the service, answered trivially.
class Dienst : public FeldInfoDatenServiceBase {
public:
    bool getKennzahlMetaInformation(Unterfallart const&, Veranlagungszeitraum const&,
                                    FeldSchluessel const&,
                                    vemo::data::KennzahlMetaInformation&) override {
        return false;
    }
    bool hatFormularZuFeldName(Unterfallart const&, Veranlagungszeitraum const&,
                               std::string const&) override {
        return false;
    }
    std::list<vemo::common::Formular> getFormulare(Unterfallart const&,
                                                   Veranlagungszeitraum const&) override {
        return std::list<vemo::common::Formular>();
    }
    bool getFormularZuFeldName(Unterfallart const&, Veranlagungszeitraum const&, std::string const&,
                               vemo::common::Formular&) override {
        return false;
    }
};

// Returns a list that already has one marked entry. With it a test can tell a list that was
// cleared from one that was left alone.
std::list<vemo::data::AuswahllistenInformation> einEintrag() {
    vemo::data::AuswahllistenInformation info;
    info.setFeldName("vorher");
    return std::list<vemo::data::AuswahllistenInformation>(1, info);
}

}  // namespace

// Runs 6 years, 3 names and 2 case types, 36 calls through the interface type. Each must return
// false and also empty the list passed in, so a caller cannot mistake old entries for a result.
TEST(FeldInfoDatenServiceBase, BuiltInDataHaveNoSelectionLists) {
    Dienst dienst;
    vemo::service::FeldInfoDatenService& schnittstelle = dienst;
    for (int jahr = 2005; jahr <= 2010; ++jahr) {
        for (char const* name : {"", "6000101", "6007011"}) {
            // The form table tests know 77 as a case type and 12 as an unknown one. The answer is
            // the same for both.
            for (int ufa : {77, 12}) {
                std::list<vemo::data::AuswahllistenInformation> listen = einEintrag();
                EXPECT_FALSE(schnittstelle.getAuswahllisten(
                    Unterfallart(ufa), Veranlagungszeitraum(jahr, "YYYY"), name, listen))
                    << jahr << " " << name;
                EXPECT_TRUE(listen.empty());
            }
        }
    }
    std::list<vemo::data::AuswahllistenInformation> listen = einEintrag();
    // A default-constructed case type is accepted too and changes nothing in the answer.
    EXPECT_FALSE(schnittstelle.getAuswahllisten(Unterfallart(), Veranlagungszeitraum(2007, "YYYY"),
                                                "", listen));
}

// The years lie one below and one above 2005 to 2010. The exception must come before the list is
// touched, so the marked entry survives, in contrast to the supported years, where it is removed.
TEST(FeldInfoDatenServiceBase, RefusedYearLeavesTheListAsItWas) {
    Dienst dienst;
    for (int jahr : {2004, 2011}) {
        std::list<vemo::data::AuswahllistenInformation> listen = einEintrag();
        EXPECT_THROW(dienst.getAuswahllisten(Unterfallart(77), Veranlagungszeitraum(jahr, "YYYY"),
                                             "", listen),
                     std::logic_error);
        // front() on an empty list is undefined, so the size is asserted first.
        ASSERT_EQ(1u, listen.size());
        EXPECT_EQ("vorher", listen.front().getFeldName());
    }
}
