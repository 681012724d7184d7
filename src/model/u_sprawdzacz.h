// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

class QWidget;
class TMojPanel;
struct ExerciseState;

// Tells whether the blocks the child put below the lower line make up the
// problem, and keeps count of them.
class TSprawdzacz
{
public:
    // lowerLine is the window's (rescaled) lower line; its top is read once.
    TSprawdzacz(ExerciseState &exercise, const QWidget *lowerLine);

    bool EntersArea(const TMojPanel &block) const;
    bool LeavesArea(const TMojPanel &block) const;
    // The numbers of the blocks in the area are the problem's addends.
    bool Check() const;
    void Clear();

    std::int32_t LineTop = 0;
    std::int16_t InCount = 0;
    bool Beeped = false;

private:
    std::int32_t ReadLine(const QWidget *lowerLine);

    ExerciseState &m_exercise;
};
