// The validation service that the host obtains through the factory export.
#pragma once

#include "vemo/logger.h"
#include "vemo/plugin.h"

namespace pruvo {

// The single validation service of the process. Created by the first getInstance and
// deleted by destroyInstance, which the first getInstance registers as an exit handler.
// The host never deletes it. Creation takes no lock: the first request must not race
// another.
class PruvoValidierungsService : public vemo::service::ValidierungsService {
public:
    static PruvoValidierungsService* getInstance();
    static void destroyInstance();

    ~PruvoValidierungsService() override;

    // Checks one case of the income-surplus statement: 0 when it passed, 1 when the header
    // failed or a rule reported a finding (the findings are in `ergebnis`). The two
    // trailing arguments are handed on unread. Catches nothing: an exception of the host
    // comes back through it, with what the run leaves as plausipruefungEuer states; once it
    // has returned or thrown, the plug-in holds no pointer to `fall` or `ergebnis`.
    int validate(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                 Veranlagungszeitraum const& vz, PruefErgebnis& ergebnis, int modus,
                 void* kontext) override;

private:
    PruvoValidierungsService();
    PruvoValidierungsService(PruvoValidierungsService const&) = delete;
    PruvoValidierungsService& operator=(PruvoValidierungsService const&) = delete;

    vemo::logger::Logger* logger;  // may be null; owned by the host

    static PruvoValidierungsService* instanz;
};

}  // namespace pruvo
