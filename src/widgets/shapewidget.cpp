// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapewidget.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// Paints one geometric figure with a fill and an outline. The setters store a changed property and
// schedule a repaint, and paintEvent hands the stored properties to the static paint, which gets
// the figure from path. Since paint takes everything as arguments, other widgets can use it too.
// shapePath calls path with the same values, so it matches what is painted.
ShapeWidget::ShapeWidget(QWidget *parent)
    : QWidget(parent)
{
}

void ShapeWidget::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    update();
}

void ShapeWidget::setFillColor(const QColor &color)
{
    if (m_fill == color)
        return;
    m_fill = color;
    update();
}

void ShapeWidget::setOutlineColor(const QColor &color)
{
    if (m_outline == color)
        return;
    m_outline = color;
    update();
}

void ShapeWidget::setOutlineStyle(OutlineStyle style)
{
    if (m_style == style)
        return;
    m_style = style;
    update();
}

void ShapeWidget::setOutlineWidth(int width)
{
    // Clamped before the comparison, so -3 on a width of 0 schedules no repaint.
    width = std::max(0, width);
    if (m_outlineWidth == width)
        return;
    m_outlineWidth = width;
    update();
}

QPainterPath ShapeWidget::shapePath() const
{
    return path(rect(), m_kind, m_outlineWidth);
}

QPainterPath ShapeWidget::path(const QRect &bounds, Kind kind, int outlineWidth)
{
    // The outline is drawn centred on the path, so keep half a pen inside.
    const qreal inset = outlineWidth / 2.0;
    // (a 1 px pen then sits on pixel centres and stays crisp).
    QRectF r = QRectF(bounds).adjusted(inset, inset, -inset, -inset);
    // Bounds of 100 by 1 with a 1 px pen give 99 by 0, which is kept and strokes as a line. A pen
    // thicker than the shorter side, such as 12 in 10 by 10, would give -2 and collapses to a null
    // rectangle.
    if (r.width() < 0 || r.height() < 0)
        r = QRectF();

    QPainterPath figure;
    switch (kind) {
    case Rectangle:
        figure.addRect(r);
        break;
    case Circle:
    case Square: {
        const qreal side = std::min(r.width(), r.height());
        // For 40 by 20 with a 2 px pen, r is 38 by 18, so side is 18 and the square starts at (11,
        // 1).
        const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        if (kind == Circle)
            figure.addEllipse(sq);
        else
            figure.addRect(sq);
        break;
    }
    case Diamond:
        figure.moveTo(r.center().x(), r.top());
        figure.lineTo(r.right(), r.center().y());
        figure.lineTo(r.center().x(), r.bottom());
        figure.lineTo(r.left(), r.center().y());
        figure.closeSubpath();
        break;
    case Triangle:
        figure.moveTo(r.center().x(), r.top());
        figure.lineTo(r.right(), r.bottom());
        figure.lineTo(r.left(), r.bottom());
        figure.closeSubpath();
        break;
    case RoundRect: {
        const qreal radius = std::min(r.width(), r.height()) / 4;
        figure.addRoundedRect(r, radius, radius);
        break;
    }
    }
    return figure;
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect(), m_kind, m_fill, m_outline, m_style, m_outlineWidth);
}

void ShapeWidget::paint(QPainter &painter, const QRect &bounds, Kind kind, const QColor &fill, const QColor &outline,
                        OutlineStyle style, int outlineWidth)
{
    painter.save();
    // Upright edges stay crisp without antialiasing; curves and slanted edges need it.
    painter.setRenderHint(QPainter::Antialiasing, kind != Rectangle && kind != Square);
    painter.setBrush(fill);
    // QPen takes width 0 as a cosmetic one-pixel line, so having no outline needs NoPen.
    if (outlineWidth == 0) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(outline, outlineWidth);
        switch (style) {
        case Solid: pen.setStyle(Qt::SolidLine); break;
        case Dotted: pen.setStyle(Qt::DotLine); break;
        case Dashed: pen.setStyle(Qt::DashLine); break;
        }
        painter.setPen(pen);
    }
    painter.drawPath(path(bounds, kind, outlineWidth));
    painter.restore();
}
