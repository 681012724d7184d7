// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "blockboard.h"

#include "blocks/tmojpanel.h"
#include "model/exercise.h"
#include "model/u_obdzielacz.h"

#include <QWidget>

int BlockBoard::roomRight() const
{
    if (rightEdge > 0)
        return rightEdge;
    // Before an area is set there is no room at all, so callers get 0.
    return area ? area->width() : 0;
}

TMojPanel *BlockBoard::FirstAddendPanel() const
{
    const int i = exercise.firstAddendBlock();
    // Blocks holds MaxBlocks + 1 entries, so 1 to 13 are valid; any other index, or a block
    // already deleted, gives null.
    return i >= 1 && i <= MaxBlocks ? Blocks[i].data() : nullptr;
}

TMojPanel *BlockBoard::SecondAddendPanel() const
{
    const int i = exercise.secondAddendBlock();
    return i >= 1 && i <= MaxBlocks ? Blocks[i].data() : nullptr;
}

QList<int> blockValues(const BlockBoard &board)
{
    QList<int> values;
    // Obdzielacz must be set by now, and BlockCount must not exceed MaxBlocks, as the index is
    // unchecked.
    for (int i = 1; i <= board.Obdzielacz->BlockCount; ++i) {
        const TMojPanel *block = board.Blocks[i];
        // A gone block keeps its place, so 3, gone, 5 gives 3, 0, 5.
        values << (block ? block->GetValue() : 0);
    }
    return values;
}

QList<TBlockRecord> blockRecords(const BlockBoard &board)
{
    QList<TBlockRecord> records;
    for (int i = 1; i <= board.Obdzielacz->BlockCount; ++i) {
        const TMojPanel *block = board.Blocks[i];
        records << (block ? TBlockRecord { block->GetValue(), block->inProblem(), block->x() } : TBlockRecord {});
    }
    return records;
}
