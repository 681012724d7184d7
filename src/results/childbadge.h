// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// Who plays, at the right of the exercise window's menu bar: the child's
// picture and name, as tall as the bar. A press, or Space with the focus on
// it, asks for another child ("Zmień dziecko").
class ChildBadge : public QToolButton
{
    Q_OBJECT

public:
    // Names longer than this many pixels end in "…"; the tooltip has them whole.
    static constexpr int MostNameWidth = 320;

    explicit ChildBadge(QWidget *parent = nullptr);

    void setChild(const QString &name, int picture);
    QString childName() const { return m_name; }
    int picture() const { return m_picture; }

    // Never taller than the height it is given: a menu bar grows to its
    // corner widget's wish, and the window's contents would move down.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showChild();

    QString m_name;
    int m_picture = -1;
};
