// The host's logger, one per category.
#pragma once

#include <string>

#include "vemo/export.h"

namespace vemo {
namespace logger {

// Loggers live until the process has ended; callers never delete them.
class VEMO_API Logger {
public:
    // The logger of the category, or null when the host logs nothing for it.
    static Logger* getInstance(std::string const& kategorie);

    virtual ~Logger();
    virtual void debug(std::string const& text);
    virtual bool isDebugAktiv();
    virtual void traceBeginn(std::string const& methode);
    virtual void traceEnde(std::string const& methode);
    virtual void traceKonstruktorBeginn(std::string const& klasse);
    virtual void traceKonstruktorEnde(std::string const& klasse);
    virtual void traceDestruktorBeginn(std::string const& klasse);
    virtual void traceDestruktorEnde(std::string const& klasse);
    // Unconditional message: a title, a number, the text and a number (the plug-in passes 99).
    virtual void meldung(char const* titel, int n1, char const* text, int n2);
    virtual void meldung(std::string const& titel, int n1, std::string const& text, int n2);

    std::string const& getKategorie() const;

protected:
    explicit Logger(std::string const& kategorie);

private:
    std::string kategorie;
};

}  // namespace logger
}  // namespace vemo
