// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>

// A button that looks like a raised panel with a centred caption, like the
// arrow that leads to the next exercise. Its colour is either the default
// of the style (an invalid QColor) or a colour of its own. It shows no
// pressed state; it shows the focus mark when it has the focus and the
// keyboard is in use in its window.
//
// Besides the mouse and Space, Return and Enter press it when it has the
// focus; a held key presses once.
class ArrowPanel : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int FrameWidth = 3;

    explicit ArrowPanel(QWidget *parent = nullptr);

    // An invalid colour means the style's default.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool hasDefaultColor() const { return !m_color.isValid(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_color;
};
