// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace {

const QString Polish = QStringLiteral("pl");
const QString ProgramFolder = QStringLiteral(":/i18n");

QString s_current = Polish;
QPointer<QTranslator> s_program;
QPointer<QTranslator> s_qt;

void drop(QPointer<QTranslator> &translator)
{
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Loads a translator into `slot` from the first folder that has it, and
// installs it; without one the texts stay as they are written.
void load(QPointer<QTranslator> &slot, const QString &file, const QStringList &folders)
{
    drop(slot);
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(file, folder) && !translator->isEmpty()) {
            QCoreApplication::installTranslator(translator);
            slot = translator;
            return;
        }
        delete translator;
    }
}

} // namespace

namespace Language {

QStringList available()
{
    // Matched by hand: a name filter would compile a regular expression,
    // and with it half a megabyte of the regular expression library, at
    // every start.
    const QString prefix = QStringLiteral("welmora_");
    const QString suffix = QStringLiteral(".qm");
    QStringList codes;
    const QStringList files = QDir(ProgramFolder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (!file.startsWith(prefix) || !file.endsWith(suffix))
            continue;
        const QString code = file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
        if (!code.isEmpty() && code != Polish)
            codes << code;
    }
    codes.prepend(Polish);
    return codes;
}

QString codeOf(const QString &tag)
{
    // "uk-UA", "uk_UA.UTF-8", "uk_UA@euro", "uk".
    qsizetype end = 0;
    while (end < tag.size() && tag.at(end).isLetter())
        ++end;
    return tag.left(end).toLower();
}

QString choose(const QString &chosen, const QStringList &uiLanguages)
{
    const QStringList have = available();
    const QString wanted = codeOf(chosen);
    if (!wanted.isEmpty() && have.contains(wanted))
        return wanted;
    for (const QString &tag : uiLanguages) {
        const QString code = codeOf(tag);
        if (have.contains(code))
            return code;
    }
    return Polish;
}

QString nativeName(const QString &code)
{
    // QLocale names English by a country's variant ("American English").
    QString name = code == QLatin1String("en") ? QStringLiteral("English")
                                                : QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
    name[0] = name.at(0).toUpper();
    return name;
}

void install(const QString &code)
{
    s_current = code;
    QLocale::setDefault(QLocale(code));

    if (code == Polish)
        drop(s_program);
    else
        load(s_program, QStringLiteral("welmora_") + code, { ProgramFolder });

    // A program that carries Qt linked in (the Windows one) carries Qt's
    // texts too; otherwise they are in Qt's own folder.
    load(s_qt, QStringLiteral("qtbase_") + code,
         { ProgramFolder, QLibraryInfo::path(QLibraryInfo::TranslationsPath) });
}

QString current()
{
    return s_current;
}

QLocale locale()
{
    return QLocale(s_current);
}

} // namespace Language
