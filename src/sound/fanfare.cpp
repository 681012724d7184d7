// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fanfare.h"

#ifndef Q_OS_WIN
#include "soundtheme.h"
#endif

QString fanfarePath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\windows\\media\\tada.wav");
#else
    // The sound theme's "complete" event is the nearest thing to a fanfare
    // that Linux desktops ship; the desktop's own theme may have its own.
    // Where no theme has it, the freedesktop theme's place, which does not
    // exist: the fanfare is missing.
    const QString found = SoundTheme::eventFile(QStringLiteral("complete"));
    return found.isEmpty() ? QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga") : found;
#endif
}
