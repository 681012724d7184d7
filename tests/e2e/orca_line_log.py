# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Orca as installed, with its debug log written line by line.

usage: orca_line_log.py DEBUG_LOG [ORCA_ARGS...]

Orca opens its --debug-file with Python's default block buffering: what it
has spoken reaches the file only kilobytes later, so a test reading the log
as it goes would wait for words already said. This is all that changes.
"""

import builtins
import runpy
import sys

log = sys.argv[1]
real_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return real_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file=" + log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
