// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/tdzialanie.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>

class Exercise;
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

// The widgets of the current exercise and what they stand on: the blocks in
// table order, the merged block and the dot that blinks, the client area,
// the screen's scale and the services the blocks use. The state of the
// exercise itself lives in the Exercise, which the blocks tell what the
// child did. The exercise window owns the board; everything that an
// exercise frees is held through a QPointer, so a late reader finds null
// rather than freed memory.
//
// What the blocks do that reaches beyond them, the window hears as signals.
class BlockBoard : public QObject
{
    Q_OBJECT

public:
    BlockBoard(Exercise &exercise, OptionSet &options, RandomSource &random, SoundOutput &sound)
        : exercise(exercise), options(options), random(random), sound(sound)
    {
    }

    Exercise &exercise;
    OptionSet &options;
    RandomSource &random;
    SoundOutput &sound;

    double ScaleX = 1.5;
    double ScaleY = 1.15;
    // The window's client area: blocks, paws and the merged block stand on it.
    QWidget *area = nullptr;
    // Where the free room on the area ends on the right (the arrow's left
    // edge): the merged block ends before it. 0: the area's own width.
    int rightEdge = 0;
    int roomRight() const;

    TObdzielacz *Obdzielacz = nullptr;
    TSprawdzacz *Sprawdzacz = nullptr;
    TDzialanie *Dzialanie = nullptr;

    static constexpr int MaxBlocks = 13;
    // The blocks of the exercise, entries 1 .. Obdzielacz->BlockCount.
    std::array<QPointer<TMojPanel>, MaxBlocks + 1> Blocks {};
    // The blocks the exercise found for the two addends, if any.
    TMojPanel *FirstAddendPanel() const;
    TMojPanel *SecondAddendPanel() const;

    QPointer<TDoublePanel> MergedPanel;
    // Set while the drop rule runs; a block put down meanwhile does not
    // enter it again.
    bool DropRuleRunning = false;
    QPointer<TMojShape> BlinkingShape;

signals:
    // The paw's marching outline runs exactly while a paw is shown.
    void pawShown(bool shown);
    // A dot of the merged block was hidden; it comes back after a moment.
    void dotHidden();
};

// The exercise's blocks, in table order (entry 0 is block 1), as the model
// sees them: their values alone, or with their left edges and whether they
// stand in the problem area. A block that is gone counts as 0, outside.
QList<int> blockValues(const BlockBoard &board);
QList<TBlockRecord> blockRecords(const BlockBoard &board);
