#!/usr/bin/env python3
"""Gathers the results of bench/run-all.sh into summary.json and summary.md (one row per measure:
target, result, ratio of result to target, pass)."""
import glob
import json
import os
import re
import sys

out = sys.argv[1]
rows = []


def row(measure, target, result, unit, ratio=None):
    if result is None:
        rows.append({"measure": measure, "target": f"{target} {unit}", "result": "not measured",
                     "ratio": None, "pass": False})
        return
    ratio = result / target if ratio is None else ratio
    rows.append({"measure": measure, "target": f"<= {target} {unit}", "result": f"{result:.3f} {unit}",
                 "ratio": round(ratio, 3), "pass": ratio <= 1.0})


def load(name):
    path = os.path.join(out, name)
    return json.load(open(path)) if os.path.exists(path) else None


def gbench(name):
    """Median real time of a Google Benchmark, in its own time unit, or None."""
    for path in glob.glob(os.path.join(out, "gbench-*.json")):
        for b in json.load(open(path)).get("benchmarks", []):
            if b.get("run_name") == name and b.get("aggregate_name") == "median":
                return b["real_time"], b["time_unit"]
    return None, None


def gbench_row(measure, name, target, unit):
    value, got_unit = gbench(name)
    if value is not None and got_unit != unit:
        factor = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
        value = value * factor[got_unit] / factor[unit]
    row(measure, target, value, unit)


# Start-up against a bare Qt main window: to the first paint, and until the file's first element
# is shown as well (the window paints first and shows it right after); for the record, without a
# target, until the start assistant is shown. Each group was timed against its own bare-window
# runs, taken in turn with the program's.
for name, label, limit in (
        ("startup-assistant", "start-up with the start assistant / bare window", 1.5),
        ("startup-file", "start-up with a .hom file / bare window", 1.5),
        ("ready-assistant", "start-up until the start assistant is shown / bare window", None),
        ("ready-file", "start-up until the file's first element is shown / bare window", 1.25)):
    run = load(f"proc-{name}.json")
    bare = load(f"proc-{name.split('-')[0]}-bare.json") or load("proc-startup-bare.json")
    if not (bare and run):
        if limit:
            row(label, limit, None, "")
        continue
    ratio = run["median_ms"] / bare["median_ms"]
    rows.append({"measure": label, "target": f"<= {limit}" if limit else "(for the record)",
                 "result": f"{run['median_ms']:.1f} ms / {bare['median_ms']:.1f} ms",
                 "ratio": round(ratio / limit if limit else ratio, 3),
                 "pass": (ratio <= limit and run["failures"] == 0) if limit else None})

# Element switching and editing.
gbench_row("show a survey element (8-buoy, three stations)", "BM_ShowSurveyElement", 30, "ms")
for name, label in (("BM_ShowDossierElement", "show a 2026 dossier element"),
                    ("BM_ShowOfficialsElement", "show an officials list with its officials file"),
                    ("BM_ShowNoteElement", "show a note element")):
    gbench_row(label, name, 30, "ms")
gbench_row("one committed survey cell edit", "BM_CommitCellEdit", 5, "ms")
gbench_row("one undo of a survey edit", "BM_UndoSurveyEdit", 5, "ms")

pdf = load("proc-pdf.json")
row("whole file to PDF (zandavo-cli, process)", 1000, pdf["median_ms"] if pdf else None, "ms")

gbench_row("recalculation of the largest course", "BM_RecalculateEightBuoyThreeStations", 20, "us")
gbench_row("best-station search, every circle above 10 cm", "BM_BestStationsEveryCircleAbove10cm", 2, "ms")
raw, _ = gbench("BM_RawReadSafeWrite")
hom, _ = gbench("BM_DossierReadWrite")
if raw and hom:
    rows.append({"measure": ".hom read + write / raw read + safe write of the same 10 MB", "target": "<= 3",
                 "result": f"{hom:.1f} ms / {raw:.1f} ms", "ratio": round(hom / raw / 3, 3),
                 "pass": hom <= 3 * raw})

# Large files: time and peak memory above the idle figure.
idle = load("proc-list-idle.json")
window_idle = load("proc-startup-assistant.json")
for f, label in (("one-16MiB-line", "a 16 MiB line"), ("100000-elements", "100,000 elements")):
    size_path = os.path.join(out, f"size-{f}.txt")
    size_kb = int(open(size_path).read()) / 1024 if os.path.exists(size_path) else None
    for kind, base in (("list", idle), ("window", window_idle)):
        run = load(f"proc-{kind}-{f}.json")
        who = "zandavo-cli list" if kind == "list" else "main window"
        row(f"{who}: {label}, time", 2000, run["median_ms"] if run else None, "ms")
        if run and base and size_kb:
            above = max(0, run["max_rss_kb"] - base["max_rss_kb"])
            rows.append({"measure": f"{who}: {label}, peak memory above idle", "target": "<= 10 x file",
                         "result": f"{above / 1024:.1f} MiB for {size_kb / 1024:.1f} MiB",
                         "ratio": round(above / size_kb / 10, 3), "pass": above <= 10 * size_kb})

# Instruction counts against the baseline, and the framing's linearity.
instr = os.path.join(out, "instructions.txt")
if os.path.exists(instr):
    for line in open(instr):
        m = re.match(r"(ok|FAIL): (\S+) .*?([+-]\d+\.\d+) %", line)
        if m:
            rows.append({"measure": f"instructions: {m.group(2)}", "target": "<= baseline + 5 %",
                         "result": f"{m.group(3)} %", "ratio": None, "pass": m.group(1) == "ok"})
        m = re.match(r"(\S+): twice the bytes cost (\S+) times", line)
        if m:
            ratio = float(m.group(2))
            rows.append({"measure": f"framing linear: {m.group(1)}", "target": "<= 2.2",
                         "result": f"{ratio:.3f}", "ratio": round(ratio / 2.2, 3), "pass": ratio <= 2.2})

json.dump(rows, open(os.path.join(out, "summary.json"), "w"), indent=2)
with open(os.path.join(out, "summary.md"), "w") as md:
    md.write("| measure | target | result | ratio | pass |\n|---|---|---|---|---|\n")
    for r in rows:
        ratio = "" if r["ratio"] is None else f"{r['ratio']:.3f}"
        verdict = "-" if r["pass"] is None else "yes" if r["pass"] else "NO"
        md.write(f"| {r['measure']} | {r['target']} | {r['result']} | {ratio} | {verdict} |\n")
