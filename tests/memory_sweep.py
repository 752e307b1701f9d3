#!/usr/bin/env python3
"""vemo-host under a sweep of address-space limits, from the least it starts in up to 400 MiB.

The smallest limit L at which `vemo-host --version` still exits 0 is found by bisection (to the
page). Then each command below runs under `prlimit --as=N` for N from L up to --top (400 MiB):
in steps of --fine-step (a page, 4 KiB; at most 64 KiB) below --fine-below (16 MiB), where the
program's own set-up and the master data run out, and of --step (1 MiB) above, where a check
runs out. The commands:

  check FILE...          the case files (two samples by default: a second file retries what
  check --json FILE...   the first could not build)
  field 2009 6000301
  forms 2009
  plugin

A run fails when it exits with a status above 2 (2 is the answer to anything that could not be
done, running out of memory among it), dies by a signal, takes longer than --timeout, or prints a
line on standard output under --json that is not a whole JSON object. The failures are printed
grouped by command and kind, with the limits at which they happened; --errors also lists the
diagnostics of the runs that ended with status 2, counted.

usage: tests/memory_sweep.py [--host PATH] [--jobs N] [--top BYTES] [--errors] [CASE...]
"""
import argparse
import collections
import concurrent.futures
import json
import os
import re
import shutil
import signal
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CASES = [os.path.join(ROOT, "examples/euer-2009-ingenieurbuero.toml"),
         os.path.join(ROOT, "examples/euer-2010-gartenbau.toml")]
KIB = 1024
MIB = 1024 * KIB
PAGE = 4 * KIB


def size(text):
    """BYTES with an optional K or M (of 1024)."""
    m = re.fullmatch(r"(\d+)([KkMm]?)", text)
    if not m:
        raise argparse.ArgumentTypeError("not a size: %r" % text)
    return int(m.group(1)) * {"": 1, "k": KIB, "m": MIB}[m.group(2).lower()]


def mib(n):
    return "%.2f MiB" % (n / MIB)


class Run:
    def __init__(self, host, limit, args, timeout):
        self.limit = limit
        self.args = args
        self.command = ["prlimit", "--as=%d" % limit, "--", host] + args
        try:
            p = subprocess.run(self.command, stdin=subprocess.DEVNULL, capture_output=True,
                               timeout=timeout)
            self.status = p.returncode
            self.out = p.stdout.decode("utf-8", "replace")
            self.err = p.stderr.decode("utf-8", "replace")
        except subprocess.TimeoutExpired as e:
            self.status = None
            self.out = (e.stdout or b"").decode("utf-8", "replace")
            self.err = (e.stderr or b"").decode("utf-8", "replace")

    def fault(self):
        """The kind of failure of this run, or None."""
        if self.status is None:
            return "no answer within the timeout"
        if self.status < 0:
            try:
                name = signal.Signals(-self.status).name
            except ValueError:
                name = "signal %d" % -self.status
            return "killed by %s" % name
        if self.status > 2:
            return "status %d" % self.status
        if "--json" in self.args:
            for line in self.out.splitlines():
                try:
                    if not isinstance(json.loads(line), dict):
                        raise ValueError
                except ValueError:
                    return "a line of output that is not a JSON object"
        return None

    def first_error_line(self):
        for line in self.err.splitlines():
            if line.strip():
                return line.strip()[:200]
        return "(nothing on standard error)"


def smallest_start(host, top, timeout):
    """The least limit, to the page, at which `--version` exits 0 (it must at top)."""
    if Run(host, top, ["--version"], timeout).status != 0:
        sys.exit("memory sweep: vemo-host --version does not run under %s" % mib(top))
    lo, hi = 0, top // PAGE  # in pages: fails at lo, runs at hi
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if Run(host, mid * PAGE, ["--version"], timeout).status == 0:
            hi = mid
        else:
            lo = mid
    return hi * PAGE


def limits(start, fine_below, fine_step, step, top):
    out = list(range(start, min(fine_below, top), fine_step))
    out += list(range(max(fine_below, start), top, step))
    out.append(top)
    return sorted(set(out))


def ranges(values):
    """Each span (first, last) of neighbouring limits of the sweep as "7.62 MiB to 7.94 MiB"."""
    return ", ".join("%s" % mib(a) if a == b else "%s to %s" % (mib(a), mib(b))
                     for a, b in values)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--host", default=os.path.join(ROOT, "build/release/bin/vemo-host"))
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--top", type=size, default=400 * MIB, help="the largest limit (400 MiB)")
    ap.add_argument("--fine-below", type=size, default=16 * MIB,
                    help="the limit below which the steps are fine (16 MiB)")
    ap.add_argument("--fine-step", type=size, default=PAGE,
                    help="the step below --fine-below (a page, 4 KiB; at most 64 KiB)")
    ap.add_argument("--step", type=size, default=MIB, help="the step above it (1 MiB)")
    ap.add_argument("--timeout", type=float, default=120)
    ap.add_argument("--errors", action="store_true",
                    help="also list the diagnostics of the runs that ended with status 2")
    ap.add_argument("cases", nargs="*", default=CASES)
    a = ap.parse_args()
    if shutil.which("prlimit") is None:
        sys.exit("memory sweep: prlimit (util-linux) is not installed")
    if a.fine_step > 64 * KIB or a.fine_step <= 0 or a.step <= 0:
        sys.exit("memory sweep: a step is above 0, and the one below --fine-below at most 64 KiB")
    host = os.path.abspath(a.host)
    if not os.access(host, os.X_OK):
        sys.exit("memory sweep: %s is not built" % host)
    cases = [os.path.abspath(c) for c in a.cases]

    commands = [["check"] + cases, ["check", "--json"] + cases, ["field", "2009", "6000301"],
                ["forms", "2009"], ["plugin"]]
    # Each command must do what it does when memory is plenty: otherwise nothing is swept.
    for args in commands:
        r = Run(host, a.top, args, a.timeout)
        if r.fault() or r.status == 2:
            sys.exit("memory sweep: %s does not run under %s: status %s\n%s" % (
                " ".join(args), mib(a.top), r.status, r.err[-2000:]))

    start = smallest_start(host, a.top, a.timeout)
    sweep = limits(start, a.fine_below, a.fine_step, a.step, a.top)
    jobs = [(n, args) for n in sweep for args in commands]
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        runs = list(pool.map(lambda j: Run(host, j[0], j[1], a.timeout), jobs))

    def label(args):
        return " ".join(os.path.relpath(x, ROOT) if x in cases else x for x in args)

    index = {n: i for i, n in enumerate(sweep)}
    failures = collections.defaultdict(list)
    errors = collections.Counter()
    for r in runs:
        kind = r.fault()
        if kind:
            failures[(label(r.args), kind, r.first_error_line())].append(r.limit)
        elif r.status == 2:
            for line in r.err.splitlines():
                errors[(label(r.args), line.strip().replace(ROOT + "/", ""))] += 1

    print("memory sweep: vemo-host --version runs from %s (%d bytes); %d limits from there "
          "to %s, %d runs" % (mib(start), start, len(sweep), mib(a.top), len(runs)))
    failed = 0
    for (command, kind, first), found in sorted(failures.items(), key=lambda f: min(f[1])):
        found.sort()
        spans = []
        for n in found:
            if spans and index[n] == index[spans[-1][1]] + 1:
                spans[-1][1] = n
            else:
                spans.append([n, n])
        failed += len(found)
        print("FAILED %s: %s, %d runs, at %s\n    %s" % (
            command, kind, len(found), ranges(spans), first))
    if a.errors and errors:
        print("diagnostics of the runs that ended with status 2, by command:")
        for (command, line), count in sorted(errors.items()):
            print("  %6d  %s: %s" % (count, command, line))
    print("memory sweep: %d runs, %d failed" % (len(runs), failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
