// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_obdzielacz.h"

#include "blocks/tmojpanel.h"
#include "blocks/exercisestate.h"
#include "platform/systemservices.h"
#include "model/optionset.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

TObdzielacz::TObdzielacz(ExerciseState &exercise, const std::array<QPoint, SlotCount> &markers,
                         QLineEdit *trace)
    : m_exercise(exercise)
    , m_trace(trace)
{
    BlockCount = 4;
    FillSlots(markers);
}

void TObdzielacz::FillSlots(const std::array<QPoint, SlotCount> &markers)
{
    for (int k = 1; k <= SlotCount; ++k) {
        Slots[k].Left = markers[k - 1].x();
        Slots[k].Top = markers[k - 1].y();
    }
    for (int k = 1; k <= SlotCount; ++k)
        Slots[k].Taken = false;
}

void TObdzielacz::ResetSlots()
{
    for (int k = 1; k <= SlotCount; ++k)
        Slots[k].Taken = false;
    // Every block needs a slot of its own and a problem needs two blocks;
    // a count outside that range (the settings window never writes one)
    // would leave the placement or the problem drawing for ever.
    BlockCount = static_cast<std::int16_t>(
        std::clamp(m_exercise.options.count(OptionSet::EPoziom), 2, SlotCount));
}

std::int16_t TObdzielacz::PickFreeSlot()
{
    const bool anyFree = std::any_of(Slots.begin() + 1, Slots.end(), [](const TSlot &s) { return !s.Taken; });
    if (!anyFree)
        return 0;
    int k;
    do {
        k = m_exercise.random.below(SlotCount) + 1;
    } while (Slots[k].Taken);
    Slots[k].Taken = true;
    return static_cast<std::int16_t>(k);
}

void TObdzielacz::PlaceBlocks()
{
    auto &blocks = m_exercise.Blocks;
    for (int i = 1; i <= BlockCount; ++i) {
        auto *block = new TMojPanel(m_exercise);
        blocks[i] = block;
        block->setParent(m_exercise.area);
        block->show();
    }

    // The trace of the slots used is written once: re-laying the edit
    // box's text for every slot would cost more than the placement itself.
    QString trace;
    for (int i = 1; i <= BlockCount; ++i) {
        const int k = PickFreeSlot();
        trace += QString::number(k) + QLatin1Char(' ');
        blocks[i]->move(blocks[i]->x(), Slots[k].Top);
        blocks[i]->move(Slots[k].Left, blocks[i]->y());
    }
    if (m_trace)
        m_trace->setText(trace);

    // Every block stands in place before the first gets its dots and value.
    for (int i = 1; i <= BlockCount; ++i) {
        TMojPanel *block = blocks[i];
        block->Kreuj_9_Shapow();
        for (int d = 1; d <= TMojPanel::DotCount; ++d) {
            block->shape(d)->setParent(block);
            block->shape(d)->show();
        }
        block->SetValue();
    }
}

void TObdzielacz::DimOtherBlocks()
{
    static const QColor silver(0xC0, 0xC0, 0xC0);
    auto &blocks = m_exercise.Blocks;
    for (int i = 1; i <= BlockCount; ++i) {
        TMojPanel *block = blocks[i];
        if (!block || block->InProblem)
            continue;
        block->setEnabled(false);
        for (int d = 1; d <= TMojPanel::DotCount; ++d) {
            if (TMojShape *dot = block->shape(d)) {
                dot->setFillColor(silver);
                dot->setOutlineColor(silver);
            }
        }
    }
    for (int i = 1; i <= BlockCount; ++i) {
        TMojPanel *block = blocks[i];
        if (block && block->InProblem)
            block->LCyfra->hide();
    }
}
