// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

class QPainter;
class QPainterPath;

// A painted shape control: a geometric figure with a fill and an outline,
// sized and placed like any other widget. Dots, the paw and the blinking
// placeholder are shapes of this kind.
class ShapeWidget : public QWidget
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Graphic")

public:
    enum Kind {
        Rectangle,   // fills the whole widget
        Circle,      // the largest circle centred in the widget
        Square,      // the largest square centred in the widget
        Diamond,     // corners at the middles of the widget's sides
        Triangle,    // point up, base along the bottom edge
        RoundRect    // rectangle with rounded corners, filling the widget
    };
    Q_ENUM(Kind)

    enum OutlineStyle { Solid, Dotted, Dashed };
    Q_ENUM(OutlineStyle)

    explicit ShapeWidget(QWidget *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);

    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor &color);

    QColor outlineColor() const { return m_outline; }
    void setOutlineColor(const QColor &color);

    OutlineStyle outlineStyle() const { return m_style; }
    void setOutlineStyle(OutlineStyle style);

    int outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(int width);

    // The figure's outline path within the widget, as painted.
    QPainterPath shapePath() const;

    // A figure as a shape widget over `bounds` paints it, for a widget that
    // draws figures on itself.
    static void paint(QPainter &painter, const QRect &bounds, Kind kind, const QColor &fill, const QColor &outline,
                      OutlineStyle style, int outlineWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QPainterPath path(const QRect &bounds, Kind kind, int outlineWidth);

    Kind m_kind = Rectangle;
    QColor m_fill = Qt::white;
    QColor m_outline = Qt::black;
    OutlineStyle m_style = Solid;
    int m_outlineWidth = 1;
};
