// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class TMojPanel;

// What a block put down where it now stands does to the exercise, whatever
// put it there (the mouse, a finger): it enters or leaves the problem area
// below the lower line (with the area's beep and the move onto the problem
// row), the area is checked against the problem, the first addend puts out
// its paw, and the second, dropped against the first's right side within
// the snap tolerance, snaps to it: the other blocks are dimmed, the answer
// control appears and the merge begins.
namespace DropRule {

void blockDropped(TMojPanel &block);

} // namespace DropRule
