// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QButtonGroup;
class QObject;
class QWidget;

// What assistive technology (a screen reader, through the desktop's
// accessibility bus) sees of the program's windows.
//
// Qt describes every widget by default. The program adds three things:
// roles for its own controls, named in their class with
// Q_CLASSINFO("AccessibleRole", "<QAccessible::Role key>"); controls that
// are layout helpers and stay out of the tree; and radio buttons that belong
// to a captioned frame they do not stand in.
namespace Accessibility {

// Registers the program's accessible interfaces with Qt. Called by every
// window before it builds its controls; the second and later calls do
// nothing.
void install();

// Leaves a widget (with all it holds) or a menu entry out of the tree:
// position markers, traces, decorative lines, spacers, and blocks that
// another block covers.
void keepOut(QObject *object);
bool isKeptOut(const QObject *object);

// Lists the members in the tree under group, after its own children, as
// the group's radio buttons, though they stand on the group's parent.
void listUnder(QWidget *group, const QList<QWidget *> &members);

// Interfaces that Qt made for a window's controls while they were still
// being built may have the wrong kind; this drops them so that the next
// question builds them again. Run at the end of a window's set-up.
void refreshTree(QWidget *window);

// Tab enters the group on its checked member (Qt's own rule enters it on
// the member that had the focus last, and at first on the first member of
// the tab order); arrow keys still move within the group.
void tabOntoCheckedMember(QButtonGroup *group);

} // namespace Accessibility
