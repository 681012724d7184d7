// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

BrowserLauncher::~BrowserLauncher() = default;

BrowserLauncher::Browser QtBrowserLauncher::defaultBrowser()
{
#if defined(Q_OS_WIN)
    // Windows opens web addresses in the user's browser itself
    // (ShellExecute); there is no program to name.
    return { QString(), QStringLiteral("%s") };
#elif defined(Q_OS_MACOS)
    return { QStringLiteral("open"), QStringLiteral("%s") };
#else
    return { QStringLiteral("xdg-open"), QStringLiteral("%s") };
#endif
}

bool QtBrowserLauncher::startDetached(const QString &program, const QStringList &args)
{
    if (program.isEmpty()) {
        // The system's own opener: one web address, and nothing else.
        const QUrl address(args.value(0), QUrl::StrictMode);
        if (args.size() != 1 || !address.isValid() || (address.scheme() != QLatin1String("https")
                                                       && address.scheme() != QLatin1String("http")))
            return false;
        return QDesktopServices::openUrl(address);
    }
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
