# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays the program with the keyboard alone, as a blind user with Orca
does, and checks what Orca speaks: run by run_orca_test.sh, which starts
Orca, the program and everything they need.

usage: orca_play.py ORCA_DEBUG_LOG APP_PID
       orca_play.py ORCA_DEBUG_LOG APP_PID results JOURNAL
       orca_play.py ORCA_DEBUG_LOG APP_PID language LANG
       orca_play.py ORCA_DEBUG_LOG APP_PID switch FIRST SECOND

What the user hears is what Orca's debug log lists as SPEECH OUTPUT; the
keys go in through XTest. The program hands every key to Orca (through the
accessibility registry) and acts on it once Orca has answered, or has not
within a tenth of a second; the next key is sent once Orca's log shows it
handled the last one's release, and so its press. The driver learns the
problem and the blocks' numbers from that speech only. It reads the blocks'
places from the accessibility tree in one place: to count the arrow-key
presses that carry a block next to another, and to see them move it. When
a control goes unspoken, the failure says where the program's focus is and
what Orca was busy with.

  1. The problem is spoken as the program starts.
  2. An exercise with D: Tab to each block (each is spoken "Klocek: N"),
     D on the first addend's block and on the second's; the snap moves the
     focus to the answer box, which is spoken; the sum typed, the arrow is
     spoken as it takes the focus; Return on it, and the next problem is
     spoken.
  3. An exercise with Space and the arrow keys: the second block is lifted
     (spoken "podniesiony"), carried next to the first and put down.
  4. The menu bar with F10, Right and Left over its three entries;
     "Ustawienia" opened with Return; the settings window's Tab order, each
     number spoken with its buttons and again when "+" changes it, each
     group's name said once; OK.

Leaves the transcript in e2e_orca_speech.txt and a screenshot of a
focused block in e2e_orca_focus.png, in the working folder.

With "results", the program was started on JOURNAL, a journal with one
child and some days of play: the results window is opened with F10, Right
and Return, Tab goes from the child's list to the grid of facts, and the
arrow keys go to a cell of a fact tried (an often wrong one where there is
one). Orca, as it comes, reads a whole row when Down brings a new one, and
the column's header with the cell when Right brings a new column; its
"where am I" (KP_Enter) says both headers with the cell. Every cell's words
are compared with what the journal implies. The transcript is left in
e2e_orca_results_speech.txt.

With "language", the program runs on a desktop in LANG with the problem's
words "dodać" and "równa się" kept: the first problem, spoken as the program
starts, must have LANG's words for them (PROBLEM_WORDS), not the Polish
ones. The transcript is left in e2e_orca_LANG_speech.txt.

With "switch", the journal holds two children, FIRST and SECOND (each
"NAME:PICTURE", in the order the question lists them), and feedback on the
screen is kept on; the question who plays comes first:
  1. It is spoken with FIRST focused; Right brings SECOND, Return chooses.
  2. SECOND's exercise is begun with D on both blocks and a wrong whole sum
     typed: Orca says "Spróbuj jeszcze raz!".
  3. Tab from the answer box reaches the child's name in the menu bar,
     spoken "Zmień dziecko" with SECOND's name; Space asks again, with
     SECOND focused; Left and Return choose FIRST.
  4. Shift+Tab from the new problem reaches the name again, now FIRST's;
     the exercise is played to the right sum, and Orca says the praise
     "Dobrze, brawo!"; Return on the arrow lays out the next one.
Prints "left A B" for the exercise SECOND left and "played A B" for the
one FIRST played, for the journal's check. The transcript is left in
e2e_orca_switch_speech.txt.
"""

import datetime
import json
import re
import subprocess
import sys
import time

from journal_facts import cell_says, child_names, journal_rows, judged
from xinput import FakeInput

# "12:00:00.000000 - SPEECH OUTPUT: 'the words'{'established': False}"
SPEECH = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?:\s*\{.*\})?\s*$")
PROBLEM = re.compile(r"^(\d+) (.+?) (\d+) (.+?) label\.$")
BLOCK = re.compile(r"^Klocek: (\d+)(.*) panel\.$")
# Orca's log brackets the handling of each event:
#   vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: 'Backtab' (23) vvvvv
#   ...
#   ^^^^^ PROCESS ATSPI_KEY_PRESSED_EVENT: 'Backtab' (23) ^^^^^
# the number being the key's hardware code, the X keycode.
KEY_HANDLED = re.compile(r"^\^{5} PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT: '.*' \((\d+)\) \^{5}$", re.M)
EVENT_BEGUN = re.compile(r"^v{5} PROCESS (.*) v{5}$", re.M)
EVENT_ENDED = re.compile(r"^\^{5} PROCESS (.*) \^{5}$", re.M)
STAMPED = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - (.*)$", re.M)
ZOMBIE = re.compile(r"ERROR: New locusOfFocus \((.*)\) is zombie\. Not updating\.$", re.M)

# The settings window as Tab goes round it from OK, the way it stands on
# the screen: what Orca says of each control (a group of radio buttons is
# entered on its checked member, with the default options).
SETTINGS_ORDER = [
    "Wartości domyśne", "Mniej klocków", "Więcej klocków", "Mniejsza liczba", "Większa liczba",
    "Wynik musi być wpisany ręcznie", "Spróbuj jeszcze raz!", "Pokaż podpowiedzi na klawiszach",
    "Poprawny wynik zaznacz czerwonym kolorem", "Wszystkie cyfry mają być różne",
    "Sposób ułożenia kształtów", "Kształty", "Kolor", "Nagroda", "Pytania mogą zawierać liczbę 0",
    "z efektem dźwiękowym", "Operator dodawania w postaci", "Operator równości w postaci", "OK",
]
GROUPS = ["Sposób ułożenia kształtów", "Kształty", "Kolor", "Nagroda",
          "Operator dodawania w postaci", "Operator równości w postaci"]
NUMBERS = {"Mniej klocków": "Liczba klocków: 4", "Więcej klocków": "Liczba klocków: 4",
           "Mniejsza liczba": "Największa pokazywana liczba: 6",
           "Większa liczba": "Największa pokazywana liczba: 6"}


# The words of a problem kept as "3 dodać 4 równa się", as each language
# speaks them.
PROBLEM_WORDS = {
    "pl": ("dodać", "równa się"),
    "uk": ("плюс", "дорівнює"),
    "en": ("plus", "equals"),
}


class Failure(Exception):
    pass


def seconds(stamp):
    """A time of day in Orca's log ("12:00:00.000000") in seconds."""
    hours, minutes, rest = stamp.split(":")
    return int(hours) * 3600 + int(minutes) * 60 + float(rest)


class Orca:
    """What Orca has spoken, read from its debug log as it grows."""

    def __init__(self, path):
        self.path = path
        self.lines = []
        self.seen = 0
        self.text = ""
        self.keys_handled = []

    def _read(self):
        try:
            with open(self.path, errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return
        self.lines = [m.groups() for m in map(SPEECH.match, text.splitlines()) if m]
        self.keys_heard = text.count("KEYBOARD_EVENT")
        # (pressed, keycode) of each key event Orca has finished handling.
        self.keys_handled = [(kind == "PRESSED", int(code)) for kind, code in KEY_HANDLED.findall(text)]
        self.text = text

    def mark(self):
        """Forgets what was spoken so far: later waits look after it."""
        self._read()
        self.seen = len(self.lines)

    def since_mark(self):
        self._read()
        return [said for _, said in self.lines[self.seen:]]

    def wait_for(self, pattern, timeout=10, what=None, explain=None):
        """The first utterance after the mark matching `pattern` (a regex),
        as a match; the mark moves past it. `explain`, if given, adds to
        the failure what it returns."""
        regex = re.compile(pattern)
        deadline = time.time() + timeout
        while time.time() < deadline:
            self._read()
            for i in range(self.seen, len(self.lines)):
                found = regex.search(self.lines[i][1])
                if found:
                    self.seen = i + 1
                    return found
            time.sleep(0.05)
        said = self.since_mark()[-12:]
        raise Failure("Orca did not say %s within %d s; it said: %s; %s%s"
                      % (what or repr(pattern), timeout, said, self.activity(),
                         "; " + explain() if explain else ""))

    def keys_mark(self):
        """Where later waits for a key start looking in Orca's key events."""
        self._read()
        return len(self.keys_handled)

    def wait_key(self, since, code, pressed, what, timeout=10):
        """Waits until Orca has handled the press (or the release) of the
        key with keycode `code`, looking at the key events after `since`;
        returns where the next wait should look."""
        deadline = time.time() + timeout
        while True:
            self._read()
            for i in range(since, len(self.keys_handled)):
                if self.keys_handled[i] == (pressed, code):
                    return i + 1
            if time.time() > deadline:
                raise Failure("Orca did not handle the %s of %s within %d s; %s"
                              % ("press" if pressed else "release", what, timeout, self.activity()))
            time.sleep(0.02)

    def activity(self):
        """What Orca was last doing, from its log: the event it began and
        has not finished, if any, and its last line."""
        self._read()
        begun = list(EVENT_BEGUN.finditer(self.text))
        ended = list(EVENT_ENDED.finditer(self.text))
        words = []
        if begun and (not ended or ended[-1].start() < begun[-1].start()):
            words.append("Orca is still handling %s" % begun[-1].group(1))
        # Orca says nothing of a focused control that is not among its
        # parent's children in the tree.
        zombies = ZOMBIE.findall(self.text)
        if zombies:
            words.append("Orca last refused the focus on %s: it is not among its parent's children" % zombies[-1])
        stamped = STAMPED.findall(self.text)
        if stamped:
            words.append("its log's last line is from %s: %r" % stamped[-1])
        words.append("now it is %s" % datetime.datetime.now().strftime("%H:%M:%S.%f"))
        return ", ".join(words)

    def settle(self, quiet=0.6):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        count = -1
        while True:
            self._read()
            if len(self.lines) == count:
                return
            count = len(self.lines)
            time.sleep(quiet)

    def transcript(self):
        self._read()
        return ["%s  %s" % line for line in self.lines]


# Reads the places of the blocks from the accessibility tree, in a process
# of its own that ends at once: a client that stays on the bus without
# answering it stalls Orca whenever Orca asks every client something.
EXTENTS = r"""
import json, sys, pyatspi
pid = int(sys.argv[1])
found = {}
def walk(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_PANEL and child.name.startswith("Klocek: "):
            e = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.setdefault(child.name, []).append((e.x, e.y, e.width, e.height))
        walk(child)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        walk(app)
print(json.dumps(found))
"""


def block_extents(pid):
    """The blocks' places on the screen (x, y, width, height) by their
    accessible names."""
    out = subprocess.run(["/usr/bin/python3", "-c", EXTENTS, str(pid)], check=True,
                         capture_output=True, text=True, timeout=30).stdout
    return json.loads(out)


# The controls of the program that have the focus, the same way.
FOCUSED = r"""
import sys, pyatspi
pid = int(sys.argv[1])
found = []
def walk(node):
    for child in node:
        if child is None:
            continue
        if child.getState().contains(pyatspi.STATE_FOCUSED):
            found.append("[%s | %s]" % (child.getRoleName(), child.name))
        walk(child)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        walk(app)
print(", ".join(found) or "nothing")
"""


def focused(pid):
    """Which of the program's controls has the focus, for failure messages."""
    try:
        return subprocess.run(["/usr/bin/python3", "-c", FOCUSED, str(pid)], check=True,
                              capture_output=True, text=True, timeout=30).stdout.strip()
    except (subprocess.SubprocessError, OSError) as error:
        return "unknown (%s)" % error


class Player:
    def __init__(self, orca, pid):
        self.orca = orca
        self.pid = pid
        self.fake = FakeInput()
        self.problem = None

    def key(self, name):
        """Presses and releases the key; returns once Orca has handled the
        release, and so the press before it (a press the program takes as
        a shortcut, F10, never reaches Orca), so the next key comes after."""
        code = self.fake.keycode(name)
        since = self.orca.keys_mark()
        self.fake.key(name)
        self.orca.wait_key(since, code, False, name)

    def key_with(self, modifier, name):
        """The key pressed while the modifier is held, each step handled
        by Orca before the next: the modifier is down before the key
        comes, and up only after it has gone."""
        held = self.fake.keycode(modifier)
        code = self.fake.keycode(name)
        what = "%s held with %s" % (name, modifier)
        since = self.orca.keys_mark()
        self.fake.key_down(modifier)
        since = self.orca.wait_key(since, held, True, modifier)
        self.fake.key(name)
        since = self.orca.wait_key(since, code, False, what)
        self.fake.key_up(modifier)
        self.orca.wait_key(since, held, False, modifier)

    def where_focus_is(self):
        return "the program's focus is on %s" % focused(self.pid)

    def heard_problem(self, timeout=15):
        found = self.orca.wait_for(PROBLEM.pattern, timeout, "the problem")
        self.problem = (int(found.group(1)), int(found.group(3)), found.group(0))
        print("problem spoken: %r" % found.group(0))
        return self.problem

    def tab_to_block(self, value, skip_in_area=True):
        """Tabs until Orca reads a block showing `value` (outside the
        problem area); every focused block must be read by its name."""
        for _ in range(40):
            self.orca.mark()
            self.key("Tab")
            said = self.orca.wait_for(r"^(Klocek: \d+.* panel\.|.* label\.|.* entry\.|.* push button\.)$",
                                      what="the focused control after Tab",
                                      explain=self.where_focus_is).group(0)
            block = BLOCK.match(said)
            if not block:
                continue
            if int(block.group(1)) == value and not (skip_in_area and "w polu" in block.group(2)):
                return said
        raise Failure("no block showing %d was reached with Tab" % value)

    def answer(self, first, second):
        """The snap has moved the focus to the answer box; the sum typed,
        the arrow takes the focus; Return on it starts the next exercise."""
        self.orca.wait_for(r"Wynik", what="the answer box")
        self.orca.settle()
        self.orca.mark()
        for digit in str(first + second):
            self.key(digit)
            typed = time.monotonic()
            time.sleep(0.3)
        self.orca.wait_for(r"^Dalej push button", what="the arrow, usable")
        self.orca.settle()
        # The arrow takes keys once the praise has come, 866 ms after the sum.
        time.sleep(max(0.0, typed + 1.4 - time.monotonic()))
        self.orca.mark()
        self.key("Return")
        return self.heard_problem()

    def play_with_shortcut(self):
        first, second, _ = self.problem
        said = self.tab_to_block(first)
        print("focused: %r" % said)
        time.sleep(0.5)
        subprocess.run(["import", "-window", "root", "e2e_orca_focus.png"], check=True)
        self.orca.mark()
        self.key("d")
        self.orca.wait_for(r"Klocek: %d, w polu działania" % first, what="the block put into the area")
        said = self.tab_to_block(second)
        print("focused: %r" % said)
        self.orca.mark()
        self.key("d")
        return self.answer(first, second)

    def play_by_carrying(self):
        first, second, _ = self.problem
        self.tab_to_block(first)
        self.orca.mark()
        self.key("d")
        self.orca.wait_for(r"Klocek: %d, w polu działania" % first, what="the block put into the area")
        self.tab_to_block(second)
        self.orca.mark()
        self.key("space")
        self.orca.wait_for(r"Klocek: %d, podniesiony" % second, what="the block lifted")

        name = "Klocek: %d, podniesiony" % second
        places = block_extents(self.pid)
        anchor = places["Klocek: %d, w polu działania" % first][0]
        lifted = places[name][0]
        # One step to learn its size, then as many as bring the block's
        # left edge to the first one's right edge, give or take half a step.
        self.key("Right")
        moved = self.block_moved(name, lifted)
        step_x = moved[0] - lifted[0]
        self.key("Down")
        moved = self.block_moved(name, moved)
        step_y = moved[1] - lifted[1]
        if step_x <= 0 or step_y <= 0:
            raise Failure("the arrow keys did not move the lifted block")
        dx = anchor[0] + anchor[2] + 1 - moved[0]
        dy = anchor[1] - moved[1]
        steps_x = round(dx / step_x)
        steps_y = round(dy / step_y)
        for _ in range(abs(steps_x)):
            self.key("Right" if dx > 0 else "Left")
        for _ in range(abs(steps_y)):
            self.key("Down" if dy > 0 else "Up")
        self.block_reaches(name, (moved[0] + steps_x * step_x, moved[1] + steps_y * step_y),
                           abs(steps_x) + abs(steps_y))
        self.orca.mark()
        self.key("space")
        return self.answer(first, second)

    def block_place(self, name, until, timeout=5):
        """The block's place once `until(place)` holds, polled from the
        accessibility tree (the key has been handled by Orca, the program
        may still be at it), or the last place seen after `timeout` s."""
        deadline = time.time() + timeout
        while True:
            now = block_extents(self.pid)[name][0]
            if until(now) or time.time() > deadline:
                return now
            time.sleep(0.1)

    def block_moved(self, name, before):
        """The block's place once it differs from `before`; `before` if it
        has not moved."""
        return self.block_place(name, lambda now: now != before)

    def block_reaches(self, name, place, presses):
        """Waits until the block's top left corner is at `place`, where
        `presses` arrow-key steps bring it."""
        now = self.block_place(name, lambda now: tuple(now[:2]) == tuple(place))
        if tuple(now[:2]) != tuple(place):
            raise Failure("%d arrow-key presses should have carried the lifted block to %s; it stands at %s"
                          % (presses, place, tuple(now[:2])))

    def settings(self):
        self.orca.settle()
        self.orca.mark()
        self.key("F10")
        self.orca.wait_for(r"^Ustawienia\.$", what="the menu bar's first entry")
        # Orca says no role for a menu item; its log shows the one it met.
        if "[menu item | Ustawienia]" not in self.orca.text:
            raise Failure("the menu bar's entry is not a menu item to Orca")
        # Right walks the entries in their order, the blank spacer before
        # "o programie" skipped; Left walks back.
        self.key("Right")
        self.orca.wait_for(r"^Wyniki\.$", what="the second entry, after Right")
        if "[menu item | Wyniki]" not in self.orca.text:
            raise Failure("'Wyniki' is not a menu item to Orca")
        self.key("Right")
        self.orca.wait_for(r"^o programie\.$", what="the third entry, after Right again")
        self.key("Left")
        self.orca.wait_for(r"^Wyniki\.$", what="the second entry again, after Left")
        self.key("Left")
        self.orca.wait_for(r"^Ustawienia\.$", what="the first entry again, after Left again")
        self.orca.settle()
        self.orca.mark()
        self.key("Return")
        self.orca.wait_for(r"ustawienia programu dialog", what="the settings window")
        self.orca.wait_for(r"^OK push button\.$", what="OK, focused as the window opens")

        # From OK round to OK.
        self.orca.settle()
        spoken_round = []
        for expected in SETTINGS_ORDER:
            said = self.tab_and_listen()
            spoken_round.append(said)
            if expected not in said:
                raise Failure("Tab order: expected %r next, Orca said %r" % (expected, said))
            number = NUMBERS.get(expected)
            if number and number not in said:
                raise Failure("%r was not spoken with its button: %r" % (number, said))
        print("settings window, Tab from OK round to OK, as spoken:")
        for said in spoken_round:
            print("   ", said)
        all_said = " || ".join(spoken_round)
        for group in GROUPS:
            times = all_said.count(group)
            if times != 1:
                raise Failure("the group %r was said %d times: %s" % (group, times, all_said))

        # "+" makes the count 5, and the new count is said; "-" takes it back.
        for expected in ("Wartości domyśne", "Mniej klocków", "Więcej klocków"):
            said = self.tab_and_listen()
            if expected not in said:
                raise Failure("expected %r, Orca said %r" % (expected, said))
        self.orca.mark()
        start = self.orca.seen
        self.key("space")
        self.orca.wait_for(r"Liczba klocków: 5", what="the new count after +")
        said = [line for _, line in self.orca.lines[start:self.orca.seen]]
        if any("ustawienia programu" in line for line in said):
            raise Failure("+ made Orca read the whole window again: %r" % said)
        said = self.tab_and_listen("shift+Tab")
        if "Mniej klocków" not in said or "Liczba klocków: 5" not in said:
            raise Failure("Shift+Tab from + should say the button and the count, Orca said %r" % said)
        self.orca.mark()
        self.key("space")
        self.orca.wait_for(r"Liczba klocków: 4", what="the count after -")

        # OK closes the window and lays out an exercise, whose problem is said.
        for _ in range(len(SETTINGS_ORDER)):
            if self.tab_and_listen().startswith("OK push button"):
                break
        else:
            raise Failure("Tab never reached OK")
        self.orca.mark()
        self.key("Return")
        self.heard_problem()

    def results(self, journal):
        rows = journal_rows(journal)
        if not rows:
            raise Failure("the journal %s holds no exercises" % journal)
        expected = judged(rows)
        size = max(max(fact) for fact in expected) + 1
        children = child_names(journal)
        if len(children) != 1:
            raise Failure("the journal should hold one child, it holds %r" % children)
        child = children[0]
        # Away from the first row and column, so that Down and Right both
        # bring a cell; the often wrong one, the one a parent looks for.
        tried = sorted((fact for fact, judgement in expected.items()
                        if min(fact) >= 1 and judgement[1] > 0),
                       key=lambda fact: (expected[fact][0] != "często źle", fact))
        if not tried:
            raise Failure("no fact tried away from the first row and column: %r" % expected)
        row, column = tried[0]
        print("to the cell of %d + %d: %r" % (row, column, expected[(row, column)]))

        self.orca.settle()
        self.orca.mark()
        self.key("F10")
        self.orca.wait_for(r"^Ustawienia\.$", what="the menu bar's first entry")
        self.key("Right")
        self.orca.wait_for(r"^Wyniki\.$", what="'Wyniki', after Right")
        self.orca.settle()
        self.orca.mark()
        self.key("Return")
        self.orca.wait_for(r"^Wyniki\.$", what="the results window")
        self.orca.wait_for(r"^%s combo box" % re.escape(child),
                           what="the child's list with the child in it, focused as the window opens")

        # Tab from the list: the buttons for the children ("Usuń dziecko…"
        # is off with one child), then the grid, named for the child.
        for control in ("Dodaj dziecko… push button.", "Zmień imię i obrazek… push button."):
            said = self.listen_after("Tab", r"push button|table")
            if said != [control]:
                raise Failure("Tab from the child's list: expected %r, Orca said %r" % (control, said))
        said = self.listen_after("Tab", r"^table with")
        grid = ["Dodawanie: co umie %s." % child, "table with %d rows %d columns." % (size, size)]
        if said[-2:] != grid:
            raise Failure("Tab to the grid: expected %r at the end, Orca said %r" % (grid, said))

        # Down: each new row read whole, cell by cell.
        for r in range(1, row + 1):
            said = self.listen_after("Down", r"^\d+ \+ \d+ = \d+: ")
            problems = [cell_says(text, (r, c), expected) for c, text in enumerate(said)]
            if len(said) != size or any(problems):
                raise Failure("Down to row %d: Orca said %r; %s" % (r, said, "; ".join(p for p in problems if p)))
        print("Down to row %d, as spoken: %r" % (row, said))
        # Right: the new column's header, then the cell.
        for c in range(1, column + 1):
            said = self.listen_after("Right", r"column header")
            header = re.escape("drugi składnik %d column header " % c)
            wrong = cell_says(said[-1], (row, c), expected, prefix=header) if said else "nothing"
            if len(said) != 1 or wrong:
                raise Failure("Right to column %d: Orca said %r; %s" % (c, said, wrong))
        print("Right to column %d, as spoken: %r" % (column, said))
        # Where am I: the table, both headers, the cell and its place.
        said = self.listen_after("KP_Enter", r"^column \d+ of \d+ row \d+ of \d+\.$")
        place = ["drugi składnik %d." % column, "pierwszy składnik %d." % row, "table cell."]
        where = "column %d of %d row %d of %d." % (column + 1, size, row + 1, size)
        if len(said) < 5 or said[-5:-2] != place or said[-1] != where or cell_says(said[-2], (row, column), expected):
            raise Failure("where am I on the cell of %d + %d: Orca said %r, expected %r, the cell and %r at the end"
                          % (row, column, said, place, where))
        print("where am I, as spoken: %r" % said)

    def listen_after(self, key, pattern):
        """Presses the key and returns what Orca said then, once it said
        something matching `pattern` and went quiet, the key's echo aside."""
        self.orca.settle(0.3)
        self.orca.mark()
        start = self.orca.seen
        self.key(key)
        self.orca.wait_for(pattern, what="something matching %r after %s" % (pattern, key),
                           explain=self.where_focus_is)
        self.orca.settle(0.5)
        said = [line for _, line in self.orca.lines[start:]]
        return [line for line in said if line.strip() not in ("tab", "return", "down", "right")]

    def tab_and_listen(self, keys="Tab"):
        """Presses Tab (or the keys given) and returns all that Orca said
        then, the key's own echo aside."""
        return " ".join(self.listen(keys, r"(push button|check box|radio button)", "a control after %s" % keys,
                                    settle=0.4))

    # --- who plays ------------------------------------------------------

    def listen(self, key, pattern, what, settle=0.5):
        """Presses the key (or Shift with Tab, for "shift+Tab") and returns
        all that Orca said then, once something matching `pattern` came
        and Orca went quiet, the keys' own echo aside."""
        self.orca.settle(0.3)
        self.orca.mark()
        start = self.orca.seen
        if key == "shift+Tab":
            self.key_with("Shift_L", "Tab")
        else:
            self.key(key)
        self.orca.wait_for(pattern, what=what, explain=self.where_focus_is)
        self.orca.settle(settle)
        said = [line for _, line in self.orca.lines[start:]]
        return [line for line in said if line.strip() not in ("tab", "shift", "left shift", "space", "return",
                                                              "left", "right")]

    def picker_speaks(self, child, title_said=None):
        """The question who plays, as Orca reads it when it comes: its title,
        then the child the keyboard stands on, `child` (NAME, PICTURE), not
        another first. `title_said`: what was spoken so far, if the wait
        has begun."""
        said = title_said if title_said is not None else []
        if not any("Kto ćwiczy?" in line for line in said):
            self.orca.wait_for(r"Kto ćwiczy\?", timeout=20, what="the question who plays",
                               explain=self.where_focus_is)
        start = self.orca.seen
        self.orca.wait_for(r"push button", what="the child the keyboard stands on", explain=self.where_focus_is)
        self.orca.wait_for(r"^obrazek: ", what="the picture of the child the keyboard stands on")
        said = [line for _, line in self.orca.lines[start:self.orca.seen]]
        self.child_spoken(child, said, "the question who plays came")
        print("the question who plays: %r" % said)

    def child_spoken(self, child, said, when):
        """Orca said the child's button in `said`, named, then its picture."""
        name, picture = child
        buttons = [i for i, line in enumerate(said) if "push button" in line]
        if not buttons or said[buttons[-1]] != "%s push button." % name \
                or "obrazek: %s." % picture not in said[buttons[-1] + 1:]:
            raise Failure("%s with %r; expected %r and its picture %r"
                          % (when, said, "%s push button." % name, "obrazek: %s." % picture))

    def choose_child(self, key, child):
        """Moves with the arrow key to `child` (NAME, PICTURE), which Orca
        must say, and chooses it with Return: the question goes and the new
        problem is said."""
        said = self.listen(key, r"^obrazek: ", "a child after %s" % key)
        self.child_spoken(child, said, "%s brought" % key)
        print("%s: %r" % (key, said))
        self.orca.settle(0.3)
        self.orca.mark()
        self.key("Return")
        return self.heard_problem()

    def to_badge(self, key, child, picture):
        """Presses the key until the focus is on who plays, at the right of
        the menu bar: Orca must say what it does and who plays now."""
        for _ in range(12):
            said = self.listen(key, r"\.$", "a control after %s" % key)
            words = " ".join(said)
            if "Zmień dziecko" not in words:
                continue
            if child not in words or picture not in words:
                raise Failure("who plays was spoken %r, without %r and the picture %r" % (said, child, picture))
            print("who plays, after %s: %r" % (key, said))
            return words
        raise Failure("12 presses of %s did not reach who plays ('Zmień dziecko'); %s"
                      % (key, self.where_focus_is()))

    def join_blocks(self):
        """D on the first addend's block and on the second's: the snap
        moves the focus to the answer box, which is spoken. Returns the
        addends."""
        first, second, _ = self.problem
        self.tab_to_block(first)
        self.orca.mark()
        self.key("d")
        self.orca.wait_for(r"Klocek: %d, w polu działania" % first, what="the block put into the area")
        self.tab_to_block(second)
        self.orca.mark()
        self.key("d")
        self.orca.wait_for(r"Wynik", what="the answer box")
        self.orca.settle()
        self.orca.mark()
        return first, second

    def begin_and_leave(self):
        """The first block into the problem, the second against it, and a
        wrong whole sum: the exercise is touched, not finished."""
        first, second = self.join_blocks()
        # As many digits as the sum has: the program takes it as an answer.
        right = first + second
        wrong = right + 1 if right < 9 or 10 <= right < 98 else right - 1
        for digit in str(wrong):
            self.key(digit)
            time.sleep(0.3)
        self.orca.wait_for(r"Spróbuj jeszcze raz!", what="'Spróbuj jeszcze raz!' after the wrong sum %d" % wrong,
                           explain=self.where_focus_is)
        print("wrong sum %d for %d + %d: 'Spróbuj jeszcze raz!' spoken" % (wrong, first, second))
        return first, second

    def play_to_praise(self):
        """The whole exercise by the keys to the right sum: the praise is
        said, then Return on the arrow lays out the next problem."""
        first, second = self.join_blocks()
        start = self.orca.seen
        right = str(first + second)
        for n, digit in enumerate(right):
            if n:
                time.sleep(0.3)
            self.key(digit)
        # The arrow takes the focus with the sum; the praise comes with the
        # reward, later.
        self.orca.wait_for(r"Dobrze, brawo!", what="the praise 'Dobrze, brawo!' after the right sum",
                           explain=self.where_focus_is)
        lines = self.orca.lines[start:self.orca.seen]
        said = [line for _, line in lines]
        if any("Spróbuj jeszcze raz!" in line for line in said):
            raise Failure("the right sum %s was met with 'Spróbuj jeszcze raz!': %r" % (right, said))
        if not any(line.startswith("Dalej push button") for line in said):
            self.orca.mark()
            self.orca.wait_for(r"^Dalej push button", what="the arrow, usable")
        # It comes with the reward, 866 ms after the sum, not with the sum:
        # timed on Orca's clock from its echo of the last digit.
        echoes = [at for at, line in lines if line.strip() == right[-1]]
        if not echoes:
            raise Failure("Orca did not echo the sum's last digit %r: %r" % (right[-1], said))
        praised = seconds(lines[-1][0]) - seconds(echoes[-1])
        if praised < 0.5:
            raise Failure("the praise was said %.2f s after the right sum, before the reward" % praised)
        print("right sum %s for %d + %d: 'Dobrze, brawo!' spoken %.2f s after it" % (right, first, second, praised))
        self.orca.settle()
        self.orca.mark()
        self.key("Return")
        self.heard_problem()
        return first, second

    def switch(self, first, second):
        # Orca reads the question as it comes, before it hears keys.
        self.picker_speaks(first)
        self.wait_for_keys()
        self.choose_child("Right", second)
        left = self.begin_and_leave()
        self.to_badge("Tab", *second)
        said = self.listen("space", r"Kto ćwiczy\?", "the question who plays, after Space on who plays")
        self.picker_speaks(second, said)
        self.choose_child("Left", first)
        self.to_badge("shift+Tab", *first)
        played = self.play_to_praise()
        print("left %d %d" % left, flush=True)
        print("played %d %d" % played, flush=True)

    def wait_for_keys(self):
        """Orca hears keys a few seconds after it starts speaking."""
        deadline = time.time() + 30
        while True:
            self.orca._read()
            if getattr(self.orca, "keys_heard", 0):
                break
            if time.time() > deadline:
                raise Failure("Orca hears no keys")
            # Not self.key: it would wait for Orca to handle the key.
            self.fake.key("Shift_L")
            time.sleep(0.5)
        self.orca.settle()


def main():
    log, pid = sys.argv[1], int(sys.argv[2])
    mode = sys.argv[3] if len(sys.argv) > 3 else "play"
    name = {"results": "e2e_orca_results", "switch": "e2e_orca_switch",
            "language": "e2e_orca_%s" % sys.argv[-1]}.get(mode, "e2e_orca")
    orca = Orca(log)
    try:
        player = Player(orca, pid)
        if mode == "switch":
            player.switch(*(tuple(child.split(":")) for child in sys.argv[4:6]))
            print("PASS [%s]: the child changed with the keys, the wrong sum and the praise said, with Orca" % name)
            return 0
        first, second, said = player.heard_problem(timeout=30)
        if mode == "language":
            language = sys.argv[4]
            if language not in PROBLEM_WORDS:
                raise Failure("no problem words known for the language %r" % language)
            plus, equals = PROBLEM_WORDS[language]
            expected = "%d %s %d %s label." % (first, plus, second, equals)
            if said != expected:
                polish = "%d %s %d %s label." % (first, PROBLEM_WORDS["pl"][0], second, PROBLEM_WORDS["pl"][1])
                raise Failure("Orca said the problem as %r, expected %r%s" % (
                    said, expected, " (the Polish words: are they translated?)" if said == polish else ""))
            print("PASS [%s]: Orca spoke the problem as %r" % (name, said))
            return 0
        player.wait_for_keys()
        if mode == "results":
            player.results(sys.argv[4])
            print("PASS [%s]: the grid of facts read cell by cell, with its headers, with the keyboard and Orca"
                  % name)
            return 0
        player.play_with_shortcut()
        player.play_by_carrying()
        player.settings()
        print("PASS [e2e_orca]: two exercises and the settings window, with the keyboard and Orca")
        return 0
    except Failure as failure:
        print("FAIL [%s]: %s" % (name, failure), file=sys.stderr)
        return 1
    finally:
        with open("%s_speech.txt" % name, "w") as out:
            out.write("\n".join(orca.transcript()) + "\n")


if __name__ == "__main__":
    sys.exit(main())
