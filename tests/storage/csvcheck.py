#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Reads an exported journal back the way others read it, for tst_csvexport.

  csvcheck.py rows FILE.csv [SEPARATOR]
                               the rows as Python's csv module reads them,
                               with SEPARATOR (';' unless given) between cells
  csvcheck.py cells FILE.fods  the cells of the first sheet as LibreOffice
                               stored them: type, value, shown text, formula

Prints JSON (ASCII only, so no console encoding can change a letter).
"""

import csv
import json
import sys
import xml.etree.ElementTree as ET

TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TEXT = "{urn:oasis:names:tc:opendocument:xmlns:text:1.0}"


def rows(path, separator=";"):
    # utf-8-sig takes the byte-order mark off the first cell; strict makes a
    # stray quote an error rather than a guess.
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [row for row in csv.reader(f, delimiter=separator, strict=True)]


def shown(cell):
    lines = []
    for p in cell.iter(TEXT + "p"):
        lines.append("".join(p.itertext()))
    return "\n".join(lines)


def cells(path):
    sheet = next(ET.parse(path).iter(TABLE + "table"))
    out = []
    for row in sheet.iter(TABLE + "table-row"):
        line = []
        for cell in row:
            if cell.tag not in (TABLE + "table-cell", TABLE + "covered-table-cell"):
                continue
            value_type = cell.get(OFFICE + "value-type")
            value = (cell.get(OFFICE + "value") or cell.get(OFFICE + "date-value")
                     or cell.get(OFFICE + "time-value") or cell.get(OFFICE + "boolean-value"))
            one = {
                "type": value_type,
                "value": value,
                "text": shown(cell),
                "formula": cell.get(TABLE + "formula"),
            }
            repeated = int(cell.get(TABLE + "number-columns-repeated", "1"))
            # A sheet ends in one empty cell repeated to the last column.
            line.extend([one] * min(repeated, 64))
        while line and line[-1]["type"] is None and not line[-1]["text"]:
            line.pop()
        repeated = int(row.get(TABLE + "number-rows-repeated", "1"))
        out.extend([line] * (1 if not line else repeated))
    while out and not out[-1]:
        out.pop()
    return out


def main():
    args = sys.argv[1:]
    if args[:1] == ["rows"] and len(args) in (2, 3) and all(len(a) == 1 for a in args[2:]):
        read = rows(*args[1:])
    elif args[:1] == ["cells"] and len(args) == 2:
        read = cells(args[1])
    else:
        sys.stderr.write(__doc__)
        return 2
    json.dump(read, sys.stdout, ensure_ascii=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
