// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designfont.h"

#include <QFont>
#include <QFontDatabase>

#include <utility>

void installFontSubstitutes()
{
    // The windows are designed with Windows fonts; Liberation Sans has
    // Arial's metrics and stands in for them on Linux.
    const QStringList sans = { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") };
    for (const char *family : { "Arial", "Arial Black", "MS Sans Serif", "Tahoma" })
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
}

namespace {

// "Liberation Sans [1ASC]" names the family "Liberation Sans".
QStringView withoutFoundry(QStringView name)
{
    const qsizetype bracket = name.indexOf(QLatin1String(" ["));
    return bracket < 0 ? name : name.left(bracket);
}

} // namespace

QString installedFamily(const QString &family, const QStringList &standIns, const QStringList &installed)
{
    QStringList wanted = { family };
    wanted += standIns;
    for (const QString &name : std::as_const(wanted)) {
        for (const QString &present : installed) {
            if (withoutFoundry(present).compare(name, Qt::CaseInsensitive) == 0)
                return present;
        }
    }
    return family;
}

QString designFamily(const QString &family)
{
    // Read once: the program adds no fonts of its own while it runs.
    static const QStringList installed = QFontDatabase::families();
    return installedFamily(family, QFont::substitutes(family), installed);
}
