/*
 * Builds case key records by copying identification texts into fixed-width fields, either from a
 * case's identity or from a given tax number and the other two texts of an existing record.
 */
#include "primitives/SteuerIdSatz.h"

#include <cstring>

#include "vemo/steuerfall.h"

namespace pruvo {

namespace {

// The text and its NUL, cut to the room of the field.
template <std::size_t breite>
void kopiere(char (&feld)[breite], std::string const& text) {
    // One byte stays reserved for the NUL: a tax number of 15 characters keeps 13 in its 14-byte
    // field.
    std::size_t const n = text.size() < breite - 1 ? text.size() : breite - 1;
    std::memcpy(feld, text.data(), n);
    // n is at most breite - 1, so at least one zero byte follows as terminator.
    std::memset(feld + n, 0, breite - n);
}

}  // namespace

std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatz(vemo::data::VEMOSteuerFallBase* fall) {
    // make_unique value-initialises the record, which is what leaves kennzeichen at 0.
    std::unique_ptr<SteuerIdSatz> satz = std::make_unique<SteuerIdSatz>();
    SteuerId const& id = fall->steuerFallId.steuerId;
    kopiere(satz->steuerNummer, id.steuerNummer);
    kopiere(satz->id2, id.id2);
    kopiere(satz->id3, id.id3);
    return satz;
}

std::unique_ptr<SteuerIdSatz> erzeugeSteuerIdSatzAusNummer(std::string const& steuerNummer,
                                                           SteuerIdSatz const& alt) {
    std::unique_ptr<SteuerIdSatz> satz = std::make_unique<SteuerIdSatz>();
    satz->kennzeichen = 'O';
    kopiere(satz->steuerNummer, steuerNummer);
    // The old record's texts are terminated within their fields.
    kopiere(satz->id2, std::string(alt.id2, strnlen(alt.id2, sizeof(alt.id2))));
    kopiere(satz->id3, std::string(alt.id3, strnlen(alt.id3, sizeof(alt.id3))));
    return satz;
}

}  // namespace pruvo
