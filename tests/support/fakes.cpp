// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes.h"

#ifdef Q_OS_WIN
#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/private/qguiapplication_p.h>

namespace {

// Windows lets a program that is not in the foreground only flash a window
// it asks to activate. A test shows its windows as a user's click would
// open them, with the program in the foreground: activated.
void activateLikeAUser()
{
    using QNativeInterface::Private::QWindowsApplication;
    if (auto *windows = qGuiApp ? qGuiApp->nativeInterface<QWindowsApplication>() : nullptr)
        windows->setWindowActivationBehavior(QWindowsApplication::AlwaysActivateWindow);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(activateLikeAUser)
#endif

void ScriptedRandom::seed(std::uint32_t s)
{
    lastSeed = s;
    ++seedCalls;
    m_generator.seed(s);
}

int ScriptedRandom::below(int n)
{
    if (n < 1)
        return 0;
    if (!queued.empty()) {
        const int v = queued.front();
        queued.pop_front();
        return ((v % n) + n) % n;
    }
    return m_generator.below(n);
}
