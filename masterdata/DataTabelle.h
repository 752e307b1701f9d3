// The common base of the master-data tables.
#pragma once

namespace vemo {
namespace logger {
class Logger;
}  // namespace logger
}  // namespace vemo

namespace pruvo {

class DataTabelle {
public:
    DataTabelle() : logger(nullptr) {}
    virtual ~DataTabelle() {}

    // The logger of the table's own category, set by the derived constructor; may be null.
    // The host owns it.
    vemo::logger::Logger* logger;
};

}  // namespace pruvo
