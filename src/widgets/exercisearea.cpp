// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercisearea.h"

#include "shapewidget.h"

#include <QPainter>
#include <QPaintEvent>

ExerciseArea::ExerciseArea(QWidget *parent)
    : QWidget(parent)
{
}

void ExerciseArea::setUpperLine(const QRect &line)
{
    if (m_upperLine == line)
        return;
    update(m_upperLine);
    m_upperLine = line;
    update(m_upperLine);
}

void ExerciseArea::setLowerLine(const QRect &line)
{
    if (m_lowerLine == line)
        return;
    update(m_lowerLine);
    m_lowerLine = line;
    update(m_lowerLine);
}

void ExerciseArea::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    for (const QRect &line : { m_upperLine, m_lowerLine }) {
        if (line.isValid() && event->rect().intersects(line))
            ShapeWidget::paint(painter, line, ShapeWidget::Rectangle, Qt::white, Qt::black, ShapeWidget::Solid, 1);
    }
}
