// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_obdzielacz.h"

#include "model/optionset.h"
#include "platform/systemservices.h"

#include <algorithm>

TObdzielacz::TObdzielacz(const OptionSet &options, RandomSource &random,
                         const std::array<QPoint, SlotCount> &markers)
    : m_options(options)
    , m_random(random)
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
        std::clamp(m_options.count(OptionSet::EPoziom), 2, SlotCount));
}

std::int16_t TObdzielacz::PickFreeSlot()
{
    const bool anyFree = std::any_of(Slots.begin() + 1, Slots.end(), [](const TSlot &s) { return !s.Taken; });
    if (!anyFree)
        return 0;
    int k;
    do {
        k = m_random.below(SlotCount) + 1;
    } while (Slots[k].Taken);
    Slots[k].Taken = true;
    return static_cast<std::int16_t>(k);
}
