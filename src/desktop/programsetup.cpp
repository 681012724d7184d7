// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programsetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installPolishTranslation()
{
    // A program that carries Qt linked in (the Windows one) carries Qt's
    // texts too; otherwise they are in Qt's own folder.
    const QString carried = QStringLiteral(":/i18n");
    const QString folder = QFileInfo::exists(carried + QStringLiteral("/qtbase_pl.qm"))
        ? carried
        : QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void installWindowIcon()
{
    // Every window shows the logo, also where the desktop entry and its
    // icons are not installed (a build tree, a copied binary).
    QIcon icon;
    for (const int size : { 48, 64 })
        icon.addFile(QStringLiteral(":/images/welmora-%1.png").arg(size), QSize(size, size));
    QGuiApplication::setWindowIcon(icon);
}
