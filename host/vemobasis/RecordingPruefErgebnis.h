// A result collector of the stand-in host that records every finding in order.
#pragma once

#include <string>
#include <vector>

#include "vemo/export.h"
#include "vemo/pruefergebnis.h"

namespace vemo {
namespace host {

// The operation through which a finding arrived.
enum class Kanal {
    liste,  // addFehlerListe
    einzeln,  // addFehler
    allgemein  // addFehlerAllgemein
};

// "list", "single" or "general".
VEMO_API char const* kanalName(Kanal k);

struct VEMO_API Befund {
    Kanal kanal = Kanal::allgemein;
    std::string regelText;  // RegelId::text
    int regelId = 0;  // RegelId::id
    std::string ergebnisText;  // PruefErgebnisId::text
    long ergebnisId = 0;  // PruefErgebnisId::id
    std::vector<std::string> felder;  // list: the list's keys in order; single: one; general: none
    int kontext = 0;
    long lfdNr = 0;  // form, as passed (0 for a general finding)
    long index = 0;  // row, as passed (0 for a general finding)
    std::string text;
};

class VEMO_API RecordingPruefErgebnis : public PruefErgebnis {
public:
    RecordingPruefErgebnis();
    virtual ~RecordingPruefErgebnis();

    // Each call is counted, records one finding and answers true.
    virtual bool addFehlerListe(RegelId const& regel, PruefErgebnisId const& ergebnis,
                                FeldSchluesselListe const& felder, int kontext, long lfdNr,
                                long index, std::string const& text);
    virtual bool addFehler(RegelId const& regel, PruefErgebnisId const& ergebnis, int kontext,
                           std::string const& kennzahl, long lfdNr, long index,
                           std::string const& text);
    virtual bool addFehlerAllgemein(RegelId const& regel, PruefErgebnisId const& ergebnis,
                                    std::string const& text);

    std::vector<Befund> const& getBefunde() const;
    void leeren();

private:
    std::vector<Befund> befunde;
};

}  // namespace host
}  // namespace vemo
