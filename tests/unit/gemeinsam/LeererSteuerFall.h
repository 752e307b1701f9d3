// A tax case of the plain base type, not a declaration case: year 2009, case type 77,
// header kind "1", no form, no entry and empty header texts. Writes are accepted and
// dropped. Tests derive from it and answer differently only where they need to.
#pragma once

#include <string>

#include "vemo/steuerfall.h"

namespace gemeinsam {

class LeererSteuerFall : public vemo::data::VEMOSteuerFallBase {
public:
    LeererSteuerFall() : VEMOSteuerFallBase(SteuerFallId()) {}
    bool setFeldWert(FeldSchluessel const&, std::string const&, bool) override { return true; }
    std::string const& getFeldWert(bool*, std::string const&, long, long) override { return leer; }
    VemoNumber const& getFeldZahl(bool*, std::string const&, long, long) override { return null; }
    bool hatFeldWert(std::string const&, long, long) override { return false; }
    bool isFeldVorhanden(int, std::string const&, long, long) override { return false; }
    bool isFeldVorhanden(char const*, long, long) override { return false; }
    bool isVordruckVorhanden(VordruckId const&, long) override { return false; }
    long getAnzahlVordrucke(VordruckId const&) override { return 0; }
    FeldIterator* getFeldIterator() override { return nullptr; }
    void setSteuerFallId(SteuerFallId const&) override {}
    std::string getVorsatzArt() override { return "1"; }
    DatenLieferant getDatenLieferant() override { return DatenLieferant(); }
    bool getDatum1(VemoDate**) override { return false; }
    bool getDatum2(VemoDate**) override { return false; }
    std::string getKopfText47() override { return ""; }
    std::string getKopfText48() override { return ""; }
    std::string getKopfText49() override { return ""; }
    Unterfallart getUnterfallart() override { return Unterfallart(77); }
    std::string getKopfText51() override { return ""; }
    long getJahr() override { return 2009; }
    std::string getKopfText53() override { return ""; }
    int getArtKennzahl() override { return 1; }
    std::string getArtText() override { return ""; }
    std::string getKennzeichen() override { return ""; }
    std::string getLangText() override { return ""; }
    std::string getText80() override { return ""; }
    std::string getText81() override { return ""; }
    std::string getJaNein() override { return ""; }
    std::string getOrdnungsText() override { return ""; }

protected:
    std::string leer;
    VemoNumber null;
};

}  // namespace gemeinsam
