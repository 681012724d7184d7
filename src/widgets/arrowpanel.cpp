// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrowpanel.h"

#include <QKeyEvent>
#include <QMouseEvent>

ArrowPanel::ArrowPanel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(3);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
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

void ArrowPanel::click()
{
    if (isEnabled())
        emit clicked();
}

void ArrowPanel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    // A label that takes the focus lays its text out in a text document,
    // and doing that in its first paint asks for a second one: laid out
    // now, the first paint is the only one.
    sizeHint();
}

void ArrowPanel::keyPressEvent(QKeyEvent *event)
{
    // A held key presses once, as a held mouse button does.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ArrowPanel::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void ArrowPanel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release of the left button over the panel,
    // as with a button; disabled widgets get no mouse events at all.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
