#!/usr/bin/env python3
"""Merges the figures every benchmark program wrote into one report and prints it as a table.

Usage: report.py FIGURES_DIR REPORT_JSON. Each FIGURES_DIR/*.json holds {"figures": [...]}, rows
{"name", "ms" or "mb", "anchor", "anchor_name", "ratio", "goal", "met"}; the ratio is the figure
over its anchor, both from the same run.
"""
import json
import pathlib
import sys


def main(figures_dir: str, report_path: str) -> int:
    rows = []
    for path in sorted(pathlib.Path(figures_dir).glob("*.json")):
        rows.extend(json.loads(path.read_text())["figures"])
    pathlib.Path(report_path).write_text(json.dumps({"figures": rows}, indent=2) + "\n")

    def cell(row, key, fmt="{:.2f}"):
        value = row.get(key)
        return "" if value is None else fmt.format(value)

    header = ["figure", "value", "anchor", "ratio", "goal", "met"]
    table = []
    for row in rows:
        unit = "ms" if "ms" in row else "mb"
        met = row.get("met")
        table.append([
            row["name"],
            f"{row[unit]:.2f} {unit}",
            (f"{row['anchor']:.2f} {unit} ({row.get('anchor_name', '')})" if "anchor" in row else ""),
            cell(row, "ratio"),
            row.get("goal", ""),
            "" if met is None else ("yes" if met else "NO"),
        ])
    widths = [max(len(str(r[i])) for r in [header] + table) for i in range(len(header))]
    line = lambda r: " | ".join(str(c).ljust(w) for c, w in zip(r, widths))
    print(line(header))
    print("-+-".join("-" * w for w in widths))
    for r in table:
        print(line(r))
    print(f"\n{len(rows)} figures, written to {report_path}")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
