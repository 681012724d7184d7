// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundoutput.h"

SoundOutput::~SoundOutput() = default;

QString Clips::resourcePath(const QString &name)
{
    const QString lower = name.toLower();
    for (const QString &clip : { DobrzeBrawo, Oklaski, SprobujJeszczeRaz }) {
        if (lower == clip)
            return QStringLiteral(":/sounds/%1.wav").arg(clip);
    }
    return {};
}
