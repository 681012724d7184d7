// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// A modal window (the settings, the about window, a message box) is the only
// way on while it is open: the windows it blocks take no input. A window
// manager or compositor does not always know that. It may minimise the modal
// window (GNOME has no task bar to bring it back from), or hand a close
// request to a blocked window past Qt's block. These keep the way on in
// sight, as Windows does for an owner window with a modal window open.
namespace ModalWindows {

// The modal window that blocks `window` now: the topmost one open, unless
// that is `window` itself. None when no modal window is open.
QWidget *blocking(const QWidget *window);

// Brings `modal` back in front of the user: restored if it was minimised,
// raised and made the active window.
void bringForward(QWidget *modal);

// From now on, for the whole program: a modal window that gets minimised is
// restored at once, and one that blocks a window being activated (a click on
// it, the task bar) comes forward. Safe to call more than once.
void keepInReach();

} // namespace ModalWindows
