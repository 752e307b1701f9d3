#!/usr/bin/env python3
"""Writes the large case files that the measurements of the reader use; they are generated,
never kept in the repository.

  largest   the largest valid case: 999 forms, each with the two table fields 6007031 and
            6007038 full (rows 1 to 99), about 4.5 MB
  forms     16 MiB of forms as one inline array: form = [{},{},...]
  array     16 MiB of one array: x = [1,1,...]
  headers   a million form headers with an escaped name: [["\u0066orm"]], 16 MB
  arrays    16.5 MB of empty arrays, one a line: x=[] (each line refused by the scan)
  tables    [[x]] 2.8 million times (each refused by the scan)
  dotted    a.b.c.d=1 1.6 million times (each refused by the scan)
  keys      a million keys that no year has, 100,000 in each of 10 forms (each refused
            against the master data)

usage: scripts/big_cases.py KIND FILE
"""
import sys

MIB16 = 16 * 1024 * 1024


def largest():
    teile = ["year = 2009\n"]
    for _ in range(999):
        teile.append("[[form]]\n")
        teile.append("6007031 = { " + ", ".join(f'{z} = "Anlagegut Nummer {z}"' for z in range(1, 100)) + " }\n")
        teile.append("6007038 = { " + ", ".join(f'{z} = "{z}234,56"' for z in range(1, 100)) + " }\n")
    return "".join(teile)


def gefuellt(anfang, element, ende):
    n = (MIB16 - len(anfang) - len(ende)) // len(element)
    text = anfang + element * n
    return text[:-1] + ende  # the last element without its comma


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("largest", "forms", "array", "headers", "arrays",
                                                 "tables", "dotted", "keys"):
        sys.exit(__doc__)
    art, pfad = sys.argv[1], sys.argv[2]
    if art == "largest":
        text = largest()
    elif art == "headers":
        text = "year = 2009\n" + '[["\\u0066orm"]]\n' * 1000000
    elif art == "arrays":
        text = "year = 2009\n" + "x=[]\n" * 3300000
    elif art == "tables":
        text = "year = 2009\n" + "[[x]]\n" * ((MIB16 - 12) // 6)
    elif art == "dotted":
        text = "year = 2009\n" + "a.b.c.d=1\n" * 1600000
    elif art == "keys":
        text = "year = 2009\n" + ("[[form]]\n" + "".join(f'{k} = ""\n' for k in range(6900000, 7000000))) * 10
    elif art == "forms":
        text = gefuellt("year = 2009\nform = [", "{},", "]\n")
    else:
        text = gefuellt("year = 2009\nx = [", "1,", "]\n")
    assert len(text.encode()) <= MIB16
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
