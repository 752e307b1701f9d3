/*
 * Implements a value object that carries the texts, numbers and shared format of one entry. The
 * constructor taking text for hatFuehrende0 converts it and hands over to the one taking a truth
 * value. Assignment is built from the copy constructor and swap, so these two must agree on the
 * list of members.
 */
#include "masterdata/Kennzahl.h"

#include <cstdlib>
#include <utility>

namespace pruvo {

// A default entry has empty texts, zero numbers and a null format, so the format needs a test
// before use.
Kennzahl::Kennzahl() : VemoObject(), zeilenindex(0), lfdNrVordruck(0), hatFuehrende0(false) {}

Kennzahl::Kennzahl(Veranlagungszeitraum const& veranlagungszeitraum_, std::string const& feldName_,
                   unsigned long const& lfdNrVordruck_, unsigned long zeilenindex_,
                   std::string const& sachbereich_, std::string const& untersachbereich_,
                   std::string const& kennzahl_,
                   boost::shared_ptr<vemo::vemobasis::FeldFormat const> format_,
                   bool hatFuehrende0_, std::string const& sonderDruck_,
                   std::string const& maxLaenge_, std::string const& eingefKZ_,
                   std::string const& maxMZI_)
    : VemoObject(),
      veranlagungszeitraum(veranlagungszeitraum_),
      feldName(feldName_),
      zeilenindex(zeilenindex_),
      lfdNrVordruck(lfdNrVordruck_),
      sachbereich(sachbereich_),
      untersachbereich(untersachbereich_),
      kennzahl(kennzahl_),
      format(std::move(format_)),
      hatFuehrende0(hatFuehrende0_),
      sonderDruck(sonderDruck_),
      maxLaenge(maxLaenge_),
      eingefKZ(eingefKZ_),
      maxMZI(maxMZI_) {}

// Just the exact text "true" sets the flag; "TRUE", "1" and the empty text all give false.
Kennzahl::Kennzahl(Veranlagungszeitraum const& veranlagungszeitraum_, std::string const& feldName_,
                   unsigned long const& lfdNrVordruck_, unsigned long zeilenindex_,
                   std::string const& sachbereich_, std::string const& untersachbereich_,
                   std::string const& kennzahl_,
                   boost::shared_ptr<vemo::vemobasis::FeldFormat const> format_,
                   std::string const& hatFuehrende0_, std::string const& sonderDruck_,
                   std::string const& maxLaenge_, std::string const& eingefKZ_,
                   std::string const& maxMZI_)
    : Kennzahl(veranlagungszeitraum_, feldName_, lfdNrVordruck_, zeilenindex_, sachbereich_,
               untersachbereich_, kennzahl_, std::move(format_), hatFuehrende0_ == "true",
               sonderDruck_, maxLaenge_, eingefKZ_, maxMZI_) {}

// Like every constructor of the entity, the copy sets the base's number to 0.
// NOLINTNEXTLINE(bugprone-copy-constructor-init)
Kennzahl::Kennzahl(Kennzahl const& other)
    : VemoObject(),
      veranlagungszeitraum(other.veranlagungszeitraum),
      feldName(other.feldName),
      zeilenindex(other.zeilenindex),
      lfdNrVordruck(other.lfdNrVordruck),
      sachbereich(other.sachbereich),
      untersachbereich(other.untersachbereich),
      kennzahl(other.kennzahl),
      format(other.format),
      hatFuehrende0(other.hatFuehrende0),
      sonderDruck(other.sonderDruck),
      maxLaenge(other.maxLaenge),
      eingefKZ(other.eingefKZ),
      maxMZI(other.maxMZI) {}

// Everything that can fail happens while the copy is made, before this object changes, so a failed
// assignment leaves the old values whole. Assigning an object to itself works the same way, and
// the old values go when the copy is destroyed.
Kennzahl& Kennzahl::operator=(Kennzahl const& other) {
    Kennzahl kopie(other);
    swap(kopie);
    return *this;
}

Kennzahl::~Kennzahl() {}

// A member added to the class must be added here and in the copy constructor, or assignment would
// silently keep its old value. The VemoObject base is not exchanged, so assignment leaves the
// target's base part as it was.
void Kennzahl::swap(Kennzahl& other) {
    std::swap(veranlagungszeitraum, other.veranlagungszeitraum);
    feldName.swap(other.feldName);
    std::swap(zeilenindex, other.zeilenindex);
    std::swap(lfdNrVordruck, other.lfdNrVordruck);
    sachbereich.swap(other.sachbereich);
    untersachbereich.swap(other.untersachbereich);
    kennzahl.swap(other.kennzahl);
    format.swap(other.format);
    std::swap(hatFuehrende0, other.hatFuehrende0);
    sonderDruck.swap(other.sonderDruck);
    maxLaenge.swap(other.maxLaenge);
    eingefKZ.swap(other.eingefKZ);
    maxMZI.swap(other.maxMZI);
}

// Reads the leading number of the text: "12" gives 12, "12a" also 12, and "a" gives 0. A result of
// 0 can therefore mean an empty text, a text without a leading number, or a real zero. The number
// must fit an int, as atoi defines no result beyond that.
int Kennzahl::getMaxLaenge() const {
    std::string const kopie = maxLaenge;
    if (kopie.empty()) return 0;
    return std::atoi(kopie.c_str());
}

}  // namespace pruvo
