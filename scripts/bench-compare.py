#!/usr/bin/env python3
"""Compares benchmark programs on one counter, running them in turns so that a noisy machine
affects each alike. Each program must keep its repetitions in its file output (the benchmarks use
DisplayAggregatesOnly, not ReportAggregatesOnly).

    scripts/bench-compare.py --filter Churn --counter ns_per_lifecycle old/bench_tween new/bench_tween
"""
import argparse
import csv
import io
import os
import statistics
import subprocess
import sys
import tempfile


def run_once(program, bench_filter, counter):
    with tempfile.NamedTemporaryFile(suffix=".csv") as out:
        subprocess.run([program, f"--benchmark_filter={bench_filter}", f"--benchmark_out={out.name}",
                        "--benchmark_out_format=csv"], capture_output=True, check=True)
        lines = open(out.name).read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("name,"))
    values = []
    for row in csv.DictReader(io.StringIO("\n".join(lines[start:]))):
        if any(row["name"].endswith(s) for s in ("_mean", "_median", "_stddev", "_cv")):
            continue
        if row.get(counter):
            values.append(float(row[counter]))
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--filter", required=True, help="benchmark name filter (a regular expression)")
    parser.add_argument("--counter", required=True, help="user counter to compare, e.g. ns_per_tween")
    parser.add_argument("--rounds", type=int, default=4, help="turns per program")
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    results = {p: [] for p in args.programs}
    for _ in range(args.rounds):
        for program in args.programs:
            results[program] += run_once(program, args.filter, args.counter)
    for program, values in results.items():
        if not values:
            sys.exit(f"{program}: no value of {args.counter} (repetitions missing from its output?)")
        values.sort()
        # Counters are reported in seconds for rates; show them in nanoseconds.
        scale = 1e9 if values[-1] < 1 else 1
        print(f"{os.path.relpath(program)}: min {values[0] * scale:.4g}  median {statistics.median(values) * scale:.4g}"
              f"  (n={len(values)})")


if __name__ == "__main__":
    main()
