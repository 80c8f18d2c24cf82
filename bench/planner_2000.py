#!/usr/bin/env python3
"""The planner on a salesperson's real amount of plans, through its own path.

Fills a scratch run directory with PLANS plans (2,000 by default), each saved
by a headless run of the built planner as a user saves one, then times:

  save   a headless run that saves one more plan into the full file
  list   a headless run of the plan list that pages with F6 to the last
         group of sixteen and leaves with Esc

Each is run five times; the median wall time is printed. Headless time is
virtual, so the times are the program's own work and its file calls.

    bench/planner_2000.py BUILD/bin [PLANS]
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FONTS = ["HLV13.GFT", "HLV16.GFT", "HLV20.GFT", "SSM15.GFT", "BIT5X8.GFT", "BIT5X7.GFT"]
SETTINGS = {
    "TORVA_VIDEO": "headless",
    "TORVA_INPUT": "script.txt",
    "TORVA_TEXT_LOG": "text.log",
    "TORVA_COMMAND_LOG": "command.log",
    "TORVA_EXEC_LOG": "exec.log",
    "TORVA_TODAY": "1998-12-19",
    "TORVA_LPT1": "lpt1.out",
    "TORVA_LPT1_STATUS": "0x90",
}


def run(bin_dir, run_dir, args, script):
    with open(os.path.join(run_dir, "script.txt"), "w") as f:
        f.write(script)
    env = dict(os.environ, **SETTINGS)
    env.pop("TORVA_SNAPSHOT", None)
    start = time.perf_counter()
    done = subprocess.run([os.path.join(bin_dir, "TORVA11.EXE")] + args, cwd=run_dir, env=env,
                          stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          executable=os.path.join(bin_dir, "TORVA11.EXE"))
    if done.returncode != 0:
        sys.exit(f"TORVA11.EXE {' '.join(args)} ended with {done.returncode}")
    return time.perf_counter() - start


def save(bin_dir, run_dir, n):
    # A new plan from the shell (run mode 15) for one customer, saved with F2;
    # the shell passes spaces of the name as 0x1F.
    customer = f"CUSTOMER\x1f{n:05d}"
    return run(bin_dir, run_dir, ["TORVA11.EXE", "0", "15", "0", "1", customer, "1", "1"], "key 1\nkey F2\n")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    bin_dir = os.path.abspath(sys.argv[1])
    plans = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    run_dir = tempfile.mkdtemp(prefix="planner_2000_")
    try:
        for font in FONTS:
            shutil.copy(os.path.join(bin_dir, font), run_dir)
        with open(os.path.join(run_dir, "TORVA.EXE"), "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(os.path.join(run_dir, "TORVA.EXE"), 0o755)
        for n in range(plans):
            save(bin_dir, run_dir, n)
        size = os.path.getsize(os.path.join(run_dir, "SALESPLN.TDB"))
        saves = [save(bin_dir, run_dir, plans + k) for k in range(5)]
        pages = "key F6\n" * (plans // 16 + 1)
        lists = [run(bin_dir, run_dir, ["TORVA11.EXE", "0", "5", "0", "1", "", "1", "1"], pages + "key ESC\n")
                 for _ in range(5)]
        print(f"{plans} plans ({size} bytes of SALESPLN.TDB)")
        print(f"save one more plan: {statistics.median(saves) * 1000:8.1f} ms (median of 5)")
        print(f"list to the last group: {statistics.median(lists) * 1000:8.1f} ms (median of 5, "
              f"{plans // 16 + 1} pages)")
    finally:
        shutil.rmtree(run_dir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
