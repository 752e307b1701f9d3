#include "rules/tables/EinzelRegeln.h"

#include "primitives/Primitive.h"

namespace pruvo {
namespace tabellen {
namespace einzel {

namespace {
std::string const ZEILE_01 = "01";
}

bool vorhanden(FamilienKontext& k, Feld feld) {
    return isVorhanden(k.satz, k.jahrText, feld, ZEILE_01, k.formText);
}

double wert(FamilienKontext& k, Feld feld) {
    return getWertDouble(k.satz, k.jahrText, feld, ZEILE_01, k.formText);
}

bool existiert(FamilienKontext& k, Feld feld) { return k.fall->isFeldVorhanden(feld, k.form, 1); }

bool einerExistiert(FamilienKontext& k, Feld const (&felder)[3]) {
    for (Feld f : felder)
        if (f != nullptr && existiert(k, f)) return true;
    return false;
}

VemoNumber zahl(FamilienKontext& k, Feld feld) {
    // The host's reference is valid only until its next call: copied at once.
    bool flag = true;
    return k.fall->getFeldZahl(&flag, feld, k.form, 1);
}

void meldeListe(FamilienKontext& k, Feld feld, long ergebnisId) {
    *k.fehler = 1;
    meldeFehler(k.satz, k.jahrText, feld, ZEILE_01, k.formText, ergebnisId, 0);
}

void meldeEinzeln(FamilienKontext& k, char const* regelText, long ergebnisId, Feld feld) {
    *k.fehler = 1;
    k.ergebnis->addFehler(RegelId(std::string(regelText)), PruefErgebnisId(ergebnisId), 0, feld,
                          k.form, 1, "");
}

}  // namespace einzel
}  // namespace tabellen
}  // namespace pruvo
