#!/usr/bin/env python3
"""Host faults injected into whole check runs, one vemo-host process per fault.

For each case file: the run's number of host calls C is found (--fail-from N gives status 2
exactly while N <= C); then `--fail-at N` for every N from 1 to C, or an even sample of
--samples values from 1 to C where C is larger, and `--fail-from N` for an even sample of
--from-samples values. Every run checks the case and then a second file. Each must give:

  - status 2, and for the case an error that names N and the failing call;
  - the findings and writes made before the fault: the start of those of the whole run;
  - the progress dialog closed, unless closing it was the failing call (with --fail-at);
  - the second file checked with the same result as alone (or, when it makes N calls or
    more itself, failing at N too);
  - no sanitizer report: run it with the sanitizer build, where leak detection is on.

usage: tests/fault_sweep.py [--host PATH] [--jobs N] [--samples N] [--from-samples N] [CASE...]
"""
import argparse
import concurrent.futures
import glob
import json
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CASES = sorted(glob.glob(os.path.join(ROOT, "tests/e2e/cases/faults/*.toml")))
# Fails the header check after a few calls, with one finding and no write.
NEXT = os.path.join(ROOT, "tests/e2e/cases/host/vorsatz_2.toml")

ENV = dict(os.environ,
           ASAN_OPTIONS="detect_leaks=1:exitcode=66:abort_on_error=0",
           UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
SANITIZER = re.compile(r"Sanitizer|runtime error:|==\d+==ERROR")


class Run:
    def __init__(self, host, options, files):
        self.args = [host, "check", "--json", "--log"] + options + files
        p = subprocess.run(self.args, stdin=subprocess.DEVNULL, capture_output=True, env=ENV)
        self.status = p.returncode
        self.out = p.stdout.decode("utf-8", "replace")
        self.err = p.stderr.decode("utf-8", "replace")
        self.lines = []
        for line in self.out.splitlines():
            if line.strip():
                try:
                    self.lines.append(json.loads(line))
                except ValueError:
                    self.lines.append(None)

    def describe(self):
        tail = self.err if len(self.err) < 4000 else "...\n" + self.err[-4000:]
        return "$ %s\nstatus %d\n--- stdout\n%s--- stderr\n%s" % (
            " ".join(self.args), self.status, self.out[:4000], tail)


def sanitizer_report(run):
    return run.status not in (0, 1, 2) or SANITIZER.search(run.err) is not None


def count_calls(host, case):
    """The largest N for which --fail-from N still fails the run."""
    lo, hi = 0, 1
    while Run(host, ["--fail-from", str(hi)], [case]).status == 2:
        lo, hi = hi, hi * 2
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if Run(host, ["--fail-from", str(mid)], [case]).status == 2:
            lo = mid
        else:
            hi = mid
    return lo


def not_injected(run, case, option, n):
    """The calls named by the warning that `option n` injected no fault into the case, or None."""
    found = re.findall(r"^%s: warning: %s %d injected no fault: the plug-in made (\d+) calls? into "
                       r"the host for this file$" % (re.escape(case), option, n), run.err, re.M)
    return int(found[0]) if len(found) == 1 else None


def even_sample(count, wanted):
    if count <= wanted:
        return list(range(1, count + 1))
    return sorted({1 + (i * (count - 1)) // (wanted - 1) for i in range(wanted)})


def is_prefix(part, whole):
    return isinstance(part, list) and part == whole[:len(part)]


def check_fault(host, case, option, n, alone, next_alone, next_calls):
    """What is wrong with one run, or None."""
    run = Run(host, [option, str(n)], [case, NEXT])
    wrong = []
    if sanitizer_report(run):
        wrong.append("a sanitizer report or a crash")
    if run.status != 2:
        wrong.append("status %d, not 2" % run.status)
    if len(run.lines) != 2 or None in run.lines:
        return "%s %d: %d lines of output, not two JSON objects\n%s" % (
            option, n, len(run.lines), run.describe())
    first, second = run.lines
    error = first.get("error", "") if first.get("file") == case else ""
    if not re.search(r"(?<!\d)%d(?!\d)" % n, error):
        wrong.append("the error of the case does not name call %d" % n)
    failing = re.findall(r"\(([^()\s]+)\)", error)
    if not failing:
        wrong.append("the error does not name the failing call")
    if not is_prefix(first.get("findings"), alone["findings"]):
        wrong.append("the findings are not the start of those of the whole run")
    if not is_prefix(first.get("written"), alone["written"]):
        wrong.append("the writes are not the start of those of the whole run")
    dialog_left_open = re.search(re.escape(os.path.basename(case)) + r": warning: .*dialog", run.err)
    if dialog_left_open and option == "--fail-at" and "closeDialog" not in failing:
        wrong.append("the progress dialog was left open")
    if not_injected(run, case, option, n) is not None:
        wrong.append("a warning that no fault was injected into the case")
    if n > next_calls:
        for key in ("result", "findings", "written", "identity"):
            if second.get(key) != next_alone.get(key):
                wrong.append("the next file gives another %s than alone" % key)
        if not_injected(run, NEXT, option, n) != next_calls:
            wrong.append("the next file does not say that no fault was injected into its %d calls"
                         % next_calls)
    elif not re.search(r"(?<!\d)%d(?!\d)" % n, second.get("error", "")):
        wrong.append("the next file, which makes %d calls, does not fail at %d" % (next_calls, n))
    if wrong:
        return "%s %d: %s\n%s" % (option, n, "; ".join(wrong), run.describe())
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--host", default=os.path.join(ROOT, "build/debug/bin/vemo-host"))
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--samples", type=int, default=2000)
    ap.add_argument("--from-samples", type=int, default=100)
    ap.add_argument("cases", nargs="*", default=CASES)
    a = ap.parse_args()
    host = os.path.abspath(a.host)
    cases = [os.path.abspath(c) for c in a.cases]

    next_run = Run(host, [], [NEXT])
    if next_run.status not in (0, 1) or sanitizer_report(next_run):
        sys.exit("fault sweep: the next file does not check cleanly\n" + next_run.describe())
    next_alone = next_run.lines[0]
    next_calls = count_calls(host, NEXT)

    runs = failed = 0
    for case in cases:
        alone_run = Run(host, [], [case])
        if alone_run.status not in (0, 1) or sanitizer_report(alone_run) or len(alone_run.lines) != 1:
            sys.exit("fault sweep: %s does not check cleanly alone\n%s" % (case, alone_run.describe()))
        alone = alone_run.lines[0]
        calls = count_calls(host, case)
        past = Run(host, ["--fail-at", str(calls + 1)], [case])
        problems = []
        if past.status != alone_run.status or past.lines != alone_run.lines:
            problems.append("--fail-at %d, past the last call, changes the run\n%s" % (calls + 1, past.describe()))
        if not_injected(past, case, "--fail-at", calls + 1) != calls:
            problems.append("--fail-at %d, past the last call, does not say that no fault was "
                            "injected into its %d calls\n%s" % (calls + 1, calls, past.describe()))
        jobs = [("--fail-at", n) for n in even_sample(calls, a.samples)]
        jobs += [("--fail-from", n) for n in even_sample(calls, a.from_samples)]
        with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
            results = pool.map(lambda j: check_fault(host, case, j[0], j[1], alone, next_alone, next_calls), jobs)
            problems += [r for r in results if r]
        runs += len(jobs) + 1
        failed += len(problems)
        print("fault sweep: %s: %d host calls, %d runs, %d failed" % (
            os.path.relpath(case, ROOT), calls, len(jobs), len(problems)), flush=True)
        for p in problems[:5]:
            print(p, flush=True)
    print("fault sweep: %d runs, %d failed" % (runs, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
