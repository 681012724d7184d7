// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QWidget>

// The exercise window's client area. It draws the two lines on itself, under
// every control: the upper line under the problem and the lower line above
// the problem area. Each is a rectangle painted as a rectangle shape, one
// pixel high as designed.
class ExerciseArea : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Client")
    Q_PROPERTY(QRect upperLine READ upperLine WRITE setUpperLine)
    Q_PROPERTY(QRect lowerLine READ lowerLine WRITE setLowerLine)

public:
    explicit ExerciseArea(QWidget *parent = nullptr);

    QRect upperLine() const { return m_upperLine; }
    void setUpperLine(const QRect &line);
    QRect lowerLine() const { return m_lowerLine; }
    void setLowerLine(const QRect &line);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Repaints where the line was and where it goes.
    void moveLine(QRect &line, const QRect &to);

    QRect m_upperLine;
    QRect m_lowerLine;
};
