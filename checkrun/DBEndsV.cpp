#include "checkrun/DBEndsV.h"

#include <cstring>
#include <memory>
#include <string>

#include "vemo/date.h"
#include "vemo/util.h"

namespace pruvo {

namespace {

// Copies at most `max` characters of the text into a field of `breite` bytes and fills
// the rest of the field with NUL bytes.
template <std::size_t breite>
void schreibeFeld(char (&feld)[breite], std::string const& text, std::size_t max = breite - 1) {
    std::size_t const n = text.size() < max ? text.size() : max;
    std::memcpy(feld, text.data(), n);
    std::memset(feld + n, 0, breite - n);
}

// One date of the header: date and time, or zeros when the case has none. The host hands
// out a new date object, which is deleted here.
template <std::size_t b1, std::size_t b2>
void schreibeDatum(bool gesetzt, VemoDate* datum, char (&datumFeld)[b1], char (&zeitFeld)[b2]) {
    std::unique_ptr<VemoDate> const eigen(gesetzt ? datum : nullptr);
    if (eigen) {
        schreibeFeld(datumFeld, eigen->getFormatted("%Y%m%d"));
        schreibeFeld(zeitFeld, eigen->getFormatted("%H%M%S"));
    } else {
        schreibeFeld(datumFeld, "00000000");
        schreibeFeld(zeitFeld, "000000");
    }
}

}  // namespace

void transformiereSteuerfall(vemo::data::VEMOSteuerFallBase* fall, DBEndsV* satz) {
    std::memset(satz, 0, sizeof(DBEndsV));
    SteuerFallId const& id = fall->steuerFallId;

    schreibeFeld(satz->satzart, "0005");
    schreibeFeld(satz->jahr, vemo::vemoutil::long2String(fall->getJahr()));
    schreibeFeld(satz->kennzeichen, fall->getKennzeichen());
    schreibeFeld(satz->steuerNummer, id.steuerId.steuerNummer);
    schreibeFeld(satz->id2, id.steuerId.id2);
    schreibeFeld(satz->id3, id.steuerId.id3);
    schreibeFeld(satz->zeitraum, id.veranlagungszeitraum.text);
    schreibeFeld(satz->unterfallart, fall->getUnterfallart().name);
    schreibeFeld(satz->vorsatzArt, fall->getVorsatzArt());

    VemoDate* datum = nullptr;
    bool gesetzt = fall->getDatum2(&datum);
    schreibeDatum(gesetzt, datum, satz->datum2, satz->zeit2);
    datum = nullptr;
    gesetzt = fall->getDatum1(&datum);
    schreibeDatum(gesetzt, datum, satz->datum1, satz->zeit1);

    schreibeFeld(satz->kopfText48, fall->getKopfText48());
    {
        DatenLieferant const lieferant = fall->getDatenLieferant();
        schreibeFeld(satz->lieferant1, lieferant.text1);
        schreibeFeld(satz->lieferant2, lieferant.text2);
        schreibeFeld(satz->lieferant3, lieferant.text3);
        schreibeFeld(satz->lieferant4, lieferant.text4);
    }
    schreibeFeld(satz->kopfText49, fall->getKopfText49());
    schreibeFeld(satz->kopfText47, fall->getKopfText47());
    schreibeFeld(satz->ordnungsText, fall->getOrdnungsText());
    schreibeFeld(satz->kopfText53, fall->getKopfText53(), sizeof(satz->kopfText53));
    schreibeFeld(satz->kopfText51, fall->getKopfText51());
    schreibeFeld(satz->text80, fall->getText80());
    schreibeFeld(satz->text81, fall->getText81());
    schreibeFeld(satz->langText, fall->getLangText());
}

}  // namespace pruvo
