// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/journal.h"

#include <QDialog>

#include <memory>

class QAbstractButton;
class QLabel;

namespace Ui {
class ChildPicker;
}

// Who plays: each child's picture, large, with the name under it, for a
// child who reads and one who does not. A press, a touch, or the arrows
// and Return choose.
class ChildPicker : public QDialog
{
    Q_OBJECT

public:
    // Fits the screen's available area.
    explicit ChildPicker(const QList<Journal::Child> &children, QWidget *parent = nullptr);
    // Fits `room`, the available area of a screen.
    ChildPicker(const QList<Journal::Child> &children, const QSize &room, QWidget *parent = nullptr);
    ~ChildPicker() override;

    // The child chosen; 0 while none is.
    int chosen() const { return m_chosen; }
    // The child whose tile has the keyboard's frame when the picker shows
    // (the first child's unless this is given): Return keeps who plays.
    void setCurrent(int child);
    QAbstractButton *button(int k) const;
    // The label of the k-th child's name, inside its button.
    QLabel *nameLabel(int k) const;
    int pictureSize() const { return m_pictureSize; }

    // What a child is called where no name was given.
    static QString shownName(const Journal::Child &child);
    // The picture a child is shown with: its own, or for a child given none
    // one by its place among the children (`index`, from 0).
    static int shownPicture(const Journal::Child &child, int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    static QSize screenRoom(const QWidget *parent);

    std::unique_ptr<Ui::ChildPicker> m_ui;
    QList<QAbstractButton *> m_buttons;
    QList<QLabel *> m_names;
    int m_chosen = 0;
    int m_current = 0;
    int m_pictureSize = 0;
};
