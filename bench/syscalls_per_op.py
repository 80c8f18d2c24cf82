#!/usr/bin/env python3
"""System calls per record of each case of engine_vs_sqlite, for both sides.

Runs the bench under strace with --mark-ops (the bench renames its thread to
"E <op>" / "S <op>" before each timed operation and to "E -" / "S -" after
it) and counts the calls made inside each operation, divided by the record
count of the case; for the durable cases the flushes among them (fsync,
fdatasync) follow. The bench's own table is printed first.

    bench/syscalls_per_op.py BUILD/bench/engine_vs_sqlite [bench options]

The bench runs the cases in a fixed order: for each shape every fast size,
then for each shape every durable size, SQLite's durable-wal run following
its durable one. Counting "E bulk insert" marks gives the case.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

OPS = ["bulk insert", "open+insert", "point find", "find+16 steps", "key walk", "delete/reinsert"]
SHAPES = ["calendar", "plan"]
FLUSHES = {"fsync", "fdatasync"}


def option(args, name, default):
    return args[args.index(name) + 1] if name in args else default


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    bench, args = sys.argv[1], sys.argv[2:]
    if "--runs" in args:
        sys.exit("the calls are counted over one run of each case: leave --runs out")
    sizes = [int(n) for n in option(args, "--sizes", "1000,10000,100000").split(",")]
    durable = [int(n) for n in option(args, "--durable-sizes", "1000,10000").split(",")]
    cases = [(s, n, "fast") for s in SHAPES for n in sizes] + [(s, n, "durable") for s in SHAPES for n in durable]
    with tempfile.TemporaryDirectory() as tmp:
        trace = os.path.join(tmp, "trace")
        subprocess.run(["strace", "-f", "-qq", "-o", trace, bench, "--mark-ops"] + args, check=True)
        counts, flushes = collections.Counter(), collections.Counter()
        case, segment, sqlite_runs = -1, None, 0
        mark = re.compile(r'prctl\(PR_SET_NAME, "([ES]) ([^"]*)"')
        call = re.compile(r"^\d+\s+([a-z_0-9]+)\(")
        with open(trace) as f:
            for line in f:
                m = mark.search(line)
                if m:
                    side, op = m.group(1), m.group(2)
                    # The thread name holds 15 bytes: a long name comes cut short.
                    op = next((o for o in OPS if o.startswith(op)), op) if op != "-" else op
                    if side == "E" and op == OPS[0]:
                        case, sqlite_runs = case + 1, 0
                    if side == "S" and op == OPS[0]:
                        sqlite_runs += 1
                    segment = None if op == "-" else (case, side if sqlite_runs < 2 else "W", op)
                    continue
                m = call.match(line)
                if m and segment:
                    counts[segment] += 1
                    if m.group(1) in FLUSHES:
                        flushes[segment] += 1
    print("\nsystem calls per record (engine / SQLite; durable-wal SQLite last), then the flushes among them")
    for i, (shape, n, config) in enumerate(cases):
        for op in OPS:
            e, s, w = (counts[(i, side, op)] / n for side in "ESW")
            extra = f" {w:8.1f}" if config == "durable" else ""
            if config == "durable":
                fe, fs, fw = (flushes[(i, side, op)] / n for side in "ESW")
                extra += f"   flushes {fe:5.2f} {fs:5.2f} {fw:5.2f}"
            print(f"{shape:9} {n:7} {config:8} {op:16} {e:8.1f} {s:8.1f}{extra}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
