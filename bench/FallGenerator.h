// Case files for the benchmarks: generated income-surplus statements that read like a
// small business's, of any year, with a chosen number of forms and of filled table rows.
//
// The fields come from the plug-in's own master data for the year (form 1), so every key
// exists in the year and every value fits the field's format: amounts with a decimal
// comma, whole numbers, dates of the year, short texts. The same arguments always give the
// same text.
#pragma once

#include <string>

namespace pruvobench {

struct FallWahl {
    int jahr = 2008;
    int formulare = 1;  // number of [[form]] tables
    int tabellenZeilen = 10;  // rows 1 to n of each filled table (0 to 99)
    int tabellen = 2;  // tables filled on each form
    unsigned saat = 1;  // varies names, amounts and the choice of fields
    bool ordnungsBegriff = false;  // header kind mark "O", so that a passed run builds it
};

// The text of a case file (TOML, UTF-8).
std::string erzeugeFall(FallWahl const& wahl);

}  // namespace pruvobench
