#!/usr/bin/env python3
"""Writes core/PointsHomoNames.h and core/MesuresHomoNames.h from the two catalogue tables.

Every point gets kPoint<Family><Name> and every measure that is not a group caption gets
kMeasure<Family><P1><P2>, with the kind, then P3, then the variants added where a name would
otherwise stand twice. The family is the course type of the lowest course bit; the classic
slalom (and the stations) has none. Run it again after changing a table; the compile-time check
beside each table says when the names are out of date.

Usage: scripts/catalogue-names.py [--check]   (--check: exit 1 when a header is out of date)
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORE = ROOT / "core"

FAMILIES = ["", "Slalom8", "Disabled", "Disabled8", "Audio", "Jump", "SkiFlying", "DisabledJump",
            "Trick", "Barefoot", "Cableski", "Cableski4", "DirectTables", "IndirectTables",
            "VideoJump", "BarefootVideo"]
COURSE_ENUM = ["ctClassicSlalom", "ctClassicSlalom8", "ctDisabledSlalom", "ctDisabledSlalom8",
               "ctAudioSlalom", "ctClassicJump", "ctSkiFlying", "ctDisabledJump", "ctClassicTrick",
               "ctBarefootJump", "ctCableski", "ctCableski4", "ctDirectMethodTables",
               "ctIndirectMethodTables", "ctVideoJump", "ctBarefootVideoJump"]
KIND_WORDS = {"Len": "Length", "Off": "Offset", "Dist": "Distance", "Comp": "Composed",
              "AvgOff": "AverageOffset", "Gate": "GateBuoy", "AvgSgn": "AverageSignedOffset",
              "AxAng": "AxisAngle", "RampAng": "RampAngle", "Coord": "Coordinates",
              "Sight": "SightAngle", "Circle": "Circle", "Cam": "Camera"}
KIND_ENUM = {"Len": "mkLength", "Off": "mkOffset", "Dist": "mkDistance",
             "Comp": "mkComposedDistance", "AvgOff": "mkAverageOffset", "Gate": "mkGateBuoy",
             "AvgSgn": "mkAverageSignedOffset", "AxAng": "mkAxisAngle", "RampAng": "mkRampAngle",
             "Coord": "mkCoordinates", "Sight": "mkSightAngle", "Circle": "mkCircle",
             "Cam": "mkCameraPosition"}


def ident(text):
    return re.sub(r"[^A-Za-z0-9]", "", text)


def read_points():
    rows = []
    pattern = re.compile(r'^\s*/\* (\d+) \*/ \{"([^"]*)", "([^"]*)", "([^"]*)", "([^"]*)", (.*)$')
    for line in (CORE / "PointsHomoTable.cpp").read_text().splitlines():
        m = pattern.match(line)
        if not m:
            continue
        index, name, axis_label, flags = int(m[1]), m[2], m[5], m[6]
        courses = re.search(r"Co\(\{([^}]*)\}\)", flags)
        numbers = [int(c) for c in courses[1].split(",") if c.strip()] if courses else []
        if "kNotDirectTables" in flags:
            numbers = [0]
        rows.append((index, name, axis_label, min(numbers) if numbers else None))
    assert [r[0] for r in rows] == list(range(len(rows))), "point rows out of order"
    return rows


def point_names(rows):
    names = {}
    for index, name, axis_label, course in rows:
        if course is None:
            names[index] = "kPointNone"
            continue
        base = "kPoint" + FAMILIES[course] + ident(name)
        names[index] = base
    counts = {}
    for n in names.values():
        counts[n] = counts.get(n, 0) + 1
    for index, name, axis_label, course in rows:
        if counts[names[index]] > 1:
            names[index] += ident(axis_label) or str(index)
    assert len(set(names.values())) == len(names), "point names not unique"
    return names


def read_measures():
    text = (CORE / "MesuresHomoTable.cpp").read_text()
    rows = []
    entry = re.compile(r"^/\*\s*(\d+)\s*\*/ (M|G)\((H\()?C\(([^)]*)\)\)?, V\(([^)]*)\)(?:, (\w+), (\d+), (\d+), (\d+))?", re.M)
    for m in entry.finditer(text):
        number = int(m[1])
        courses = [int(c) for c in m[4].split(",") if c.strip()]
        variants = [int(v) for v in m[5].split(",") if v.strip()]
        if m[2] == "G":
            rows.append((number, courses, variants, None, 0, 0, 0))
        else:
            rows.append((number, courses, variants, m[6], int(m[7]), int(m[8]), int(m[9])))
    assert [r[0] for r in rows] == list(range(1, len(rows) + 1)), "measure rows out of order"
    return rows


def measure_names(rows, points):
    def pname(i):
        return ident(points[i][1]) if i else ""

    candidates = {}
    for number, courses, variants, kind, p1, p2, p3 in rows:
        if kind is None:
            continue
        family = FAMILIES[min(courses)]
        candidates[number] = [
            f"kMeasure{family}{pname(p1)}{pname(p2)}",
            f"kMeasure{family}{pname(p1)}{pname(p2)}{KIND_WORDS[kind]}",
            f"kMeasure{family}{pname(p1)}{pname(p2)}{pname(p3)}{KIND_WORDS[kind]}",
            f"kMeasure{family}{pname(p1)}{pname(p2)}{pname(p3)}{KIND_WORDS[kind]}Variant"
            + "".join(str(v) for v in variants),
            f"kMeasure{family}{pname(p1)}{pname(p2)}{pname(p3)}{KIND_WORDS[kind]}{number}",
        ]
    names = {}
    level = {n: 0 for n in candidates}
    while True:
        names = {n: c[level[n]] for n, c in candidates.items()}
        counts = {}
        for v in names.values():
            counts[v] = counts.get(v, 0) + 1
        clashing = [n for n, v in names.items() if counts[v] > 1]
        if not clashing:
            return names
        for n in clashing:
            level[n] += 1


HEADER = ("// Generated by scripts/catalogue-names.py from {table}; run it again after changing the\n"
          "// table. The names are checked against the table at compile time.\n"
          "// clang-format off\n")


def points_header(rows, names):
    out = [HEADER.format(table="PointsHomoTable.cpp"), "#pragma once\n\n",
           '#include <string_view>\n\n#include "UnitHomo.h"\n\n',
           "// Catalogue indices of the points by name: kPoint, the course family (none for the\n"
           "// classic slalom and the stations), the point's name.\n\n",
           "namespace zandavo {\n\n"]
    for index, name, axis_label, course in rows:
        out.append(f"inline constexpr int {names[index]} = {index};\n")
    out.append("\n// What each name stands for: the point's name and a course it belongs to, checked against\n"
               "// the table at compile time (PointsHomoTable.cpp).\n"
               "struct TPointNameCheck {\n    int index;\n    std::string_view name;\n    TCourseType course;\n};\n\n"
               "inline constexpr TPointNameCheck kPointNameChecks[] = {\n")
    for index, name, axis_label, course in rows:
        if course is None:
            continue
        out.append(f'    {{{names[index]}, "{name}", {COURSE_ENUM[course]}}},\n')
    out.append("};\n// clang-format on\n\n} // namespace zandavo\n")
    return "".join(out)


def measures_header(rows, points, names):
    out = [HEADER.format(table="MesuresHomoTable.cpp"), "#pragma once\n\n",
           '#include <cstdint>\n\n#include "MesuresHomo.h"\n#include "PointsHomoNames.h"\n\n',
           "// Numbers of the measures by name: kMeasure, the course family (none for the classic\n"
           "// slalom), the names of P1 and P2, then the kind, P3 and the variants where needed to\n"
           "// tell two measures apart. Group captions have no name.\n\n",
           "namespace zandavo {\n\n"]
    for number, courses, variants, kind, p1, p2, p3 in rows:
        if kind is None:
            continue
        out.append(f"inline constexpr int {names[number]} = {number};\n")
    out.append("\n// What each name stands for, checked against the table at compile time\n"
               "// (MesuresHomoTable.cpp).\n"
               "struct TMeasureNameCheck {\n    int number;\n    TMesureKind kind;\n    int p1;\n    int p2;\n    int p3;\n};\n\n"
               "inline constexpr TMeasureNameCheck kMeasureNameChecks[] = {\n")
    pn = point_names(points)
    for number, courses, variants, kind, p1, p2, p3 in rows:
        if kind is None:
            continue
        out.append(f"    {{{names[number]}, {KIND_ENUM[kind]}, {pn[p1]}, {pn[p2]}, {pn[p3]}}},\n")
    out.append("};\n// clang-format on\n\n} // namespace zandavo\n")
    return "".join(out)


def main():
    points = read_points()
    pnames = point_names(points)
    measures = read_measures()
    mnames = measure_names(measures, points)
    outputs = {CORE / "PointsHomoNames.h": points_header(points, pnames),
               CORE / "MesuresHomoNames.h": measures_header(measures, points, mnames)}
    stale = [p for p, text in outputs.items() if not p.exists() or p.read_text() != text]
    if "--check" in sys.argv[1:]:
        for p in stale:
            print(f"{p.relative_to(ROOT)} is out of date: run scripts/catalogue-names.py")
        return 1 if stale else 0
    for p in stale:
        p.write_text(outputs[p])
        print(f"wrote {p.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
