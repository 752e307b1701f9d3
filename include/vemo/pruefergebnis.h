// The host's result collector. Each call records one finding; the answer is never read.
#pragma once

#include <string>

#include "vemo/export.h"
#include "vemo/valuetypes.h"

class VEMO_API PruefErgebnis {
public:
    PruefErgebnis();
    virtual ~PruefErgebnis();

    // A finding on a list of fields at (form, row).
    virtual bool addFehlerListe(RegelId const& regel, PruefErgebnisId const& ergebnis,
                                FeldSchluesselListe const& felder, int kontext, long lfdNr,
                                long index, std::string const& text) = 0;
    // A finding on one field at (form, row).
    virtual bool addFehler(RegelId const& regel, PruefErgebnisId const& ergebnis, int kontext,
                           std::string const& kennzahl, long lfdNr, long index,
                           std::string const& text) = 0;
    // A finding that names no field.
    virtual bool addFehlerAllgemein(RegelId const& regel, PruefErgebnisId const& ergebnis,
                                    std::string const& text) = 0;
};
