// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks: Polish, in which its texts are written,
// or one it carries a translation for (Ukrainian and English so far). A
// language is named by its ISO 639 code: "pl", "uk", "en".
namespace Language {

// Polish first, then every language with a translation among the
// program's resources.
QStringList available();

// The language of a run: the one a parent or an administrator chose, when
// the program has it; otherwise the first of the user's languages (the
// desktop's, most wanted first: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG
// on Linux; the UI languages on Windows) that it has; otherwise Polish.
QString choose(const QString &chosen, const QStringList &uiLanguages);

// The code of a language tag such as "uk-UA" or "en_GB.UTF-8": "uk", "en".
QString codeOf(const QString &tag);

// The language's name as its speakers write it: "Polski", "Українська",
// "English".
QString nativeName(const QString &code);

// Makes `code` the language of every text from now on: the program's own,
// Qt's dialogs', the clips' (the default locale picks them), and of numbers
// and dates. Windows made before keep their texts.
void install(const QString &code);

// The language install() was last given; Polish before.
QString current();
// Its locale: how numbers and dates are written in it.
QLocale locale();

} // namespace Language
