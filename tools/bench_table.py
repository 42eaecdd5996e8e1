"""Turns Google Benchmark JSON files into the table tools/bench.sh prints (and its CSV record).

Arguments: the folder of <benchmark>.json files, the goals file, the last record (or ""), the
CSV to write (or "").
"""
import csv
import json
import operator
import os
import sys

OPS = {"<=": operator.le, ">=": operator.ge, "<": operator.lt, ">": operator.gt, "==": operator.eq}
SKIP = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
        "family_index", "per_family_instance_index", "aggregate_name", "time_unit", "real_time",
        "cpu_time", "error_occurred", "error_message", "label"}


def read_goals(path):
    goals = {}
    for line in open(path, encoding="utf-8"):
        parts = line.split("#", 1)[0].split()
        if len(parts) == 3 and parts[1] in OPS:
            goals[parts[0]] = (parts[1], float(parts[2]))
    return goals


def read_figures(folder):
    figures = []  # (figure, value)
    for file in sorted(os.listdir(folder)):
        if not file.endswith(".json"):
            continue
        bench = file[:-5]
        try:
            data = json.load(open(os.path.join(folder, file), encoding="utf-8"))
        except (OSError, ValueError):
            figures.append((bench + ".failed", float("nan")))
            continue
        for run in data.get("benchmarks", []):
            if run.get("error_occurred"):
                print(f"{bench}: {run.get('error_message')}", file=sys.stderr)
            figures.append((f"{bench}.{run['name'].split('/')[0]}.cpu_{run.get('time_unit', 'ns')}",
                            float(run.get("cpu_time", "nan"))))
            for key, value in run.items():
                if key not in SKIP and isinstance(value, (int, float)):
                    figures.append((f"{bench}.{key}", float(value)))
    return figures


def read_last(path):
    if not path:
        return {}
    with open(path, encoding="utf-8") as f:
        return {row["figure"]: row["value"] for row in csv.DictReader(f)}


def number(value):
    return f"{value:.5g}" if value == value else "-"


def main():
    folder, goals_path, last_path, csv_path = sys.argv[1:5]
    goals, last = read_goals(goals_path), read_last(last_path)
    rows = []
    for figure, value in read_figures(folder):
        goal = goals.get(figure)
        met = "" if goal is None else ("yes" if OPS[goal[0]](value, goal[1]) else "NO")
        rows.append((figure, number(value), f"{goal[0]} {goal[1]:g}" if goal else "", met,
                     last.get(figure, "")))
    header = ("figure", "value", "goal", "met", "last")
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    for r in [header] + rows:
        print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if csv_path:
        with open(csv_path, "w", newline="", encoding="utf-8") as f:
            w = csv.writer(f)
            w.writerow(header[:4])
            w.writerows(r[:4] for r in rows)


if __name__ == "__main__":
    main()
