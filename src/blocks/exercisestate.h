// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/tdzialanie.h"

#include <QList>
#include <QPointer>
#include <QSet>

#include <array>
#include <cstdint>

class OptionSet;
class RandomSource;
class SoundOutput;
class TDoublePanel;
class TDzialanie;
class TMojPanel;
class TMojShape;
class TObdzielacz;
class TSprawdzacz;
class QWidget;

// What the blocks ask of the exercise window while the child plays: the
// consequences of a drop or a press that reach beyond the blocks. The
// exercise window implements it.
class ExerciseHost
{
public:
    virtual ~ExerciseHost() = default;

    // The paw's marching outline runs exactly while a paw is shown.
    virtual void setPawTimerEnabled(bool enabled) = 0;
    // The problem is snapped: the answer box or button at the problem text.
    virtual void showAnswerControl() = 0;
    // ...then the merged block half a second later, and the reward at once
    // when the child need not type.
    virtual void startMerge() = 0;
    // A dot of the merged block was hidden; it comes back after a moment.
    virtual void startBlinkTimer() = 0;
    // Left edge of the arrow in the lower right corner; the merged block
    // ends before it.
    virtual int arrowLeft() const = 0;
};

// The state of the current exercise, shared by the window, the model
// objects and the blocks. The exercise window owns it; everything that an
// exercise frees is held through a QPointer, so a late reader finds null
// rather than freed memory.
struct ExerciseState
{
    ExerciseState(OptionSet &options, RandomSource &random, SoundOutput &sound)
        : options(options), random(random), sound(sound)
    {
    }

    OptionSet &options;
    RandomSource &random;
    SoundOutput &sound;
    ExerciseHost *host = nullptr;

    double ScaleX = 1.5;
    double ScaleY = 1.15;
    // The window's client area: blocks, paws and the merged block stand on it.
    QWidget *area = nullptr;

    TObdzielacz *Obdzielacz = nullptr;
    TSprawdzacz *Sprawdzacz = nullptr;
    TDzialanie *Dzialanie = nullptr;

    static constexpr int MaxBlocks = 13;
    // The blocks of the exercise, entries 1 .. Obdzielacz->BlockCount.
    std::array<QPointer<TMojPanel>, MaxBlocks + 1> Blocks {};
    // Values already dealt in this exercise while all must differ.
    QSet<int> UsedValues;

    QPointer<TMojPanel> FirstAddendPanel;
    QPointer<TMojPanel> SecondAddendPanel;
    QPointer<TDoublePanel> MergedPanel;
    bool MergedExists = false;
    // Set while the drop rule runs; a block put down meanwhile does not
    // enter it again.
    bool DropRuleRunning = false;
    QPointer<TMojShape> BlinkingShape;
    std::int16_t KropkujPhase = 0;
};

// The exercise's blocks, in table order (entry 0 is block 1), as the model
// sees them: their values alone, or with their left edges and whether they
// stand in the problem area. A block that is gone counts as 0, outside.
QList<int> blockValues(const ExerciseState &exercise);
QList<TBlockRecord> blockRecords(const ExerciseState &exercise);
