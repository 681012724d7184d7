// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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
