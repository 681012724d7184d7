// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "u_sprawdzacz.h"

#include "blocks/tmojpanel.h"
#include "blocks/exercisestate.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"

#include <QSet>
#include <QWidget>

TSprawdzacz::TSprawdzacz(ExerciseState &exercise, const QWidget *lowerLine)
    : m_exercise(exercise)
{
    ReadLine(lowerLine);
    InCount = 0;
    Beeped = false;
}

std::int32_t TSprawdzacz::ReadLine(const QWidget *lowerLine)
{
    LineTop = lowerLine->y();
    return LineTop;
}

bool TSprawdzacz::EntersArea(const TMojPanel &block) const
{
    return block.y() > LineTop && !block.InProblem;
}

bool TSprawdzacz::LeavesArea(const TMojPanel &block) const
{
    return block.y() <= LineTop && block.InProblem;
}

bool TSprawdzacz::Check() const
{
    const TDzialanie &problem = *m_exercise.Dzialanie;
    if (InCount != problem.AddendCount)
        return false;
    QSet<int> values;
    for (int i = 1; i <= m_exercise.Obdzielacz->BlockCount; ++i) {
        const TMojPanel *block = m_exercise.Blocks[i];
        if (block && block->InProblem)
            values.insert(block->GetValue());
    }
    return values == problem.ValueSet;
}

void TSprawdzacz::Clear()
{
    InCount = 0;
    Beeped = false;
}
