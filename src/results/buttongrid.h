// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QAbstractButton;
class QGridLayout;

// Buttons laid out in a grid, for the keyboard as a child expects: the
// arrows go from button to button as they stand (Tab goes on to the
// next control), Return and Enter press the button as Space does.
class ButtonGrid : public QObject
{
    Q_OBJECT

public:
    explicit ButtonGrid(QGridLayout *grid);

    // Watches `button`, which stands in the grid.
    void watch(QAbstractButton *button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGridLayout *m_grid;
};
