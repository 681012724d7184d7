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
// focus; a held key presses once. While its keys are held back, no key
// presses it (the mouse still does), and a key held down meanwhile does not
// press it once they are let through.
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

    bool keysHeldBack() const { return m_keysHeldBack; }
    void setKeysHeldBack(bool heldBack) { m_keysHeldBack = heldBack; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor m_color;
    bool m_keysHeldBack = false;
};
