#!/usr/bin/env python3
"""Loads and saves of whole databases beside a standard INI parser.

Runs pelix_bench (which makes the database files and times FileLoad and
FileWrite on them), then times Python's configparser on the same files in
the same run, measures the peak memory of single loads, and prints the
table of ratios. Usage (from the project root, after a build with -DPELIX_BUILD_BENCH=ON):

    python3 bench/compare.py [build/bench/pelix_bench]
"""

import configparser
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time


def median_time(fn, min_seconds=0.5, min_runs=5):
    """Median real and processor time of fn, in milliseconds."""
    real, cpu = [], []
    start = time.perf_counter()
    while len(real) < min_runs or time.perf_counter() - start < min_seconds:
        t, c = time.perf_counter(), time.process_time()
        fn()
        real.append(time.perf_counter() - t)
        cpu.append(time.process_time() - c)
    return statistics.median(real) * 1000, statistics.median(cpu) * 1000


def parse(text):
    parser = configparser.RawConfigParser(strict=False)
    parser.read_string(text)
    return parser


def write_fsync_rename(parser, path):
    tmp = path + ".py-tmp"
    with open(tmp, "w", encoding="latin-1", newline="") as f:
        parser.write(f)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/pelix_bench"
    folder = tempfile.mkdtemp(prefix="pelix-compare-")
    env = dict(os.environ, PELIX_BENCH_DIR=folder)
    names = subprocess.run([bench, "--benchmark_list_tests=true", "--benchmark_filter=FileLoad|FileWrite"],
                           env=env, check=True, capture_output=True, text=True).stdout.split()

    def text_of(path):
        with open(path, "rb") as f:
            return f.read().decode("latin-1")

    def ours_once(name):
        out = subprocess.run([bench, f"--benchmark_filter=^{name}$", "--benchmark_format=json",
                              "--benchmark_min_time=0.3"],
                             env=env, check=True, capture_output=True, text=True).stdout
        b = json.loads(out)["benchmarks"][0]
        return b["real_time"], b["cpu_time"], b["bytes"]  # ms

    def theirs_once(name):
        kind, variant = name.split("/", 1)
        base = variant.split("/")[0]
        if kind == "FileLoad":
            state = variant.split("/")[1]
            path = os.path.join(folder, f"{base}-{state}.dat")
            if state == "saved":
                path += ".orig"
            text = text_of(path)
            return median_time(lambda: parse(text), min_seconds=0.3)
        parser = parse(text_of(os.path.join(folder, f"{base}-write.dat")))
        target = os.path.join(folder, f"{base}-py.dat")
        return median_time(lambda: write_fsync_rename(parser, target), min_seconds=0.3)

    # Each benchmark and its counterpart run one right after the other, three
    # times, so that both meet the same load of the machine; medians.
    rows = []
    ours = {}
    for name in names:
        mine, other = [], []
        for _ in range(3):
            mine.append(ours_once(name))
            other.append(theirs_once(name))
        ms = statistics.median(m[0] for m in mine)
        cpu = statistics.median(m[1] for m in mine)
        size = mine[0][2]
        theirs = (statistics.median(o[0] for o in other), statistics.median(o[1] for o in other))
        what = "configparser parse" if name.startswith("FileLoad") else "configparser write+fsync+rename"
        ours[name] = (ms, cpu, size)
        rows.append((name, size, (ms, cpu), what, theirs))

    # Real time counts the waits for the disk (fsync); processor time leaves
    # out what other programs on a busy machine take.
    print(f"{'benchmark':26} {'bytes':>9} {'ours ms':>8} {'theirs':>8} {'ratio':>6} "
          f"{'ours cpu':>8} {'theirs':>8} {'ratio':>6}  compared with")
    for name, size, (ms, cpu), what, (theirs, theirs_cpu) in rows:
        print(f"{name:26} {int(size):>9} {ms:>8.3f} {theirs:>8.3f} {ms / theirs:>6.2f} "
              f"{cpu:>8.3f} {theirs_cpu:>8.3f} {cpu / theirs_cpu:>6.2f}  {what}")

    per_byte = {name: ms / size for name, size, (ms, _), _, _ in rows}
    print()
    for state in ("saved", "moved"):
        ten, hundred = per_byte[f"FileLoad/tenfold/{state}"], per_byte[f"FileLoad/hundredfold/{state}"]
        print(f"time per byte, hundredfold / tenfold ({state}): {hundred / ten:.2f}")
    blank, keys = ours["FileLoad/blank5mb/saved"][0], ours["FileLoad/keys5mb/saved"][0]
    print(f"5 MB of empty lines / 5 MB of keys (saved): {blank / keys:.2f}")
    blank, keys = ours["FileLoad/blank5mb/moved"][0], ours["FileLoad/keys5mb/moved"][0]
    print(f"5 MB of empty lines / 5 MB of keys (moved): {blank / keys:.2f}")

    print()
    for base in ("hundredfold", "blank5mb", "keys5mb"):
        path = os.path.join(folder, f"{base}-saved.dat.orig")
        m = json.loads(subprocess.run([bench, "--peak-memory", path], check=True, capture_output=True,
                                      text=True).stdout)
        above = (m["peak_kb"] - m["baseline_kb"]) * 1024
        print(f"peak memory of one load of {base} (as saved): {above / m['file_bytes']:.2f} x the file's size "
              f"({m['file_bytes']} bytes, {above // 1024} KiB above the baseline)")

    subprocess.run(["rm", "-rf", folder], check=False)


if __name__ == "__main__":
    main()
