// The host's exception base and the period parser's format exception.
#pragma once

#include <exception>
#include <string>

#include "vemo/export.h"

namespace vemo {
namespace exception {

// Error codes of the host, such as 610001002 for a period text that does not fit its format.
typedef long vemo_fehlercode;

class VEMO_API VemoException : public std::exception {
public:
    VemoException(vemo_fehlercode code, std::string const& text);
    VemoException(VemoException const& other);
    VemoException& operator=(VemoException const& other);
    virtual ~VemoException() throw();

    virtual const char* what() const throw();

    vemo_fehlercode getFehlercode() const;
    std::string const& getText() const;

private:
    vemo_fehlercode fehlercode;
    std::string text;
};

// Thrown by value by Veranlagungszeitraum::parseZeitraum, always with code 610001002.
// Its bodies are built by the plug-in; the host never throws it.
class InvalidFormatException : public VemoException {
public:
    InvalidFormatException(vemo_fehlercode code, std::string const& text);
    virtual ~InvalidFormatException() throw();
};

}  // namespace exception
}  // namespace vemo
