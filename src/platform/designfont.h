// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform.h"

#include <QFont>

// A font of the windows' design: a family and a height in pixels, as the
// layouts give them (Designer files can only hold point sizes), drawn with
// the family or its installed stand-in.
inline QFont designFont(const QString &family, int pixelHeight, QFont::Weight weight = QFont::Normal)
{
    QFont font(designFamily(family));
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}
