#!/usr/bin/env python3
"""The structure checks of scripts/ on small trees written for each case: what the include
check (check_includes.py) and the source-list check (check_sources.py) must refuse beside the
near miss they must let pass."""

import os
import shutil
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # nothing is written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts"))
import check_includes  # noqa: E402
import check_sources  # noqa: E402


class Baum:
    """A tree of files in a temporary folder: {path: text}."""

    def __init__(self, dateien):
        self.root = tempfile.mkdtemp(prefix="includes_test.")
        for path, text in dateien.items():
            full = os.path.join(self.root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="latin-1") as f:
                f.write(text)

    def __enter__(self):
        return self

    def __exit__(self, *args):
        shutil.rmtree(self.root)


# A plug-in of three folders whose includes run one way: rules -> primitives -> include/vemo.
SAUBER = {
    "include/vemo/common.h": "#pragma once\n",
    "primitives/Zugriff.h": '#pragma once\n#include "vemo/common.h"\n',
    "primitives/Zugriff.cpp": '#include "primitives/Zugriff.h"\n#include "Zugriff.h"\n',
    "rules/core/Regel.h": '#pragma once\n#include "primitives/Zugriff.h"\n',
    "rules/core/Regel.cpp": '#include "rules/core/Regel.h"\n#include <vector>\n',
    "tests/unit/gemeinsam/Hilfe.h": '#pragma once\n#include "rules/core/Regel.h"\n',
    "tests/unit/rules/regel_test.cpp": '#include "gemeinsam/Hilfe.h"\n',
    "host/vemo-host/main.cpp": '#include "Texte.h"\n// #include "../lib" is a comment\n',
    "host/vemo-host/Texte.h": "#pragma once\n",
}


# Each case: its name, the files it adds to or replaces in SAUBER, and every finding in order.
FAELLE = [
    ("a tree of one-way includes passes", {}, []),

    # Climbing includes, in every part of the tree; names with two dots that do not climb.
    ("a plug-in include climbs",
     {"primitives/Summen.cpp": '#include "../checkrun/Lauf.h"\n'},
     ['primitives/Summen.cpp:1: include climbs with "..": "../checkrun/Lauf.h"']),
    ("a test include climbs, written with spaces",
     {"tests/unit/rules/x_test.cpp": '#include "x.h"\n  #  include "../gemeinsam/Hilfe.h"\n'},
     ['tests/unit/rules/x_test.cpp:2: include climbs with "..": "../gemeinsam/Hilfe.h"']),
    ("a host include in brackets climbs",
     {"host/vemo-host/Ausgabe.cpp": "#include <../vemoutil/HostText.h>\n"},
     ['host/vemo-host/Ausgabe.cpp:1: include climbs with "..": <../vemoutil/HostText.h>']),
    ("a benchmark include climbs in the middle",
     {"bench/bench_x.cpp": '#include "masterdata/../primitives/Zugriff.h"\n'},
     ['bench/bench_x.cpp:1: include climbs with "..": "masterdata/../primitives/Zugriff.h"']),
    ("a fuzz include climbs with backslashes",
     {"fuzz/x.cpp": '#include "..\\host\\Texte.h"\n'},
     ['fuzz/x.cpp:1: include climbs with "..": "..\\host\\Texte.h"']),
    ("names with two dots that do not climb pass",
     {"primitives/Zugriff.cpp": '#include "primitives/Zugriff..h"\n',
      "primitives/Zugriff..h": "#pragma once\n"},
     []),
    ("build and hidden folders are not read",
     {"build/ci/layers/x.h": '#include "../y.h"\n', "out/CMakeCache.txt": "",
      "out/gen/x.cpp": '#include "../y.h"\n', ".git/x.h": '#include "../y.h"\n'},
     []),

    # Cycles between folders of the plug-in, beside one-way includes and cycles elsewhere.
    ("a cycle between two folders names both includes",
     {"primitives/Zugriff.cpp": '#include "primitives/Zugriff.h"\n#include "rules/core/Regel.h"\n'},
     ["primitives/Zugriff.cpp:2: include cycle between folders primitives -> rules/core ->"
      " primitives (primitives -> rules/core at primitives/Zugriff.cpp:2, rules/core ->"
      " primitives at rules/core/Regel.h:2)"]),
    ("a cycle through three folders names each step",
     {"masterdata/Tabelle.h": '#pragma once\n#include "masterdata/feldinfo/Dienst.h"\n',
      "masterdata/feldinfo/Dienst.h": '#pragma once\n#include "plugin/Plugin.h"\n',
      "plugin/Plugin.h": '#pragma once\n#include "masterdata/Tabelle.h"\n'},
     ["masterdata/Tabelle.h:2: include cycle between folders masterdata -> masterdata/feldinfo"
      " -> plugin -> masterdata (masterdata -> masterdata/feldinfo at masterdata/Tabelle.h:2,"
      " masterdata/feldinfo -> plugin at masterdata/feldinfo/Dienst.h:2, plugin -> masterdata"
      " at plugin/Plugin.h:2)"]),
    ("a folder included by its subfolder one way passes",
     {"masterdata/Kennzahl.h": "#pragma once\n",
      "masterdata/feldinfo/Dienst.h": '#pragma once\n#include "masterdata/Kennzahl.h"\n'},
     []),
    ("a cycle between folders of the tests is not the plug-in's",
     {"tests/unit/gemeinsam/Hilfe.h": '#pragma once\n#include "rules/regel_test.cpp"\n'},
     []),

    # The own folder of a plug-in file reaches no other folder.
    ("a plug-in include into a subfolder from the own folder",
     {"masterdata/Tabelle.cpp": '#include "feldinfo/Dienst.h"\n',
      "masterdata/feldinfo/Dienst.h": "#pragma once\n"},
     ['masterdata/Tabelle.cpp:1: include "feldinfo/Dienst.h" reaches masterdata/feldinfo/ from'
      ' the own folder; name it from the root ("masterdata/feldinfo/Dienst.h")']),
]


class IncludeCheck(unittest.TestCase):
    def test_every_case(self):
        for name, dateien, erwartet in FAELLE:
            with self.subTest(name), Baum(dict(SAUBER, **dateien)) as baum:
                self.assertEqual(check_includes.check(baum.root), erwartet)

    def test_the_program_answers_1_with_a_finding_and_0_without(self):
        for dateien, status in (({"primitives/Summen.cpp": '#include "../x.h"\n'}, 1), ({}, 0)):
            with Baum(dict(SAUBER, **dateien)) as baum:
                self.assertEqual(check_includes.main(["check_includes.py", baum.root]), status)


# A tree whose every source is listed: by its path from the CMake file's folder, from the
# root, and as a word of a loop's list.
GELISTET = {
    "CMakeLists.txt": "add_library(p primitives/Zugriff.cpp)\nadd_subdirectory(tests)\n",
    "primitives/Zugriff.cpp": "",
    "tests/CMakeLists.txt": "add_executable(t\n  unit/regel_test.cpp\n)\n",
    "tests/unit/regel_test.cpp": "",
    "fuzz/CMakeLists.txt": "set(ZIELE lesen zahl)\nforeach(n ${ZIELE})\n"
                           "  add_executable(f_${n} ${n}.cpp)\nendforeach()\n",
    "fuzz/lesen.cpp": "", "fuzz/zahl.cpp": "",
    "cmake/Extra.cmake": "add_library(e bench/b.cpp)\n", "bench/b.cpp": "",
}

QUELLEN_FAELLE = [
    ("every source listed passes", {}, []),
    ("a new test file in no list",
     {"tests/unit/neu_test.cpp": ""}, ["tests/unit/neu_test.cpp"]),
    ("a file listed only by a CMake file of another branch of the tree",
     {"host/x.cpp": "", "tests/CMakeLists.txt": "add_executable(t unit/regel_test.cpp x.cpp)\n"},
     ["host/x.cpp"]),
    ("a stem named outside the file's own folder is no listing",
     {"tests/unit/lesen.cpp": ""}, ["tests/unit/lesen.cpp"]),
    ("a stem that is only part of a word is no listing",
     {"fuzz/les.cpp": ""}, ["fuzz/les.cpp"]),
    ("build and hidden folders are not read",
     {"build/ci/x.cpp": "", ".git/x.cpp": "", "out/CMakeCache.txt": "", "out/y.cpp": ""}, []),
]


class SourceListCheck(unittest.TestCase):
    def test_every_case(self):
        for name, dateien, erwartet in QUELLEN_FAELLE:
            with self.subTest(name), Baum(dict(GELISTET, **dateien)) as baum:
                self.assertEqual(check_sources.unnamed(baum.root), erwartet)


if __name__ == "__main__":
    unittest.main()
