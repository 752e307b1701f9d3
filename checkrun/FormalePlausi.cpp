#include "checkrun/FormalePlausi.h"

#include <memory>
#include <string>

#include "vemo/feldformat.h"
#include "vemo/feldinfo.h"
#include "vemo/logger.h"
#include "vemo/metainfo.h"
#include "vemo/util.h"

namespace pruvo {

namespace {

char const* const kennzahlGross = "0200003";

vemo::logger::Logger* getFormalePlausiLogger() {
    return vemo::logger::Logger::getInstance("qxchk98.CheckFormalePlausi");
}

// The logger when it exists and writes debug texts, else null. Fetched anew for every use.
vemo::logger::Logger* debugLogger() {
    vemo::logger::Logger* logger = getFormalePlausiLogger();
    return logger != nullptr && logger->isDebugAktiv() ? logger : nullptr;
}

// The type letter of the field's format; 0 when the metadata carry no format, which the
// letter table leaves untouched.
char typBuchstabe(vemo::data::KennzahlMetaInformation const& meta) {
    return meta.getFormat() ? meta.getFormat()->get() : '\0';
}

// Letters of the integer-like formats, rewritten with formatNumeric.
bool istGanzzahlFormat(char buchstabe) {
    switch (buchstabe) {
        case 'G':
        case 'M':
        case 'N':
        case 'O':
        case 'U': return true;
        default: return false;
    }
}

// Letters of the decimal formats, rewritten with formatFloat.
bool istDezimalFormat(char buchstabe) {
    switch (buchstabe) {
        case '%':
        case 'F':
        case 'P':
        case 'R':
        case 'S':
        case 'V': return true;
        default: return false;
    }
}

bool istZahlFormat(char buchstabe) {
    return istGanzzahlFormat(buchstabe) || istDezimalFormat(buchstabe);
}

// The person identifier 0200003 is stored in capitals, in the first two forms, rows 1 to 12.
void grossschreibungPersonenkennzahl(vemo::data::VEMOSteuerFallBase* fall) {
    for (long lfdNr = 1; lfdNr <= 2; ++lfdNr) {
        for (long zeile = 1; zeile <= 12; ++zeile) {
            if (!fall->isFeldVorhanden(kennzahlGross, lfdNr, zeile)) continue;
            bool flag = true;
            std::string const wert = fall->getFeldWert(&flag, kennzahlGross, lfdNr, zeile);
            FeldSchluessel feld;
            feld.kontext = 0;
            feld.kennzahl = kennzahlGross;
            feld.index = zeile;
            feld.lfdNr = lfdNr;
            fall->setFeldWert(feld, vemo::vemoutil::toupper(wert), true);
        }
    }
}

// One stored value: number-like values are written in their normal form and, from 2003,
// without leading zeros unless the field keeps them.
void normalisiereWert(vemo::data::VEMOSteuerFallBase* fall, FeldIterator* it,
                      vemo::service::UfaVzDatenService* dienst, int jahr,
                      vemo::data::KennzahlMetaInformation& meta) {
    if (!dienst->getKennzahlMetaInformation(it->getFeldSchluessel(), meta)) return;

    char const buchstabe = typBuchstabe(meta);
    if (istZahlFormat(buchstabe)) {
        std::string const normal = istGanzzahlFormat(buchstabe)
                                       ? vemo::vemoutil::formatNumeric(it->getWert())
                                       : vemo::vemoutil::formatFloat(it->getWert());
        if (normal != it->getWert()) fall->setFeldWert(it->getFeldSchluessel(), normal, true);
    }
    if (jahr >= 2003 && istZahlFormat(typBuchstabe(meta)) && !meta.getHatFuehrende0()) {
        std::string const ohneNullen = vemo::vemoutil::trimLeadingZero(it->getWert());
        if (ohneNullen != it->getWert())
            fall->setFeldWert(it->getFeldSchluessel(), ohneNullen, true);
    }
}

}  // namespace

int formalePlausipruefung(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                          Veranlagungszeitraum const& vz, SteuerIdSatz*, char const* jahrText,
                          char const*) {
    if (vemo::logger::Logger* logger = debugLogger())
        logger->traceBeginn("formalePlausipruefung(..)");

    grossschreibungPersonenkennzahl(fall);

    // The iterator belongs to the tax case; the field-meta service is ours to delete, also
    // when an exception passes.
    FeldIterator* it = fall->getFeldIterator();
    std::unique_ptr<vemo::service::UfaVzDatenService> dienst(
        vemo::service::getUfaVzDatenService(ufa, vz));
    std::string const jahrTextKopie(jahrText);
    int const jahr = vemo::vemoutil::string2Int(jahrTextKopie);

    if (jahr <= 2007) {
        for (;;) {
            it->aktuell = true;
            if (it->gueltig != 1) break;
            if (vemo::logger::Logger* logger = debugLogger()) {
                logger->debug("Zeitraum:" + jahrTextKopie +
                              " Feldkennung: " + it->getFeldKennung());
            }
            // One metadata object per value, discarded after the iterator has moved on.
            vemo::data::KennzahlMetaInformation meta;
            normalisiereWert(fall, it, dienst.get(), jahr, meta);
            it->weiter();
        }
    }

    if (vemo::logger::Logger* logger = debugLogger())
        logger->traceEnde("formalePlausipruefung(..)");
    return 0;
}

}  // namespace pruvo
