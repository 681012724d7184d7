// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>

// A window timer with the rules the exercise sequence is written against:
//  - while enabled it ticks once per interval, until it is disabled;
//  - enabling an enabled timer changes nothing (the count goes on);
//  - a new, different interval restarts the count; the same interval
//    changes nothing;
//  - an interval of 0 never ticks (a bare QTimer would fire at every pass
//    of the event loop instead).
class WindowTimer : public QObject
{
    Q_OBJECT

public:
    explicit WindowTimer(int interval, QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    int interval() const { return m_interval; }
    void setInterval(int interval);

    // Whether a tick is actually due at some point (enabled, interval > 0).
    bool isRunning() const { return m_timer.isActive(); }

    // Delivers one tick now, as the clock would, if the timer is enabled.
    // Tests and the soak drive the sequence this way instead of waiting.
    bool fire();

signals:
    void timeout();

private:
    void restart();

    QTimer m_timer;
    int m_interval;
    bool m_enabled = false;
};
