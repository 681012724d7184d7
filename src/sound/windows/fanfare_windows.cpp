// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sound/fanfare.h"

#include <QDir>

QString fanfarePath()
{
    // Every Windows carries it in its Media folder.
    const QString root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    return QDir::toNativeSeparators(QDir(root).filePath(QStringLiteral("Media/tada.wav")));
}
