// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

#include <cstdint>

class TDzialanie;

// Tells whether the blocks the child put below the lower line make up the
// problem, and keeps count of them. It knows blocks only by their tops and
// values: the drop asks, the blocks act.
class TSprawdzacz
{
public:
    // lineTop is the top of the window's (rescaled) lower line, read once.
    explicit TSprawdzacz(int lineTop);

    // A block dropped with its top at `top` enters or leaves the area below
    // the line; `inProblem` is whether it stood there before.
    bool EntersArea(int top, bool inProblem) const;
    bool LeavesArea(int top, bool inProblem) const;
    // The numbers of the blocks in the area (`valuesInArea`, as many as
    // InCount says) are the problem's addends.
    bool Check(const TDzialanie &problem, const QList<int> &valuesInArea) const;
    void Clear();

    std::int32_t LineTop = 0;
    std::int16_t InCount = 0;
    bool Beeped = false;
};
