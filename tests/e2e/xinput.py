# SPDX-FileCopyrightText: 2026 The Welmora developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Keys and buttons sent the way a test must time them: through XTest on
one open connection, each event synced with the X server."""

import ctypes
import ctypes.util
import time


def wall_ms():
    """The clock that the sound tests' recorder and requests are read on."""
    return int(time.time() * 1000)


class FakeInput:
    """Keys and buttons through the XTest extension on one open connection:
    the moment an event reaches the X server is then known to within a
    round trip, where starting xdotool would add its own 10 to 20 ms."""

    def __init__(self):
        self.x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
        self.xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XStringToKeysym.restype = ctypes.c_ulong
        self.x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            raise SystemExit("cannot open the X display for XTest")

    def _sent(self, fake, *args):
        """Sends one event and waits until the server has handled it;
        returns the wall-clock time just before it was sent."""
        at = wall_ms()
        fake(self.display, *args, 0)
        self.x11.XSync(self.display, 0)
        return at

    def keycode(self, name):
        """The X keycode of the key whose keysym is `name`: what a screen
        reader's log calls the key's hardware code."""
        return self.x11.XKeysymToKeycode(self.display, self.x11.XStringToKeysym(name.encode()))

    def key(self, name):
        code = self.keycode(name)
        at = self._sent(self.xtst.XTestFakeKeyEvent, code, 1)
        self._sent(self.xtst.XTestFakeKeyEvent, code, 0)
        return at

    def key_down(self, name):
        """Presses the key `name` and leaves it held."""
        return self._sent(self.xtst.XTestFakeKeyEvent, self.keycode(name), 1)

    def key_up(self, name):
        return self._sent(self.xtst.XTestFakeKeyEvent, self.keycode(name), 0)

    def release(self, button=1):
        return self._sent(self.xtst.XTestFakeButtonEvent, button, 0)


def sleep_until(ms):
    time.sleep(max(0, ms - wall_ms()) / 1000)


def type_number(fake, number):
    """Types the number's digits 300 ms apart, as a child types; returns the
    time just before the last digit was sent."""
    digits = str(number)
    for digit in digits[:-1]:
        fake.key(digit)
        time.sleep(0.3)
    return fake.key(digits[-1])
