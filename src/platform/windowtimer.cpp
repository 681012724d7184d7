// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowtimer.h"

// Wraps a repeating QTimer that runs only while m_enabled is set and m_interval is above 0: the
// setters store a real change and call restart(), which alone starts or stops it.
WindowTimer::WindowTimer(int interval, QObject *parent)
    : QObject(parent)
    , m_interval(interval)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WindowTimer::timeout);
}

void WindowTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void WindowTimer::setInterval(int interval)
{
    if (interval == m_interval)
        return;
    m_interval = interval;
    restart();
}

bool WindowTimer::fire()
{
    if (!m_enabled)
        return false;
    // A real tick also starts the next period from now.
    restart();
    // Emitted last, so that a slot which disables the timer or changes its interval has the final
    // say.
    emit timeout();
    return true;
}

void WindowTimer::restart()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
