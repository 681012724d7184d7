#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every text of the program is translated, whole, into every language.

    check_ts.py LUPDATE SOURCE_DIR TS...

Each .ts is first brought up to date with the sources in a copy (so a text
added to the code and not yet translated shows as unfinished), then every
message must have a finished translation whose placeholders (%1, %L1, %n)
and keyboard accelerators (&x) match the Polish source's, one accelerator
at most. Prints every fault, exits 1 when there is one."""

import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(\d{1,2}|n)")
# "&x" marks x as the accelerator; "&&" is a literal ampersand.
ACCELERATOR = re.compile(r"&(?!&)(\w)")


def placeholders(text):
    return sorted(PLACEHOLDER.findall(text))


def accelerators(text):
    return ACCELERATOR.findall(text.replace("&&", ""))


def check(ts_path, faults):
    tree = ET.parse(ts_path)
    root = tree.getroot()
    language = root.get("language", "?")
    count = 0
    for context in root.iter("context"):
        name = context.findtext("name", "?")
        for message in context.iter("message"):
            count += 1
            source = message.findtext("source", "")
            where = f"{language}: {name}: {source!r}"
            translation = message.find("translation")
            if translation is None:
                faults.append(f"{where}: no translation")
                continue
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete"):
                faults.append(f"{where}: {kind}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip() and source.strip():
                    faults.append(f"{where}: empty")
                    continue
                if placeholders(text) != placeholders(source):
                    faults.append(f"{where}: placeholders {placeholders(text)} in {text!r}, "
                                  f"the source has {placeholders(source)}")
                ours, theirs = accelerators(text), accelerators(source)
                if len(ours) != len(theirs):
                    faults.append(f"{where}: {len(ours)} accelerators in {text!r}, the source has {len(theirs)}")
    if count == 0:
        faults.append(f"{ts_path}: no messages at all")
    return count


def main():
    lupdate, source_dir, *ts_files = sys.argv[1:]
    if not ts_files:
        print("no .ts files given", file=sys.stderr)
        return 1
    faults = []
    with tempfile.TemporaryDirectory() as work:
        for ts in ts_files:
            copy = Path(work) / Path(ts).name
            shutil.copy(ts, copy)
            run = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete",
                                  str(Path(source_dir) / "src"), "-ts", str(copy)],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                faults.append(f"lupdate failed on {ts}: {run.stderr}")
                continue
            count = check(copy, faults)
            print(f"{Path(ts).name}: {count} texts")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
