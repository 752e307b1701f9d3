#include "masterdata/Stammdaten.h"

#include "masterdata/StammdatenGeneriert.h"

namespace pruvo {

namespace {

// All zero until the accessor first runs (static initialisation of a constant-initialised
// aggregate: no constructor runs, so the order of static initialisation cannot matter).
FeldDatenVerzeichnis feldDaten = {0, nullptr};
FormularDatenVerzeichnis formularDaten = {0, nullptr};
KennzahlDatenVerzeichnis kennzahlDaten = {0, nullptr};

}  // namespace

void initFeldDaten() {
    feldDaten.anzahl = generiert::ANZAHL_JAHRE;
    feldDaten.daten = generiert::feldJahre;
}

FeldDatenVerzeichnis* getFeldDaten() {
    if (feldDaten.anzahl == 0) initFeldDaten();
    return &feldDaten;
}

void initFormularDaten() {
    formularDaten.anzahl = generiert::ANZAHL_FORMULARE;
    formularDaten.daten = generiert::formulare;
}

FormularDatenVerzeichnis* getFormularDaten() {
    if (formularDaten.anzahl == 0) initFormularDaten();
    return &formularDaten;
}

void initKennzahlDaten() {
    kennzahlDaten.anzahl = generiert::ANZAHL_JAHRE;
    kennzahlDaten.daten = generiert::kennzahlJahre;
}

KennzahlDatenVerzeichnis* getKennzahlDaten() {
    if (kennzahlDaten.anzahl == 0) initKennzahlDaten();
    return &kennzahlDaten;
}

FeldFormatDesc const* getFeldFormatDesc(int nummer) {
    if (nummer < 1 || nummer > ANZAHL_FELDFORMAT_DESC) return nullptr;
    return &generiert::feldFormatDescs[nummer - 1];
}

}  // namespace pruvo
