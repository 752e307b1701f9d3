#!/usr/bin/env python3
"""Refuses a C++ source file that no CMake file names.

The targets list their sources one by one, so a new .cpp that is not added to a list would be
left out of the build without a word (and its tests would never run). Every .cpp and .c below
the source root (hidden and build folders left out) must be named by a CMake file in its own
folder or above it: CMakeLists.txt or cmake/*.cmake, by its path relative to that file's folder
or to the source root; a CMake file in the source's own folder may also name it by its stem,
as a word of a list that a loop turns into file names (the fuzz targets: `${name}.cpp`).

Each finding is one line, "FILE: named by no CMake file". Exit status 0 when there is none,
1 otherwise.

    scripts/check_sources.py [SOURCE_ROOT]
"""

import os
import re
import sys

SUFFIXES = (".c", ".cc", ".cpp", ".cxx")


def walk(root):
    """(sources, cmake files), as paths relative to root, sorted."""
    sources, cmake = [], []
    for folder, subfolders, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        subfolders[:] = sorted(
            s for s in subfolders
            if not s.startswith(".") and s != "__pycache__" and not (rel == "." and s == "build")
            and not os.path.exists(os.path.join(folder, s, "CMakeCache.txt")))
        for name in files:
            path = os.path.normpath(os.path.join(rel, name))
            if name.endswith(SUFFIXES):
                sources.append(path)
            elif name == "CMakeLists.txt" or (name.endswith(".cmake") and
                                              os.path.basename(folder) == "cmake"):
                cmake.append(path)
    return sorted(sources), sorted(cmake)


def unnamed(root):
    sources, cmake = walk(root)
    texts = {}
    for path in cmake:
        with open(os.path.join(root, path), encoding="utf-8") as f:
            texts[path] = f.read()
    missing = []
    for source in sources:
        named = False
        for path, text in texts.items():
            folder = os.path.dirname(path)
            if os.path.basename(folder) == "cmake":
                folder = os.path.dirname(folder)
            if folder and not (source + "/").startswith(folder + "/"):
                continue
            names = {source, os.path.relpath(source, folder or ".")}
            stem = os.path.splitext(os.path.basename(source))[0]
            by_stem = folder == os.path.dirname(source) and "${" in text and re.search(
                r"(?<![\w.])" + re.escape(stem) + r"(?![\w.])", text)
            if any(n in text for n in names) or by_stem:
                named = True
                break
        if not named:
            missing.append(source)
    return missing


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    missing = unnamed(os.path.abspath(root))
    for path in missing:
        print(f"{path}: named by no CMake file")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
