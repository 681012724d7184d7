// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets up once, after the application object is made:
// the logo as the icon of every window. (Its language: desktop/language.h.)
void installWindowIcon();
