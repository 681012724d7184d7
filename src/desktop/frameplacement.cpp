// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "frameplacement.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// A window manager that keeps changing the frame is not followed for ever.
constexpr int MaxCorrections = 3;

} // namespace

QPoint frameCentredAtTop(const QRect &area, const QSize &frameSize)
{
    return { area.left() + (area.width() - frameSize.width()) / 2, area.top() + 1 };
}

QPoint frameKeptInArea(QPoint wanted, const QSize &frameSize, int keepVisible, const QRect &area)
{
    const int areaRight = area.left() + area.width();
    const int areaBottom = area.top() + area.height();

    int x = std::min(wanted.x(), areaRight - frameSize.width());
    x = std::max(x, area.left());

    int y = wanted.y();
    if (frameSize.height() > area.height()) {
        y = area.top();
    } else {
        y = std::min(y, areaBottom - keepVisible);
        y = std::max(y, area.top());
    }
    return { x, y };
}

FramePlacer &FramePlacer::of(QWidget *window)
{
    if (auto *placer = window->findChild<FramePlacer *>(QString(), Qt::FindDirectChildrenOnly))
        return *placer;
    return *new FramePlacer(window);
}

FramePlacer::FramePlacer(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    window->installEventFilter(this);
}

QMargins FramePlacer::frameMargins() const
{
    const QWindow *handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void FramePlacer::place(Where where)
{
    m_where = std::move(where);
    m_placedWith = frameMargins();
    m_corrections = 0;
    m_watching = true;
    moveFrameTo(m_where(m_placedWith), m_placedWith);
}

void FramePlacer::moveFrameTo(QPoint corner, const QMargins &frame)
{
    QWindow *handle = m_window->windowHandle();
    if (!handle) {
        // Not created yet: Qt keeps the position as the frame's and asks
        // for it that way when it creates the window.
        m_window->move(corner);
        return;
    }
    // The widget's own geometry is its client area, set here with the frame
    // we know of: a window being shown is put back to it by Qt before it is
    // mapped, and a known frame makes it the right place.
    m_window->setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), m_window->size()));
    // No frame known yet: let the window manager put the frame's corner
    // where asked (north-west gravity), whatever the frame turns out to be.
    if (frame.isNull())
        handle->setFramePosition(corner);
}

bool FramePlacer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::Move:
            // The frame's size is read once the event that brought it is
            // fully handled.
            if (m_watching && !m_checkQueued) {
                m_checkQueued = true;
                QMetaObject::invokeMethod(this, &FramePlacer::checkFrame, Qt::QueuedConnection);
            }
            break;
        case QEvent::Hide:
            m_watching = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void FramePlacer::checkFrame()
{
    m_checkQueued = false;
    if (!m_watching)
        return;
    const QMargins frame = frameMargins();
    if (frame == m_placedWith) {
        // Framed as assumed: nothing to mend, and what moves the window from
        // now on is the user's.
        if (!frame.isNull())
            m_watching = false;
        return;
    }
    if (frame.isNull())
        return; // not framed yet
    if (m_corrections++ >= MaxCorrections) {
        m_watching = false;
        return;
    }
    m_placedWith = frame;
    moveFrameTo(m_where(frame), frame);
}
