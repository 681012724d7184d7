// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMenuBar>
#include <QPointer>

// A menu bar of entries without menus, for the keyboard too: F10 enters it
// on its first usable entry as Alt does (and leaves it again), Left and
// Right go from entry to entry, Return, Enter or Space opens the selected
// one and Escape leaves; leaving gives the focus back to where it was. The
// entry that the keyboard selected is highlighted as an open menu's is
// (the styles draw an entry without a menu highlighted only while the mouse
// presses it).
class MenuBar : public QMenuBar
{
    Q_OBJECT

public:
    explicit MenuBar(QWidget *parent = nullptr);

    // What F10 does.
    void toggleKeyboardEntry();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void leave();
    // The next entry that can be chosen, going `direction` (1 or -1) from
    // `from` and round; null where there is none.
    QAction *usableNeighbour(QAction *from, int direction) const;

    QPointer<QWidget> m_focusBefore;
    bool m_entered = false;
};
