// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QtGlobal>
#include <Qt>

class TMojPanel;

// Moving a block without a mouse. The focused block is lifted with Space or
// Return, moved by the arrow keys and put down with Space or Return again;
// Escape puts it back where it was lifted. D ("dosuń") takes it straight
// into the problem area beside the block already there. Whatever the keys
// do ends in the same drop as a mouse's (DropRule::blockDropped): the keys
// only choose where the block stands.
namespace KeyboardMove {

// The keys, for the blocks' key handler and their description.
constexpr Qt::Key PutIntoProblemKey = Qt::Key_D;

// Whether a key press is the D key: the letter D, or the key where D stands
// on a Latin keyboard when the layout in use writes another alphabet there
// (a Ukrainian layout gives "в"), so that the key named in the blocks'
// description works in every layout.
bool isPutIntoProblem(int key, quint32 nativeScanCode, quint32 nativeVirtualKey);

// How far one press of an arrow key moves a lifted block: 10 designed
// pixels, scaled as the window is, or a single pixel with Shift held (to
// fit a block by hand). A step never exceeds the snap tolerance's reach, so
// stepping along a row always passes a place that snaps. Not an arrow key:
// no move.
QPoint step(int key, Qt::KeyboardModifiers modifiers, double scaleX, double scaleY);

// Where the shortcut puts a block, in the window's client area:
//  - beside a block in the area that makes the problem with it, on the
//    side the problem asks for (the first addend's block on the left, as
//    long as it fits in the window; the second on the right); beside the
//    rightmost block in the area where no block there makes the problem;
//  - into an empty area, on the problem row, centred in the room left of
//    the arrow, with the room of a block to either side.
QPoint placeInProblem(const TMojPanel &block);

} // namespace KeyboardMove
