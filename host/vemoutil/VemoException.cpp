// The host's exception base.
#include "vemo/exception.h"

namespace vemo {
namespace exception {

VemoException::VemoException(vemo_fehlercode code, std::string const& t)
    : fehlercode(code), text(t) {}
VemoException::VemoException(VemoException const& other)
    : std::exception(other), fehlercode(other.fehlercode), text(other.text) {}
VemoException& VemoException::operator=(VemoException const& other) {
    fehlercode = other.fehlercode;
    text = other.text;
    return *this;
}
VemoException::~VemoException() throw() {}

const char* VemoException::what() const throw() { return text.c_str(); }
vemo_fehlercode VemoException::getFehlercode() const { return fehlercode; }
std::string const& VemoException::getText() const { return text; }

// The host's own period parser throws this too (its bodies here serve the host only;
// the plug-in builds and keeps its own).
InvalidFormatException::InvalidFormatException(vemo_fehlercode code, std::string const& t)
    : VemoException(code, t) {}
InvalidFormatException::~InvalidFormatException() throw() {}

}  // namespace exception
}  // namespace vemo
