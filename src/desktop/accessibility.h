// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QButtonGroup;
class QObject;
class QString;
class QWidget;

// What assistive technology (a screen reader, through the desktop's
// accessibility bus) sees of the program's windows.
//
// Qt describes every widget by default. The program adds three things:
// roles for its own painted widgets, named in their class with
// Q_CLASSINFO("AccessibleRole", "<QAccessible::Role key>") (and a default
// name with Q_CLASSINFO("AccessibleName", QT_TR_NOOP("<name>")), translated
// in that class's context), whose hidden children are not in the tree;
// blocks that another block covers, which stay out of the tree; and the menu
// bar without its spacer.
namespace Accessibility {

// Registers the program's accessible interfaces with Qt. Called by every
// window before it builds its controls; the second and later calls do
// nothing.
void install();

// Leaves a child of one of the program's own widgets (with all it holds), or
// a menu bar's entry, out of the tree.
void keepOut(QObject *object);
bool isKeptOut(const QObject *object);

// Tab enters the group on its checked member (Qt's own rule enters it on
// the member that had the focus last, and at first on the first member of
// the tab order); arrow keys still move within the group.
void tabOntoCheckedMember(QButtonGroup *group);

// Has a screen reader say `text` at once, whatever has the focus: a
// notification that appears in `window` (nothing is drawn). For what
// changes in place, such as a block lifted or put down: Qt 6.4 hands the
// new name of a changed object to assistive technology in a form that Orca
// cannot speak, so a changed name is never heard.
void announce(QWidget *window, const QString &text);

} // namespace Accessibility
