/*
 * Checks rule rows against the form in the context, with one pruefe overload per row shape, and
 * names the field keys of a row with a matching felderDer overload. A pruefe returns silently when
 * its condition does not hold; otherwise it reports through befund or, for partial lists and row
 * groups, through setzeFehler and melde. Lists that change with the year are picked by generation:
 * pruefe takes it from the context, which must be set before the call, and felderDer derives it
 * from the year.
 */
#include "rules/general/Zeilenformen.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace pruvo {
namespace regeln {

namespace {
// Zero cents match neither sign.
bool hatVorzeichen(long long cent, int vorzeichen) { return vorzeichen < 0 ? cent < 0 : cent > 0; }
}  // namespace

void pruefe(RegelKontext& k, PflichtRegel const& r) {
    if (r.ex && !EX(k)) return;
    if (!isVorhanden(k, r.feld)) befund(k, r.kanal, r.gemeldet);
}

void pruefe(RegelKontext& k, PartnerRegel const& r) {
    if (!isVorhanden(k, r.feld)) return;
    switch (r.test) {
        case WertTest::nichtNull:
            // An entry that EQ001 takes for zero asks for no partner.
            if (EQ001(0.0, getWertDouble(k, r.feld))) return;
            break;
        case WertTest::positiv:
            if (!(getWertDouble(k, r.feld) > 0.0)) return;
            break;
        case WertTest::keiner: break;
    }
    if (!isVorhanden(k, r.partner)) befund(k, r.kanal, r.gemeldet);
}

void pruefe(RegelKontext& k, VorhandenRegel const& r) {
    // Comparing with the row's flags lets one check state opposite rules: feldVorhanden true with
    // listeEiner false reports a field standing without its list, and both true reports a field
    // that the list excludes.
    if (isVorhanden(k, r.feld) != r.feldVorhanden) return;
    if (ANY(k, r.liste) == r.listeEiner) befund(k, r.kanal, r.feld);
}

void pruefe(RegelKontext& k, TeilweiseRegel const& r) {
    if (!TEILWEISE(k, r.liste)) return;
    // The flag is set once for the whole list, before the first key is reported.
    setzeFehler(k);
    fuerJeden(r.liste, [&](std::string const& feld, bool) {
        melde(k, r.kanal, feld.c_str());
        return true;
    });
}

void pruefe(RegelKontext& k, NurSummeRegel const& r) {
    if (!isVorhanden(k, r.summe)) return;
    // A total of 0 passes even without parts, and the parts are counted only when the total is not
    // 0.
    if (getFeldZahl(k, r.summe) != 0 && COUNT(k, jeGeneration(r.teile, k.generation)) == 0)
        befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, SummenRegel const& r) {
    Liste const& teile = jeGeneration(r.teile, k.generation);
    // A total without parts passes here; NurSummeRegel is the shape that reports it.
    if (!isVorhanden(k, r.summe) || !ANY(k, teile)) return;
    double summe = SUM(k, teile);
    double wert = getWertDouble(k, r.summe);
    Toleranz t = jeGeneration(r.toleranz, k.generation);
    // The row decides only the order of the operands; both values have been read by now, the parts
    // first.
    bool gleich = r.vergleich == Vergleich::summeZuWert ? EQ(t, summe, wert) : EQ(t, wert, summe);
    if (!gleich) befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, SpaltenRegel const& r) {
    if (!isVorhanden(k, r.summe) || !ANYROW(k, r.spalte)) return;
    double summe = RSUM(k, r.spalte);
    if (!EQ(r.toleranz, summe, getWertDouble(k, r.summe))) befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, PaarRegel const& r) {
    if (!isVorhanden(k, r.a) || !isVorhanden(k, r.b)) return;
    double a = getWertDouble(k, r.a);
    if (!EQ001(a, getWertDouble(k, r.b))) {
        // Both keys go into one Gemeldet, so a single befund call reports the pair.
        Gemeldet beide;
        beide.f[0] = r.a;
        beide.f[1] = r.b;
        befund(k, r.kanal, beide);
    }
}

void pruefe(RegelKontext& k, WertebereichRegel const& r) {
    if (!isVorhanden(k, r.feld)) return;
    if (!IN(getWertText(k, r.feld), r.werte)) befund(k, r.kanal, r.feld);
}

// The function pointer is called without a test, so every row must set it.
void pruefe(RegelKontext& k, EigeneRegel const& r) { r.pruefung(k, r); }

void pruefe(RegelKontext& k, GenaueSummenRegel const& r) {
    if (!isVorhanden(k, r.summe)) return;
    // With TeilTest::anzahl the presence question goes to another list than the sum, so a part
    // named only in teile does not trigger the check.
    bool teilVorhanden = r.test == TeilTest::anzahl ? COUNT(k, r.anzahl) != 0 : ANY(k, r.teile);
    if (!teilVorhanden) return;
    bool ungleich;
    // The branches differ in which side is read first, not in the result: parts of 100.00 against
    // a total of 100.01 are a finding in both.
    if (r.vergleich == Vergleich::wertZuSumme) {
        VemoNumber wert = getFeldZahl(k, r.summe);
        ungleich = wert != NSUM(k, r.teile);
    } else {
        VemoNumber summe = NSUM(k, r.teile);
        ungleich = summe != getFeldZahl(k, r.summe);
    }
    if (ungleich) befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, ZeilenGruppenRegel const& r) {
    // An empty row does not end the loop, so rows after a gap are still checked.
    for (int zeile = 1; zeile <= 99; ++zeile) {
        int anzahl = 0;
        for (Feld feld : r.felder)
            if (isVorhanden(k, feld, zeile)) ++anzahl;
        // Two fields filled at row 7 give anzahl 2 and a message for row 7; counts of 0 and 3
        // pass.
        if (anzahl == 1 || anzahl == 2) {
            setzeFehler(k);
            melde(k, r.kanal, "???????", zeile);
        }
    }
}

void pruefe(RegelKontext& k, CentGrenzeRegel const& r) {
    // The limit itself is a finding: with grenze 50000, an amount of 500.00 is reported and 499.99
    // is not.
    if (isVorhanden(k, r.feld) && CT(getWertDouble(k, r.feld)) >= r.grenze)
        befund(k, r.kanal, r.feld);
}

void pruefe(RegelKontext& k, OhneGrundlageRegel const& r) {
    // One counted entry in ohne is enough to keep the rule quiet, however many mit holds.
    if (COUNT(k, r.mit) != 0 && COUNT(k, r.ohne) == 0) befund(k, r.kanal, r.gemeldet);
}

void pruefe(RegelKontext& k, UebersteigtRegel const& r) {
    // With egal the switch field is not looked up, so its key may stay null.
    if (r.schalter != Schalter::egal &&
        isVorhanden(k, r.schalterFeld) != (r.schalter == Schalter::mit))
        return;
    if (!ANY(k, r.links)) return;
    // Without rechtsVorhanden an empty right side goes on to the comparison as zero, so any
    // positive left sum is a finding.
    if (r.rechtsVorhanden && !ANY(k, r.rechts)) return;
    VemoNumber links = NSUM(k, r.links);
    if (links > NSUM(k, r.rechts)) befund(k, r.kanal, r.gemeldet);
}

void pruefe(RegelKontext& k, VorzeichenRegel const& r) {
    if (!isVorhanden(k, r.a) || !isVorhanden(k, r.b)) return;
    // Signs are judged on cents, after CT. With vorzeichenA 1 and vorzeichenB -1, 5.00 and -3.00
    // are a finding, reported on a alone.
    if (hatVorzeichen(CT(getWertDouble(k, r.a)), r.vorzeichenA) &&
        hatVorzeichen(CT(getWertDouble(k, r.b)), r.vorzeichenB))
        befund(k, r.kanal, r.a);
}

namespace {

// Appends the given fields, leaving out the empty ones.
void gib(std::vector<std::string>& felder, std::initializer_list<Feld> liste) {
    // The null test must come first, because a std::string cannot be built from a null pointer.
    for (Feld f : liste)
        if (f != nullptr) felder.push_back(f);
}

void gib(std::vector<std::string>& felder, Liste const& liste) {
    fuerJeden(liste, [&felder](std::string const& feld, bool) {
        felder.push_back(feld);
        return true;
    });
}

void gib(std::vector<std::string>& felder, Gemeldet const& gemeldet) {
    for (Feld f : gemeldet.f)
        if (f != nullptr) felder.push_back(f);
}

// The generation of the row's ids in the year (0 outside its years).
int generation(Regel const& r, int jahr) {
    // The id itself is dropped; only the generation counts, found by the same lookup that
    // fuehreAus uses.
    int g = 0;
    kennungFuer(r, jahr, &g);
    return g;
}

}  // namespace

void felderDer(PflichtRegel const& r, int, std::vector<std::string>& felder) {
    // Keys are not made unique: a row that reports the field it checks appends that key twice.
    gib(felder, {r.feld, r.gemeldet});
}

void felderDer(PartnerRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.feld, r.partner, r.gemeldet});
}

void felderDer(VorhandenRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.feld});
    gib(felder, r.liste);
}

void felderDer(TeilweiseRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, r.liste);
}

void felderDer(NurSummeRegel const& r, int jahr, std::vector<std::string>& felder) {
    gib(felder, {r.summe});
    // Parts of other generations are left out, so covering a whole row takes one call for a year
    // of each generation.
    gib(felder, jeGeneration(r.teile, generation(r, jahr)));
}

void felderDer(SummenRegel const& r, int jahr, std::vector<std::string>& felder) {
    gib(felder, {r.summe});
    gib(felder, jeGeneration(r.teile, generation(r, jahr)));
}

void felderDer(SpaltenRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.summe, r.spalte});
}

void felderDer(PaarRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.a, r.b});
}

void felderDer(WertebereichRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.feld});
}

void felderDer(EigeneRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, r.gemeldet);
}

void felderDer(GenaueSummenRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.summe});
    // The count list is named even when the row's test is irgendeiner and pruefe does not read it.
    gib(felder, r.anzahl);
    gib(felder, r.teile);
}

void felderDer(ZeilenGruppenRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.felder[0], r.felder[1], r.felder[2]});
}

void felderDer(CentGrenzeRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.feld});
}

void felderDer(OhneGrundlageRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, r.mit);
    gib(felder, r.ohne);
    gib(felder, r.gemeldet);
}

void felderDer(UebersteigtRegel const& r, int, std::vector<std::string>& felder) {
    // A row without a switch field may hold null here, which gib leaves out.
    gib(felder, {r.schalterFeld});
    gib(felder, r.links);
    gib(felder, r.rechts);
    gib(felder, r.gemeldet);
}

void felderDer(VorzeichenRegel const& r, int, std::vector<std::string>& felder) {
    gib(felder, {r.a, r.b});
}

}  // namespace regeln
}  // namespace pruvo
