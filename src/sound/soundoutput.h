// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The program's sound output. Every call returns at once; the sound plays in
// the background. A clip or file started while another one of the program
// is still playing stops that one; the beep is independent of them. A clip
// or file that cannot be found sounds the default beep in its place, and a
// sound that cannot be played at all is silence, never an error.
class SoundOutput
{
public:
    virtual ~SoundOutput();

    // A clip carried by the program, by name ("dobrzebrawo", "oklaski",
    // "sprobujjeszczeraz"); the name is looked up without regard to case.
    virtual void playClip(const QString &name) = 0;
    // A sound file of the system, by full path.
    virtual void playFile(const QString &path) = 0;
    // The system's default beep.
    virtual void beep() = 0;
};

namespace Clips {
inline const QString DobrzeBrawo = QStringLiteral("dobrzebrawo");
inline const QString Oklaski = QStringLiteral("oklaski");
inline const QString SprobujJeszczeRaz = QStringLiteral("sprobujjeszczeraz");

// The resource path of a clip, or an empty string for an unknown name.
QString resourcePath(const QString &name);
} // namespace Clips
