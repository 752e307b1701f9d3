// The common base of the master-data tables.
#pragma once

#include <string>

#include "vemo/logger.h"

namespace pruvo {

class DataTabelle {
public:
    DataTabelle() : logger(nullptr) {}
    virtual ~DataTabelle() {}

    // The logger of the table's own category, set by the derived constructor; may be null.
    // The host owns it.
    vemo::logger::Logger* logger;

protected:
    typedef void (vemo::logger::Logger::*TraceFunktion)(std::string const&);

    // Writes one trace when there is a logger and its debug test, asked anew, says yes.
    void trace(TraceFunktion funktion, std::string const& text) const {
        if (logger != nullptr && logger->isDebugAktiv()) (logger->*funktion)(text);
    }

    // The trace of a destructor, which never throws: a trace that cannot be built or written
    // (no memory for its text, a logger that fails) is dropped.
    void traceImDestruktor(TraceFunktion funktion, char const* text) const noexcept {
        try {
            trace(funktion, text);
        } catch (...) {}
    }
};

}  // namespace pruvo
