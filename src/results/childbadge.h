// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QToolButton>

// Who plays, at the right of the exercise window's menu: the child's
// picture and name, as tall as the menu's entries. A press, or Space with
// the focus on it, asks for another child ("Zmień dziecko").
class ChildBadge : public QToolButton
{
    Q_OBJECT

public:
    explicit ChildBadge(QWidget *parent = nullptr);

    // Shows the child, its name ending in "…" where the whole would not fit
    // in `room` pixels (the tooltip has it whole); the badge takes its size.
    void setChild(const QString &name, int picture, int room);
    QString childName() const { return m_name; }
    int picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    int m_picture = -1;
};
