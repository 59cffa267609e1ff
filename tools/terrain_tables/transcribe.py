#!/usr/bin/env python3
"""Writes native/terrain/terrain_tables.cpp from the markdown tables of the
battle terrain: the pair rows, the category variants and the three picker
tables. Run by hand when those tables change; not part of the build.

  tools/terrain_tables/transcribe.py TABLES.md > native/terrain/terrain_tables.cpp
"""
import re
import sys

PICKERS = ["00470580", "00472860", "00474b20"]
KINDS = "ABN"
CODES = {"l": "L", "r": "R", "t": "T", "El": "El", "Sl": "Sl", "St": "St", "Sr": "Sr", "SEl": "SEl"}
MIRRORS = {"": "Pair", "m": "PairM", "m?": "PairR"}


def table_rows(lines, start):
    """The body rows of the first markdown table at or after line start."""
    i = start
    while not lines[i].startswith("|"):
        i += 1
    i += 2  # header and rule
    rows = []
    while i < len(lines) and lines[i].startswith("|"):
        rows.append([c.strip() for c in lines[i].strip().strip("|").split("|")])
        i += 1
    return rows


def cell(text):
    if text == "none":
        return "Nothing()"
    m = re.fullmatch(r"var (\w+)", text)
    if m:
        return "Var(%s)" % CODES[m.group(1)]
    m = re.fullmatch(r"(\w+)/(\w+) (\d+)(?: (m\??))?", text)
    if not m:
        sys.exit("unreadable cell: " + text)
    return "%s(%s, %s, %s)" % (MIRRORS[m.group(4) or ""], CODES[m.group(1)], CODES[m.group(2)], m.group(3))


def picker(lines, name):
    start = next(i for i, l in enumerate(lines) if l.startswith("`SelectOriginalTerrainVariant%s`" % name))
    rows = table_rows(lines, start)
    if len(rows) != 27:
        sys.exit("picker %s: %d rows" % (name, len(rows)))
    out = ["const TerrainPickerCell kTerrainPickerCells%s[27][8] = {" % name]
    for n, row in enumerate(rows):
        expect = " ".join(KINDS[n // 9] + KINDS[n // 3 % 3] + KINDS[n % 3])
        if row[0] != expect or len(row) != 9:
            sys.exit("picker %s: row %d is %s" % (name, n, row[0]))
        cells = [cell(c) for c in row[1:]]
        out.append("    // " + row[0])
        out.append("    {" + ", ".join(cells[:4]) + ",")
        out.append("     " + ", ".join(cells[4:]) + "},")
    out.append("};")
    return out


def pairs(lines):
    start = next(i for i, l in enumerate(lines) if l.startswith("| second | entries |"))
    rows = {}
    for key, values in table_rows(lines, start - 1):
        if values.startswith("same as row"):
            values = rows[int(values.split()[-1])]
        else:
            values = [int(v) for v in values.split(",")]
        for k in key.split(","):
            rows[int(k)] = values
    if sorted(rows) != list(range(17)) or any(len(v) != 17 for v in rows.values()):
        sys.exit("pair table incomplete")
    out = ["// Index first + 17 x second; one line per second category.",
           "int32_t g_terrainPairYCoordinates[289] = {"]
    for second in range(17):
        out.append("    " + ", ".join(str(v) for v in rows[second]) + ",  // %d" % second)
    out.append("};")
    return out


def variants(lines):
    text = next(l for l in lines if l.startswith("`g_terrainCategoryVariants`"))
    entries = {}
    for m in re.finditer(r"(\d+)(?: to (\d+))? \((\d+), (\d+)\)", text):
        first, last = int(m.group(1)), int(m.group(2) or m.group(1))
        for c in range(first, last + 1):
            entries[c] = (int(m.group(3)), int(m.group(4)))
    if sorted(entries) != list(range(17)):
        sys.exit("variant table incomplete")
    out = ["// Per category: the variant count and the first variant row; (0, 0) ends it.",
           "int32_t g_terrainCategoryVariants[36] = {"]
    out += ["    %d, %d,  // %d" % (entries[c][0], entries[c][1], c) for c in range(17)]
    out += ["    0, 0,", "};"]
    return out


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
    out = ["// Written by tools/terrain_tables/transcribe.py: the tile rows of category",
           "// pairs, the category variants and the cells of the three tile pickers",
           "// (rows: kinds of E, S, SE; columns: the match pattern === to xxx).",
           '#include "terrain/image_vars.h"',
           '#include "terrain/terrain_pickers.h"',
           "",
           "namespace {",
           "",
           "// The cell codes: the node's left, right and top categories, and the left",
           "// of E, the left, top and right of S and the left of SE.",
           "constexpr uint8_t L = kPickL, R = kPickR, T = kPickT, El = kPickEl, Sl = kPickSl, St = kPickSt, Sr = kPickSr,",
           "                  SEl = kPickSEl;",
           "constexpr TerrainPickerCell Nothing() { return {kPickNone, 0, 0, 0, kPickPlain}; }",
           "constexpr TerrainPickerCell Var(uint8_t c) { return {kPickVariant, c, 0, 0, kPickPlain}; }",
           "constexpr TerrainPickerCell Pair(uint8_t a, uint8_t b, int16_t x) { return {kPickPair, a, b, x, kPickPlain}; }",
           "constexpr TerrainPickerCell PairM(uint8_t a, uint8_t b, int16_t x) { return {kPickPair, a, b, x, kPickMirror}; }",
           "// Mirrored when one more draw is odd.",
           "constexpr TerrainPickerCell PairR(uint8_t a, uint8_t b, int16_t x) {",
           "  return {kPickPair, a, b, x, kPickRandomMirror};",
           "}",
           "",
           "}  // namespace",
           ""]
    out += pairs(lines) + [""] + variants(lines) + [""]
    for name in PICKERS:
        out += picker(lines, name) + [""]
    print("\n".join(out).rstrip())


main()
