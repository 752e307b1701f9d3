// Every refusal that a case file can get, written once: its kind and its text, in which each
// "{}" stands for a part that the file fills in (a name, a number, a value). The reader builds
// each message from this table, and the tests hold the refusal table of docs/case-file.md
// against it, so a new kind of refusal is added here or nowhere.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vemo {
namespace hostprogramm {

enum class Ablehnung {
    // The file as a whole, before its text is read ("FILE: text").
    unlesbar,
    keineDatei,
    zuGross,
    // The scan before the TOML parser.
    zuVieleTeile,
    zuVieleFormulare,
    anderesFeld,
    zuTief,
    // The TOML parser, and the walk from its tree into the case.
    keinToml,
    jahrFehlt,
    unbekannterName,
    falscherTyp,
    ausserhalb,
    nul,
    kaputtesUtf8,
    nichtLatin1,
    keineKennzahl,
    zeilenSchluessel,
    doppelt,
    // Against what the plug-in registered and its master data.
    fallartFremd,
    jahrFremd,
    keineStammdaten,
    unbekannteKennzahl,
    jenseitsLetzterZeile,
    keineZahl,
    keinTag,
    keinDatum,
    // The number of kinds; no kind of refusal (a new one goes before it).
    anzahl,
};

struct AblehnungsMuster {
    Ablehnung art;
    char const* name;  // for the tests' messages
    char const* muster;
    bool ganzeDatei;  // shown as "FILE: text", without a line
    // False for a refusal that no case file reaches with this plug-in: the TOML parser refuses
    // first (it checks the UTF-8 and forbids a key twice), or the plug-in registers a
    // field-information service for every year that it checks. The reader keeps these as
    // guards, and the refusal table of docs/case-file.md leaves them out.
    bool erreichbar;
};

// clang-format off
inline constexpr AblehnungsMuster ablehnungsMuster[] = {
    {Ablehnung::unlesbar, "unlesbar", "cannot be read: {}", true, true},
    {Ablehnung::keineDatei, "keineDatei", "not a regular file", true, true},
    {Ablehnung::zuGross, "zuGross", "larger than 16 MiB", true, true},
    {Ablehnung::zuVieleTeile, "zuVieleTeile", "{} of {} dotted parts; a case file needs three at most", false, true},
    {Ablehnung::zuVieleFormulare, "zuVieleFormulare", "form {}: a case holds at most {} forms", false, true},
    {Ablehnung::anderesFeld, "anderesFeld", "an array other than the forms; a case file holds no other array", false, true},
    {Ablehnung::zuTief, "zuTief", "a value nested {} deep; a case file nests three deep at most", false, true},
    {Ablehnung::keinToml, "keinToml", "not TOML: {}", false, true},
    {Ablehnung::jahrFehlt, "jahrFehlt", "'year' is missing", true, true},
    {Ablehnung::unbekannterName, "unbekannterName", "unknown name {}", false, true},
    {Ablehnung::falscherTyp, "falscherTyp", "{} must be {}, not {}", false, true},
    {Ablehnung::ausserhalb, "ausserhalb", "{} is out of range", false, true},
    {Ablehnung::nul, "nul", "U+0000 in {} is not allowed", false, true},
    {Ablehnung::kaputtesUtf8, "kaputtesUtf8", "broken UTF-8 in {}", false, false},
    {Ablehnung::nichtLatin1, "nichtLatin1", "character {} in {} is outside Latin-1", false, true},
    {Ablehnung::keineKennzahl, "keineKennzahl", "field key {} is not seven digits", false, true},
    {Ablehnung::zeilenSchluessel, "zeilenSchluessel", "row key {} of {} is not a number from 1 to 99 without leading zero", false, true},
    {Ablehnung::doppelt, "doppelt", "{} at form {} row {} is given twice", false, false},
    {Ablehnung::fallartFremd, "fallartFremd", "case type {} is not registered by the plug-in", false, true},
    {Ablehnung::jahrFremd, "jahrFremd", "year {} is not registered by the plug-in for case type {}", false, true},
    // When no field-information service answers for a registered year; PluginModul words it
    // for the case file and for the field commands alike.
    {Ablehnung::keineStammdaten, "keineStammdaten", "no field-information service is registered for {}", false, false},
    {Ablehnung::unbekannteKennzahl, "unbekannteKennzahl", "key {} is not a field of {}{}", false, true},
    {Ablehnung::jenseitsLetzterZeile, "jenseitsLetzterZeile", "row {} of {} is beyond the field's last row {}", false, true},
    {Ablehnung::keineZahl, "keineZahl", "{} is no number: write a decimal comma and no thousands separator, such as 1234,56 or -17 (up to 12 digits before the comma and up to 4 after it)", false, true},
    {Ablehnung::keinTag, "keinTag", "{} is no date of the format TT.MM. in {}: write a day of the case's year, such as 31.12.", false, true},
    {Ablehnung::keinDatum, "keinDatum", "{} is no date of the format {}: write a calendar date, such as 31.12.{}", false, true},
};
// clang-format on

// musterVon finds a kind's row by the kind's value: a row for every kind, in the order of the
// enumeration, is held here at compile time.
constexpr bool zeilenInDerFolgeDerArten() {
    constexpr size_t anzahl = static_cast<size_t>(Ablehnung::anzahl);
    if (sizeof ablehnungsMuster / sizeof ablehnungsMuster[0] != anzahl) return false;
    for (size_t i = 0; i < anzahl; ++i)
        if (static_cast<size_t>(ablehnungsMuster[i].art) != i) return false;
    return true;
}
static_assert(zeilenInDerFolgeDerArten(),
              "ablehnungsMuster needs one row for each Ablehnung, in the order of the enumeration");

inline AblehnungsMuster const& musterVon(Ablehnung art) {
    return ablehnungsMuster[static_cast<size_t>(art)];
}

// The text of a refusal: its pattern with the parts in place of the "{}", in order.
inline std::string ablehnungsText(Ablehnung art, std::initializer_list<std::string_view> teile) {
    std::string_view const muster = musterVon(art).muster;
    size_t laenge = muster.size();
    for (std::string_view t : teile) laenge += t.size();
    std::string text;
    text.reserve(laenge);
    auto teil = teile.begin();
    for (size_t i = 0; i < muster.size(); ++i) {
        if (muster.compare(i, 2, "{}") == 0 && teil != teile.end()) {
            text += *teil++;
            ++i;
        } else {
            text += muster[i];
        }
    }
    return text;
}

// What --allow-unknown adds to a refusal that it turns into a warning.
constexpr char const* zugelassen = "; admitted";

namespace detail {
inline bool passt(std::string_view muster, std::string_view text) {
    if (muster.empty()) return text.empty();
    if (muster.compare(0, 2, "{}") == 0) {
        for (size_t n = 0; n <= text.size(); ++n)
            if (passt(muster.substr(2), text.substr(n))) return true;
        return false;
    }
    return !text.empty() && muster[0] == text[0] && passt(muster.substr(1), text.substr(1));
}
}  // namespace detail

// The kind whose pattern the text fits (each "{}" any text, the empty one included); null for
// a text of no kind.
inline AblehnungsMuster const* ablehnungsArt(std::string_view text) {
    for (auto const& m : ablehnungsMuster)
        if (detail::passt(m.muster, text)) return &m;
    return nullptr;
}

}  // namespace hostprogramm
}  // namespace vemo
