// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focusmark.h"

#include <QPainter>
#include <QPen>
#include <QWidget>

namespace FocusMark {

void draw(QPainter &painter, const QWidget &widget, const QRect &inside, bool lifted)
{
    painter.save();
    QPen pen(widget.palette().color(QPalette::Active, QPalette::Highlight), Width);
    pen.setStyle(lifted ? Qt::DashLine : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path: the path runs half a width inside.
    const int half = Width / 2;
    painter.drawRect(inside.adjusted(half, half, -half - 1, -half - 1));
    painter.restore();
}

bool keyboardInUse(const QWidget &widget)
{
    const QWidget *window = widget.window();
    return window && window->testAttribute(Qt::WA_KeyboardFocusChange);
}

} // namespace FocusMark
