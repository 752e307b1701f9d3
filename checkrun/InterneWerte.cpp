#include "checkrun/InterneWerte.h"

#include <typeinfo>

#include "primitives/Zugriff.h"
#include "vemo/util.h"

namespace pruvo {

namespace {

// Pieces of the long text: 999 characters each in 0100073 and 0100074, the rest in 0100075.
std::string::size_type const LANGTEXT_STUECK = 999;

void setzeIntern(SteuerIdSatz* satz, std::string const& jahrText, char const* kennzahl,
                 std::string const& wert) {
    setzeWert(satz, jahrText, kennzahl, "01", "00001", "ESt1A", "C", wert);
}

FeldSchluessel feldSchluessel(char const* kennzahl, long index, long lfdNr) {
    FeldSchluessel feld;
    feld.kontext = 0;
    feld.kennzahl = kennzahl;
    feld.index = index;
    feld.lfdNr = lfdNr;
    return feld;
}

// A tax number that the host can put into its display form: 13 digits, "0" at index 4.
// The length counts the untrimmed text, so blanks around the digits make it unusable.
bool istVerwendbareSteuernummer(std::string const& nummer) {
    return !vemo::vemoutil::trim(nummer, " \t\r\n").empty() && nummer.size() == 13 &&
           vemo::vemoutil::isOnlyDigits(nummer) && nummer[4] == '0';
}

}  // namespace

std::string formatiereSteuernummer(std::string const& text) {
    std::string const nummer = text.substr(0, 13);
    // Terminated before the host writes, and after, whatever the host leaves in it.
    char puffer[15] = {};
    Format_StNr(nummer.c_str(), puffer);
    puffer[sizeof(puffer) - 1] = '\0';
    return std::string(puffer);
}

std::string setzeInterneWerte(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                              std::string const& jahrText) {
    std::string ordnungsText = fall->getOrdnungsText();
    setzeIntern(satz, jahrText, "0100070", ordnungsText);

    // Throws std::bad_cast for a case that is no declaration case.
    vemo::data::VEMOErklSteuerFall& erkl = dynamic_cast<vemo::data::VEMOErklSteuerFall&>(*fall);

    if (!erkl.getText80().empty()) setzeIntern(satz, jahrText, "0100071", erkl.getText80());
    if (!erkl.getText81().empty()) setzeIntern(satz, jahrText, "0100072", erkl.getText81());

    if (erkl.getLangText().size() >= 1) {
        setzeIntern(satz, jahrText, "0100073", erkl.getLangText().substr(0, LANGTEXT_STUECK));
    }
    if (erkl.getLangText().size() >= LANGTEXT_STUECK + 1) {
        setzeIntern(satz, jahrText, "0100074",
                    erkl.getLangText().substr(LANGTEXT_STUECK, LANGTEXT_STUECK));
    }
    if (erkl.getLangText().size() >= 2 * LANGTEXT_STUECK + 1) {
        setzeIntern(satz, jahrText, "0100075", erkl.getLangText().substr(2 * LANGTEXT_STUECK));
    }

    // 0100076: the yes/no answer of the kind 1 with kind text "2", as "1" (ja) or "2" (nein),
    // at row 0 and form 0.
    if (erkl.getArtKennzahl() == 1 && erkl.getArtText() == "2") {
        std::string const jaNein = erkl.getJaNein();
        char const* wert = nullptr;
        if (jaNein == "ja") {
            wert = "1";
        } else if (jaNein == "nein") {
            wert = "2";
        }
        if (wert != nullptr) erkl.setFeldWert(feldSchluessel("0100076", 0, 0), wert, true);
    }
    return ordnungsText;
}

void fuegeSteuernummernEin(vemo::data::VEMOSteuerFallBase* fall, SteuerIdSatz* satz,
                           std::string const& jahrText) {
    long const anzahl = fall->getAnzahlVordrucke(VordruckId("EUER"));
    for (long f = 1; f <= anzahl; ++f) {
        std::string const vordruck =
            vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(f), 5);

        std::string const nummer = fall->steuerFallId.steuerId.steuerNummer;
        if (istVerwendbareSteuernummer(nummer)) {
            setzeWert(satz, jahrText, "6000012", "01", vordruck, "EUER", "C",
                      formatiereSteuernummer(nummer));
        }

        // The tax number entered in 6000026 goes into an empty 6000027, untested.
        if (fall->isFeldVorhanden("6000026", f, 1) && !fall->isFeldVorhanden("6000027", f, 1)) {
            bool flag = true;
            std::string const eingetragen = fall->getFeldWert(&flag, "6000026", f, 1);
            fall->setFeldWert(feldSchluessel("6000027", 1, f), formatiereSteuernummer(eingetragen),
                              true);
        }
    }
}

}  // namespace pruvo
