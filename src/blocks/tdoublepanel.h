// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "blocks/tmojpanel.h"

#include <array>

// The merged block: one panel as wide as the two snapped blocks, standing
// over them and showing the dots of both side by side. It borrows the dots;
// the two blocks stay their owners.
class TDoublePanel : public TMojPanel
{
    Q_OBJECT

public:
    static constexpr int MergedCount = 2 * DotCount;

    // Placed over first (kept inside the window), with no dots yet; its
    // parent is the window's client area.
    TDoublePanel(BlockBoard &board, TMojPanel &first, TMojPanel &second);
    ~TDoublePanel() override;

    // Takes over the dots of both blocks, the second group to the right of
    // the first as the two blocks stood; undoes ScalajKsztalty.
    void PobierzKsztaltyOdInnych(TMojPanel &first, TMojPanel &second);
    // Moves the second group left up to the first.
    void ScalajKsztalty();
    // Every dot becomes a blink button.
    void BlokujHandlery() override;

    TMojShape *mergedShape(int k) const;

    std::array<QPointer<TMojShape>, MergedCount + 1> MergedShapes {}; // 1 .. 18

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // "Klocek: 3 + 4": the two numbers it joins.
    QString accessibleText() const override;

private:
    void Schowaj(TMojShape *dot);
    void adopt(TMojShape *dot);

    bool m_dotsBlink = false;
    QString m_accessibleText;
};
