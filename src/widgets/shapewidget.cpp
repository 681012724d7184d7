// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapewidget.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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
    width = std::max(0, width);
    if (m_outlineWidth == width)
        return;
    m_outlineWidth = width;
    update();
}

QPainterPath ShapeWidget::shapePath() const
{
    // The outline is drawn centred on the path, so keep half a pen inside.
    const qreal inset = m_outlineWidth / 2.0;
    // (a 1 px pen then sits on pixel centres and stays crisp).
    QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    if (r.width() < 0 || r.height() < 0)
        r = QRectF();

    QPainterPath path;
    switch (m_kind) {
    case Rectangle:
        path.addRect(r);
        break;
    case Circle:
    case Square: {
        const qreal side = std::min(r.width(), r.height());
        const QRectF sq(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
        if (m_kind == Circle)
            path.addEllipse(sq);
        else
            path.addRect(sq);
        break;
    }
    case Diamond:
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.center().x(), r.bottom());
        path.lineTo(r.left(), r.center().y());
        path.closeSubpath();
        break;
    case Triangle:
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.bottom());
        path.lineTo(r.left(), r.bottom());
        path.closeSubpath();
        break;
    case RoundRect: {
        const qreal radius = std::min(r.width(), r.height()) / 4;
        path.addRoundedRect(r, radius, radius);
        break;
    }
    }
    return path;
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind != Rectangle && m_kind != Square);
    painter.setBrush(m_fill);
    if (m_outlineWidth == 0) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(m_outline, m_outlineWidth);
        switch (m_style) {
        case Solid: pen.setStyle(Qt::SolidLine); break;
        case Dotted: pen.setStyle(Qt::DotLine); break;
        case Dashed: pen.setStyle(Qt::DashLine); break;
        }
        painter.setPen(pen);
    }
    painter.drawPath(shapePath());
}
