// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "afterfirstpaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the window's events until its first paint, then starts the timer.
class FirstPaintWatcher : public QObject
{
public:
    FirstPaintWatcher(QWidget *window, int delayMs, std::function<void()> action)
        : QObject(window)
        , m_delayMs(delayMs)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            watched->removeEventFilter(this);
            // The paint is under way: the action comes once it is on the
            // screen and the event loop is free again.
            QTimer::singleShot(m_delayMs, this, [this] {
                m_action();
                deleteLater();
            });
        }
        return false;
    }

private:
    int m_delayMs;
    std::function<void()> m_action;
    bool m_painted = false;
};

} // namespace

void runAfterFirstPaint(QWidget *window, int delayMs, std::function<void()> action)
{
    new FirstPaintWatcher(window, delayMs, std::move(action));
}
