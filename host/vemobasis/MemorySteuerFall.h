// An in-memory declaration case of the stand-in host.
//
// Holds any field key at any form and row. An occurrence without entry reads as the empty
// text and the number zero; an entry may hold the empty text. Nothing removes an entry.
// The number of "EUER" forms is fixed when the case is built; writing does not change it.
//
// Tests and vemo-host fill the case with fuelleFeldWert, which is not recorded. Every
// setFeldWert (the plug-in's writes) is recorded in order and can be read with
// getGeschrieben. The host owns the case; the iterators it hands out are owned by it too.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vemo/export.h"
#include "vemo/steuerfall.h"

namespace vemo {
namespace host {

// The header of a case as the case file names it. Texts default to empty.
struct VEMO_API Kopfdaten {
    std::string vorsatzArt = "1";
    std::string kennzeichen;
    std::string steuernummer;
    std::string id2;
    std::string id3;
    std::string ordnungsText;
    std::string text80;
    std::string text81;
    std::string langText;
    int artKennzahl = 0;
    std::string artText;
    std::string jaNein;
    // Not named by the case file; empty by default.
    std::string kopfText47, kopfText48, kopfText49, kopfText51, kopfText53;
    std::string lieferantText1, lieferantText2, lieferantText3, lieferantText4;
    // "DD.MM.YYYY" (optionally " HH:MM:SS"); empty: the case has no such date.
    std::string datum1;
    std::string datum2;
};

// One setFeldWert of a run, as the plug-in passed it.
struct VEMO_API Schreibvorgang {
    int kontext = 0;
    std::string kennzahl;
    long lfdNr = 0;  // form
    long index = 0;  // row
    std::string wert;
};

class VEMO_API MemorySteuerFall : public vemo::data::VEMOErklSteuerFall {
public:
    // Identity: SteuerId(steuernummer, id2, id3), Unterfallart(fallart),
    // Veranlagungszeitraum(jahr, "YYYY").
    MemorySteuerFall(long jahr, int fallart, long anzahlEuer, Kopfdaten const& kopf = Kopfdaten());
    virtual ~MemorySteuerFall();
    MemorySteuerFall(MemorySteuerFall const&) = delete;
    MemorySteuerFall& operator=(MemorySteuerFall const&) = delete;

    // Filling by the host or a test: creates or overwrites, not recorded, not counted.
    void fuelleFeldWert(std::string const& kennzahl, long lfdNr, long index,
                        std::string const& wert);
    // Every setFeldWert since construction (or the last loescheGeschrieben), in order.
    std::vector<Schreibvorgang> const& getGeschrieben() const;
    void loescheGeschrieben();
    // Reading by the host: not counted. Null when the occurrence has no entry.
    std::string const* findeWert(std::string const& kennzahl, long lfdNr, long index) const;
    std::size_t anzahlEintraege() const;
    long anzahlEuer() const;
    Kopfdaten const& kopfdaten() const;

    // The tax case as the plug-in sees it; each call is counted.
    virtual bool setFeldWert(FeldSchluessel const& feld, std::string const& wert, bool b);
    virtual std::string const& getFeldWert(bool* flag, std::string const& kennzahl, long lfdNr,
                                           long index);
    virtual VemoNumber const& getFeldZahl(bool* flag, std::string const& kennzahl, long lfdNr,
                                          long index);
    virtual bool hatFeldWert(std::string const& kennzahl, long lfdNr, long index);
    virtual bool isFeldVorhanden(int kontext, std::string const& kennzahl, long lfdNr, long index);
    virtual bool isFeldVorhanden(char const* kennzahl, long lfdNr, long index);
    virtual bool isVordruckVorhanden(VordruckId const& id, long n);
    virtual long getAnzahlVordrucke(VordruckId const& id);
    virtual FeldIterator* getFeldIterator();
    virtual void setSteuerFallId(SteuerFallId const& id);

    virtual std::string getVorsatzArt();
    virtual DatenLieferant getDatenLieferant();
    virtual bool getDatum1(VemoDate** datum);
    virtual bool getDatum2(VemoDate** datum);
    virtual std::string getKopfText47();
    virtual std::string getKopfText48();
    virtual std::string getKopfText49();
    virtual Unterfallart getUnterfallart();
    virtual std::string getKopfText51();
    virtual long getJahr();
    virtual std::string getKopfText53();
    virtual int getArtKennzahl();
    virtual std::string getArtText();
    virtual std::string getKennzeichen();
    virtual std::string getLangText();
    virtual std::string getText80();
    virtual std::string getText81();
    virtual std::string getJaNein();
    virtual std::string getOrdnungsText();

    // Address of one stored occurrence, and of one looked for (the key text a view on the
    // caller's text). vor holds the key's first eight bytes, zero-filled, in text order, so
    // that most comparisons of keys are one comparison of numbers.
    struct Adresse {
        long lfdNr;
        std::uint64_t vor;
        std::string kennzahl;
        long index;
    };
    struct Suche {
        long lfdNr;
        std::uint64_t vor;
        std::string_view kennzahl;
        long index;
    };
    static std::uint64_t vorderteil(std::string_view kennzahl) {
        unsigned char b[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        std::memcpy(b, kennzahl.data(), kennzahl.size() < 8 ? kennzahl.size() : 8);
        std::uint64_t v = 0;
        for (unsigned char c : b) v = v << 8 | c;
        return v;
    }
    // Order of the iterator: form, then key (bytes), then row. Where the first eight bytes
    // of two keys differ, their zero-filled numbers compare as the keys do; where they are
    // the same and neither key is longer, the shorter key is a beginning of the other.
    struct AdresseOrdnung {
        typedef void is_transparent;
        template <class A, class B>
        bool operator()(A const& a, B const& b) const noexcept {
            if (a.lfdNr != b.lfdNr) return a.lfdNr < b.lfdNr;
            if (a.vor != b.vor) return a.vor < b.vor;
            std::size_t const na = a.kennzahl.size(), nb = b.kennzahl.size();
            if (na <= 8 && nb <= 8) {
                if (na != nb) return na < nb;
            } else {
                int const c = std::string_view(a.kennzahl).compare(b.kennzahl);  // unsigned bytes
                if (c != 0) return c < 0;
            }
            return a.index < b.index;
        }
    };
    struct Eintrag {
        std::string wert;
        VemoNumber zahl;  // the value as a number, once read
        bool zahlAktuell = false;  // zahl belongs to the current wert
    };
    typedef std::map<Adresse, Eintrag, AdresseOrdnung> Eintraege;

private:
    class Iterator;
    // One place of the flat look-up table, 32 bytes: a key of seven characters at a form,
    // the key's characters held as one number (see kennung), or LEER; and a view on the
    // entries of its rows, by row number (null: no entry), which zeilenAblage owns.
    struct Spalte {
        std::uint64_t kennung;
        long lfdNr;
        Eintrag* const* zeilen;
        std::uint32_t anzahlZeilen;
        std::uint32_t ablage;  // index of the rows in zeilenAblage
    };
    static constexpr std::uint64_t LEER = ~std::uint64_t(0);
    static constexpr unsigned long ZEILEN = 1024;  // rows 0 to 1023 are held in the table

    // Whether the table holds the address: a key of seven characters (every field key is
    // seven digits) in a row 0 to ZEILEN - 1. Other addresses the map itself finds.
    static bool imFeld(std::string_view kennzahl, long index) {
        return kennzahl.size() == 7 && static_cast<unsigned long>(index) < ZEILEN;
    }
    // The seven characters of such a key as one number. The key text ends with a NUL (it
    // is a std::string or a C text), so its eight bytes are read at once, the NUL with
    // them; with a zero byte in it, the number is never LEER.
    static std::uint64_t kennung(std::string_view kennzahl) {
        std::uint64_t x;
        std::memcpy(&x, kennzahl.data(), 8);
        return x;
    }

    // The first place to look for a key and form.
    std::size_t platzFuer(std::uint64_t k, long lfdNr) const {
        std::uint64_t const h = (k ^ (static_cast<std::uint64_t>(lfdNr) << 56 |
                                      static_cast<std::uint64_t>(lfdNr) >> 8)) *
                                0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(h >> verschiebung);
    }
    // The rows of a key and form; null when none of them has an entry.
    Spalte const* findeSpalte(std::uint64_t k, long lfdNr) const {
        Spalte const* const platz = spalten.data();
        std::size_t i = platzFuer(k, lfdNr);
        // The first place answers nearly every question: the entry, or an empty place.
        if (platz[i].kennung == k) {
            if (__builtin_expect(platz[i].lfdNr == lfdNr, 1)) return &platz[i];
        } else if (__builtin_expect(platz[i].kennung == LEER, 1)) {
            return nullptr;
        }
        for (;;) {
            i = (i + 1) & maske;
            Spalte const& p = platz[i];
            if (p.kennung == k && p.lfdNr == lfdNr) return &p;
            if (p.kennung == LEER) return nullptr;
        }
    }
    Eintrag* finde(std::string_view kennzahl, long lfdNr, long index) const {
        if (!imFeld(kennzahl, index)) return findeInMap(kennzahl, lfdNr, index);
        return findeImFeld(kennzahl, lfdNr, index);
    }
    // finde for an address that imFeld accepts.
    Eintrag* findeImFeld(std::string_view kennzahl, long lfdNr, long index) const {
        Spalte const* p = findeSpalte(kennung(kennzahl), lfdNr);
        std::size_t const zeile = static_cast<std::size_t>(index);
        return p && zeile < p->anzahlZeilen ? p->zeilen[zeile] : nullptr;
    }
    Eintrag* findeInMap(std::string_view kennzahl, long lfdNr, long index) const;
    // Out of line, so that the usual path of the presence test saves no register.
    [[gnu::cold]] bool isInMap(std::string_view kennzahl, long lfdNr, long index) const;
    // The two entry points past the fault-injection bound (see zaehleAufrufBisGrenze).
    [[gnu::cold, gnu::noinline]] bool isFeldVorhandenAnDerGrenze(std::string const& kennzahl,
                                                                 long lfdNr, long index) const;
    [[gnu::cold, gnu::noinline]] std::string const& getFeldWertAnDerGrenze(
        std::string const& kennzahl, long lfdNr, long index) const;
    void trageEin(std::uint64_t kennung, long lfdNr, std::size_t zeile, Eintrag* e);
    Eintrag& schreibe(std::string const& kennzahl, long lfdNr, long index, std::string const& wert);
    bool datum(std::string const& text, VemoDate** datum) const;

    long jahr;
    int fallart;
    long euer;
    Kopfdaten kopf;
    Eintraege eintraege;  // nodes never move
    // Open addressing over the keys and forms of eintraege, at most half full; its
    // size is a power of two, 2^(64 - verschiebung). The rows of one key and form stand
    // side by side, so that the questions for the rows of a table column stay close.
    std::vector<Spalte> spalten;
    std::size_t maske;  // spalten.size() - 1
    int verschiebung;
    std::vector<std::vector<Eintrag*>> zeilenAblage;  // the rows of each place, by ablage
    std::size_t belegt = 0;
    std::vector<Schreibvorgang> geschrieben;
    std::vector<std::unique_ptr<FeldIterator>> iteratoren;
    VemoNumber null;
};

}  // namespace host
}  // namespace vemo
