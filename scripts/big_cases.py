#!/usr/bin/env python3
"""Writes the large case files that the measurements of the reader use; they are generated,
never kept in the repository.

  largest   the largest valid case: 999 forms, each with the two table fields 6007031 and
            6007038 full (rows 1 to 99), about 4.5 MB
  forms     16 MiB of forms as one inline array: form = [{},{},...]
  array     16 MiB of one array: x = [1,1,...]
  headers   a million form headers with an escaped name: [["\u0066orm"]], 16 MB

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
    if len(sys.argv) != 3 or sys.argv[1] not in ("largest", "forms", "array", "headers"):
        sys.exit(__doc__)
    art, pfad = sys.argv[1], sys.argv[2]
    if art == "largest":
        text = largest()
    elif art == "headers":
        text = "year = 2009\n" + '[["\\u0066orm"]]\n' * 1000000
    elif art == "forms":
        text = gefuellt("year = 2009\nform = [", "{},", "]\n")
    else:
        text = gefuellt("year = 2009\nx = [", "1,", "]\n")
    assert len(text.encode()) <= MIB16
    with open(pfad, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    main()
