// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyboardmove.h"

#include "blocks/blockboard.h"
#include "blocks/tmojpanel.h"
#include "model/screenscale.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"

#include <QWidget>

namespace KeyboardMove {

namespace {

constexpr int DesignedStep = 10;

// Whether block values a and b are the problem's two addends, either way.
bool makeTheProblem(const TDzialanie &problem, int a, int b)
{
    const int first = problem.Addends[1];
    const int second = problem.Addends[2];
    return (a == first && b == second) || (a == second && b == first);
}

// The D key's place: its Linux (evdev) key code as X11 and Wayland give
// it, and the virtual key Windows gives whatever the layout.
constexpr quint32 LinuxKeyCodeOfD = 40;
constexpr quint32 WindowsVirtualKeyOfD = 0x44;

} // namespace

bool isPutIntoProblem(int key, quint32 nativeScanCode, quint32 nativeVirtualKey)
{
    if (key == PutIntoProblemKey)
        return true;
    // Only a letter of another alphabet stands in for D: on a Latin layout
    // that writes another letter there (AZERTY, Dvorak) the key is that letter.
    const bool otherAlphabet = key > 0xff && key < 0x10000 && QChar(char16_t(key)).isLetter();
    if (!otherAlphabet)
        return false;
#ifdef Q_OS_WIN
    Q_UNUSED(nativeScanCode);
    return nativeVirtualKey == WindowsVirtualKeyOfD;
#else
    Q_UNUSED(nativeVirtualKey);
    return nativeScanCode == LinuxKeyCodeOfD;
#endif
}

QPoint step(int key, Qt::KeyboardModifiers modifiers, double scaleX, double scaleY)
{
    const bool fine = modifiers & Qt::ShiftModifier;
    const int dx = fine ? 1 : scaleLength(DesignedStep, scaleX);
    const int dy = fine ? 1 : scaleLength(DesignedStep, scaleY);
    switch (key) {
    case Qt::Key_Left:
        return QPoint(-dx, 0);
    case Qt::Key_Right:
        return QPoint(dx, 0);
    case Qt::Key_Up:
        return QPoint(0, -dy);
    case Qt::Key_Down:
        return QPoint(0, dy);
    default:
        return QPoint();
    }
}

QPoint placeInProblem(const TMojPanel &block)
{
    const BlockBoard &ex = block.board();
    const TDzialanie &problem = *ex.Dzialanie;
    const int value = block.GetValue();

    const TMojPanel *partner = nullptr;
    const TMojPanel *rightmost = nullptr;
    for (int i = 1; i <= ex.Obdzielacz->BlockCount; ++i) {
        const TMojPanel *other = ex.Blocks[i];
        if (!other || other == &block || !other->inProblem())
            continue;
        if (!rightmost || other->x() > rightmost->x())
            rightmost = other;
        if (!partner && makeTheProblem(problem, value, other->GetValue()))
            partner = other;
    }

    if (!partner && !rightmost) {
        const int room = ex.roomRight();
        return QPoint(std::max(0, (room - block.width()) / 2), ex.Sprawdzacz->LineTop + 40);
    }
    const TMojPanel *anchor = partner ? partner : rightmost;
    // With different addends the first one's block stands on the left;
    // with equal ones the left block is the first, whichever it is.
    const bool goesLeft = partner && problem.Addends[1] != problem.Addends[2] && value == problem.Addends[1];
    const int left = anchor->x() - block.width() - 1;
    if (goesLeft && left >= 0)
        return QPoint(left, anchor->y());
    return QPoint(anchor->x() + anchor->width() + 1, anchor->y());
}

} // namespace KeyboardMove
