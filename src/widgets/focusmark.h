// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPainter;
class QRect;
class QWidget;

// The mark that shows which of the exercise's controls has the keyboard
// focus: a thick line in the style's highlight colour just inside the
// control's raised frame, dashed while a block is lifted to be moved.
namespace FocusMark {

constexpr int Width = 3;

void draw(QPainter &painter, const QWidget &widget, const QRect &inside, bool lifted = false);

// Whether the window's focus was last moved by the keyboard (Tab, a
// shortcut) rather than by a click or the program alone: controls that a
// mouse user gives the focus too show the mark only then.
bool keyboardInUse(const QWidget &widget);

} // namespace FocusMark
