// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exercise.h"

#include <optional>

// Exercises as the journal keeps them, made by tests of what reads it.

// The fact first + second shown at `started`: "+" and "=", four blocks, the
// largest number 6, the sum typed; nothing done yet.
inline ExerciseRecord exerciseOf(int first, int second, const QDateTime &started)
{
    ExerciseRecord r;
    r.started = started;
    r.firstAddend = first;
    r.secondAddend = second;
    r.plusWord = QStringLiteral("+");
    r.equalsWord = QStringLiteral("=");
    r.blockCount = 4;
    r.largestNumber = 6;
    r.typing = true;
    return r;
}

// The fact played to its end: the first block in 0.5 s, the blocks joined
// at 1.5 s, `wrongSums` wrong sums typed, then the right one `thinkingMs`
// after the join; none: left unfinished through the settings window.
inline ExerciseRecord typedExercise(int first, int second, const QDateTime &started, int wrongSums = 0,
                                    std::optional<int> thinkingMs = 1000)
{
    ExerciseRecord r = exerciseOf(first, second, started);
    r.msToFirstBlock = 500;
    r.msToJoin = 1500;
    for (int k = 0; k < wrongSums; ++k)
        r.wrongSums << ExerciseRecord::WrongSum { first + second + 1 + k, 1800 + k };
    r.finished = thinkingMs.has_value();
    if (thinkingMs)
        r.msToRightSum = 1500 + *thinkingMs;
    r.ending = r.finished ? ExerciseEvent::ByArrow : ExerciseEvent::BySettings;
    return r;
}
