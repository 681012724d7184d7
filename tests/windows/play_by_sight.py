# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays exercises of the running program from what its window shows, with
real drags and typed keys, where no accessibility tree can be read (the
Windows program under Wine).

usage: play_by_sight.py WINDOW_ID FORM_UI EXERCISES

WINDOW_ID is the X window of the main window's client area, FORM_UI the
exercise window's form (u_operacje.ui), which says where the 13 block
positions and the two lines are at design size. The options must be the
defaults and the screen 1366 x 768: the window is then scaled by 1.5 across
and 1.15 down.

A block is found by its raised frame at one of the 13 positions and read by
counting its dots. The problem text is not read: the driver puts two blocks
side by side in the problem area, the first one's right edge against the
second's left, and tries the other order when they do not snap. The program
snaps exactly the problem's blocks, and then dims every other block: its dots
turn silver. A pair that does not snap goes back where it came from.

Prints, as the accessibility driver does, "exercise N", then
"problem A + B", "snap MS" and "sum MS" (wall-clock times just before the
drop and the last digit), and "next" once a new exercise is on the screen.
Exits 1 with a line "FAIL: ..." when the window does not behave.
"""

import itertools
from fractions import Fraction
import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from xinput import FakeInput, sleep_until, type_number  # noqa: E402

# Exactly, as the program truncates the exact product.
SCALE_X, SCALE_Y = Fraction(3, 2), Fraction(23, 20)
BLOCK_W, BLOCK_H = int(150 * SCALE_X), int(70 * SCALE_Y)
# The line arrangement: one row of dots, 22 design pixels below the block's
# top, each 15 design pixels high.
DOT_ROW = (int(22 * SCALE_Y) - 4, int(22 * SCALE_Y) + int(15 * SCALE_Y) + 4)
DOT = int(15 * SCALE_Y)
SILVER = (192, 192, 192)
# Blocks put into the problem area stand at the lower line plus 40, the
# first one at this left edge.
AREA_LEFT = 40


class Failure(Exception):
    pass


def design(form):
    """The 13 block positions (left, top) and the two lines' tops, in the
    exercise area's coordinates on a 1366 x 768 screen."""
    root = ET.parse(form).getroot()
    slots = {}
    for widget in root.iter("widget"):
        name = widget.get("name", "")
        if len(name) == 3 and name[0] == "p" and name[1:].isdigit():
            rect = widget.find("property[@name='geometry']/rect")
            slots[int(name[1:])] = (int(int(rect.find("x").text) * SCALE_X),
                                    int(int(rect.find("y").text) * SCALE_Y))
    # The upper line stays where it was drawn, the lower one is scaled.
    lines = [int(root.find(".//property[@name='upperLine']/rect/y").text),
             int(int(root.find(".//property[@name='lowerLine']/rect/y").text) * SCALE_Y)]
    if len(slots) != 13:
        raise Failure("%s has %d block positions, not 13" % (form, len(slots)))
    return [slots[k] for k in sorted(slots)], lines


def geometry(window):
    """(x, y, width, height) of the window's client area on the screen."""
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
    return tuple(int(values[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))


class Screen:
    """One picture of the window's client area."""

    def __init__(self, window):
        self.x, self.y, self.w, self.h = geometry(window)
        self.data = subprocess.run(
            ["import", "-silent", "-window", "root", "-crop", "%dx%d+%d+%d" % (self.w, self.h, self.x, self.y),
             "+repage", "-depth", "8", "rgb:-"], check=True, capture_output=True).stdout
        if len(self.data) != self.w * self.h * 3:
            raise Failure("a screenshot of %d bytes for %dx%d" % (len(self.data), self.w, self.h))

    def pixel(self, x, y):
        if not (0 <= x < self.w and 0 <= y < self.h):
            return None
        i = (y * self.w + x) * 3
        return tuple(self.data[i:i + 3])

    def area_top(self, lines):
        """The exercise area's top within the client area (below the menu
        bar): found from the two black lines, which are the only rows that
        are black across the window."""
        black = [y for y in range(self.h)
                 if sum(self.pixel(x, y) == (0, 0, 0) for x in range(0, self.w, 7)) * 7 > self.w * 0.6]
        for top in black:
            if top + lines[1] - lines[0] in black:
                return top - lines[0]
        raise Failure("the two lines are not on the screen (black rows: %s)" % black[:10])


def components(screen, x0, y0, x1, y1, belongs):
    """The connected groups of pixels in [x0, x1) x [y0, y1) that belong,
    each as (pixel count, width, height)."""
    seen = set()
    found = []
    for y in range(y0, y1):
        for x in range(x0, x1):
            if (x, y) in seen or not belongs(screen.pixel(x, y)):
                continue
            stack = [(x, y)]
            seen.add((x, y))
            xs, ys = [], []
            while stack:
                px, py = stack.pop()
                xs.append(px)
                ys.append(py)
                for nx, ny in ((px + 1, py), (px - 1, py), (px, py + 1), (px, py - 1)):
                    if x0 <= nx < x1 and y0 <= ny < y1 and (nx, ny) not in seen and belongs(screen.pixel(nx, ny)):
                        seen.add((nx, ny))
                        stack.append((nx, ny))
            found.append((len(xs), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1))
    return found


def dark(p):
    return p is not None and max(p) < 96


def silver(p):
    return p == SILVER


def dots(screen, left, top, belongs):
    """The dots of the block at (left, top): groups of the dots' size in the
    row where they stand (the digit is below it)."""
    groups = components(screen, left + 4, top + DOT_ROW[0], left + BLOCK_W - 4, top + DOT_ROW[1], belongs)
    return sum(1 for n, w, h in groups if DOT - 3 <= w <= DOT + 2 and DOT - 3 <= h <= DOT + 2 and n >= DOT * DOT // 3)


def framed(screen, left, top):
    """A raised frame stands at (left, top): its left edge is one light
    colour and its right edge one darker colour, all the way down."""
    def column(x):
        colours = {screen.pixel(x, y) for y in range(top + 8, top + BLOCK_H - 8)}
        return colours.pop() if len(colours) == 1 else None
    light, shade = column(left + 1), column(left + BLOCK_W - 2)
    return light is not None and shade is not None and sum(light) > sum(shade)


class Player:
    def __init__(self, window, form):
        self.window = window
        self.slots, self.lines = design(form)
        self.fake = FakeInput()
        self.top = None

    def look(self):
        screen = Screen(self.window)
        if self.top is None:
            self.top = screen.area_top(self.lines)
        return screen

    def blocks(self, screen):
        """The blocks at the 13 positions: (position, value, dimmed)."""
        found = []
        for left, top in self.slots:
            if framed(screen, left, self.top + top):
                shown = dots(screen, left, self.top + top, dark)
                greyed = dots(screen, left, self.top + top, silver)
                found.append(((left, top), shown + greyed, greyed > 0))
        return found

    def wait_for(self, what, probe, timeout=5.0):
        deadline = time.monotonic() + timeout
        while True:
            result = probe(self.look())
            if result or time.monotonic() > deadline:
                if not result:
                    raise Failure(what)
                return result
            time.sleep(0.1)

    def grab_point(self, position, others):
        """A point of the block at position that no other block covers."""
        left, top = position
        for dx, dy in itertools.product((BLOCK_W // 4, BLOCK_W // 2, 3 * BLOCK_W // 4), (6, BLOCK_H - 6, BLOCK_H // 2)):
            x, y = left + dx, top + dy
            if not any(ol <= x < ol + BLOCK_W and ot <= y < ot + BLOCK_H for ol, ot in others if (ol, ot) != position):
                return x, y
        raise Failure("the block at %s is covered all over" % (position,))

    def drag(self, position, target, others):
        """Drags the block at position (area coordinates) to target; lets go
        once it is seen there, and returns the time just before that."""
        gx, gy = self.grab_point(position, others)
        sx, sy, _, _ = geometry(self.window)
        dx, dy = target[0] - position[0], target[1] - position[1]
        x, y = sx + gx, sy + self.top + gy
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "sleep", "0.05", "mousedown", "1", "sleep", "0.05",
                        "mousemove", str(x + dx // 2), str(y + dy // 2), "sleep", "0.05",
                        "mousemove", str(x + dx), str(y + dy)], check=True)
        self.wait_for("the dragged block at %s" % (target,),
                      lambda s: framed(s, target[0], self.top + target[1]))
        return self.fake.release()

    def snapped(self, screen, pair):
        """The other blocks are dimmed."""
        return any(dimmed for position, value, dimmed in self.blocks(screen) if position not in pair)

    def play(self):
        start = self.wait_for("no blocks on the screen", self.blocks)
        if any(dimmed for _, _, dimmed in start):
            raise Failure("a block is dimmed before anything was done")
        print("blocks", len(start), flush=True)
        positions = [position for position, _, _ in start]
        values = {position: value for position, value, _ in start}
        row = self.lines[1] + 40
        for a, b in itertools.combinations(positions, 2):
            left_target = (AREA_LEFT, row)
            right_target = (AREA_LEFT + BLOCK_W + 1, row)
            self.drag(a, left_target, positions)
            at = self.drag(b, right_target, positions)
            first, second = a, b
            time.sleep(0.3)
            if not self.snapped(self.look(), (a, b)):
                # The other order: the first block against the second one's
                # right edge.
                at = self.drag_placed(left_target, (AREA_LEFT + 2 * (BLOCK_W + 1), row))
                first, second = b, a
                time.sleep(0.3)
                if not self.snapped(self.look(), (a, b)):
                    self.drag_placed(right_target, b)
                    self.drag_placed((AREA_LEFT + 2 * (BLOCK_W + 1), row), a)
                    continue
            print("problem %d + %d" % (values[first], values[second]), flush=True)
            print("snap", at, flush=True)
            return values[first] + values[second], at
        raise Failure("no two blocks of %s snapped together" % sorted(values.values()))

    def drag_placed(self, position, target):
        """Drags a block standing in the problem area; nothing covers it."""
        return self.drag(position, target, [position])

    def answer(self, total, snapped):
        # The merged block's beep comes 500 ms after the snap: the sum well after it.
        sleep_until(snapped + 1500)
        typed = type_number(self.fake, total)
        print("sum", typed, flush=True)
        # The reward (866 ms after the sum, about a second long) ends first.
        sleep_until(typed + 3200)
        self.fake.key("Return")
        self.wait_for("a new exercise after Return on the arrow",
                      lambda s: (lambda found: found and not any(d for _, _, d in found))(self.blocks(s)))
        print("next", flush=True)


def main():
    window, form = sys.argv[1], sys.argv[2]
    player = Player(window, form)
    if sys.argv[3] == "--count":
        # Only the first exercise's blocks, counted.
        try:
            print("blocks", len(player.wait_for("no blocks on the screen", player.blocks)), flush=True)
        except Failure as failure:
            print("FAIL:", failure, flush=True)
            return 1
        return 0
    count = int(sys.argv[3])
    try:
        for n in range(count):
            print("exercise", n + 1, flush=True)
            total, snapped = player.play()
            player.answer(total, snapped)
    except Failure as failure:
        print("FAIL:", failure, flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
