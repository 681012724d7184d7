# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the results window should say of each fact, worked out from the
journal itself: for the clients that read the window through the
accessibility tree (a11y_tree.py) and through Orca's speech (orca_play.py).

Plain Python and sqlite3, nothing of AT-SPI: Orca's driver must not stay on
the accessibility bus.
"""

import re
import sqlite3
import time
import urllib.parse

# A fact is judged by this many of its latest tries.
LATEST_TRIES = 5
# "umie" asks for the right sum this soon after the blocks join.
QUICK_MS = 3000
NOT_MET = "jeszcze nie było"


def journal_rows(path, count=1, timeout=10):
    """The journal's exercises, oldest first, once there are `count` of them
    (the program writes them on a thread of its own, a moment after each
    exercise ends); what there is after `timeout` s otherwise. Opened
    read-only: the test never writes into the program's journal."""
    uri = "file:%s?mode=ro" % urllib.parse.quote(path)
    deadline = time.monotonic() + timeout
    rows = []
    while True:
        try:
            db = sqlite3.connect(uri, uri=True, timeout=2)
            try:
                db.row_factory = sqlite3.Row
                rows = db.execute("SELECT id, child_id, first_addend, second_addend, typing, finished,"
                                  " wrong_sum_count, ms_to_join, ms_to_right_sum FROM exercises"
                                  " ORDER BY id").fetchall()
            finally:
                db.close()
        except sqlite3.Error:
            # Not there yet, or its first write under way.
            rows = []
        if len(rows) >= count or time.monotonic() > deadline:
            return rows
        time.sleep(0.1)


def child_names(path):
    """The names of the journal's children, in the order they were added."""
    db = sqlite3.connect("file:%s?mode=ro" % urllib.parse.quote(path), uri=True, timeout=2)
    try:
        return [name for name, in db.execute("SELECT name FROM children ORDER BY id")]
    finally:
        db.close()


def judged(rows):
    """What each fact met in `rows` should read, by the rule the window's
    legend states: a try is an exercise with typing in which a sum was
    typed; of the latest tries, all right at the first sum and the median
    time from the join to the right sum within 3 s is "umie", more than half
    with a wrong sum first "często źle", the rest "ćwiczy". Of an even
    number of times the median is the mean of the middle two, rounded half
    up to a whole millisecond.

    Returns {(first, second): (word, tries, right, median_ms, exercises)}."""
    facts = {}
    for row in rows:
        facts.setdefault((row["first_addend"], row["second_addend"]), []).append(row)
    expected = {}
    for fact, played in facts.items():
        tries = [r for r in played
                 if r["typing"] and (r["ms_to_right_sum"] is not None or r["wrong_sum_count"] > 0)]
        tries = tries[-LATEST_TRIES:]
        right = [r for r in tries if r["wrong_sum_count"] == 0 and r["ms_to_right_sum"] is not None]
        times = sorted(r["ms_to_right_sum"] - r["ms_to_join"] for r in tries if r["ms_to_right_sum"] is not None)
        middle = len(times) // 2
        if not times:
            median = None
        elif len(times) % 2:
            median = times[middle]
        else:
            median = (times[middle - 1] + times[middle] + 1) // 2
        if not tries:
            word = NOT_MET
        elif 2 * len(right) < len(tries):
            word = "często źle"
        elif len(right) == len(tries) and median is not None and median <= QUICK_MS:
            word = "umie"
        else:
            word = "ćwiczy"
        expected[fact] = (word, len(tries), len(right), median, len(played))
    return expected


def cell_pattern(fact, expected):
    """What the cell of `fact` says, as a pattern without anchors; the
    median's seconds, with their decimal comma, are its two groups (their
    last digit is compared apart: it is rounded)."""
    a, b = fact
    if fact not in expected:
        return re.escape("%d + %d = %d: %s." % (a, b, a + b, NOT_MET))
    word, tries, right, median, exercises = expected[fact]
    pattern = re.escape("%d + %d = %d: %s." % (a, b, a + b, word))
    if tries:
        pattern += re.escape(" Ostatnie próby: %d, dobrze za pierwszym razem: %d" % (tries, right))
        if median is not None:
            pattern += re.escape(", mediana czasu: ") + r"(\d+),(\d)" + re.escape(" s")
        pattern += re.escape(".")
    if exercises:
        pattern += re.escape(" Wszystkich ćwiczeń: %d." % exercises)
    return pattern


def cell_says(text, fact, expected, prefix="", suffix=""):
    """Whether `text` is the cell of `fact` as `expected` has it, between
    `prefix` and `suffix` (patterns): an empty string if so, what is wrong
    otherwise."""
    said = re.match("^" + prefix + cell_pattern(fact, expected) + suffix + "$", text)
    if not said:
        return "%r is not the cell of %d + %d as the journal implies it: %r" % (
            text, fact[0], fact[1], expected.get(fact, NOT_MET))
    median = expected.get(fact, (None,) * 4)[3]
    if median is not None:
        shown = int(said.group(1)) * 1000 + int(said.group(2)) * 100
        if abs(shown - median) > 50:
            return "%r gives the median as %d ms, the journal %d ms" % (text, shown, median)
    return ""
