// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The system's own fanfare sound, played as the "okrzyk 'tryumfu'" reward:
// Windows' Media\tada.wav, or the Linux sound theme's "complete" event.
// It belongs to the system, not to the program, so it may be missing.
QString fanfarePath();
