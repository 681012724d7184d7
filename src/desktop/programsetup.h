// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the program sets up once, after the application object is made:
// Qt's own texts (standard buttons, dialogs) in Polish, and the logo as the
// icon of every window.
void installPolishTranslation();
void installWindowIcon();
