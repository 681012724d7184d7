// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soundtheme.h"

#include <QFileInfo>
#include <QSettings>

namespace {

// The themes a theme inherits, from the first index.theme found for it.
QStringList parents(const QString &theme, const QStringList &dataDirs)
{
    for (const QString &dir : dataDirs) {
        const QString index = dir + QStringLiteral("/sounds/") + theme + QStringLiteral("/index.theme");
        if (!QFileInfo(index).isFile())
            continue;
        QSettings settings(index, QSettings::IniFormat);
        QStringList inherits;
        // QSettings splits an unquoted comma list into a string list.
        for (const QString &name : settings.value(QStringLiteral("Sound Theme/Inherits")).toStringList()) {
            if (!name.trimmed().isEmpty())
                inherits << name.trimmed();
        }
        return inherits;
    }
    return {};
}

} // namespace

QString SoundTheme::eventFile(const QString &event, const QString &theme, const QStringList &dataDirs)
{
    // Breadth first over the inheritance, each theme once, freedesktop last.
    QStringList queue { theme };
    QStringList seen;
    const QString fallback = QStringLiteral("freedesktop");
    while (!queue.isEmpty() || !seen.contains(fallback)) {
        const QString current = queue.isEmpty() ? fallback : queue.takeFirst();
        if (seen.contains(current))
            continue;
        seen << current;
        for (const QString &dir : dataDirs) {
            const QString base = dir + QStringLiteral("/sounds/") + current + QStringLiteral("/stereo/") + event;
            // A theme silences an event with a .disabled file.
            if (QFileInfo::exists(base + QStringLiteral(".disabled")))
                return {};
            for (const char *suffix : { ".oga", ".ogg", ".wav" }) {
                const QString candidate = base + QLatin1String(suffix);
                if (QFileInfo(candidate).isFile())
                    return candidate;
            }
        }
        queue << parents(current, dataDirs);
    }
    return {};
}
