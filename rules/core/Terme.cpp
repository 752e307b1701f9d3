#include "rules/core/Terme.h"

#include <cmath>

#include "primitives/Primitive.h"
#include "vemo/util.h"

namespace pruvo {
namespace regeln {

namespace {
std::string const ZEILE_01 = "01";
}

std::string zeilenText(int zeile) {
    if (zeile == 1) return ZEILE_01;
    return vemo::vemoutil::formatNumeric(vemo::vemoutil::int2String(zeile), 2);
}

bool isVorhanden(RegelKontext& k, Feld feld, int zeile) {
    if (zeile == 1) return pruvo::isVorhanden(k.satz, k.jahrText, feld, ZEILE_01, k.form->text);
    return pruvo::isVorhanden(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
}

std::string const& getWertText(RegelKontext& k, Feld feld, int zeile) {
    k.wertText = pruvo::getWertText(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
    return k.wertText;
}

double getWertDouble(RegelKontext& k, Feld feld, int zeile) {
    if (zeile == 1) return pruvo::getWertDouble(k.satz, k.jahrText, feld, ZEILE_01, k.form->text);
    return pruvo::getWertDouble(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
}

bool isFeldVorhanden(RegelKontext& k, Feld feld, long zeile) {
    return k.fall->isFeldVorhanden(feld, k.form->nummer, zeile);
}

VemoNumber getFeldZahl(RegelKontext& k, Feld feld, long zeile) {
    // The host's reference is valid only until its next call: copied at once. The flag
    // is passed and never read.
    bool flag = false;
    return k.fall->getFeldZahl(&flag, feld, k.form->nummer, zeile);
}

long long CT(double x) {
    // The cents as the rules state them: x * 100.0 truncated toward zero. The rules were
    // written for a 32-bit result; the host admits amounts of twelve integer digits, whose
    // cents need 64 bits. Every amount within the 32-bit range gives the same cents.
    double cent = x * 100.0;
    if (std::isnan(cent)) return 0;
    if (cent >= 9223372036854775807.0) return 9223372036854775807LL;
    if (cent <= -9223372036854775808.0) return -9223372036854775807LL - 1;
    return static_cast<long long>(cent);
}

}  // namespace regeln
}  // namespace pruvo
