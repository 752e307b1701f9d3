// Registration classes and the validation service base of the host's plug-in library.
#pragma once

#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vemo/export.h"
#include "vemo/pruefergebnis.h"
#include "vemo/steuerfall.h"
#include "vemo/valuetypes.h"

typedef std::map<Unterfallart, std::list<Veranlagungszeitraum>> UnterfallartZeitraeume;

// One extension that a plug-in registers. The host copies what it keeps.
class VEMO_API VEMOErweiterung {
public:
    VEMOErweiterung();
    virtual ~VEMOErweiterung();
    virtual VEMOErweiterung* clone() const = 0;
    // A short name of the kind of extension, such as "validation".
    virtual std::string getArt() const = 0;
};

// An extension that offers a service through a factory function of the plug-in.
class VEMO_API VEMOServiceErweiterung : public VEMOErweiterung {
public:
    explicit VEMOServiceErweiterung(UnterfallartZeitraeume const& unterfallarten);
    virtual ~VEMOServiceErweiterung();

    void setServiceFactoryName(std::string const& name);
    std::string const& getServiceFactoryName() const;
    UnterfallartZeitraeume const& getUnterfallarten() const;
    std::list<Bedingung> const& getVorbedingungen() const;

protected:
    std::string serviceFactoryName;
    UnterfallartZeitraeume unterfallarten;
    std::list<Bedingung> vorbedingungen;
};

class VEMO_API VEMOValidierungsServiceErweiterung : public VEMOServiceErweiterung {
public:
    explicit VEMOValidierungsServiceErweiterung(UnterfallartZeitraeume const& unterfallarten);
    virtual ~VEMOValidierungsServiceErweiterung();
    virtual VEMOErweiterung* clone() const;
    virtual std::string getArt() const;  // "validation"

    void addVorbedingung(Bedingung const& bedingung);
};

class VEMO_API VEMOFeldInfoDatenServiceErweiterung : public VEMOServiceErweiterung {
public:
    explicit VEMOFeldInfoDatenServiceErweiterung(UnterfallartZeitraeume const& unterfallarten);
    virtual ~VEMOFeldInfoDatenServiceErweiterung();
    virtual VEMOErweiterung* clone() const;
    virtual std::string getArt() const;  // "feldinfo"
};

class VEMO_API VEMOPlugin {
public:
    VEMOPlugin();
    virtual ~VEMOPlugin();
    void setProduktVersion(std::string const& version);
    void setFileVersion(std::string const& version);
    std::string const& getProduktVersion() const;
    std::string const& getFileVersion() const;

private:
    std::string produktVersion;
    std::string fileVersion;
};

class VEMO_API VEMOPluginV1 : public VEMOPlugin {
public:
    VEMOPluginV1();
    virtual ~VEMOPluginV1();
    // Keeps a copy of the extension, in the order added.
    void addErweiterung(VEMOErweiterung const& erweiterung);
    std::vector<std::shared_ptr<VEMOErweiterung const>> const& getErweiterungen() const;

private:
    std::vector<std::shared_ptr<VEMOErweiterung const>> erweiterungen;
};

namespace vemo {
namespace service {

// The validation service interface. Its constructor and destructor are inline and
// compiled into the plug-in; its vtable and type information are the host's.
class VEMO_API ValidierungsService {
public:
    ValidierungsService() : aktiv(true) {}
    virtual ~ValidierungsService() {
        eigenschaften.clear();
        zaehler.clear();
    }

    // Checks one tax case: 0 when it passed, 1 when it did not. The host passes 0 and
    // null as the two trailing arguments.
    virtual int validate(vemo::data::VEMOSteuerFallBase* fall, Unterfallart const& ufa,
                         Veranlagungszeitraum const& vz, PruefErgebnis& ergebnis, int modus,
                         void* kontext) = 0;
    virtual int checkSammeldatenKonsistenz(vemo::data::SteuerfallListe const& faelle,
                                           Unterfallart const& ufa, Veranlagungszeitraum const& vz,
                                           PruefErgebnis& ergebnis);

private:
    bool aktiv;
    std::map<std::string, std::string> eigenschaften;
    std::map<int, long> zaehler;
};

}  // namespace service
}  // namespace vemo

// Signatures of the plug-in's exports, as the host looks them up.
extern "C" {
typedef void (*vemo_plugin_get_types_fn)(std::list<int>& types);
typedef bool (*vemo_plugin_initialize_fn)(VEMOPluginV1* plugin);
typedef vemo::service::ValidierungsService* (*vemo_plugin_get_check_service_fn)();
typedef void (*vemo_version_fn)(char* buffer);
}

// The two version exports, looked up under these names with the signature vemo_version_fn.
// Each writes its text and the text's NUL into the caller's buffer, exactly the bytes
// given here and nothing beyond them (the product version 15 characters, the file version
// 14), so that a buffer of VEMO_VERSION_PUFFER_BYTES holds either. Neither throws, logs or
// calls into the host.
constexpr char VEMO_PRODUKTVERSION_EXPORT[] = "getVemoSharedLibProductversion";
constexpr char VEMO_FILEVERSION_EXPORT[] = "getVemoSharedLibFileversion";
constexpr std::size_t VEMO_PRODUKTVERSION_BYTES = 16;
constexpr std::size_t VEMO_FILEVERSION_BYTES = 15;
constexpr std::size_t VEMO_VERSION_PUFFER_BYTES = 16;
static_assert(VEMO_VERSION_PUFFER_BYTES >= VEMO_PRODUKTVERSION_BYTES &&
                  VEMO_VERSION_PUFFER_BYTES >= VEMO_FILEVERSION_BYTES,
              "one buffer holds either version");
