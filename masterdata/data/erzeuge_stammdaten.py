#!/usr/bin/env python3
"""Turns the master data of masterdata/data/stammdaten.txt into the C++ arrays of the plug-in.

    erzeuge_stammdaten.py STAMMDATEN.txt AUSGABE.cpp ERSTES_JAHR LETZTES_JAHR

The years are the registered years of the plug-in (primitives/Veranlagungsjahre.h, which
masterdata/generate.cmake reads); every year of the text file lies within them, and the
arrays hold one row per year from the first to the last.

The text file is the one source of the fields, forms and field metadata; the build runs this
script and compiles its output. The output is never edited by hand.

What the script derives rather than reads:
- the records: for each key, one metadata record per run of consecutive years in which every
  field of the metadata (descriptor included) is the same;
- the leading-zero flag from the type letter, the descriptor from letter, year and key;
- maxMZI ("99" for the keys of [mehrzeilig] in their years, else "1").
It refuses data that break the layout: a key twice, a key without letter or with two in one
year, a text too long for its field, a key on both forms, a gap in a key's years.
"""

import re
import sys

JAHRE = []  # the registered years, set by main from its arguments
VORDRUCKE = [("ESt1A", 77001), ("EUER", 77002)]
KEIN_INT = "INT32_MIN"
KEIN_ZEICHEN = "'\\x07'"


class Fehler(Exception):
    pass


# ---------------------------------------------------------------------------
# Reading
# ---------------------------------------------------------------------------

def lies_abschnitte(pfad):
    """Sections in file order: name -> list of (line number, [cells])."""
    abschnitte = {}
    aktuell = None
    with open(pfad, encoding="utf-8") as f:
        for nr, zeile in enumerate(f, 1):
            zeile = zeile.split("#", 1)[0].rstrip() if not zeile.lstrip().startswith("#") else ""
            if not zeile.strip():
                continue
            m = re.fullmatch(r"\s*\[([a-z_ ]+[A-Za-z0-9]*)\]\s*", zeile)
            if m:
                aktuell = m.group(1).strip()
                if aktuell in abschnitte:
                    raise Fehler(f"{pfad}:{nr}: section [{aktuell}] twice")
                abschnitte[aktuell] = []
                continue
            if aktuell is None:
                raise Fehler(f"{pfad}:{nr}: line outside a section")
            abschnitte[aktuell].append((nr, [z.strip() for z in zeile.split("|")]))
    return abschnitte


def jahre(text, ort):
    """"2005", "2006-2009" or "*" (None: every year of the key)."""
    if text == "*":
        return None
    m = re.fullmatch(r"(\d{4})(?:-(\d{4}))?", text)
    if not m:
        raise Fehler(f"{ort}: bad years {text!r}")
    a = int(m.group(1))
    b = int(m.group(2) or a)
    if not (JAHRE[0] <= a <= b <= JAHRE[-1]):
        raise Fehler(f"{ort}: years {text!r} outside {JAHRE[0]} to {JAHRE[-1]}")
    return list(range(a, b + 1))


def schluessel(text, ort):
    """Keys as the tables write them: "6000012-6000013, 6000101"."""
    liste = []
    for teil in text.split(","):
        teil = teil.strip()
        if not teil:
            continue
        m = re.fullmatch(r"(\d{7})(?:-(\d{7}))?", teil)
        if not m:
            raise Fehler(f"{ort}: bad key {teil!r}")
        a = int(m.group(1))
        b = int(m.group(2) or m.group(1))
        if b < a:
            raise Fehler(f"{ort}: range {teil!r} runs backwards")
        liste += ["%07d" % k for k in range(a, b + 1)]
    return liste


def text_zelle(text, ort):
    m = re.fullmatch(r'"(.*)"', text)
    if not m:
        raise Fehler(f"{ort}: expected a quoted text, got {text!r}")
    return m.group(1)


# ---------------------------------------------------------------------------
# The model
# ---------------------------------------------------------------------------

# Fields that a descriptor's type code passes, in argument order (the others hold fill values).
ARGUMENTE = {
    1: ["datumFormat"],
    2: ["datumFormat"],
    3: ["laenge", "vorzeichen", "zahlWert1", "zahlWert2", "zahlWert3", "zahlKennzeichen1", "zahlKennzeichen2"],
    4: ["laenge", "vorzeichen", "zahlWert1", "zahlWert2", "zahlWert3", "zahlKennzeichen1", "zahlKennzeichen2"],
    5: ["laenge", "vorzeichen", "zahlWert1", "zahlWert2", "zahlWert3", "zahlKennzeichen1", "zahlKennzeichen2"],
    6: ["jaText"],
    7: ["jaText", "neinText"],
    8: ["laenge", "muster"],
    9: ["laenge", "vordefiniertName"],
    10: [],
    11: ["laenge", "muster"],
}
DESC_FELDER = [  # name, kind, width of a text field
    ("typ", "int", 0), ("laenge", "int", 0), ("muster", "text", 65), ("vorzeichen", "text", 67),
    ("zahlWert1", "int", 0), ("zahlWert2", "int", 0), ("zahlWert3", "int", 0),
    ("zahlKennzeichen1", "char", 0), ("zahlKennzeichen2", "char", 0),
    ("datumFormat", "text", 51), ("vordefiniertName", "text", 65), ("jaText", "text", 11),
    ("neinText", "text", 11),
]


def lies_modell(pfad):
    ab = lies_abschnitte(pfad)

    def zeilen(name, spalten):
        if name not in ab:
            raise Fehler(f"{pfad}: section [{name}] missing")
        for nr, zellen in ab[name]:
            if len(zellen) != spalten:
                raise Fehler(f"{pfad}:{nr}: [{name}] wants {spalten} cells, got {len(zellen)}")
            yield f"{pfad}:{nr}", zellen

    m = {}

    # Forms.
    formulare = []
    for ort, (j, name, ufa, sort, z1, z2) in zeilen("formulare", 6):
        formulare.append((jahre(j, ort), name, int(ufa), int(sort), int(z1), int(z2), ort))
    m["formulare"] = sorted(
        [(jj, name, ufa, sort, z1, z2) for js, name, ufa, sort, z1, z2, _ in formulare for jj in js],
        key=lambda r: r[0])  # stable: within a year, in file order

    # Fields: key -> (sort id, years).
    felder = {}
    for vordruck, sort_id in VORDRUCKE:
        for ort, (j, ks) in zeilen("felder " + vordruck, 2):
            js = jahre(j, ort)
            for k in schluessel(ks, ort):
                if k in felder:
                    raise Fehler(f"{ort}: key {k} listed twice")
                felder[k] = (sort_id, js)
    m["felder"] = felder

    def fuer_jede(name, spalten, ausfuehren):
        for ort, zellen in zeilen(name, spalten):
            js = jahre(zellen[0], ort)
            for k in schluessel(zellen[-1], ort):
                if k not in felder:
                    raise Fehler(f"{ort}: key {k} is no field")
                kjs = felder[k][1]
                treffer = kjs if js is None else [jj for jj in js if jj in kjs]
                if not treffer:
                    raise Fehler(f"{ort}: key {k} exists in none of the row's years")
                for jj in treffer:
                    ausfuehren(ort, k, jj, zellen[1:-1])

    def setze(tabelle, name):
        def f(ort, k, jj, werte):
            if (k, jj) in tabelle:
                raise Fehler(f"{ort}: {name} of {k} in {jj} given twice")
            tabelle[(k, jj)] = werte[0] if len(werte) == 1 else tuple(werte)
        return f

    for name in ("typ", "sachbereich", "kennzahl", "laenge", "eingefuegt"):
        m[name] = {}
        fuer_jede(name, 3, setze(m[name], name))
    m["mehrzeilig"] = {}
    fuer_jede("mehrzeilig", 2, setze(m["mehrzeilig"], "mehrzeilig"))
    for (k, jj) in list(m["mehrzeilig"]):
        m["mehrzeilig"][(k, jj)] = True

    # Leading zeros by letter.
    m["fuehrende_null"] = {}
    for ort, (wert, buchstaben) in zeilen("fuehrende_null", 2):
        for b in buchstaben.split():
            m["fuehrende_null"][b] = int(wert)

    # Descriptors, numbered in file order.
    descs = []
    for ort, (nr, typ, argumente) in zeilen("formate", 3):
        if int(nr) != len(descs) + 1:
            raise Fehler(f"{ort}: descriptors must be numbered 1, 2, ... in order")
        typ = int(typ)
        werte = [a.strip() for a in re.findall(r'"[^"]*"|[^,]+', argumente)] if argumente else []
        namen = ARGUMENTE.get(typ)
        if namen is None or len(werte) != len(namen):
            raise Fehler(f"{ort}: type code {typ} takes {namen}, got {werte}")
        d = {"typ": typ}
        for (feld, art, breite) in DESC_FELDER[1:]:
            d[feld] = {"int": KEIN_INT, "char": KEIN_ZEICHEN, "text": ""}[art]
        for feld, wert in zip(namen, werte):
            art = dict((n, a) for n, a, _ in DESC_FELDER)[feld]
            if art == "int":
                d[feld] = int(wert)
            elif art == "char":
                t = text_zelle(wert, ort)
                if len(t) != 1:
                    raise Fehler(f"{ort}: {feld} is one character")
                d[feld] = t
            else:
                d[feld] = text_zelle(wert, ort)
        descs.append(d)
    m["formate"] = descs

    # Descriptor choice: letter | years | descriptor | keys ("*": every key of the letter).
    allgemein = []
    speziell = {}
    for ort, (buchstabe, j, nr, ks) in zeilen("formatwahl", 4):
        js = jahre(j, ort)
        nr = int(nr)
        if not 1 <= nr <= len(descs):
            raise Fehler(f"{ort}: no descriptor {nr}")
        if ks == "*":
            allgemein.append((buchstabe, js, nr))
        else:
            for k in schluessel(ks, ort):
                speziell[(buchstabe, k)] = (js, nr)
    m["formatwahl"] = (allgemein, speziell)
    return m


def deskriptor(m, k, jj, buchstabe, ort):
    allgemein, speziell = m["formatwahl"]
    if (buchstabe, k) in speziell:
        js, nr = speziell[(buchstabe, k)]
        if js is None or jj in js:
            return nr
    for b, js, nr in allgemein:
        if b == buchstabe and (js is None or jj in js):
            return nr
    raise Fehler(f"{ort}: no descriptor for letter {buchstabe!r} of {k} in {jj}")


def baue(m):
    """Records and year lists from the model."""
    felder = m["felder"]
    keys = sorted(felder)
    # Each key stands in one unbroken run of years.
    for k in keys:
        js = felder[k][1]
        if js != list(range(js[0], js[-1] + 1)):
            raise Fehler(f"key {k}: its years have a gap")

    versionen = {}  # key -> [(year, metadata tuple)]
    for k in keys:
        for jj in felder[k][1]:
            ort = f"{k} in {jj}"
            b = m["typ"].get((k, jj))
            if b is None:
                raise Fehler(f"{ort}: no type letter")
            if len(b) != 1:
                raise Fehler(f"{ort}: the type letter is one character")
            if b not in m["fuehrende_null"]:
                raise Fehler(f"{ort}: letter {b!r} has no leading-zero rule")
            sb = m["sachbereich"].get((k, jj), "")
            kz = m["kennzahl"].get((k, jj), "")
            if bool(sb) != bool(kz):
                raise Fehler(f"{ort}: Sachbereich and Kennzahl go together")
            mzi = "99" if m["mehrzeilig"].get((k, jj)) else "1"
            if mzi == "99" and sb:
                raise Fehler(f"{ort}: a multi-row field has no Sachbereich")
            laenge = m["laenge"].get((k, jj), "")
            eingef = m["eingefuegt"].get((k, jj), " ")
            if len(eingef) != 1:
                raise Fehler(f"{ort}: the inserted-field code is one character")
            desc = deskriptor(m, k, jj, b, ort)
            meta = dict(feldName=k, zeilenindex=1, sachbereich=sb, untersachbereich="",
                        kennzahl=kz, typ=b, hatFuehrende0=m["fuehrende_null"][b], sonderDruck="",
                        maxLaenge=laenge, eingefKZ=eingef, maxMZI=mzi, maxLfdNr=1, format=desc)
            for feld, breite in (("feldName", 8), ("sachbereich", 4), ("untersachbereich", 7),
                                 ("kennzahl", 4), ("sonderDruck", 11), ("maxLaenge", 5),
                                 ("maxMZI", 7)):
                if len(meta[feld].encode("latin-1")) >= breite:
                    raise Fehler(f"{ort}: {feld} {meta[feld]!r} does not fit its field")
            versionen.setdefault(k, []).append((jj, meta))

    # One record per run of years with equal metadata.
    records = []  # (key, first year, last year, meta)
    record_von = {}  # (key, year) -> index
    for k in keys:
        for jj, meta in versionen[k]:
            if records and records[-1][0] == k and records[-1][3] == meta and records[-1][2] == jj - 1:
                records[-1] = (k, records[-1][1], jj, meta)
            else:
                records.append((k, jj, jj, meta))
            record_von[(k, jj)] = len(records) - 1
    return keys, records, record_von


# ---------------------------------------------------------------------------
# Writing
# ---------------------------------------------------------------------------

def c_text(t):
    aus = []
    for b in t.encode("latin-1"):
        if b in (0x22, 0x5C):
            aus.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F:
            aus.append(chr(b))
        else:
            aus.append('\\x%02x" "' % b)
    return '"' + "".join(aus) + '"'


def c_zeichen(z):
    if z == KEIN_ZEICHEN:
        return z
    if z in ("'", "\\"):
        return "'\\" + z + "'"
    return "'" + z + "'"


def schreibe(m, keys, records, record_von, aus):
    felder = m["felder"]
    w = []
    w.append("// Generated by masterdata/data/erzeuge_stammdaten.py from masterdata/data/stammdaten.txt.")
    w.append("// Do not edit: change the text file and rebuild.")
    w.append('#include "masterdata/StammdatenGeneriert.h"')
    w.append("")
    w.append("namespace pruvo {")
    w.append("namespace generiert {")
    w.append("")

    # Format descriptors.
    w.append("FeldFormatDesc const feldFormatDescs[%d] = {" % len(m["formate"]))
    for i, d in enumerate(m["formate"], 1):
        teile = []
        for feld, art, _ in DESC_FELDER:
            v = d[feld]
            if art == "int":
                teile.append(str(v))
            elif art == "char":
                teile.append(c_zeichen(v))
            else:
                teile.append(c_text(v))
        w.append("    {%s},  // %d" % (", ".join(teile), i))
    w.append("};")
    w.append("")

    # Field records and year lists.
    w.append("t_feld const felder[%d] = {" % len(keys))
    for k in keys:
        w.append('    {%d, "%s"},' % (felder[k][0], k))
    w.append("};")
    index = {k: i for i, k in enumerate(keys)}
    w.append("")

    def felder_des_jahres(jj):
        # The year's fields: "ESt1A" first, then "EUER"; each ascending.
        ks = [k for k in keys if jj in felder[k][1]]
        return [k for _, sid in VORDRUCKE for k in ks if felder[k][0] == sid]

    for jj in JAHRE:
        ks = felder_des_jahres(jj)
        w.append("t_feld const* const felder%d[%d] = {" % (jj, len(ks)))
        for k in ks:
            w.append("    &felder[%d],  // %s" % (index[k], k))
        w.append("};")
    w.append("")
    start = 0
    w.append("t_feld_jahr const feldJahre[%d] = {" % len(JAHRE))
    for jj in JAHRE:
        ks = [k for k in keys if jj in felder[k][1]]
        anzahl = [sum(1 for k in ks if felder[k][0] == sid) for _, sid in VORDRUCKE]
        w.append('    {"%d", %d, 2, %d, %d, felder%d, {{"ESt1A", %d, felder%d}, {"EUER", %d, felder%d + %d}}},'
                 % (jj, jj, start, len(ks), jj, anzahl[0], jj, anzahl[1], jj, anzahl[0]))
        start += len(ks)
    w.append("};")
    w.append("")

    # Forms.
    w.append("t_formular const formulare[%d] = {" % len(m["formulare"]))
    for jj, name, ufa, sort, z1, z2 in m["formulare"]:
        w.append('    {%d, %s, %d, %d, %d, %d},' % (jj, c_text(name), ufa, sort, z1, z2))
    w.append("};")
    w.append("")

    # Field metadata.
    w.append("namespace {")
    w.append("t_auswahlliste const keineAuswahl = {0, nullptr};")
    w.append("}  // namespace")
    w.append("")
    w.append("KennzahlDataContainer const kennzahlen[%d] = {" % len(records))
    for k, von, bis, r in records:
        w.append("    {%s, %d, %s, %s, %s, %s, %d, %s, %s, %s, %s, %du, &feldFormatDescs[%d], &keineAuswahl},  // %d-%d"
                 % (c_text(r["feldName"]), r["zeilenindex"], c_text(r["sachbereich"]),
                    c_text(r["untersachbereich"]), c_text(r["kennzahl"]), c_zeichen(r["typ"]),
                    r["hatFuehrende0"], c_text(r["sonderDruck"]), c_text(r["maxLaenge"]),
                    c_zeichen(r["eingefKZ"]), c_text(r["maxMZI"]), r["maxLfdNr"], r["format"] - 1,
                    von, bis))
    w.append("};")
    w.append("")
    w.append("namespace {")
    for jj in JAHRE:
        ks = felder_des_jahres(jj)
        w.append("KennzahlDataContainer const* kennzahlen%d[%d] = {" % (jj, len(ks)))
        for k in ks:
            w.append("    &kennzahlen[%d],  // %s" % (record_von[(k, jj)], k))
        w.append("};")
        w.append('VordruckGroup const gruppe%d = {"%d_00001", 1, %d, kennzahlen%d};' % (jj, jj, len(ks), jj))
        w.append("VordruckGroup const* const gruppen%d[1] = {&gruppe%d};" % (jj, jj))
        w.append('YearGroup const jahresGruppe%d = {"%d", 1, gruppen%d};' % (jj, jj, jj))
    w.append("}  // namespace")
    w.append("")
    w.append("t_kennzahl_jahr const kennzahlJahre[%d] = {" % len(JAHRE))
    for jj in JAHRE:
        w.append('    {"%d", %d, &jahresGruppe%d},' % (jj, jj, jj))
    w.append("};")
    w.append("")
    w.append("}  // namespace generiert")
    w.append("}  // namespace pruvo")
    text = "\n".join(w) + "\n"
    # Keys on one form per year, ascending lists: by construction; the key order is checked here.
    if keys != sorted(set(keys)):
        raise Fehler("keys not unique")
    alt = None
    try:
        with open(aus, encoding="latin-1") as f:
            alt = f.read()
    except OSError:
        pass
    if alt != text:
        with open(aus, "w", encoding="latin-1") as f:
            f.write(text)


def main(argv):
    if len(argv) != 5 or not (argv[3].isdigit() and argv[4].isdigit()):
        print(__doc__, file=sys.stderr)
        return 2
    JAHRE[:] = range(int(argv[3]), int(argv[4]) + 1)
    if not JAHRE:
        print(f"erzeuge_stammdaten: no year from {argv[3]} to {argv[4]}", file=sys.stderr)
        return 2
    try:
        m = lies_modell(argv[1])
        keys, records, record_von = baue(m)
        schreibe(m, keys, records, record_von, argv[2])
    except Fehler as e:
        print("erzeuge_stammdaten: " + str(e), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
