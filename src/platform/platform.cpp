// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include <QCoreApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void installPolishTranslation()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void installFontSubstitutes()
{
    // The windows are designed with Windows fonts; Liberation Sans has
    // Arial's metrics and stands in for them on Linux.
    const QStringList sans = { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    for (const char *family : { "Arial", "Arial Black", "MS Sans Serif", "Tahoma" })
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
}
