// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemservices.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

ScreenInfo::~ScreenInfo() = default;
TickClock::~TickClock() = default;
RandomSource::~RandomSource() = default;

QSize QtScreenInfo::primaryScreenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // No screen at all (a headless start gone wrong): lay out at design size.
    return screen ? screen->size() : QSize(1366, 768);
}

QRect QtScreenInfo::availableArea(const QWidget *window) const
{
    const QScreen *screen = window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), primaryScreenSize());
}

bool QtScreenInfo::canPlaceWindows() const
{
    // A Wayland client cannot choose where its windows stand; asking only
    // has the compositor ignore it.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

SteadyTickClock::SteadyTickClock()
{
    m_clock.start();
}

std::uint32_t SteadyTickClock::tickCount() const
{
    // Milliseconds since the epoch of the monotonic clock, wrapped to 32 bits
    // like a system tick count: where the timer started, and how long ago.
    return static_cast<std::uint32_t>(m_clock.msecsSinceReference() + m_clock.elapsed());
}

SeededRandom::SeededRandom(std::uint32_t seed)
    : m_generator(seed)
{
}

void SeededRandom::seed(std::uint32_t seed)
{
    m_generator.seed(seed);
}

int SeededRandom::below(int n)
{
    if (n < 1)
        return 0;
    return static_cast<int>(m_generator.bounded(static_cast<quint32>(n)));
}
