// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_sprawdzacz.h"

#include "model/tdzialanie.h"

#include <QSet>

TSprawdzacz::TSprawdzacz(int lineTop)
    : LineTop(lineTop)
{
}

bool TSprawdzacz::EntersArea(int top, bool inProblem) const
{
    // A top exactly on the line is still outside, matching LeavesArea().
    return top > LineTop && !inProblem;
}

bool TSprawdzacz::LeavesArea(int top, bool inProblem) const
{
    return top <= LineTop && inProblem;
}

bool TSprawdzacz::Check(const TDzialanie &problem, const QList<int> &valuesInArea) const
{
    // The sets drop duplicates, so the count must be compared too: for 3 + 3 the set is {3}, which
    // a single 3 would match.
    if (InCount != problem.AddendCount)
        return false;
    return QSet<int>(valuesInArea.cbegin(), valuesInArea.cend()) == problem.ValueSet;
}

void TSprawdzacz::Clear()
{
    InCount = 0;
    Beeped = false;
}
