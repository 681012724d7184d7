// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class RandomSource;
class ScreenInfo;
class SoundOutput;
class TickClock;

// The services that touch the outside world, handed to the exercise window
// at construction. The program passes the Qt implementations; tests pass
// fakes that record what happened. None of them is owned here.
struct Platform
{
    SoundOutput &sound;
    ScreenInfo &screen;
    TickClock &clock;
    RandomSource &random;
};

// Qt's own texts (standard buttons, dialogs) in Polish, and metric twins for
// the fonts the windows are designed with. Call once after QApplication.
void installPolishTranslation();
// The program's logo as the icon of every window.
void installWindowIcon();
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
