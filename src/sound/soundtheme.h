// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// The desktop's sound theme, looked up as the freedesktop sound theme
// rules have it: each theme folder <data dir>/sounds/<theme>/stereo/ in the
// order of the data folders, then the themes the theme inherits (its
// index.theme's Inherits), and last the freedesktop theme every desktop
// carries.
namespace SoundTheme {

// The file of a sound event ("bell", "complete"), or an empty string when
// no theme has it. The data folders are $XDG_DATA_HOME, then $XDG_DATA_DIRS,
// as QStandardPaths gives them.
QString eventFile(const QString &event, const QString &theme = QStringLiteral("freedesktop"),
                  const QStringList &dataDirs = QStandardPaths::standardLocations(
                      QStandardPaths::GenericDataLocation));

} // namespace SoundTheme
