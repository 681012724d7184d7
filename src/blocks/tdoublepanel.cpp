// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tdoublepanel.h"

#include "blocks/blockboard.h"
#include "model/exercise.h"
#include "model/screenscale.h"
#include "desktop/accessibility.h"

#include <QMouseEvent>

TDoublePanel::TDoublePanel(BlockBoard &board, TMojPanel &first, TMojPanel &second)
    : TMojPanel(board, nullptr, BarePanel {})
{
    board.exercise.setMerged(true);
    setGeometry(first.x(), first.y(), first.width() + second.width(), first.height());

    // Keep the merged block inside the window: off the left edge it comes
    // back to 10; past the arrow it ends 10 pixels before it, and both
    // blocks move under it.
    if (x() < 0) {
        move(10, y());
        first.move(10, first.y());
    } else if (x() + width() > board.roomRight()) {
        const int overshoot = x() + width() - board.roomRight();
        move(x() - overshoot - 10, y());
        first.move(x(), first.y());
        second.move(x(), second.y());
    }

    setFrameStyle(first.frameStyle());
    setLineWidth(first.lineWidth());
    //: A screen reader's name of the merged block; %1 and %2 are the numbers of dots of the two blocks it joins.
    m_accessibleText = tr("Klocek: %1 + %2").arg(first.Value).arg(second.Value);
    updateAccessibleName();
    // The two blocks lie under this one, out of sight; their dots are here.
    Accessibility::keepOut(&first);
    Accessibility::keepOut(&second);
    setParent(board.area);
    // The newest control stands in front of the blocks.
    raise();
    show();
}

TDoublePanel::~TDoublePanel()
{
    // The dots belong to the two blocks. Should the merged block go first,
    // they are handed back rather than freed with it.
    for (int k = 1; k <= MergedCount; ++k) {
        if (TMojShape *dot = MergedShapes[k]) {
            if (dot->parentWidget() == this) {
                dot->removeEventFilter(this);
                dot->setParent(nullptr);
            }
        }
    }
}

QString TDoublePanel::accessibleText() const
{
    return m_accessibleText;
}

TMojShape *TDoublePanel::mergedShape(int k) const
{
    return (k >= 1 && k <= MergedCount) ? MergedShapes[k].data() : nullptr;
}

void TDoublePanel::PobierzKsztaltyOdInnych(TMojPanel &first, TMojPanel &second)
{
    const int blockWidth = scaleLength(150, m_board.ScaleX);
    for (int k = 1; k <= DotCount; ++k) {
        MergedShapes[k] = first.shape(k);
        adopt(MergedShapes[k]);
    }
    for (int j = 1; j <= DotCount; ++j) {
        MergedShapes[DotCount + j] = second.shape(j);
        TMojShape *dot = MergedShapes[DotCount + j];
        if (!dot)
            continue;
        const TMojShape *partner = MergedShapes[j];
        dot->move((partner ? partner->x() : dot->x()) + blockWidth, dot->y());
        adopt(dot);
    }
}

void TDoublePanel::adopt(TMojShape *dot)
{
    if (!dot || dot->parentWidget() == this)
        return;
    // A widget that changes parent is hidden; a dot keeps the visibility
    // its arrangement gave it.
    const bool shown = !dot->isHidden();
    dot->setParent(this);
    dot->setVisible(shown);
}

void TDoublePanel::ScalajKsztalty()
{
    if (!m_board.exercise.merged())
        return;
    int a = -1;
    for (int k = 1; k <= DotCount; ++k) {
        const TMojShape *dot = MergedShapes[k];
        if (dot && !dot->isHidden() && dot->x() > a)
            a = dot->x();
    }
    int b = 9999999;
    for (int k = DotCount + 1; k <= MergedCount; ++k) {
        const TMojShape *dot = MergedShapes[k];
        if (dot && !dot->isHidden() && dot->x() < b)
            b = dot->x();
    }
    const int shift = b - a - scaleLength(25, m_board.ScaleX);
    for (int k = DotCount + 1; k <= MergedCount; ++k) {
        if (TMojShape *dot = MergedShapes[k])
            dot->move(dot->x() - shift, dot->y());
    }
}

void TDoublePanel::BlokujHandlery()
{
    // The blocks have already let go of their dots; from now on a press on
    // a dot makes it blink and moves nothing.
    for (int k = 1; k <= MergedCount; ++k) {
        if (TMojShape *dot = MergedShapes[k])
            dot->installEventFilter(this);
    }
    m_dotsBlink = true;
}

bool TDoublePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_dotsBlink)
        return TMojPanel::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Schowaj(static_cast<TMojShape *>(watched));
        return true;
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    default:
        return TMojPanel::eventFilter(watched, event);
    }
}

void TDoublePanel::Schowaj(TMojShape *dot)
{
    // A second dot pressed while the first is still away: the first comes
    // back at once, the new one at the blink timer's next tick.
    // (Only a press hides a dot that could be pressed.)
    TMojShape *previous = m_board.BlinkingShape;
    if (previous && previous != dot && previous->parentWidget() == this && previous->isHidden())
        previous->show();

    dot->hide();
    m_board.BlinkingShape = dot;
    emit m_board.dotHidden();
}
