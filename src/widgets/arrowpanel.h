// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>

// A raised panel with a centred caption that can be clicked, like the
// arrow that leads to the next exercise. Its colour is either the default
// of the style (an invalid QColor) or a colour of its own.
//
// It is a button to assistive technology, and with the focus Return, Enter
// and Space press it as a click does.
class ArrowPanel : public QLabel
{
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Button")

public:
    explicit ArrowPanel(QWidget *parent = nullptr);

    // An invalid colour means the style's default.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool hasDefaultColor() const { return !m_color.isValid(); }

public slots:
    // What a click does, while the panel is enabled.
    void click();

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QColor m_color;
    bool m_pressed = false;
};
