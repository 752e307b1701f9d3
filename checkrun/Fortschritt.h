// The progress dialog of one check run.
#pragma once

#include "vemo/util.h"

namespace pruvo {

// The progress dialog of one run. Opened only when the host's settings allow message
// boxes. Every normal path of the run closes it with schliesse, where a failure of the
// host passes on to the run's caller like any other; the destructor closes a dialog still
// open (an exception ended the run, or a path returned without schliesse) and, since a
// destructor never throws, swallows a failure of the host there: the exception already
// under way, or the run's answer, is what the caller gets.
class Fortschritt {
public:
    Fortschritt() = default;
    Fortschritt(Fortschritt const&) = delete;
    Fortschritt& operator=(Fortschritt const&) = delete;

    ~Fortschritt() {
        if (!offen) return;
        offen = false;
        try {
            vemo::vemoutil::closeDialog();
        } catch (...) {}
    }

    void oeffne() {
        vemo::vemoutil::initDialog(" ", " ", " ", " ", " ", " ", " ", " ", " ", " ", 0, 100);
        offen = true;
    }

    bool istOffen() const { return offen; }

    // The step of the run in the dialog: a label and a status text at a value of 100.
    void zeige(short wert, char const* label, char const* status) {
        if (!offen) return;
        vemo::vemoutil::updateDialog(
            "Plausibilit\xe4"
            "tspr\xfc"
            "fung",
            " ", " ", " ", " ", " ", " ", " ", label, status, wert, 100);
    }

    // Closes the dialog once; marked closed before the host is called, so that a failure
    // of the host here is not followed by a second close from the destructor.
    void schliesse() {
        if (!offen) return;
        offen = false;
        vemo::vemoutil::closeDialog();
    }

private:
    bool offen = false;
};

}  // namespace pruvo
