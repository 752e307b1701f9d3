#!/usr/bin/env python3
"""Refuses two ways round the layer targets of the plug-in, over the tree's C++.

1. An include that climbs with "..", anywhere in the tree (the plug-in, the stand-in host,
   the tests, the benchmarks and the fuzz targets): a path relative to the including file
   reaches past the include folders of its target, so the layer order no longer holds.
2. In the plug-in and its master data: an include that reaches another folder relative to
   the including file's own folder (named from the root it goes through the include folders
   of the target), and any cycle of includes between folders.

Each finding is one line, "FILE:LINE: what is wrong" (a cycle names the folders in order and
one include for each step). Exit status 0 when there is none, 1 otherwise, 2 on bad usage.

    scripts/check_includes.py [SOURCE_ROOT]
"""

import os
import re
import sys

# The folders of the plug-in, below the source root; `include/` holds the host interface
# that the plug-in compiles against.
PLUGIN_FOLDERS = ("checkrun", "computations", "include", "masterdata", "plugin", "primitives",
                  "rules")
# Where a quoted include of the plug-in is looked for after the including file's own folder:
# the layers reach their headers by their path from the source root, the host interface
# from include/.
PLUGIN_ROOTS = ("", "include")
SUFFIXES = (".h", ".hh", ".hpp", ".inc", ".ipp", ".c", ".cc", ".cpp", ".cxx")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]*)[>"]')


def sources(root):
    """The C++ files below root, as paths relative to it, sorted. Hidden folders and build
    folders (build/ at the top, and any folder holding a CMakeCache.txt) are left out."""
    found = []
    for folder, subfolders, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        keep = []
        for sub in subfolders:
            path = os.path.join(folder, sub)
            if sub.startswith(".") or sub == "__pycache__":
                continue
            if rel == "." and sub == "build":
                continue
            if os.path.exists(os.path.join(path, "CMakeCache.txt")):
                continue
            keep.append(sub)
        subfolders[:] = sorted(keep)
        for name in files:
            if name.endswith(SUFFIXES):
                found.append(os.path.normpath(os.path.join(rel, name)))
    return sorted(found)


def includes(root, path):
    """(line number, bracket, included path) of every include line of the file."""
    result = []
    with open(os.path.join(root, path), encoding="latin-1") as f:
        for number, line in enumerate(f, 1):
            m = INCLUDE.match(line)
            if m:
                result.append((number, m.group(1), m.group(2)))
    return result


def folder_of(path):
    folder = os.path.dirname(path)
    return folder if folder else "."


def in_plugin(path):
    return path.split(os.sep, 1)[0] in PLUGIN_FOLDERS


def climbs(included):
    return ".." in re.split(r"[/\\]", included)


def resolve(root, path, included):
    """Where a quoted include of a plug-in file is found, relative to the root, and whether
    it was found relative to the including file's own folder; (None, False) when not in the
    tree (a generated header, or one the compiler will report)."""
    own = os.path.normpath(os.path.join(folder_of(path), included))
    if os.path.isfile(os.path.join(root, own)):
        return own, True
    for base in PLUGIN_ROOTS:
        candidate = os.path.normpath(os.path.join(base, included))
        if os.path.isfile(os.path.join(root, candidate)):
            return candidate, False
    return None, False


def strongly_connected(graph):
    """The strongly connected components of the graph (a dict of node to set of nodes),
    each as a sorted list, in the order of their first node."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    components = []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            components.append(sorted(component))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return sorted(components)


def cycle_through(graph, start, members):
    """A shortest cycle from start back to start within members, as a list of nodes."""
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in members:
                continue
            if nxt == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if nxt not in previous:
                previous[nxt] = node
                queue.append(nxt)
    return [start, start]


def check(root):
    """Every finding of the tree below root, as "FILE:LINE: text" lines, in a fixed order."""
    findings = []
    graph = {}  # folder -> folders it includes from
    witness = {}  # (folder, folder) -> "FILE:LINE" of the first include making the edge
    for path in sources(root):
        plugin = in_plugin(path)
        for number, bracket, included in includes(root, path):
            where = "%s:%d" % (path, number)
            if climbs(included):
                findings.append('%s: include climbs with "..": %s%s%s' %
                                (where, bracket, included, '"' if bracket == '"' else ">"))
                continue
            if not plugin or bracket != '"':
                continue
            target, own_folder = resolve(root, path, included)
            if target is None:
                continue
            source_folder, target_folder = folder_of(path), folder_of(target)
            if source_folder == target_folder:
                continue
            if own_folder:
                findings.append('%s: include "%s" reaches %s/ from the own folder; name it '
                                'from the root ("%s")' % (where, included, target_folder,
                                                          target))
            if not in_plugin(target):
                continue
            graph.setdefault(source_folder, set()).add(target_folder)
            witness.setdefault((source_folder, target_folder), where)
    for component in strongly_connected(graph):
        if len(component) < 2:
            continue
        cycle = cycle_through(graph, component[0], set(component))
        steps = ", ".join("%s -> %s at %s" % (a, b, witness[(a, b)])
                          for a, b in zip(cycle, cycle[1:]))
        findings.append("%s: include cycle between folders %s (%s)" %
                        (witness[(cycle[0], cycle[1])], " -> ".join(cycle), steps))
    return findings


def main(argv):
    if len(argv) > 2:
        print("usage: check_includes.py [SOURCE_ROOT]", file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.join(os.path.dirname(__file__), "..")
    if not os.path.isdir(root):
        print("check_includes.py: %s is not a folder" % root, file=sys.stderr)
        return 2
    findings = check(root)
    for line in findings:
        print(line)
    if findings:
        print("check_includes.py: %d finding(s)" % len(findings), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
