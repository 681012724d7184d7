// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrowpanel.h"

#include "focusmark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>

ArrowPanel::ArrowPanel(QWidget *parent)
    : QAbstractButton(parent)
{
    // A panel's colours, not a button's: the window's background and text.
    setBackgroundRole(QPalette::Window);
    setForegroundRole(QPalette::WindowText);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ArrowPanel::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    if (color.isValid()) {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, color);
        setPalette(pal);
    } else {
        // An empty palette resolves nothing: the panel inherits again.
        setPalette(QPalette());
    }
}

void ArrowPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);

    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Panel;
    frame.state |= QStyle::State_Raised;
    frame.lineWidth = FrameWidth;
    frame.midLineWidth = 0;
    style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);

    const QRect inside = rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
    const int alignment = QStyle::visualAlignment(layoutDirection(), Qt::AlignCenter);
    style()->drawItemText(&painter, inside, alignment, frame.palette, isEnabled(), text(), foregroundRole());
    if (hasFocus() && FocusMark::keyboardInUse(*this))
        FocusMark::draw(painter, *this, inside);
}

void ArrowPanel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Taken and dropped: a Space let through later finds the arrow not
        // pressed down, and its release does nothing; repeats never press.
        if (m_keysHeldBack) {
            event->accept();
            return;
        }
        break;
    default:
        break;
    }

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    case Qt::Key_Space:
    case Qt::Key_Escape:
        // A press on Space, a click on its release, as any button.
        QAbstractButton::keyPressEvent(event);
        return;
    default:
        // The arrow keys do not move the focus on, as they would from a
        // button: they reach the window, as everything else does.
        QWidget::keyPressEvent(event);
    }
}
