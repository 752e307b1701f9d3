// One value of a test row's tax case.
#pragma once

namespace gemeinsam {

// The text stored at (field, form, row); "" is an entry with the empty text, null (where a
// harness overlays a sound base) removes the base's entry. Written either as
// {field, text[, form[, row]]} or as {form, field, row, text}.
struct Eintrag {
    Eintrag(char const* f, char const* t, long fo = 1, long z = 1)
        : feld(f), wert(t), form(fo), zeile(z) {}
    Eintrag(long fo, char const* f, long z, char const* t) : feld(f), wert(t), form(fo), zeile(z) {}
    char const* feld;
    char const* wert;
    long form;
    long zeile;
};

}  // namespace gemeinsam
