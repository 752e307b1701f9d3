#include "masterdata/FeldInfoDatenServiceBase.h"

FeldInfoDatenServiceBase::FeldInfoDatenServiceBase() : kennzahlTabelle() {}

FeldInfoDatenServiceBase::~FeldInfoDatenServiceBase() {}

bool FeldInfoDatenServiceBase::getAuswahllisten(
    Unterfallart const&, Veranlagungszeitraum const& vz, std::string const& feldName,
    std::list<vemo::data::AuswahllistenInformation>& listen) {
    // Built apart first: a refused year leaves the caller's list as it was.
    std::list<vemo::data::AuswahllistenInformation> antwort =
        kennzahlTabelle.findAuswahllistenByJahrAndFeldName(vz, feldName);
    listen = antwort;
    return !listen.empty();
}
