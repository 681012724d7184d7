// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/results.h"

#include <QWidget>

// The last days at a glance: a bar per day for the exercises played, and a
// line of diamonds for the share right at the first try (on days with a
// try). Drawn by the program: one chart does not call for a charting
// library, which the Windows build would have to build from source too.
// A screen reader hears the days with play in the chart's description.
class DaysChart : public QWidget
{
    Q_OBJECT

public:
    explicit DaysChart(QWidget *parent = nullptr);

    void setDays(const Results::Days &days);
    const Results::Days &days() const { return m_days; }

    // The tallest bar's count on the left scale: a round number.
    int scaleTop() const;
    // Where bar `day` stands, and how high (empty for a day without play);
    // the diamond of its share, if any. In widget pixels.
    QRectF barRect(int day) const;
    std::optional<QPointF> sharePoint(int day) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF plotArea() const;
    // A mark of the share's scale, as "40%".
    QString percent(int value) const;
    void describe();

    Results::Days m_days;
};
