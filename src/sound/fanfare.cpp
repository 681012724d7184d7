// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fanfare.h"

#include "soundtheme.h"

QString fanfarePath()
{
    // The sound theme's "complete" event is the nearest thing to a fanfare
    // that Linux desktops ship; the desktop's own theme may have its own.
    // Where no theme has it, the freedesktop theme's place, which does not
    // exist: the fanfare is missing.
    const QString found = SoundTheme::eventFile(QStringLiteral("complete"));
    return found.isEmpty() ? QStringLiteral("/usr/share/sounds/freedesktop/stereo/complete.oga") : found;
}
