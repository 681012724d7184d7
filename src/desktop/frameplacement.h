// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// A window's Left and Top are those of its outer frame, title bar included,
// and a window belongs inside the screen's available area (the screen less
// the panels that the desktop reserves).

// Where a frame of `frameSize` stands centred horizontally in `area`, its top
// one pixel below the area's top.
QPoint frameCentredAtTop(const QRect &area, const QSize &frameSize);

// `wanted` moved by as little as needed so that the frame's top and sides lie
// inside `area` and so do its first `keepVisible` pixels from the frame's top
// (what the user must be able to reach). A frame taller than the area gets its
// top at the area's top. Where the frame is wider than the area its left edge
// wins, where `keepVisible` cannot fit its top edge does.
QPoint frameKeptInArea(QPoint wanted, const QSize &frameSize, int keepVisible, const QRect &area);

// Moves one top-level window by its frame and keeps it there while the window
// manager frames it.
//
// Before the window manager has framed a window nobody knows how thick its
// frame will be, so the position is asked for with north-west gravity (the
// frame's corner goes where asked, whatever the frame's size); a plain
// QWidget::move() of a created window asks with static gravity, which puts
// the client area there and the title bar above it. Once the real frame is
// known (it changes the window's position, which gives a move event), a
// placement that depended on the frame's size is made again with it.
class FramePlacer : public QObject
{
    Q_OBJECT

public:
    // Where the frame's corner goes, given the frame's margins.
    using Where = std::function<QPoint(const QMargins &frame)>;

    // The placer of `window`, made on first use; it lives as its child.
    static FramePlacer &of(QWidget *window);

    void place(Where where);

    // The frame's margins as the windowing system reports them now; none
    // before the window manager has framed the window, nor without one.
    QMargins frameMargins() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FramePlacer(QWidget *window);
    void moveFrameTo(QPoint corner, const QMargins &frame);
    void checkFrame();

    QWidget *m_window;
    Where m_where;
    QMargins m_placedWith;
    int m_corrections = 0;
    bool m_watching = false;
    bool m_checkQueued = false;
};
