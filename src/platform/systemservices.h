// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRect>
#include <QSize>

#include <cstdint>

class QWidget;

// The size of the primary screen in pixels, and where windows may stand.
class ScreenInfo
{
public:
    virtual ~ScreenInfo();
    virtual QSize primaryScreenSize() const = 0;
    // The part of the screen showing `window` that panels leave free.
    virtual QRect availableArea(const QWidget *window) const = 0;
    // False where the compositor alone places windows (Wayland).
    virtual bool canPlaceWindows() const = 0;
};

// The system's millisecond tick count.
class TickClock
{
public:
    virtual ~TickClock();
    virtual std::uint32_t tickCount() const = 0;
};

// The program's one random generator: uniform integers from 0 to n - 1,
// seeded once at start.
class RandomSource
{
public:
    virtual ~RandomSource();
    virtual void seed(std::uint32_t seed) = 0;
    // A uniform integer in 0 .. n - 1; 0 when n < 1.
    virtual int below(int n) = 0;
};

class QtScreenInfo : public ScreenInfo
{
public:
    QSize primaryScreenSize() const override;
    QRect availableArea(const QWidget *window) const override;
    bool canPlaceWindows() const override;
};

class SteadyTickClock : public TickClock
{
public:
    SteadyTickClock();
    std::uint32_t tickCount() const override;

private:
    QElapsedTimer m_clock;
};

class SeededRandom : public RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed = 1);
    void seed(std::uint32_t seed) override;
    int below(int n) override;

private:
    QRandomGenerator m_generator;
};
