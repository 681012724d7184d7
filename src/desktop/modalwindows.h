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

// Shows `window` modal for the whole program, without an event loop of its
// own: the caller goes on at once, and the window is left by its own
// buttons. Such a window can also be shown again to bring it back.
void showModal(QWidget *window);

// True while `window` is being shown again to bring it back: no new showing
// for what it does when it is shown.
bool isShownAgain(const QWidget *window);

// The modal window that blocks `window` now: the topmost one open, unless
// that is `window` itself. None when no modal window is open.
QWidget *blocking(const QWidget *window);

// Brings `modal` back in front of the user: restored if it was minimised,
// raised and made the active window. A Wayland client can do neither, nor
// learn that its window was minimised: there a window shown with showModal()
// that is not the active one is shown again, which the compositor puts in
// front as a new window.
void bringForward(QWidget *modal);

// From now on, for the whole program: a modal window that gets minimised is
// restored at once, and one that blocks a window being activated (a click on
// it, the task bar) comes forward. Safe to call more than once.
void keepInReach();

} // namespace ModalWindows
