// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Runs action once, delayMs after window was first painted: for work that
// must not hold up the first picture on the screen. The action is dropped if
// the window goes first.
void runAfterFirstPaint(QWidget *window, int delayMs, std::function<void()> action);
