// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programsetup.h"

#include <QGuiApplication>
#include <QIcon>

void installWindowIcon()
{
    // Every window shows the logo, also where the desktop entry and its
    // icons are not installed (a build tree, a copied binary).
    QIcon icon;
    for (const int size : { 48, 64 })
        icon.addFile(QStringLiteral(":/images/welmora-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}
