#!/usr/bin/env python3
"""Times two commands run by run in turn (A, B, A, B, ...), so that a change of
the machine's load falls on both alike, and prints both medians, their ratio and
the load average before and after. The programs are started directly, never
through a shell; each one's standard output goes to a file or /dev/null.

usage: alternate.py [--runs N] [--warmup N] [--label TEXT] [--target X]
                    [--out-a FILE] [--out-b FILE] [--remove-a FILE]... [--remove-b FILE]...
                    -- A ARGS... -- B ARGS...
--remove-a/-b name files removed before each run of that command, untimed (to
time writing new files rather than replacing old ones).
"""
import argparse
import os
import statistics
import subprocess
import sys
import time


def load_average():
    return "%.2f %.2f %.2f" % os.getloadavg()


def run_once(argv, out_path, remove=()):
    for path in remove:
        try:
            os.remove(path)
        except FileNotFoundError:
            pass
    # Opening and closing the output are timed: truncating an old file, and what
    # the file system does when the truncated file is closed (ext4 starts writing
    # it out), are part of a run's cost, as they are for a program that writes and
    # closes its own files.
    start = time.perf_counter()
    with open(out_path, "wb") as out:
        code = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=out,
                              stderr=subprocess.DEVNULL).returncode
    elapsed = time.perf_counter() - start
    if code != 0:
        sys.exit("%s exited with %d" % (" ".join(argv), code))
    return elapsed


def main():
    args = sys.argv[1:]
    if args.count("--") != 2:
        sys.exit(__doc__)
    first = args.index("--")
    second = args.index("--", first + 1)
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--warmup", type=int, default=2)
    parser.add_argument("--label", default="")
    parser.add_argument("--target", type=float)
    parser.add_argument("--out-a", default=os.devnull)
    parser.add_argument("--out-b", default=os.devnull)
    parser.add_argument("--remove-a", action="append", default=[])
    parser.add_argument("--remove-b", action="append", default=[])
    options = parser.parse_args(args[:first])
    command_a = args[first + 1:second]
    command_b = args[second + 1:]
    if not command_a or not command_b:
        sys.exit(__doc__)

    for _ in range(options.warmup):
        run_once(command_a, options.out_a, options.remove_a)
        run_once(command_b, options.out_b, options.remove_b)
    load_before = load_average()
    times_a, times_b = [], []
    for i in range(options.runs):
        # The order within a pair changes too, so neither always runs second.
        if i % 2 == 0:
            times_a.append(run_once(command_a, options.out_a, options.remove_a))
            times_b.append(run_once(command_b, options.out_b, options.remove_b))
        else:
            times_b.append(run_once(command_b, options.out_b, options.remove_b))
            times_a.append(run_once(command_a, options.out_a, options.remove_a))
    median_a = statistics.median(times_a)
    median_b = statistics.median(times_b)
    ratio = median_a / median_b
    target = "" if options.target is None else " (target <= %.2f)" % options.target
    print("%-38s %8.2f ms / %8.2f ms = %.3f x%s   [%d runs each, load %s -> %s]" % (
        options.label, median_a * 1000, median_b * 1000, ratio, target, options.runs,
        load_before, load_average()))


if __name__ == "__main__":
    main()
