// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "menubar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

// Draws the entry that the keyboard selected (the bar has the focus) as
// the entry of an open menu: highlighted.
class KeyboardHighlight : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget && widget->hasFocus()) {
            QStyleOptionMenuItem selected(*item);
            selected.state |= State_Sunken;
            QProxyStyle::drawControl(element, &selected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

MenuBar::MenuBar(QWidget *parent)
    : QMenuBar(parent)
{
    // The application's style, in an instance that the bar owns.
    auto *style = new KeyboardHighlight(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(this);
    setStyle(style);

    // Wherever the focus is in the bar's window.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, &MenuBar::toggleKeyboardEntry);
}

void MenuBar::toggleKeyboardEntry()
{
    if (m_entered) {
        leave();
        return;
    }
    if (hasFocus()) {
        // Entered with Alt: left the way Qt leaves it, the focus going back.
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QMenuBar::keyPressEvent(&escape);
        return;
    }
    QAction *first = nullptr;
    for (QAction *action : actions()) {
        if (action->isEnabled() && action->isVisible() && !action->isSeparator()) {
            first = action;
            break;
        }
    }
    if (!first)
        return;
    m_focusBefore = QApplication::focusWidget();
    m_entered = true;
    setFocus(Qt::MenuBarFocusReason);
    setActiveAction(first);
}

void MenuBar::leave()
{
    m_entered = false;
    setActiveAction(nullptr);
    if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->isEnabled())
        m_focusBefore->setFocus(Qt::MenuBarFocusReason);
    else if (hasFocus())
        clearFocus();
    m_focusBefore = nullptr;
    update();
}

QAction *MenuBar::usableNeighbour(QAction *from, int direction) const
{
    const QList<QAction *> all = actions();
    const qsizetype start = all.indexOf(from);
    if (start < 0)
        return nullptr;
    for (qsizetype i = 1; i < all.size(); ++i) {
        QAction *action = all.at((start + direction * i + i * all.size()) % all.size());
        if (action->isEnabled() && action->isVisible() && !action->isSeparator())
            return action;
    }
    return nullptr;
}

void MenuBar::keyPressEvent(QKeyEvent *event)
{
    // Left and Right pass disabled entries, in every style (the Windows
    // styles would stop on them: on the blank spacer, here).
    if ((event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) && activeAction()) {
        const bool forward = (event->key() == Qt::Key_Right) != isRightToLeft();
        if (QAction *next = usableNeighbour(activeAction(), forward ? 1 : -1))
            setActiveAction(next);
        event->accept();
        return;
    }
    if (!m_entered) {
        QMenuBar::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        leave();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // The entry opens its window once the focus is back where it was:
        // it comes back there when the window closes.
        QPointer<QAction> action = activeAction();
        leave();
        if (action && action->isEnabled())
            action->trigger();
        event->accept();
        return;
    }
    default:
        QMenuBar::keyPressEvent(event);
    }
}

void MenuBar::focusOutEvent(QFocusEvent *event)
{
    QMenuBar::focusOutEvent(event);
    // A click elsewhere leaves the bar; the window losing the focus for a
    // while does not.
    if (m_entered && event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) {
        m_entered = false;
        m_focusBefore = nullptr;
        setActiveAction(nullptr);
    }
}
