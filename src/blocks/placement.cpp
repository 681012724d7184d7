// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "placement.h"

#include "blocks/blockboard.h"
#include "blocks/tmojpanel.h"
#include "model/u_obdzielacz.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>

void PlaceBlocks(BlockBoard &board, QLineEdit *trace)
{
    TObdzielacz &placement = *board.Obdzielacz;
    const int blockCount = placement.BlockCount;
    auto &blocks = board.Blocks;
    for (int i = 1; i <= blockCount; ++i) {
        auto *block = new TMojPanel(board);
        block->setTableIndex(i);
        blocks[i] = block;
        block->setParent(board.area);
        block->show();
    }

    // The trace of the slots used is written once: re-laying the edit
    // box's text for every slot would cost more than the placement itself.
    QString used;
    for (int i = 1; i <= blockCount; ++i) {
        const int k = placement.PickFreeSlot();
        used += QString::number(k) + QLatin1Char(' ');
        blocks[i]->move(blocks[i]->x(), placement.slot(k).Top);
        blocks[i]->move(placement.slot(k).Left, blocks[i]->y());
    }
    if (trace)
        trace->setText(used);

    // Every block stands in place before the first gets its dots and value.
    for (int i = 1; i <= blockCount; ++i) {
        TMojPanel *block = blocks[i];
        block->Kreuj_9_Shapow();
        for (int d = 1; d <= TMojPanel::DotCount; ++d) {
            block->shape(d)->setParent(block);
            block->shape(d)->show();
        }
        block->SetValue();
    }
}

void DimOtherBlocks(BlockBoard &board)
{
    static const QColor silver(0xC0, 0xC0, 0xC0);
    const int blockCount = board.Obdzielacz->BlockCount;
    auto &blocks = board.Blocks;
    for (int i = 1; i <= blockCount; ++i) {
        TMojPanel *block = blocks[i];
        if (!block || block->inProblem())
            continue;
        block->setEnabled(false);
        for (int d = 1; d <= TMojPanel::DotCount; ++d) {
            if (TMojShape *dot = block->shape(d)) {
                dot->setFillColor(silver);
                dot->setOutlineColor(silver);
            }
        }
    }
    for (int i = 1; i <= blockCount; ++i) {
        TMojPanel *block = blocks[i];
        if (block && block->inProblem())
            block->LCyfra->hide();
    }
}
