// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

#include <array>
#include <cstdint>

class OptionSet;
class RandomSource;

// Decides where the blocks of an exercise stand: each block gets one of the
// 13 positions marked on the window, drawn at random, never shared.
class TObdzielacz
{
public:
    struct TSlot
    {
        std::int32_t Left = 0;
        std::int32_t Top = 0;
        bool Taken = false;
    };

    static constexpr int SlotCount = 13;

    // markers[k - 1] is the (rescaled) position of marker k.
    TObdzielacz(const OptionSet &options, RandomSource &random, const std::array<QPoint, SlotCount> &markers);

    // All slots free again; the block count comes from the options.
    void ResetSlots();
    // A free slot drawn at random and marked taken; 0 when none is free.
    std::int16_t PickFreeSlot();

    const TSlot &slot(int k) const { return Slots.at(k); }

    std::int16_t BlockCount = 4;
    std::array<TSlot, SlotCount + 1> Slots {}; // 1 .. 13

private:
    void FillSlots(const std::array<QPoint, SlotCount> &markers);

    const OptionSet &m_options;
    RandomSource &m_random;
};
