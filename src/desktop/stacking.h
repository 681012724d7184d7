// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The windows were designed for a toolkit that draws lines, shapes and
// labels on their parent itself: they lie under every control with a window
// of its own (panels, edit boxes, buttons), whatever order both were made
// in, and bringing to the front or sending to the back moves only the
// latter among themselves. Qt stacks all sibling widgets in one order;
// these keep the drawn ones at the bottom of it.
namespace Stacking {

// Marks `drawn` as drawn on its parent and stacks it on top of the other
// drawn controls there, under every panel, box and button.
void stackAsDrawn(QWidget *drawn);

// Sends a panel, box or button to the back: under every other one of its
// siblings, still above every drawn control.
void sendToBack(QWidget *control);

} // namespace Stacking
