// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childbadge.h"

#include "widgets/childpicture.h"

#include <QStyleOptionFocusRect>
#include <QStylePainter>

ChildBadge::ChildBadge(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    //: Said by screen readers for the child's picture and name at the right of
    //: the menu; a press brings the list of children to choose who plays.
    setAccessibleName(tr("Zmień dziecko"));
}

void ChildBadge::setChild(const QString &name, int picture, int room)
{
    m_name = name;
    m_picture = picture;
    //: The tooltip of the child's picture and name in the menu: %1 the name.
    setToolTip(tr("Gra: %1. Kliknij, aby zmienić dziecko.").arg(name));
    //: Said by screen readers after "Zmień dziecko": who plays now, %1 the
    //: child's name, %2 the child's picture, e.g. "kot".
    setAccessibleDescription(tr("Teraz gra: %1, obrazek: %2").arg(name, ChildPicture::name(picture)));

    // The picture as tall as the badge leaves room for.
    const int side = std::max(8, height() - 2);
    setIconSize(QSize(side, side));
    setIcon(QIcon(ChildPicture::pixmap(picture, side, devicePixelRatioF())));
    setText(name);
    const int overflow = sizeHint().width() - room;
    if (overflow > 0) {
        const int nameRoom = std::max(0, fontMetrics().horizontalAdvance(name) - overflow);
        setText(fontMetrics().elidedText(name, Qt::ElideRight, nameRoom));
    }
    resize(std::min(sizeHint().width(), std::max(room, side)), height());
}

void ChildBadge::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    // A raised tool button's own look shows no focus: the keyboard's place
    // is framed as everywhere else.
    if (hasFocus()) {
        QStylePainter painter(this);
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
    }
}
