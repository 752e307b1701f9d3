/*
 * Copies one master-data record value by value into the metadata object the caller passes in, and
 * fetches the logger of the field-information service. Two values change their form on the way:
 * the text from getMaxMZI becomes an unsigned number, and the mark becomes one of the host's
 * codes. The two functions do not call each other, and the cached logger pointer is the only state
 * kept between calls.
 */
#include "masterdata/feldinfo/KennzahlUebertragung.h"

#include <string>

#include "vemo/util.h"

namespace pruvo {
namespace feldinfo {

namespace {

// Kept for the rest of the process once the host has given one; the host owns it.
vemo::logger::Logger* feldInfoLogger = nullptr;

}  // namespace

// A null answer is not cached, so the next call asks the host again.
vemo::logger::Logger* getFeldInfoLogger() {
    if (feldInfoLogger == nullptr) {
        feldInfoLogger = vemo::logger::Logger::getInstance("vemo.PLUGIN_NAMESPACE");
    }
    return feldInfoLogger;
}

void uebertrageKennzahl(pruvo::Kennzahl const& kennzahl,
                        vemo::data::KennzahlMetaInformation& meta) {
    meta.setFeldName(kennzahl.getFeldName());
    meta.setVeranlagungszeitraum(kennzahl.getVeranlagungszeitraum());
    meta.setSonderDruck(kennzahl.getSonderDruck());
    meta.setSachbereich(kennzahl.getSachbereich());
    meta.setUntersachbereich(kennzahl.getUntersachbereich());
    meta.setKennzahl(kennzahl.getKennzahl());
    meta.setZeilenindex(kennzahl.getZeilenindex());
    meta.setHatFuehrende0(kennzahl.getHatFuehrende0());
    meta.setLfdNrVordruck(kennzahl.getLfdNrVordruck());
    meta.setMaxLaenge(kennzahl.getMaxLaenge());
    unsigned int const maxMZI =
        static_cast<unsigned int>(vemo::vemoutil::string2Int(kennzahl.getMaxMZI()));
    meta.setMaxMZI(maxMZI);

    // An empty mark gives the terminating zero, which matches no code.
    std::string const eingefKZ = kennzahl.getEingefKZ();
    // Only the first character counts: "PJ" would be read as P.
    char const zeichen = eingefKZ.c_str()[0];
    bool bekannt = true;
    vemo::data::vemo_eingef_kennzahl_t code = vemo::data::VEMO_EINGEF_KZ_KEINE;
    switch (zeichen) {
        case ' ': code = vemo::data::VEMO_EINGEF_KZ_KEINE; break;
        case 'P': code = vemo::data::VEMO_EINGEF_KZ_P; break;
        case 'J': code = vemo::data::VEMO_EINGEF_KZ_J; break;
        case 'E': code = vemo::data::VEMO_EINGEF_KZ_E; break;
        case 'S': code = vemo::data::VEMO_EINGEF_KZ_S; break;
        default: bekannt = false; break;
    }
    // For another mark the setter is not called, so a reused object does not get a new code here.
    if (bekannt) meta.setEingefKZ(code);

    meta.setFormat(kennzahl.getFormat());
}

}  // namespace feldinfo
}  // namespace pruvo
