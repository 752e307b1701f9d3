// The host's progress dialog and settings. The dialog shows nothing; under --log each
// call is one line on standard error.
#include <string>

#include "vemo/util.h"
#include "vemoutil/HostKonfiguration.h"
#include "vemoutil/HostText.h"

namespace vemo {
namespace {

// One flag for the whole process, without a lock. initDialog sets it, closeDialog and
// schliesseOffenenDialog clear it; updateDialog leaves it alone.
bool dialogOffen = false;

// A null texte leaves out the texts and both numbers, as for "close". Otherwise the array must
// have 10 entries.
void dialogZeile(char const* operation, char const* const* texte, short wert, short maximum) {
    if (!vemo::host::konfiguration().log) return;
    std::string z = "dialog\t";
    z += operation;
    if (texte) {
        for (int i = 0; i < 10; ++i) {
            z += '\t';
            // A null text still gets its tab, so wert and maximum stay in columns 13 and 14.
            if (texte[i]) z += vemo::host::latin1NachUtf8Escaped(texte[i]);
        }
        z += '\t';
        z += std::to_string(wert);
        z += '\t';
        z += std::to_string(maximum);
    }
    vemo::host::schreibeStderrZeile(z);
}

}  // namespace

namespace vemoutil {

void initDialog(char const* t1, char const* t2, char const* t3, char const* t4, char const* t5,
                char const* t6, char const* t7, char const* t8, char const* t9, char const* t10,
                short wert, short maximum) {
    vemo::host::zaehleAufruf("initDialog");
    char const* texte[10] = {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10};
    dialogOffen = true;
    dialogZeile("init", texte, wert, maximum);
}

void updateDialog(char const* t1, char const* t2, char const* t3, char const* t4, char const* t5,
                  char const* t6, char const* t7, char const* t8, char const* t9, char const* t10,
                  short wert, short maximum) {
    vemo::host::zaehleAufruf("updateDialog");
    char const* texte[10] = {t1, t2, t3, t4, t5, t6, t7, t8, t9, t10};
    dialogZeile("update", texte, wert, maximum);
}

void closeDialog() {
    vemo::host::zaehleAufruf("closeDialog");
    dialogOffen = false;
    dialogZeile("close", nullptr, 0, 0);
}

// The setting is read once, here; a later change of the configuration does not reach an existing
// object.
Einstellungen::Einstellungen() : noMessageboxes(false) {
    vemo::host::zaehleAufruf("Einstellungen::Einstellungen");
    noMessageboxes = vemo::host::konfiguration().noMessageboxes;
}

Einstellungen::~Einstellungen() {}

bool Einstellungen::basisNoMessageboxes() const {
    vemo::host::zaehleAufruf("Einstellungen::basisNoMessageboxes");
    return noMessageboxes;
}

}  // namespace vemoutil

namespace host {

bool isDialogOffen() { return dialogOffen; }

// Returns whether a dialog was still open. The flag is cleared, so a second call writes nothing.
// Unlike the dialog lines, the warning does not depend on the log setting.
bool schliesseOffenenDialog(std::string const& warnung) {
    if (!dialogOffen) return false;
    dialogOffen = false;
    schreibeStderrZeile(warnung);
    return true;
}

}  // namespace host
}  // namespace vemo
