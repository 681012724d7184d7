// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stacking.h"

#include <QWidget>

namespace {

constexpr char drawnProperty[] = "welmoraDrawnOnParent";

bool isDrawn(const QWidget *widget)
{
    return widget->property(drawnProperty).toBool();
}

// Directly under the lowest panel, box or button other than `widget`; on
// top when there is none.
void stackUnderLowestControl(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    if (!parent)
        return;
    // A parent's children are listed from the bottom of the stack up.
    for (QObject *child : parent->children()) {
        auto *sibling = qobject_cast<QWidget *>(child);
        if (sibling && sibling != widget && !sibling->isWindow() && !isDrawn(sibling)) {
            widget->stackUnder(sibling);
            return;
        }
    }
    widget->raise();
}

} // namespace

namespace Stacking {

void stackAsDrawn(QWidget *drawn)
{
    drawn->setProperty(drawnProperty, true);
    stackUnderLowestControl(drawn);
}

void sendToBack(QWidget *control)
{
    stackUnderLowestControl(control);
}

} // namespace Stacking
