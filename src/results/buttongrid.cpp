// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "buttongrid.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QKeyEvent>

// Filters the key presses of the watched buttons: Return and Enter click, and the arrows walk the
// grid's cells to the next button that can take the focus. As a child of the layout, the filter
// goes when the grid does.
ButtonGrid::ButtonGrid(QGridLayout *grid)
    : QObject(grid)
    , m_grid(grid)
{
}

void ButtonGrid::watch(QAbstractButton *button)
{
    button->installEventFilter(this);
}

bool ButtonGrid::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // Keypad keys carry KeypadModifier and count as plain ones; with Shift, Ctrl or Alt the key
    // goes on to the button.
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        button->animateClick();
        return true;
    }
    int dr = 0;
    int dc = 0;
    switch (key->key()) {
    case Qt::Key_Left:
        dc = -1;
        break;
    case Qt::Key_Right:
        dc = 1;
        break;
    case Qt::Key_Up:
        dr = -1;
        break;
    case Qt::Key_Down:
        dr = 1;
        break;
    default:
        return false;
    }
    const int at = m_grid->indexOf(button);
    if (at < 0)
        return false;
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    m_grid->getItemPosition(at, &row, &column, &rowSpan, &columnSpan);
    // Left and right run on through the rows, as reading does.
    const int columns = m_grid->columnCount();
    // Cells are numbered row by row: with 6 columns, row 1, column 5 is 11; Right leads to 12 (row
    // 2, column 0), Down to 17.
    int place = row * columns + column;
    const int step = dr * columns + dc;
    for (place += step; place >= 0 && place < m_grid->rowCount() * columns; place += step) {
        QLayoutItem *item = m_grid->itemAtPosition(place / columns, place % columns);
        QWidget *next = item ? item->widget() : nullptr;
        if (next && next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Up and Down pass over a disabled or hidden button but stop at an empty cell; Left and
        // Right pass over both.
        if (dc == 0 && !next)
            break;
    }
    // Taken even when the focus stays put, or the button would handle the arrow itself.
    return true;
}
