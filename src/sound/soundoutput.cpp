// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundoutput.h"

#include <QFileInfo>
#include <QLocale>

SoundOutput::~SoundOutput() = default;

QString Clips::resourcePath(const QString &name)
{
    const QString lower = name.toLower();
    for (const QString &clip : { DobrzeBrawo, Oklaski, SprobujJeszczeRaz }) {
        if (lower != clip)
            continue;
        // The clip spoken in the program's language (the default locale's)
        // where it has one; the Polish one, and the applause, are every
        // language's.
        const QString language = QLocale().bcp47Name().section(QLatin1Char('-'), 0, 0);
        const QString own = QStringLiteral(":/sounds/%1/%2.wav").arg(language, clip);
        if (!language.isEmpty() && QFileInfo::exists(own))
            return own;
        return QStringLiteral(":/sounds/%1.wav").arg(clip);
    }
    return {};
}
