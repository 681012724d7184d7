# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's windows as a screen reader reads them, through AT-SPI.

usage: a11y_tree.py check|dump|play PID
       a11y_tree.py exercises PID COUNT [WRONG_IN]
       a11y_tree.py results PID JOURNAL SCREENSHOT
       a11y_tree.py picker PID NAME:PICTURE NAME:PICTURE
       a11y_tree.py first-window PID

  dump   prints the main window's tree at the start of an exercise
  check  reads the main window at the start, after the first block was put
         into the problem area, after the snap, after the merge and after the
         sum, presses the arrow with Return, then reads the settings and the
         about window; every reading is checked against the tables below.
  play   the main window's part of check alone: one exercise played through
         to the next one.

The other modes are described where their code begins.

The blocks are found and dragged by what the tree says of them: their names
give their numbers and their extents say where to grab them.
"""

import re
import subprocess
import sys
import time

import pyatspi

from journal_facts import cell_says, journal_rows, judged
from xinput import FakeInput, sleep_until, type_number, wall_ms

MAIN_TITLE = "WelmoraPlus"
SETTINGS_TITLE = "Welmora - ustawienia programu"
ABOUT_TITLE = "O programie..."

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("  FAIL:", message)
    return condition


# --- reading the tree ---------------------------------------------------------

def states(node):
    s = node.getState()
    return {name for name, state in (("enabled", pyatspi.STATE_ENABLED),
                                     ("sensitive", pyatspi.STATE_SENSITIVE),
                                     ("showing", pyatspi.STATE_SHOWING),
                                     ("focused", pyatspi.STATE_FOCUSED),
                                     ("focusable", pyatspi.STATE_FOCUSABLE),
                                     ("checked", pyatspi.STATE_CHECKED))
            if s.contains(state)}


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node, depth):
    text = ""
    if node.getRoleName() == "text" and text_of(node) != node.name:
        text = " text=%r" % text_of(node)
    description = " description=%r" % node.description if node.description else ""
    return "%s%s %r%s%s [%s]" % ("  " * depth, node.getRoleName(), node.name, description, text,
                                  " ".join(sorted(states(node))))


def dump(node):
    return "\n".join(describe(n, d) for n, d in walk(node))


def application(pid, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    raise SystemExit("the program did not show up on the accessibility bus")


def window(app, title, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for node in children(app):
            if node is not None and node.name.strip() == title and "showing" in states(node):
                return node
        time.sleep(0.1)
    raise SystemExit("no window %r in the tree" % title)


def find_all(root, predicate):
    return [n for n, _ in walk(root) if predicate(n)]


def named(root, name, role=None):
    return [n for n in find_all(root, lambda n: n.name == name)
            if role is None or n.getRoleName() == role]


def wait_for(what, probe, timeout=5):
    deadline = time.monotonic() + timeout
    while True:
        result = probe()
        if result or time.monotonic() > deadline:
            check(result, "waited in vain for " + what)
            return result
        time.sleep(0.05)


def extents(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return ""


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    raise SystemExit("%s %r has no press action" % (node.getRoleName(), node.name))


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def drag(node, dx, dy):
    """Drags a block by (dx, dy) screen pixels, grabbed left of its middle."""
    x, y, w, h = extents(node)
    gx, gy = x + w // 4, y + 5
    xdotool("mousemove", gx, gy, "mousedown", 1,
            "mousemove", gx + dx // 2, gy + dy // 2,
            "mousemove", gx + dx, gy + dy, "mouseup", 1)


# --- the tables ---------------------------------------------------------------

BLOCK = re.compile(r"^Klocek: (\d)(, w polu działania)?(, przyciemniony)?$")
MERGED = re.compile(r"^Klocek: (\d) \+ (\d)$")
HIDDEN_TEXTS = re.compile(r"^p\d\d$|^(\d+ )+$|^\s+$")


def blocks(main):
    return [n for n in find_all(main, lambda n: BLOCK.match(n.name))]


def check_no_internals(main):
    """Markers, the trace, the lines and the menu spacer are not there."""
    for node, _ in walk(main):
        texts = [node.name]
        if node.getRoleName() in ("text", "label"):
            texts.append(text_of(node))
        for text in texts:
            check(not HIDDEN_TEXTS.match(text), "an internal shows: %s %r" % (node.getRoleName(), text))
        check(node.getRoleName() != "filler" or node.childCount > 0,
              "an empty filler (a line?) shows: %r" % node.name)
        check(node.getRoleName() != "menu item" or node.name.strip(),
              "a blank menu item shows")


def check_block(block, area=False, dimmed=False):
    m = BLOCK.match(block.name)
    value = int(m.group(1))
    check(bool(m.group(2)) == area, "%r: in the problem area should be %s" % (block.name, area))
    check(bool(m.group(3)) == dimmed, "%r: dimmed should be %s" % (block.name, dimmed))
    check(("sensitive" in states(block)) != dimmed, "%r: sensitive state" % block.name)
    dots = [c for c in children(block) if c.name == "Kropka"]
    check(len(dots) == value, "%r has %d dots" % (block.name, len(dots)))
    check(all(d.getRoleName() == "image" for d in dots), "%r: dots are images" % block.name)
    others = [c for c in children(block) if c.name != "Kropka"]
    # The digit, where digits are shown.
    check(all(c.getRoleName() == "label" and c.name == str(value) for c in others),
          "%r: children besides dots: %s" % (block.name, [(c.getRoleName(), c.name) for c in others]))
    return value


def role_counts(root):
    counts = {}
    for node, _ in walk(root):
        counts[node.getRoleName()] = counts.get(node.getRoleName(), 0) + 1
    return counts


def check_main_start(main, count=4):
    print("main window at the start of an exercise")
    found = blocks(main)
    check(len(found) == count, "%d blocks, expected %d" % (len(found), count))
    total = sum(check_block(b) for b in found)
    problem = [n for n in find_all(main, lambda n: n.getRoleName() == "label"
                                   and re.match(r"^\d \+ \d =$", n.name))]
    check(len(problem) == 1, "one problem text")
    arrows = named(main, "Dalej", "push button")
    check(len(arrows) == 1 and "sensitive" not in states(arrows[0]), "the arrow: a disabled button 'Dalej'")
    entries = [n.name for n in find_all(main, lambda n: n.getRoleName() == "menu item")]
    check(entries == ["Ustawienia", "Wyniki", "o programie"], "menu entries %r" % entries)
    # Nothing else: window, its client area, menu bar and entries, blocks
    # with dots and digits, the problem and the arrow.
    expected = {"frame": 1, "filler": 1, "menu bar": 1, "menu item": 3, "panel": count,
                "image": total, "label": 1 + count, "push button": 1}
    check(role_counts(main) == expected, "roles %r, expected %r" % (role_counts(main), expected))
    check_no_internals(main)
    return problem[0].name if problem else ""


def main_check(app):
    main = window(app, MAIN_TITLE)
    problem = check_main_start(main)
    a, b = map(int, re.findall(r"\d", problem))

    # The first addend's block into the problem area: it says so.
    print("after the first block was put below the lower line")
    first = [n for n in blocks(main) if BLOCK.match(n.name).group(1) == str(a)][0]
    x, y, w, h = extents(first)
    mx, my, mw, mh = extents(main)
    drag(first, mx + 40 - x, my + int(mh * 0.82) - y)
    first = wait_for("the first block in the problem area",
                     lambda: named(main, "Klocek: %d, w polu działania" % a))[0]
    check_block(first, area=True)

    # The second one beside it, not against it: the paw shows where it goes.
    print("after the second block was put into the area, away from the first")
    second = [n for n in blocks(main) if BLOCK.match(n.name).group(1) == str(b)][0]
    fx, fy, fw, fh = extents(first)
    sx, sy, sw, sh = extents(second)
    drag(second, fx + fw + 80 - sx, fy - sy)
    second = wait_for("the second block in the problem area",
                      lambda: named(main, "Klocek: %d, w polu działania" % b))[0]
    wait_for("the paw, an image 'Łapka'", lambda: len(named(main, "Łapka", "image")) == 1)

    print("after the snap")
    fx, fy, fw, fh = extents(first)
    sx, sy, sw, sh = extents(second)
    drag(second, fx + fw + 1 - sx, fy - sy)
    wait_for("the other blocks dimmed", lambda: all(
        n.name.endswith(("w polu działania", "przyciemniony")) for n in blocks(main)))
    for block in blocks(main):
        value = int(BLOCK.match(block.name).group(1))
        in_problem = block.name.endswith("w polu działania")
        check_block(block, area=in_problem, dimmed=not in_problem)
    check(not named(main, "Łapka"), "the paw is gone after the snap")
    answer = named(main, "Wynik", "text")
    check(len(answer) == 1 and "focused" in states(answer[0]), "the answer box 'Wynik' has the focus")

    print("after the merge")
    merged = wait_for("the merged block", lambda: named(main, "Klocek: %d + %d" % (a, b)))
    if merged:
        dots = [c for c in children(merged[0]) if c.name == "Kropka"]
        check(len(dots) == a + b, "the merged block has %d dots, expected %d" % (len(dots), a + b))
        check(merged[0].getRoleName() == "panel", "the merged block is a panel")
    check(not blocks(main) or all(BLOCK.match(n.name).group(3) for n in blocks(main)),
          "the covered blocks are not in the tree")
    hint = wait_for("the hint button", lambda: named(main, "Podpowiedź", "push button"))
    check_no_internals(main)
    after_merge = dump(main)

    print("after the sum: Return on the arrow once the praise has come")
    xdotool("type", "--delay", 30, str(a + b))
    typed = wall_ms()
    arrow = named(main, "Dalej", "push button")[0]
    wait_for("the arrow enabled and focused", lambda: {"sensitive", "focused"} <= states(arrow))
    # A Return at once, out of habit, waits for the praise (866 ms after the
    # sum); it is judged only when it surely came well before that.
    early = wall_ms()
    xdotool("key", "Return")
    if early < typed + 300:
        sleep_until(typed + 750)
        check(named(main, "Klocek: %d + %d" % (a, b)) and named(main, "Wynik"),
              "Return before the praise left the exercise as it was")
    else:
        print("the arrow took the focus %d ms after the sum: the early Return is not judged" % (early - typed))
    sleep_until(typed + 1400)
    xdotool("key", "Return")
    wait_for("a new exercise", lambda: not named(main, "Klocek: %d + %d" % (a, b))
             and len(blocks(main)) == 4 and not named(main, "Wynik"))
    check_main_start(main)
    return after_merge


SETTINGS_TABLE = [
    # role, name, states it must have, states it must not have
    ("text", "Liczba klocków", set(), {"sensitive"}),
    ("push button", "Więcej klocków", {"sensitive"}, set()),
    ("push button", "Mniej klocków", {"sensitive"}, set()),
    ("text", "Największa liczba", set(), {"sensitive"}),
    ("push button", "Większa liczba", {"sensitive"}, set()),
    ("push button", "Mniejsza liczba", {"sensitive"}, set()),
    ("image", "Kółko", set(), set()),
    ("image", "Kwadrat", set(), set()),
    ("image", "Romb", set(), set()),
    ("image", "Trójkąt", set(), set()),
    ("radio button", "Zielony", set(), {"checked"}),
    ("radio button", "Czarny", {"checked"}, set()),
    ("check box", "Wszystkie cyfry mają być różne", {"checked"}, set()),
    ("push button", "OK", {"focused"}, set()),
]

# Each radio group is a container named by its caption that holds its
# buttons: a filler, whose name Orca says once, as the buttons' label (a
# panel's it would say twice, entering it and labelling its buttons).
SETTINGS_GROUPS = {
    "Sposób ułożenia kształtów": ["Linia", "Domino", "Losowo"],
    "Kształty": ["Kółko", "Kwadrat", "Romb", "Trójkąt", "Kwadraty", "Romby", "Kółka", "Trójkąty", "Losowe"],
    "Kolor": ["Czarny", "Zielony", "Czerwony", "Losowy"],
    "Nagroda": ["okrzyk 'tryumfu'", "oklaski", "dobrze, brawo!", "bez nagrody"],
    "Operator dodawania w postaci": ["+", "i", "dodać"],
    "Operator równości w postaci": ["=", "jest", "równa się"],
}


def check_table(root, table):
    for role, name, must, must_not in table:
        nodes = named(root, name, role)
        if check(len(nodes) == 1, "one %s %r (found %d)" % (role, name, len(nodes))):
            s = states(nodes[0])
            check(must <= s, "%s %r lacks %s" % (role, name, must - s))
            check(not (must_not & s), "%s %r has %s" % (role, name, must_not & s))


def settings_check(app, main):
    print("settings window")
    press(named(main, "Ustawienia", "menu item")[0])
    settings = window(app, SETTINGS_TITLE)
    print(dump(settings))
    check_table(settings, SETTINGS_TABLE)
    for caption, members in SETTINGS_GROUPS.items():
        groups = named(settings, caption, "filler")
        if check(len(groups) == 1, "one radio group %r" % caption):
            radios = sorted(c.name for c in children(groups[0]) if c.getRoleName() == "radio button")
            shapes = [c.name for c in children(groups[0]) if c.getRoleName() == "image"]
            check(sorted(radios + shapes) == sorted(members),
                  "group %r holds %r" % (caption, radios + shapes))
            for radio in children(groups[0]):
                if radio.getRoleName() == "radio button":
                    check(radio.parent == groups[0], "%r names its group as its parent" % radio.name)
                    labels = [r.getTarget(0) for r in radio.getRelationSet()
                              if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
                    check(labels == [groups[0]], "%r is labelled by its group" % radio.name)
    unnamed = [(n.getRoleName(), n.name) for n, _ in walk(settings)
               if n.getRoleName() in ("push button", "text", "image", "radio button", "check box")
               and not n.name.strip()]
    check(not unnamed, "unnamed controls: %r" % unnamed)
    press(named(settings, "OK", "push button")[0])
    wait_for("the settings window closed", lambda: "showing" not in states(settings))


ABOUT_TABLE = [
    ("text", "Opis programu", set(), set()),
    ("image", "Logo twórcy", set(), set()),
    ("label", "Strona twórcy", set(), set()),
    ("push button", "OK", set(), set()),
]


def about_check(app, main):
    print("about window")
    press(named(main, "o programie", "menu item")[0])
    about = window(app, ABOUT_TITLE)
    print(dump(about))
    check_table(about, ABOUT_TABLE)
    link = named(about, "Strona twórcy", "label")
    check(link and link[0].description.startswith("Otwiera "), "the link says where it leads")
    press(named(about, "OK", "push button")[0])
    wait_for("the about window closed", lambda: "showing" not in states(about))


# --- exercises played for their sounds -----------------------------------------
#
# usage: a11y_tree.py exercises PID COUNT [WRONG_IN]
#   plays COUNT exercises with the correct sums typed, paced so that the sounds
#   of each step stand apart, and prints the wall-clock time (ms since the
#   epoch) of each step that asks for a sound: "drop MS" (the first addend's
#   block into the area), "snap MS" (the second block against it), "wrong MS
#   sum N" (the last digit of a wrong sum, in exercise WRONG_IN) and "sum MS"
#   (the right sum's last digit), each taken just before the release or key
#   reached the X server.
#
# The exercise is played in whatever language the program speaks: its
# controls are found by their roles and shapes, never by their names. The
# blocks are the window's panels, each as many dots (images) as its number;
# the problem is the label with the two numbers; the arrow is the button
# that takes the focus once the sum is right; the answer box is the one text.
# The names themselves, in Polish, are checked by the modes above.

PROBLEM_NUMBERS = re.compile(r"^(\d+)\D+(\d+)\D*$")


def block_panels(main):
    return find_all(main, lambda n: n.getRoleName() == "panel")


def dots(panel):
    return len([c for c in children(panel) if c.getRoleName() == "image"])


def problem_labels(main):
    return find_all(main, lambda n: n.getRoleName() == "label" and PROBLEM_NUMBERS.match(n.name))


def answer_boxes(main):
    return find_all(main, lambda n: n.getRoleName() == "text")


def usable_arrow(main):
    return [n for n in find_all(main, lambda n: n.getRoleName() == "push button")
            if {"sensitive", "focused"} <= states(n)]


def timed_drag(node, dx, dy, fake):
    """As drag, with the button let go by a command of its own once the block
    is seen at its new place, as a child lets go: returns the wall-clock time
    just before the release, that is no later than the drop."""
    x, y, w, h = extents(node)
    gx, gy = x + w // 4, y + 5
    xdotool("mousemove", gx, gy, "mousedown", 1,
            "mousemove", gx + dx // 2, gy + dy // 2, "mousemove", gx + dx, gy + dy)
    wait_for("the dragged block at its new place", lambda: tuple(extents(node))[:2] == (x + dx, y + dy))
    return fake.release()


def wrong_sum_for(right):
    """A whole sum that is not the right one: as many digits as the right
    one has, so that the program counts it as an answer."""
    return right + 1 if right < 9 or right >= 10 and right + 1 < 100 else right - 1


def play_exercise(main, fake, wrong_first=False, after_sum_ms=4700):
    """One exercise with the default options: the first addend's block into
    the area, the second against it, the sum typed (after a wrong one and
    Backspace to clear it, if asked), the arrow. Between the steps the
    program's sounds have time to end, so that each stands alone in a
    recording; a test that records nothing may take the arrow sooner after
    the sum (`after_sum_ms`, no less than the praise's 866 ms and a margin).
    Returns the fact played, (first, second), or None."""
    problem = wait_for("the problem text", lambda: problem_labels(main))
    if not problem:
        return None
    a, b = map(int, PROBLEM_NUMBERS.match(problem[0].name).groups())
    laid_out = block_panels(main)
    first = [n for n in laid_out if dots(n) == a]
    second = [n for n in laid_out if dots(n) == b and n not in first[:1]]
    if not check(first and second, "blocks %d and %d for %r" % (a, b, problem[0].name)):
        return None
    first, second = first[0], second[0]
    # Its name tells that it is in the problem area, in any language: it
    # changes as it gets there.
    outside = first.name
    x, y, w, h = extents(first)
    mx, my, mw, mh = extents(main)
    dropped = timed_drag(first, mx + 40 - x, my + int(mh * 0.82) - y, fake)
    print("drop", dropped, flush=True)
    if not wait_for("the first block in the problem area", lambda: first.name != outside):
        return None
    sleep_until(dropped + 1200)

    fx, fy, fw, fh = extents(first)
    sx, sy, sw, sh = extents(second)
    snapped = timed_drag(second, fx + fw + 1 - sx, fy - sy, fake)
    print("snap", snapped, flush=True)
    merged = wait_for("the merged block", lambda: [
        n for n in block_panels(main) if n not in laid_out and dots(n) == a + b])
    if not merged:
        return None
    # The merged block's beep comes 500 ms after the snap: the sum well after it.
    sleep_until(snapped + 1500)
    if wrong_first:
        wrong = wrong_sum_for(a + b)
        wrong_at = type_number(fake, wrong)
        print("wrong", wrong_at, "sum", wrong, flush=True)
        # "Try again" (200 ms after the wrong sum, under two seconds in
        # every language) ends before the right sum's praise can cut it off.
        sleep_until(wrong_at + 2200)
        for _ in str(wrong):
            fake.key("BackSpace")
            time.sleep(0.2)
    typed = type_number(fake, a + b)
    print("sum", typed, flush=True)
    if not wait_for("the arrow enabled and focused", lambda: usable_arrow(main)):
        return None
    # The reward (866 ms after the sum, about a second long) ends first;
    # then a quiet moment, announced, in which a sound test plays a
    # reference of its own.
    if after_sum_ms > 3200:
        sleep_until(typed + 3200)
        print("quiet", int(time.time() * 1000), flush=True)
    sleep_until(typed + after_sum_ms)
    xdotool("key", "Return")
    if not wait_for("a new exercise", lambda: not answer_boxes(main) and merged[0] not in block_panels(main)
                    and len(block_panels(main)) == 4):
        return None
    return a, b


def play_exercises(app, count, wrong_in=0):
    main = window(app, MAIN_TITLE)
    fake = FakeInput()
    for n in range(count):
        print("exercise", n + 1, flush=True)
        if not play_exercise(main, fake, wrong_first=n + 1 == wrong_in):
            check(False, "exercise %d could not be played" % (n + 1))
            break
    return 1 if failures else 0


# --- the results window ------------------------------------------------------
#
# usage: a11y_tree.py results PID JOURNAL SCREENSHOT
#   plays three exercises, the second with a wrong sum first; once the
#   journal holds them, opens "Wyniki" with a click on its menu entry and
#   reads the grid: the cells of the facts played say what the journal
#   implies, every other cell that the fact has not been met. Escape closes
#   the window; F10, Right and Return open it again; "Zamknij" closes it.
#   SCREENSHOT: the screen with the window open, for a person to look at.

RESULTS_TITLE = "Wyniki"


def x_window_shown(title):
    """Whether the X server shows a window of that title: what a user sees,
    apart from what the tree says."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                           capture_output=True, text=True)
    return bool(found.stdout.split())


def check_grid(results, expected):
    """The grid of facts as the tree reads it: as large as the largest
    addend met, its headers, each cell of a fact played saying what
    `expected` says and every other cell that the fact was not met."""
    tables = find_all(results, lambda n: n.getRoleName() == "table")
    if not check(len(tables) == 1, "one table in the results window, found %d" % len(tables)):
        return
    table = tables[0]
    # The child's list stands at the top of the window; the list of the
    # program's languages, where parents may choose one, at its foot.
    lists = sorted(find_all(results, lambda n: n.getRoleName() == "combo box"), key=lambda n: extents(n)[1])
    chosen = [n.name for n in lists[:1]]
    check(len(chosen) == 1 and table.name == "Dodawanie: co umie " + chosen[0],
          "the grid is named %r, the child chosen is %r" % (table.name, chosen))
    grid = table.queryTable()
    size = max(max(fact) for fact in expected) + 1
    if not check(grid.nRows == size and grid.nColumns == size,
                 "the grid has %d x %d cells, expected %d x %d (0 to the largest addend met)"
                 % (grid.nRows, grid.nColumns, size, size)):
        return
    for k in range(size):
        row, column = grid.getRowHeader(k), grid.getColumnHeader(k)
        check(row is not None and row.name == "pierwszy składnik %d" % k,
              "row %d's header: %r" % (k, row and row.name))
        check(column is not None and column.name == "drugi składnik %d" % k,
              "column %d's header: %r" % (k, column and column.name))
    not_met = []
    for a in range(size):
        for b in range(size):
            cell = grid.getAccessibleAt(a, b)
            if not check(cell is not None and cell.getRoleName() == "table cell", "no cell at (%d, %d)" % (a, b)):
                continue
            if (a, b) in expected:
                print("  cell (%d, %d): %r" % (a, b, cell.name))
            else:
                not_met.append(cell.name)
            wrong = cell_says(cell.name, (a, b), expected)
            check(not wrong, wrong)
    check(not_met, "no cell of a fact not played to read")
    print("  %d cells of facts not played, such as %r" % (len(not_met), not_met[:1]))


def results_check(app, journal, screenshot):
    main = window(app, MAIN_TITLE)
    fake = FakeInput()
    played = []
    for n in range(3):
        print("exercise", n + 1, flush=True)
        fact = play_exercise(main, fake, wrong_first=n == 1, after_sum_ms=1500)
        if not check(fact, "exercise %d could not be played" % (n + 1)):
            return
        played.append(fact)
    print("played:", played)

    rows = journal_rows(journal, 3)
    kept = [(r["first_addend"], r["second_addend"]) for r in rows]
    if not check(kept == played, "the journal holds %r, played were %r" % (kept, played)):
        return
    check([r["wrong_sum_count"] for r in rows] == [0, 1, 0], "wrong sums in the journal: %r"
          % [r["wrong_sum_count"] for r in rows])
    expected = judged(rows)
    for fact, judgement in sorted(expected.items()):
        print("  %d + %d: %r" % (fact + (judgement,)))
    # Unless a fact came twice, the one with the wrong sum is often wrong:
    # its only try began with a wrong sum.
    if played.count(played[1]) == 1:
        check(expected[played[1]][:3] == ("często źle", 1, 0),
              "the fact with the wrong sum judged %r" % (expected[played[1]],))

    print("'Wyniki' clicked in the menu bar")
    entries = named(main, RESULTS_TITLE, "menu item")
    if not check(len(entries) == 1, "one menu entry 'Wyniki'"):
        return
    x, y, w, h = extents(entries[0])
    xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
    results = window(app, RESULTS_TITLE)
    wait_for("the window 'Wyniki' on the screen", lambda: x_window_shown(RESULTS_TITLE))
    check("showing" in states(main), "the exercise stays on the screen beside the results")
    # Keys go to the new window at once: Escape below closes it.
    wait_for("the keyboard in the results window, on the child's list", lambda: [
        n for n in find_all(results, lambda n: n.getRoleName() == "combo box") if "focused" in states(n)])
    check_grid(results, expected)
    subprocess.run(["import", "-window", "root", screenshot], check=True)
    print("screenshot:", screenshot)

    print("Escape closes it")
    xdotool("key", "Escape")
    wait_for("the results window closed by Escape", lambda: "showing" not in states(results)
             and not x_window_shown(RESULTS_TITLE))

    print("F10, Right, Return open it again")
    # The window manager gives the keyboard back to the exercise's window.
    wait_for("the keyboard back in the exercise's window",
             lambda: subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True,
                                    text=True).stdout.strip() == MAIN_TITLE)
    xdotool("key", "F10")
    xdotool("key", "Right")
    xdotool("key", "Return")
    # Right from "Ustawienia" comes to "Wyniki": neither of the others opened.
    results = window(app, RESULTS_TITLE)
    wait_for("the window 'Wyniki' on the screen again", lambda: x_window_shown(RESULTS_TITLE))
    others = [n.name.strip() for n in children(app) if n is not None and "showing" in states(n)
              and n.name.strip() in (SETTINGS_TITLE, ABOUT_TITLE)]
    check(not others, "the keys opened %r" % others)
    check_grid(results, expected)

    print("'Zamknij' closes it")
    close = named(results, "Zamknij", "push button")
    if check(len(close) == 1, "one button 'Zamknij'"):
        x, y, w, h = extents(close[0])
        xdotool("mousemove", x + w // 2, y + h // 2, "click", 1)
        wait_for("the results window closed by 'Zamknij'", lambda: "showing" not in states(results)
                 and not x_window_shown(RESULTS_TITLE))
    check("showing" in states(main), "the exercise's window is still there")


# --- who plays ---------------------------------------------------------------
#
# usage: a11y_tree.py picker PID FIRST SECOND
#   the question who plays comes before the exercise: one button for each
#   child, named by its name and described by its picture (FIRST and SECOND,
#   "NAME:PICTURE"); Escape changes nothing, Right moves to the second child
#   and Return chooses it; then the exercise's window comes, and one exercise
#   is played. Prints "played A B".
# usage: a11y_tree.py picker-after PID FIRST SECOND
#   the same, asked once the exercise's window shows (a journal copied in).
# usage: a11y_tree.py first-window PID
#   with one child, the exercise's window comes first, and nobody is asked.

PICKER_TITLE = "Kto ćwiczy?"


def picker_check(app, first, second, exercise_first=False):
    if exercise_first:
        # A journal this program did not close last: the exercise shows,
        # then the question comes over it.
        window(app, MAIN_TITLE, timeout=20)
    picker = window(app, PICKER_TITLE)
    if not exercise_first:
        check(not x_window_shown(MAIN_TITLE)
              and not [n for n in children(app) if n is not None and n.name == MAIN_TITLE
                       and "showing" in states(n)],
              "the exercise's window shows while the question who plays is asked")
    buttons = [n for n in find_all(picker, lambda n: n.getRoleName() == "push button")]
    wanted = [(name, "obrazek: " + picture) for name, picture in (first, second)]
    check([(b.name, b.description) for b in buttons] == wanted,
          "the buttons read %r, expected %r" % ([(b.name, b.description) for b in buttons], wanted))
    if len(buttons) != 2:
        return None
    wait_for("the keyboard on the first child", lambda: "focused" in states(buttons[0]))
    # Escape first: it must not end the question, so the Right after it
    # still moves within it.
    xdotool("key", "Escape")
    xdotool("key", "Right")
    wait_for("the keyboard on the second child after Right",
             lambda: "focused" in states(buttons[1]) and "focused" not in states(buttons[0]))
    check("showing" in states(picker), "the question is gone after Escape and Right")
    xdotool("key", "Return")
    wait_for("the question gone after Return", lambda: not x_window_shown(PICKER_TITLE))
    main = window(app, MAIN_TITLE)
    fact = play_exercise(main, FakeInput(), after_sum_ms=1500)
    if check(fact, "the exercise could not be played"):
        print("played %d %d" % fact, flush=True)
    return fact


def first_window_check(app):
    window(app, MAIN_TITLE, timeout=20)
    check(not [n for n in children(app) if n is not None and n.name == PICKER_TITLE],
          "the question who plays is in the tree with one child")
    asked = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(PICKER_TITLE)],
                           capture_output=True, text=True).stdout.split()
    check(not asked, "a window %r was made with one child" % PICKER_TITLE)
    check(named(window(app, MAIN_TITLE), "Dalej", "push button"), "the exercise is laid out")


def main():
    mode, pid = sys.argv[1], int(sys.argv[2])
    app = application(pid)
    if mode == "exercises":
        # usage: a11y_tree.py exercises PID COUNT [WRONG_IN]: exercise
        # number WRONG_IN gets a wrong sum before the right one.
        return play_exercises(app, int(sys.argv[3]), int(sys.argv[4]) if len(sys.argv) > 4 else 0)
    if mode == "results":
        results_check(app, sys.argv[3], sys.argv[4])
        return 1 if failures else 0
    if mode in ("picker", "picker-after"):
        picker_check(app, *(tuple(child.split(":")) for child in sys.argv[3:5]),
                     exercise_first=mode == "picker-after")
        return 1 if failures else 0
    if mode == "first-window":
        first_window_check(app)
        return 1 if failures else 0
    if mode == "dump":
        main_window = window(app, MAIN_TITLE)
        time.sleep(0.5)
        print(dump(main_window))
        return 0
    after_merge = main_check(app)
    if mode == "play":
        return 1 if failures else 0
    main_window = window(app, MAIN_TITLE)
    settings_check(app, main_window)
    about_check(app, main_window)
    print("--- the main window after the merge ---")
    print(after_merge)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
