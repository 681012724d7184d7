// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fanfare.h"

QString fanfarePath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\windows\\media\\tada.wav");
#else
    // The freedesktop sound theme's "complete" event is the nearest thing
    // to a fanfare that Linux desktops ship.
    return QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga");
#endif
}
