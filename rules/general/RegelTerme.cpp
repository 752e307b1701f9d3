/*
 * Evaluates the general rules row by row against the tax case and reports their findings. A step
 * enters through fuehreAus, which picks the ids valid in the year, points the context at the right
 * form and calls the row's interpreter. The interpreters combine presence, value and sum terms
 * that read at that form, and on a hit store the error flag before they report. Ids, generation
 * and form travel in the shared context, so terms and reports depend on fuehreAus having set them
 * first.
 */
#include "rules/general/RegelTerme.h"

#include <cstring>
#include <typeinfo>

#include "primitives/Primitive.h"
#include "vemo/util.h"

namespace pruvo {
namespace regeln {

namespace {

std::string const ZEILE_01 = "01";

// Calls f(key, negativ) for every key of the list, in order. The keys are short texts
// (seven digits), so building them allocates nothing.
template <class F>
bool fuerJedenTeil(char const* text, F&& f) {
    // A missing text counts as walked to the end, so a list without zusatz still gives true.
    if (text == nullptr) return true;
    char const* p = text;
    while (*p != '\0') {
        char const* ende = std::strchr(p, ';');
        if (ende == nullptr) ende = p + std::strlen(p);
        bool negativ = false;
        char const* anfang = p;
        // The sign is split from the key: "6005301;-6005701" yields 6005301 with negativ false,
        // then 6005701 with negativ true.
        if (anfang < ende && *anfang == '-') {
            negativ = true;
            ++anfang;
        }
        // Empty pieces and a lone "-" are passed over without calling f.
        if (anfang < ende) {
            if (!f(std::string(anfang, ende), negativ)) return false;
        }
        p = (*ende == ';') ? ende + 1 : ende;
    }
    return true;
}

// f returns false to stop the walk; the result tells whether the walk went to the end.
template <class F>
bool fuerJeden(Liste const& liste, F&& f) {
    // The && carries a stop across both parts: once f returns false within text, zusatz is not
    // walked at all.
    return fuerJedenTeil(liste.text, f) && fuerJedenTeil(liste.zusatz, f);
}

// Joins both parts for the host's list type, with a separator only when both hold text. Signs are
// not stripped here, unlike in the walk above.
std::string listenText(Liste const& liste) {
    std::string text = liste.text ? liste.text : "";
    if (liste.zusatz != nullptr && *liste.zusatz != '\0') {
        if (!text.empty()) text += ';';
        text += liste.zusatz;
    }
    return text;
}

}  // namespace

// --- ids -------------------------------------------------------------------------------

RegelId RegelNr::alsRegelId() const {
    if (text != nullptr) return RegelId(std::string(text));
    return RegelId(nummer);
}

Kennung const* kennungFuer(Regel const& regel, int jahr, int* generation) {
    // On this exit *generation keeps its old value, so a caller must test the result before using
    // the index.
    if (jahr < regel.vonJahr || jahr > regel.bisJahr || regel.kennungen.anzahl < 1)
        return nullptr;
    int g = 0;
    // Relies on abJahr rising, since the last match wins. For id(600270, 1, 2007, 600271, 1), 2006
    // yields 600270 at index 0 and 2007 yields 600271 at index 1.
    for (int i = 1; i < regel.kennungen.anzahl; ++i)
        if (regel.kennungen.k[i].abJahr <= jahr) g = i;
    if (generation != nullptr) *generation = g;
    return &regel.kennungen.k[g];
}

// Walks back from g to the nearest entry that is set: with entries 0 and 2 given, g = 1 takes
// entry 0 and g = 2 takes entry 2. Entry 0 is returned even when it is unset.
Liste const& jeGeneration(Liste const (&werte)[3], int g) {
    for (int i = g; i > 0; --i)
        if (werte[i].gesetzt()) return werte[i];
    return werte[0];
}

// Here keine marks "not given", so a row need state a tolerance only where it changes. If nothing
// is given, keine comes back and EQ treats it as t001.
Toleranz jeGeneration(Toleranz const (&werte)[3], int g) {
    for (int i = g; i > 0; --i)
        if (werte[i] != Toleranz::keine) return werte[i];
    return werte[0];
}

// --- context ---------------------------------------------------------------------------

RegelKontext::RegelKontext(vemo::data::VEMOSteuerFallBase* f, SteuerIdSatz* s,
                           Veranlagungszeitraum const& vz, PruefErgebnis* e, int* fl)
    : fall(f),
      satz(s),
      ergebnis(e),
      fehler(fl),
      jahr(vz.jahr),
      jahrText(vz.text),
      form1{1, "00001"},
      aktuell{1, "00001"},
      form(&aktuell),
      strom(std::ios::in | std::ios::out) {}

void RegelKontext::setzeFormular(long n) {
    aktuell.nummer = n;
    aktuell.text = vemo::vemoutil::formatNumericUnsigned(vemo::vemoutil::long2String(n), 5);
}

// --- terms -----------------------------------------------------------------------------

std::string zeilenText(int zeile) {
    if (zeile == 1) return ZEILE_01;
    return vemo::vemoutil::formatNumeric(vemo::vemoutil::int2String(zeile), 2);
}

bool P(RegelKontext& k, Feld feld, int zeile) {
    if (zeile == 1) return isVorhanden(k.satz, k.jahrText, feld, ZEILE_01, k.form->text);
    return isVorhanden(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
}

// The reference points into the context, and the next T call overwrites it. Compare or copy the
// text before reading another field.
std::string const& T(RegelKontext& k, Feld feld, int zeile) {
    k.wertText = getWertText(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
    return k.wertText;
}

double D(RegelKontext& k, Feld feld, int zeile) {
    if (zeile == 1) return getWertDouble(k.satz, k.jahrText, feld, ZEILE_01, k.form->text);
    return getWertDouble(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
}

VemoNumber N(RegelKontext& k, Feld feld) {
    bool flag = false;
    return k.fall->getFeldZahl(&flag, feld, k.form->nummer, 1);
}

bool EX(RegelKontext& k) {
    return k.fall->isVordruckVorhanden(VordruckId("EUER"), k.form->nummer);
}

std::string KZ(RegelKontext& k) {
    // The declaration case is the host's; any other tax case ends the call with bad_cast.
    return dynamic_cast<vemo::data::VEMOErklSteuerFall&>(*k.fall).getKennzeichen();
}

// Signs are ignored, and an empty list gives false. The answer comes from gefunden, because the
// walk's own result is true for an empty list.
bool ANY(RegelKontext& k, Liste const& liste, int zeile) {
    bool gefunden = false;
    fuerJeden(liste, [&](std::string const& feld, bool) {
        gefunden = isVorhanden(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
        return !gefunden;
    });
    return gefunden;
}

// An empty list gives true, as no key stops the walk.
bool ALL(RegelKontext& k, Liste const& liste, int zeile) {
    return fuerJeden(liste, [&](std::string const& feld, bool) {
        return isVorhanden(k.satz, k.jahrText, feld, zeilenText(zeile), k.form->text);
    });
}

bool NONE(RegelKontext& k, Liste const& liste, int zeile) { return !ANY(k, liste, zeile); }

// Adds strictly in list order, since double addition can round differently in another order. Keys
// with values 100 and 30, the second signed "-", give 70.
double SUM(RegelKontext& k, Liste const& liste) {
    double summe = 0.0;
    fuerJeden(liste, [&](std::string const& feld, bool negativ) {
        double wert = getWertDouble(k.satz, k.jahrText, feld, ZEILE_01, k.form->text);
        summe = negativ ? summe - wert : summe + wert;
        return true;
    });
    return summe;
}

VemoNumber NSUM(RegelKontext& k, Liste const& liste) {
    VemoNumber summe;
    fuerJeden(liste, [&](std::string const& feld, bool negativ) {
        bool flag = false;
        // The reference is used up before the next getFeldZahl call, because the host keeps it
        // valid only until then.
        VemoNumber const& wert = k.fall->getFeldZahl(&flag, feld, k.form->nummer, 1);
        if (negativ)
            summe -= wert;
        else
            summe += wert;
        return true;
    });
    return summe;
}

bool ANYROW(RegelKontext& k, Feld feld) {
    bool gefunden = false;
    // There is no early exit: stopping at the first hit would change the sequence of calls into
    // the host, which counts as part of a rule's behaviour.
    for (int r = 1; r <= 99; ++r)
        if (P(k, feld, r)) gefunden = true;
    return gefunden;
}

double RSUM(RegelKontext& k, Feld feld) {
    double summe = 0.0;
    for (int r = 1; r <= 99; ++r) summe += D(k, feld, r);
    return summe;
}

unsigned long COUNT(RegelKontext& k, Liste const& liste) {
    return vemo::vemobasis::getAnzahl(*k.fall, FeldSchluesselListe(listenText(liste)),
                                      static_cast<unsigned long>(k.form->nummer), 1);
}

unsigned long ALLE(RegelKontext& k, Liste const& liste) {
    return vemo::vemobasis::getAlle(*k.fall, FeldSchluesselListe(listenText(liste)),
                                    static_cast<unsigned long>(k.form->nummer), 1);
}

bool TEILWEISE(RegelKontext& k, Liste const& liste) {
    unsigned long anzahl = COUNT(k, liste);
    // A count of 0 settles the answer without calling ALLE. With ALLE at 5, a count of 2 gives
    // true, while 0 and 5 give false.
    return anzahl != 0 && anzahl < ALLE(k, liste);
}

bool EQ001(double a, double b) { return isGleich(a, b); }
bool EQ201(double a, double b) { return isGleichMax2(a, b); }
bool EQ501(double a, double b) { return isGleichMax5(a, b); }
bool EQCT(VemoNumber& a, VemoNumber const& b) { return isGleichAufCent(a, b); }

bool EQ(Toleranz t, double a, double b) {
    switch (t) {
        case Toleranz::t201: return EQ201(a, b);
        case Toleranz::t501: return EQ501(a, b);
        case Toleranz::t001:
        case Toleranz::keine: break;
    }
    return EQ001(a, b);
}

std::size_t LEN(std::string const& t) { return t.size(); }

// An empty text passes, so a rule that needs at least one digit must test LEN as well.
bool DIGITS(std::string const& t) {
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

bool ISNUM(std::string const& t) { return vemo::vemoutil::isNumeric(t); }

std::string SUB(std::string const& t, std::size_t i, std::size_t n) {
    // substr throws when i lies beyond the end, hence the test first. A length that is too large
    // is merely cut: SUB("2007", 2, 5) gives "07".
    if (i >= t.size()) return std::string();
    return t.substr(i, n);
}

VemoNumber NUM(std::string const& t) { return VemoNumber(t); }
VemoDate DATE(std::string const& t) { return VemoDate(t); }
long LONG(std::string const& t) { return vemo::vemoutil::string2Long(t); }

// Compares whole pieces, so "1" does not match a set holding only "12". A null or empty set gives
// false.
bool IN(std::string const& t, char const* werte) {
    // The set holds whole texts between ";"; a "-" is part of its text.
    for (char const* p = werte; p != nullptr && *p != '\0';) {
        char const* ende = std::strchr(p, ';');
        std::size_t laenge = ende ? static_cast<std::size_t>(ende - p) : std::strlen(p);
        if (t.size() == laenge && t.compare(0, laenge, p, laenge) == 0) return true;
        p = ende ? ende + 1 : p + laenge;
    }
    return false;
}

// --- reports ---------------------------------------------------------------------------

void setzeFehler(RegelKontext& k) { *k.fehler = 1; }

// Channel L ignores the regel argument and sends row and form as texts; S and LD send them as
// numbers. The error flag is not touched here, so callers store it themselves.
void melde(RegelKontext& k, Formular const& form, Kanal kanal, RegelNr regel, long ergebnisId,
           Feld feld, long zeile) {
    switch (kanal) {
        case Kanal::L:
            meldeFehler(k.satz, k.jahrText, feld, zeilenText(static_cast<int>(zeile)), form.text,
                        ergebnisId, 0);
            return;
        case Kanal::S:
            k.ergebnis->addFehler(regel.alsRegelId(), PruefErgebnisId(ergebnisId), 0, feld,
                                  form.nummer, zeile, "");
            return;
        case Kanal::LD:
            k.ergebnis->addFehlerListe(regel.alsRegelId(), PruefErgebnisId(ergebnisId),
                                       FeldSchluesselListe(feld), 0, form.nummer, zeile, "");
            return;
    }
}

// Needs k.kennung, which is null until fuehreAus has set it for a running rule.
void melde(RegelKontext& k, Kanal kanal, Feld feld, int zeile) {
    melde(k, *k.form, kanal, k.kennung->regel, k.kennung->ergebnisId, feld, zeile);
}

// The flag is stored first, so it stays set even if a report throws. Null entries are unused
// places and are skipped.
void befund(RegelKontext& k, Kanal kanal, Gemeldet const& felder) {
    setzeFehler(k);
    for (Feld f : felder.f)
        if (f != nullptr) melde(k, kanal, f);
}

void befund(RegelKontext& k, Kanal kanal, Feld feld) {
    setzeFehler(k);
    melde(k, kanal, feld);
}

// --- shapes ----------------------------------------------------------------------------

void pruefe(RegelKontext& k, PflichtRegel const& r) {
    if (r.ex && !EX(k)) return;
    if (!P(k, r.feld)) befund(k, r.kanal, r.gemeldet);
}

void pruefe(RegelKontext& k, PartnerRegel const& r) {
    if (!P(k, r.feld)) return;
    switch (r.test) {
        case WertTest::nichtNull:
            // Uses the tolerance of EQ001, so 0.0005 counts as zero here, whereas the positiv test
            // below has no tolerance and lets 0.0005 through.
            if (EQ001(0.0, D(k, r.feld))) return;
            break;
        case WertTest::positiv:
            if (!(D(k, r.feld) > 0.0)) return;
            break;
        case WertTest::keiner:
            break;
    }
    if (!P(k, r.partner)) befund(k, r.kanal, r.gemeldet);
}

// Both flags select the case: true with false reports a field whose list is empty, false with true
// reports a missing field although something in the list is present.
void pruefe(RegelKontext& k, VorhandenRegel const& r) {
    if (P(k, r.feld) != r.feldVorhanden) return;
    if (ANY(k, r.liste) == r.listeEiner) befund(k, r.kanal, r.feld);
}

void pruefe(RegelKontext& k, TeilweiseRegel const& r) {
    if (!TEILWEISE(k, r.liste)) return;
    setzeFehler(k);
    // Signs are dropped, so the bare key is reported. The text behind c_str() lives only for this
    // one callback.
    fuerJeden(r.liste, [&](std::string const& feld, bool) {
        melde(k, r.kanal, feld.c_str());
        return true;
    });
}

void pruefe(RegelKontext& k, NurSummeRegel const& r) {
    if (!P(k, r.summe)) return;
    // The comparison with 0 is exact, without tolerance, and a zero total spares the COUNT call.
    if (N(k, r.summe) != 0 && COUNT(k, jeGeneration(r.teile, k.generation)) == 0)
        befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, SummenRegel const& r) {
    Liste const& teile = jeGeneration(r.teile, k.generation);
    if (!P(k, r.summe) || !ANY(k, teile)) return;
    double summe = SUM(k, teile);
    double wert = D(k, r.summe);
    Toleranz t = jeGeneration(r.toleranz, k.generation);
    // The argument order matters because the tolerance is laid around the second value. With t201
    // and parts adding up to 150, a total of 152 passes and 153 is reported.
    bool gleich = r.vergleich == Vergleich::summeZuWert ? EQ(t, summe, wert) : EQ(t, wert, summe);
    if (!gleich) befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, SpaltenRegel const& r) {
    // Asking for the total first spares the 99 row queries of ANYROW when it has no entry.
    if (!P(k, r.summe) || !ANYROW(k, r.spalte)) return;
    double summe = RSUM(k, r.spalte);
    if (!EQ(r.toleranz, summe, D(k, r.summe))) befund(k, r.kanal, r.summe);
}

void pruefe(RegelKontext& k, PaarRegel const& r) {
    if (!P(k, r.a) || !P(k, r.b)) return;
    // Reading a into a variable fixes the order of the two host reads; as two arguments of one
    // call their order would be unspecified.
    double a = D(k, r.a);
    if (!EQ001(a, D(k, r.b))) {
        Gemeldet beide;
        beide.f[0] = r.a;
        beide.f[1] = r.b;
        befund(k, r.kanal, beide);
    }
}

void pruefe(RegelKontext& k, WertebereichRegel const& r) {
    if (!P(k, r.feld)) return;
    if (!IN(T(k, r.feld), r.werte)) befund(k, r.kanal, r.feld);
}

void pruefe(RegelKontext& k, EigeneRegel const& r) { r.pruefung(k, r); }

// --- index -----------------------------------------------------------------------------

void RegelVerzeichnis::trageEin(Regel const& regel, Lauf l) {
    // A row gets one entry per generation, all pointing at the same row, so the tables must
    // outlive the index.
    for (int i = 0; i < regel.kennungen.anzahl; ++i)
        liste.push_back(Eintrag{regel.kennungen.k[i].ergebnisId, &regel, l});
}

// The first entry wins if an id was entered twice, which makes the order of the trageEin calls
// matter in that case.
RegelVerzeichnis::Eintrag const* RegelVerzeichnis::finde(long ergebnisId) const {
    for (Eintrag const& e : liste)
        if (e.ergebnisId == ergebnisId) return &e;
    return nullptr;
}

void fuehreAus(RegelKontext& k, Schritt const& s) {
    int generation = 0;
    Kennung const* kennung = kennungFuer(*s.regel, k.jahr, &generation);
    // Keeps a rule listed under several ids from running at each of them: in 2007 the step 600270
    // returns here and only 600271 runs.
    if (kennung == nullptr || kennung->ergebnisId != s.ergebnisId) return;
    k.kennung = kennung;
    k.generation = generation;
    // Both FORM1 and VOR_SCHLEIFE read form 1; the pointer goes back to the current form after the
    // run.
    k.form = s.regel->bereich == Bereich::jeForm ? &k.aktuell : &k.form1;
    s.lauf(k, *s.regel);
    k.form = &k.aktuell;
}

}  // namespace regeln
}  // namespace pruvo
