// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <QFont>

// Metric twins for the fonts the windows are designed with. Call once after
// the application object is made.
void installFontSubstitutes();

// The family a font of the windows' design is drawn with: the family itself
// where it is installed, else the first of its stand-ins that is, else the
// family as given (left to the font matching). An installed name may carry a
// foundry ("Liberation Sans [1ASC]"). Naming an installed family up front
// spares the font system a search for every design family it does not know.
QString installedFamily(const QString &family, const QStringList &standIns, const QStringList &installed);
// The same among the families installed here, with the stand-ins that
// installFontSubstitutes() gives.
QString designFamily(const QString &family);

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
