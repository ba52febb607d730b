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

# Columns of every benchmark's row (not user counters).
TIME_COLUMNS = ("real_time", "cpu_time")


def run_once(program, bench_filter, counter):
    with tempfile.NamedTemporaryFile(suffix=".csv") as out:
        subprocess.run([program, f"--benchmark_filter={bench_filter}", f"--benchmark_out={out.name}",
                        "--benchmark_out_format=csv"], capture_output=True, check=True)
        lines = open(out.name).read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("name,"))
    values, unit = [], ""
    for row in csv.DictReader(io.StringIO("\n".join(lines[start:]))):
        if any(row["name"].endswith(s) for s in ("_mean", "_median", "_stddev", "_cv")):
            continue
        if row.get(counter):
            values.append(float(row[counter]))
            unit = row.get("time_unit", "")
    return values, unit


def summary(values, counter, unit):
    values = sorted(values)
    if counter in TIME_COLUMNS:
        # The benchmark's own time, in its unit.
        scale, shown = 1, f" {unit}"
    else:
        # Counters are reported in seconds for rates; show them in nanoseconds.
        scale, shown = (1e9 if values[-1] < 1 else 1), ""
    return (f"min {values[0] * scale:.4g}{shown}  median {statistics.median(values) * scale:.4g}{shown}"
            f"  (n={len(values)})")


def parse_figure(text):
    """PROGRAM:FILTER:COUNTER; the filter may hold colons itself."""
    program, rest = text.split(":", 1)
    bench_filter, counter = rest.rsplit(":", 1)
    return program, bench_filter, counter


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0], epilog=EPILOG,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--filter", help="benchmark name filter (a regular expression)")
    parser.add_argument("--counter", help="user counter to compare, e.g. ns_per_tween, or cpu_time / real_time")
    parser.add_argument("--figure", action="append", default=[], type=parse_figure,
                        help="PROGRAM:FILTER:COUNTER, repeatable; the positional arguments are then folders "
                             "holding the programs")
    parser.add_argument("--rounds", type=int, default=4, help="turns per program")
    parser.add_argument("programs", nargs="+", help="programs, or folders of programs with --figure")
    args = parser.parse_args()
    if args.figure:
        if args.filter or args.counter:
            parser.error("--figure replaces --filter and --counter")
        figures = args.figure
        runs = [(os.path.join(folder, program), bench_filter, counter, (program, bench_filter, counter))
                for program, bench_filter, counter in figures for folder in args.programs]
    elif args.filter and args.counter:
        runs = [(program, args.filter, args.counter, None) for program in args.programs]
    else:
        parser.error("give --filter and --counter, or --figure")
    results = {(run[0], run[3]): ([], "") for run in runs}
    # One round runs every figure of every program once, so load changes touch each alike.
    for _ in range(args.rounds):
        for program, bench_filter, counter, figure in runs:
            values, unit = run_once(program, bench_filter, counter)
            results[(program, figure)][0].extend(values)
            results[(program, figure)] = (results[(program, figure)][0], unit)
    shown_figure = None
    for (program, figure), (values, unit) in results.items():
        counter = figure[2] if figure else args.counter
        if not values:
            sys.exit(f"{program}: no value of {counter} (repetitions missing from its output?)")
        if figure and figure != shown_figure:
            print(f"{figure[0]} {figure[1]} ({figure[2]}):")
            shown_figure = figure
        indent = "  " if figure else ""
        print(f"{indent}{os.path.relpath(program)}: {summary(values, counter, unit)}")


EPILOG = """Several figures in one interleaved run (each round runs every figure of every folder):

    scripts/bench-compare.py --figure bench_shared_object:BM_SaveToText:cpu_time \
        --figure 'bench_room:BM_ViewBuild/iterations:100$:cpu_time' old/bench new/bench
"""


if __name__ == "__main__":
    main()
