// The in-memory declaration case of the stand-in host.
#include "vemobasis/MemorySteuerFall.h"

#include <cstring>

#include "vemoutil/HostKonfiguration.h"

namespace vemo {
namespace host {

namespace {

// Holds the fields of one declaration in memory and answers reads, existence checks, form counts
// and header queries. Writes arrive through setFeldWert, which also logs them in geschrieben, or
// through fuelleFeldWert, which does not; both end in schreibe. The map eintraege owns the
// entries. For fields that imFeld accepts, trageEin adds a pointer to a hash table of columns,
// keyed by kennung and lfdNr, with one row per index. Map and table must therefore stay in step,
// and an entry must keep its address once it is stored.
std::string const leer;

// The table size must be a power of two because maske is size minus 1. Six bits give 64 slots,
// maske 63 and verschiebung 58; each doubling lowers verschiebung by 1.
constexpr int ANFANGSBITS = 6;
constexpr std::size_t ANFANGSGROESSE = std::size_t(1) << ANFANGSBITS;

}  // namespace

// Walks the entries in the order of the map; sees every overwrite, and entries added
// behind its position. Owned by the case.
class MemorySteuerFall::Iterator : public FeldIterator {
public:
    // On an empty case pos starts at the end and stays there, even if entries are added later.
    explicit Iterator(Eintraege& e) : eintraege(e), pos(e.begin()) {
        gueltig = pos != eintraege.end() ? 1 : 0;
    }
    virtual ~Iterator() {}

    virtual std::string getFeldKennung() {
        zaehleAufruf("FeldIterator::getFeldKennung");
        return gueltig ? std::string(pos->first.kennzahl) : std::string();
    }
    // At the end this returns a default-built key. kontext is set to 0 because the map does not
    // store it.
    virtual FeldSchluessel getFeldSchluessel() {
        zaehleAufruf("FeldIterator::getFeldSchluessel");
        FeldSchluessel f;
        if (gueltig) {
            f.kontext = 0;
            f.kennzahl = std::string(pos->first.kennzahl);
            f.lfdNr = pos->first.lfdNr;
            f.index = pos->first.index;
        }
        return f;
    }
    virtual std::string getWert() {
        zaehleAufruf("FeldIterator::getWert");
        return gueltig ? pos->second.wert : std::string();
    }
    virtual void weiter() {
        zaehleAufruf("FeldIterator::weiter");
        // Stepping past the end would be undefined, so further calls there change nothing.
        if (pos != eintraege.end()) ++pos;
        gueltig = pos != eintraege.end() ? 1 : 0;
    }

private:
    Eintraege& eintraege;
    Eintraege::iterator pos;
};

MemorySteuerFall::MemorySteuerFall(long j, int f, long anzahlEuer, Kopfdaten const& k)
    : VEMOErklSteuerFall(SteuerFallId(SteuerId(SteuerNummer(), k.id2, k.id3), Unterfallart(f),
                                      Veranlagungszeitraum(static_cast<int>(j), "YYYY"))),
      jahr(j),
      fallart(f),
      euer(anzahlEuer),
      kopf(k),
      spalten(ANFANGSGROESSE, Spalte{LEER, 0, nullptr, 0, 0}),
      maske(ANFANGSGROESSE - 1),
      verschiebung(64 - ANFANGSBITS) {
    // The base was built with a default SteuerNummer; the real one from the header data is put in
    // here.
    steuerFallId.steuerId.steuerNummer = k.steuernummer;
}

MemorySteuerFall::~MemorySteuerFall() {}

// Returns null on a miss. The const_cast lets const lookups hand out an entry that schreibe may
// overwrite and getFeldZahl may fill with its cached number.
MemorySteuerFall::Eintrag* MemorySteuerFall::findeInMap(std::string_view kennzahl, long lfdNr,
                                                        long index) const {
    auto it = eintraege.find(Suche{lfdNr, vorderteil(kennzahl), kennzahl, index});
    return it == eintraege.end() ? nullptr : const_cast<Eintrag*>(&it->second);
}

// Enters e as row zeile of the column (k, lfdNr) and creates the column if needed. k must not
// equal LEER, which marks a free slot.
void MemorySteuerFall::trageEin(std::uint64_t k, long lfdNr, std::size_t zeile, Eintrag* e) {
    // Only a new column can trigger growth, and at most half the slots are filled: with 64 slots
    // the 33rd column doubles the table, as 2 * 33 > 64. The free slots also guarantee that the
    // probing loops end.
    if (!findeSpalte(k, lfdNr) && 2 * (belegt + 1) > spalten.size()) {
        std::vector<Spalte> alt(2 * spalten.size(), Spalte{LEER, 0, nullptr, 0, 0});
        // After the swap alt holds the old slots. maske and verschiebung must fit the new size
        // before the columns are placed again.
        alt.swap(spalten);
        maske = spalten.size() - 1;
        --verschiebung;
        for (Spalte const& p : alt) {
            if (p.kennung == LEER) continue;
            // Old columns are all distinct, so the first free slot will do. Copying the slot
            // leaves its rows where they are.
            std::size_t i = platzFuer(p.kennung, p.lfdNr);
            while (spalten[i].kennung != LEER) i = (i + 1) & maske;
            spalten[i] = p;
        }
    }
    std::size_t i = platzFuer(k, lfdNr);
    // Linear probing that wraps through maske, in 64 slots from 63 to 0; it stops at the matching
    // column or a free slot.
    while (spalten[i].kennung != LEER && !(spalten[i].kennung == k && spalten[i].lfdNr == lfdNr))
        i = (i + 1) & maske;
    Spalte& p = spalten[i];
    if (p.kennung == LEER) {
        p.kennung = k;
        p.lfdNr = lfdNr;
        p.ablage = static_cast<std::uint32_t>(zeilenAblage.size());
        zeilenAblage.emplace_back();
        ++belegt;
    }
    std::vector<Eintrag*>& zeilen = zeilenAblage[p.ablage];
    // Skipped rows are null and mean no entry: a first write to row 3 gives four rows, 0 to 2
    // null.
    if (zeilen.size() <= zeile) zeilen.resize(zeile + 1, nullptr);
    zeilen[zeile] = e;
    // resize may have moved the rows, so the pointer and count in the slot are renewed each time.
    p.zeilen = zeilen.data();
    p.anzahlZeilen = static_cast<std::uint32_t>(zeilen.size());
}

MemorySteuerFall::Eintrag& MemorySteuerFall::schreibe(std::string const& kennzahl, long lfdNr,
                                                      long index, std::string const& wert) {
    InternerAufruf intern;
    if (Eintrag* e = finde(kennzahl, lfdNr, index)) {
        e->wert = wert;
        // The cached number belongs to the old text; getFeldZahl must convert again.
        e->zahlAktuell = false;
        return *e;
    }
    Eintrag& e = eintraege.emplace(Adresse{lfdNr, vorderteil(kennzahl), kennzahl, index}, Eintrag())
                     .first->second;
    e.wert = wert;
    // Other fields live in the map alone. An empty wert also creates an entry, which then exists
    // but has no value for hatFeldWert.
    if (imFeld(kennzahl, index))
        trageEin(kennung(kennzahl), lfdNr, static_cast<std::size_t>(index), &e);
    return e;
}

void MemorySteuerFall::fuelleFeldWert(std::string const& kennzahl, long lfdNr, long index,
                                      std::string const& wert) {
    schreibe(kennzahl, lfdNr, index, wert);
}

std::vector<Schreibvorgang> const& MemorySteuerFall::getGeschrieben() const { return geschrieben; }
void MemorySteuerFall::loescheGeschrieben() { geschrieben.clear(); }

// Unlike getFeldWert, this tells a missing field (null) from an empty one and does not count the
// call.
std::string const* MemorySteuerFall::findeWert(std::string const& kennzahl, long lfdNr,
                                               long index) const {
    Eintrag* e = finde(kennzahl, lfdNr, index);
    return e ? &e->wert : nullptr;
}

std::size_t MemorySteuerFall::anzahlEintraege() const { return eintraege.size(); }
long MemorySteuerFall::anzahlEuer() const { return euer; }
Kopfdaten const& MemorySteuerFall::kopfdaten() const { return kopf; }

// Logs every write, so two writes to one field give two records but one entry. kontext is only
// logged: keys that differ in nothing else share an entry.
bool MemorySteuerFall::setFeldWert(FeldSchluessel const& feld, std::string const& wert, bool) {
    zaehleAufruf("VEMOSteuerFallBase::setFeldWert");
    Schreibvorgang s;
    s.kontext = feld.kontext;
    s.kennzahl = feld.kennzahl;
    s.lfdNr = feld.lfdNr;
    s.index = feld.index;
    s.wert = wert;
    geschrieben.push_back(s);
    schreibe(feld.kennzahl, feld.lfdNr, feld.index, wert);
    return true;
}

std::string const& MemorySteuerFall::getFeldWert(bool*, std::string const& kennzahl, long lfdNr,
                                                 long index) {
    if (zaehleAufrufBisGrenze()) return getFeldWertAnDerGrenze(kennzahl, lfdNr, index);
    Eintrag* e = finde(kennzahl, lfdNr, index);
    // The caller gets a reference, so a miss needs a string that outlives the call; it looks the
    // same as an empty value.
    return e ? e->wert : leer;
}

std::string const& MemorySteuerFall::getFeldWertAnDerGrenze(std::string const& kennzahl, long lfdNr,
                                                            long index) const {
    pruefeInjektion("VEMOSteuerFallBase::getFeldWert");
    Eintrag* e = finde(kennzahl, lfdNr, index);
    return e ? e->wert : leer;
}

// Converts the text on first use and keeps the result until the next write. A missing field gives
// null, but an existing empty text goes to the conversion.
VemoNumber const& MemorySteuerFall::getFeldZahl(bool*, std::string const& kennzahl, long lfdNr,
                                                long index) {
    zaehleAufruf("VEMOSteuerFallBase::getFeldZahl");
    Eintrag* e = finde(kennzahl, lfdNr, index);
    if (!e) return null;
    if (!e->zahlAktuell) {
        InternerAufruf intern;
        // If this throws, zahlAktuell stays false and the next call tries again.
        e->zahl = VemoNumber(e->wert);  // throws when the text does not fit
        e->zahlAktuell = true;
    }
    return e->zahl;
}

bool MemorySteuerFall::hatFeldWert(std::string const& kennzahl, long lfdNr, long index) {
    zaehleAufruf("VEMOSteuerFallBase::hatFeldWert");
    Eintrag* e = finde(kennzahl, lfdNr, index);
    return e && !e->wert.empty();
}

bool MemorySteuerFall::isFeldVorhanden(int, std::string const& kennzahl, long lfdNr, long index) {
    if (zaehleAufrufBisGrenze()) return isFeldVorhandenAnDerGrenze(kennzahl, lfdNr, index);
    if (!imFeld(kennzahl, index)) return isInMap(kennzahl, lfdNr, index);
    // A miss in the table is final, since schreibe enters every field that imFeld accepts.
    return findeImFeld(kennzahl, lfdNr, index) != nullptr;
}

bool MemorySteuerFall::isFeldVorhandenAnDerGrenze(std::string const& kennzahl, long lfdNr,
                                                  long index) const {
    pruefeInjektion("VEMOSteuerFallBase::isFeldVorhanden");
    return finde(kennzahl, lfdNr, index) != nullptr;
}

bool MemorySteuerFall::isInMap(std::string_view kennzahl, long lfdNr, long index) const {
    return findeInMap(kennzahl, lfdNr, index) != nullptr;
}

bool MemorySteuerFall::isFeldVorhanden(char const* kennzahl, long lfdNr, long index) {
    zaehleAufruf("VEMOSteuerFallBase::isFeldVorhanden");
    if (!kennzahl) return false;
    return finde(std::string_view(kennzahl, std::strlen(kennzahl)), lfdNr, index) != nullptr;
}

namespace {

bool isEuer(VordruckId const& id) {
    InternerAufruf intern;
    return id.getName() == "EUER";
}

}  // namespace

// Numbers start at 1: with euer = 2, n = 1 and 2 exist, 0 and 3 do not.
bool MemorySteuerFall::isVordruckVorhanden(VordruckId const& id, long n) {
    zaehleAufruf("VEMOSteuerFallBase::isVordruckVorhanden");
    return isEuer(id) && n >= 1 && n <= euer;
}

long MemorySteuerFall::getAnzahlVordrucke(VordruckId const& id) {
    zaehleAufruf("VEMOSteuerFallBase::getAnzahlVordrucke");
    return isEuer(id) ? euer : 0;
}

// The case keeps ownership, so the caller must not delete the pointer. It stays valid when
// iteratoren grows, as only the unique_ptr moves.
FeldIterator* MemorySteuerFall::getFeldIterator() {
    zaehleAufruf("VEMOSteuerFallBase::getFeldIterator");
    iteratoren.push_back(std::make_unique<Iterator>(eintraege));
    return iteratoren.back().get();
}

// Replaces the id only; getJahr and getUnterfallart go on returning the constructor's values.
void MemorySteuerFall::setSteuerFallId(SteuerFallId const& id) {
    zaehleAufruf("VEMOSteuerFallBase::setSteuerFallId");
    steuerFallId = id;
}

// Clears *d first, so it is null after an empty text and also if VemoDate throws.
bool MemorySteuerFall::datum(std::string const& text, VemoDate** d) const {
    if (d) *d = nullptr;
    if (text.empty() || !d) return false;
    InternerAufruf intern;
    *d = new VemoDate(text);  // the caller deletes it
    return true;
}

std::string MemorySteuerFall::getVorsatzArt() {
    zaehleAufruf("VEMOSteuerFallBase::getVorsatzArt");
    return kopf.vorsatzArt;
}

DatenLieferant MemorySteuerFall::getDatenLieferant() {
    zaehleAufruf("VEMOSteuerFallBase::getDatenLieferant");
    DatenLieferant d;
    d.text1 = kopf.lieferantText1;
    d.text2 = kopf.lieferantText2;
    d.text3 = kopf.lieferantText3;
    d.text4 = kopf.lieferantText4;
    return d;
}

bool MemorySteuerFall::getDatum1(VemoDate** d) {
    zaehleAufruf("VEMOSteuerFallBase::getDatum1");
    return datum(kopf.datum1, d);
}

bool MemorySteuerFall::getDatum2(VemoDate** d) {
    zaehleAufruf("VEMOSteuerFallBase::getDatum2");
    return datum(kopf.datum2, d);
}

// Builds a getter whose counted name always matches the method: getLangText counts as
// "VEMOSteuerFallBase::getLangText" and returns kopf.langText.
#define KOPF_TEXT(methode, feld)                       \
    std::string MemorySteuerFall::methode() {          \
        zaehleAufruf("VEMOSteuerFallBase::" #methode); \
        return kopf.feld;                              \
    }

KOPF_TEXT(getKopfText47, kopfText47)
KOPF_TEXT(getKopfText48, kopfText48)
KOPF_TEXT(getKopfText49, kopfText49)
KOPF_TEXT(getKopfText51, kopfText51)
KOPF_TEXT(getKopfText53, kopfText53)
KOPF_TEXT(getArtText, artText)
KOPF_TEXT(getKennzeichen, kennzeichen)
KOPF_TEXT(getLangText, langText)
KOPF_TEXT(getText80, text80)
KOPF_TEXT(getText81, text81)
KOPF_TEXT(getJaNein, jaNein)
KOPF_TEXT(getOrdnungsText, ordnungsText)

#undef KOPF_TEXT

Unterfallart MemorySteuerFall::getUnterfallart() {
    zaehleAufruf("VEMOSteuerFallBase::getUnterfallart");
    return Unterfallart(fallart);
}

long MemorySteuerFall::getJahr() {
    zaehleAufruf("VEMOSteuerFallBase::getJahr");
    return jahr;
}

// Comes from the header data and is independent of fallart, which getUnterfallart uses.
int MemorySteuerFall::getArtKennzahl() {
    zaehleAufruf("VEMOSteuerFallBase::getArtKennzahl");
    return kopf.artKennzahl;
}

}  // namespace host
}  // namespace vemo
