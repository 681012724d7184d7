// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QProcess>

BrowserLauncher::~BrowserLauncher() = default;

BrowserLauncher::Browser QtBrowserLauncher::defaultBrowser()
{
#if defined(Q_OS_WIN)
    return { QStringLiteral("rundll32"), QStringLiteral("url.dll,FileProtocolHandler %s") };
#elif defined(Q_OS_MACOS)
    return { QStringLiteral("open"), QStringLiteral("%s") };
#else
    return { QStringLiteral("xdg-open"), QStringLiteral("%s") };
#endif
}

bool QtBrowserLauncher::startDetached(const QString &program, const QStringList &args)
{
    return QProcess::startDetached(program, args);
}

QString browserParams(const QString &paramsTemplate, const QString &address)
{
    QString params = paramsTemplate;
    const qsizetype at = params.indexOf(QLatin1String("%s"), 0, Qt::CaseSensitive);
    if (at >= 0)
        params.replace(at, 2, address);
    else
        params.prepend(address);
    return params;
}
