// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
struct BlockBoard;

// Creates, places, fills and values the blocks of a new exercise: as many
// as the placement's block count, each on the slot it draws for it, in table
// order; the slots used are written to `trace`. Every block stands in place
// before the first gets its dots and value.
void PlaceBlocks(BlockBoard &board, QLineEdit *trace);

// Disables and greys the blocks outside the problem and hides the digits of
// the two inside it.
void DimOtherBlocks(BlockBoard &board);
