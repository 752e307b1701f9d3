// The bottom layer of the check primitives: the tax case and the result collector of the
// run under way, the two reads every presence test and value getter rests on, the two
// report operations and the value setters.
//
// Calling convention of every primitive that addresses a field by texts: key record,
// period text, field key, row text ("01" to "99"), form text ("00001"); operations on
// lists take the lists first. The key record is passed along and never read; the period
// text is read only by the sum checks. Row and form texts become numbers (host
// string2Long, form before row) only at the host call.
//
// One check run at a time: the tax case and the result collector are process-wide. The
// driver publishes both for the run through a LaufKontext, before any primitive is called,
// and the LaufKontext sets both back to null when the run ends, however it ends; no
// primitive tests them for null. The host owns both objects.
#pragma once

#include <list>
#include <string>

#include "primitives/SteuerIdSatz.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/util.h"

namespace pruvo {

// Ordered list of seven-digit field-key texts, walked front to back; may be empty and may
// hold a key twice.
typedef std::list<std::string> FeldListe;

// The tax case and the result collector of the run under way; null at load and between
// runs, so that nothing reads a case that the host has deleted after its run.
extern SteuerFallFeldWerte* aktuellerSteuerFall;
extern PruefErgebnis* aktuellesPruefErgebnis;

// Publishes the two objects as they are given (null included); calls nothing in the host
// and never throws.
void setzePruefKontext(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis) noexcept;

// The two objects of one check run, published for the lifetime of this object: the
// constructor sets them, the destructor sets both back to null, on a normal return and
// when an exception ends the run alike. Not nested: the run that ends clears the pointers
// whatever was published before it.
class LaufKontext {
public:
    LaufKontext(SteuerFallFeldWerte* fall, PruefErgebnis* ergebnis) noexcept {
        setzePruefKontext(fall, ergebnis);
    }
    ~LaufKontext() { setzePruefKontext(nullptr, nullptr); }
    LaufKontext(LaufKontext const&) = delete;
    LaufKontext& operator=(LaufKontext const&) = delete;
};

// --- reads -----------------------------------------------------------------------------

// True when the occurrence has an entry (also one with an empty text). The hot path:
// allocates nothing, and is inline in every primitive.
inline bool isWertVorhanden(std::string const& feld, std::string const& zeile,
                            std::string const& vordruck) {
    long const lfdNr = vemo::vemoutil::string2Long(vordruck);
    long const index = vemo::vemoutil::string2Long(zeile);
    return aktuellerSteuerFall->isFeldVorhanden(0, feld, lfdNr, index);
}

// The host's stored text of the occurrence (empty without entry). Owned by the host and
// valid only until the next call on the tax case: copy or convert it at once.
inline std::string const& getWertRef(std::string const& feld, std::string const& zeile,
                                     std::string const& vordruck) {
    long const lfdNr = vemo::vemoutil::string2Long(vordruck);
    long const index = vemo::vemoutil::string2Long(zeile);
    bool flag = false;  // the host's out-flag; its answer means nothing here
    return aktuellerSteuerFall->getFeldWert(&flag, feld, lfdNr, index);
}

// --- reports (rule id 1; the error flag is the caller's business) ----------------------

// List channel: addFehlerListe with the field-key text parsed as a list. A form text
// "?????" gives form number -1, a row text "??" row number -1. Answers the collector.
bool meldeFehler(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                 std::string const& zeile, std::string const& vordruck, long ergebnisId, int n);

// Single-field channel: addFehler; both texts converted as they stand.
bool meldeFehlerEinzelfeld(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                           std::string const& zeile, std::string const& vordruck, long ergebnisId,
                           int n);

// --- value setters ---------------------------------------------------------------------
// Only field key, row text, form text and value text are used; the value is stored under
// (context 0, key, row, form) with setFeldWert. Host exceptions pass through.

void setzeWertErweitert(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                        std::string const& zeile, std::string const& vordruck,
                        std::string const& formular, std::string const& art,
                        std::string const& wert, std::string const& code1, std::string const& code2,
                        std::string const& code3, std::string const& wertOhneKomma);

void setzeWert(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
               std::string const& zeile, std::string const& vordruck, std::string const& formular,
               std::string const& art, std::string const& wert);

void setzeWertKurz(SteuerIdSatz* satz, std::string const& jahr, std::string const& feld,
                   std::string const& zeile, std::string const& vordruck,
                   std::string const& formular, std::string const& art, std::string const& wert,
                   std::string const& code1, std::string const& code2, std::string const& code3,
                   std::string const& wertOhneKomma);

}  // namespace pruvo
