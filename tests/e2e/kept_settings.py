#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""One step of run_settings_test.sh, on the running program, through the
accessibility tree and real keys:

  change PID          the first exercise has 4 blocks; "Ustawienia", + twice,
                      "Kwadraty", OK
  expect PID N SHAPE  the first exercise has N blocks, and the settings window
                      shows N and SHAPE checked; OK
  locked PID N        the first exercise has N blocks; "Ustawienia" shows the
                      administrator's message, not the settings window
  unwritable PID      OK twice: the message that the options could not be
                      kept comes once, and the program goes on
"""

import subprocess
import sys
import time

from a11y_tree import (MAIN_TITLE, SETTINGS_TITLE, application, blocks, check, children, failures, named,
                       press, states, text_of, wait_for, walk, window, xdotool)

LOCKED = "Ustawienia zablokował administrator tego komputera."
NOT_KEPT = "Nie udało się zapisać ustawień"


def first_exercise(main, count):
    found = wait_for("%d blocks" % count, lambda: len(blocks(main)) == count and blocks(main))
    check(found and len(blocks(main)) == count, "%d blocks in the first exercise, expected %d"
          % (len(blocks(main)), count))


def open_settings_by_keys():
    # F10 enters the menu bar on "Ustawienia"; Return opens it. Keys, not the
    # menu item's action: a message box answers the action only once it is
    # closed. No window manager gives the window the keyboard here.
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % MAIN_TITLE],
                               check=True, capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", window_id)
    time.sleep(0.3)
    xdotool("key", "F10")
    time.sleep(0.3)
    xdotool("key", "Return")


def settings_window(app):
    return window(app, SETTINGS_TITLE)


def say_ok(settings):
    # OK has the focus as the window opens, and Return presses it.
    ok = named(settings, "OK", "push button")[0]
    wait_for("OK focused", lambda: "focused" in states(ok))
    xdotool("key", "Return")
    wait_for("the settings window closed", lambda: "showing" not in states(settings))


def message_boxes(app):
    """The texts of the message boxes on the screen."""
    texts = []
    for top in children(app):
        if top is None or "showing" not in states(top) or top.name.strip() in (MAIN_TITLE, SETTINGS_TITLE):
            continue
        for node, _ in walk(top):
            if node.getRoleName() == "label":
                texts.append(node.name or text_of(node))
    return texts


def close_message_box():
    xdotool("key", "Return")


def count_of(settings):
    box = named(settings, "Liczba klocków", "text")
    return "Liczba klocków: %s" % (text_of(box[0]) if box else "?")


def choose(radio):
    action = radio.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, name in enumerate(names):
        if name.lower() in ("press", "toggle", "click", "check"):
            action.doAction(i)
            return
    raise SystemExit("radio button %r has no action to choose it: %r" % (radio.name, names))


def change(app):
    main = window(app, MAIN_TITLE)
    first_exercise(main, 4)
    open_settings_by_keys()
    settings = settings_window(app)
    plus = named(settings, "Więcej klocków", "push button")[0]
    # One press at a time: the button shows each one for a moment.
    press(plus)
    wait_for("5 blocks in the settings", lambda: count_of(settings) == "Liczba klocków: 5")
    press(plus)
    wait_for("6 blocks in the settings", lambda: count_of(settings) == "Liczba klocków: 6")
    check(count_of(settings) == "Liczba klocków: 6", "the settings window shows %r" % count_of(settings))
    square = named(settings, "Kwadraty", "radio button")[0]
    choose(square)
    check(wait_for("Kwadraty checked", lambda: "checked" in states(square)), "Kwadraty is not checked")
    say_ok(settings)


def expect(app, count, shape):
    main = window(app, MAIN_TITLE)
    first_exercise(main, count)
    open_settings_by_keys()
    settings = settings_window(app)
    check(count_of(settings) == "Liczba klocków: %d" % count,
          "the settings window shows %r, expected %d blocks" % (count_of(settings), count))
    radio = named(settings, shape, "radio button")
    check(radio and "checked" in states(radio[0]), "%s is not checked" % shape)
    say_ok(settings)


def locked(app, count):
    main = window(app, MAIN_TITLE)
    first_exercise(main, count)
    open_settings_by_keys()
    found = wait_for("the administrator's message", lambda: LOCKED in message_boxes(app))
    check(found, "message boxes: %r" % message_boxes(app))
    check(not [w for w in children(app) if w is not None and w.name.strip() == SETTINGS_TITLE
               and "showing" in states(w)], "the settings window opened under the lock")
    close_message_box()
    wait_for("the message closed", lambda: not message_boxes(app))


def unwritable(app):
    main = window(app, MAIN_TITLE)
    first_exercise(main, 4)
    for showing in range(2):
        open_settings_by_keys()
        settings = settings_window(app)
        press(named(settings, "Więcej klocków", "push button")[0])
        wait_for("%d blocks in the settings" % (5 + showing),
                 lambda: count_of(settings) == "Liczba klocków: %d" % (5 + showing))
        ok = named(settings, "OK", "push button")[0]
        wait_for("OK focused", lambda: "focused" in states(ok))
        xdotool("key", "Return")
        if showing == 0:
            found = wait_for("the message that the options were not kept",
                             lambda: any(t.startswith(NOT_KEPT) for t in message_boxes(app)))
            check(found, "message boxes: %r" % message_boxes(app))
            close_message_box()
        else:
            time.sleep(1.5)
            check(not message_boxes(app), "a second message: %r" % message_boxes(app))
        wait_for("the settings window closed", lambda: "showing" not in states(settings))
    # The options apply to this run all the same: the next exercise has 6.
    first_exercise(main, 6)


def main():
    step, pid = sys.argv[1], int(sys.argv[2])
    app = application(pid)
    if step == "change":
        change(app)
    elif step == "expect":
        expect(app, int(sys.argv[3]), sys.argv[4])
    elif step == "locked":
        locked(app, int(sys.argv[3]))
    elif step == "unwritable":
        unwritable(app)
    else:
        raise SystemExit("unknown step %r" % step)
    if failures:
        print("%d failures" % len(failures))
        return 1
    print("%s: all checks passed" % step)
    return 0


if __name__ == "__main__":
    sys.exit(main())
