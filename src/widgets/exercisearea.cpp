// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisearea.h"

#include "shapewidget.h"

#include <QPainter>
#include <QPaintEvent>

// Holds two line rectangles and draws them with ShapeWidget::paint; both setters go through
// moveLine, which schedules the repaints that paintEvent answers.
ExerciseArea::ExerciseArea(QWidget *parent)
    : QWidget(parent)
{
}

void ExerciseArea::setUpperLine(const QRect &line)
{
    moveLine(m_upperLine, line);
}

void ExerciseArea::setLowerLine(const QRect &line)
{
    moveLine(m_lowerLine, line);
}

void ExerciseArea::moveLine(QRect &line, const QRect &to)
{
    if (line == to)
        return;
    // The old place must be marked before it is overwritten, or the line would stay visible there.
    update(line);
    line = to;
    update(line);
}

void ExerciseArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &line : { m_upperLine, m_lowerLine }) {
        // A default QRect is invalid, so an unset line is skipped.
        if (line.isValid() && event->rect().intersects(line))
            ShapeWidget::paint(painter, line, ShapeWidget::Rectangle, Qt::white, Qt::black, ShapeWidget::Solid, 1);
    }
}
