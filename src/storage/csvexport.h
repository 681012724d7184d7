// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

// The journal as a file a parent opens with a double-click in a spreadsheet
// (LibreOffice Calc, Excel) set up for the program's language: UTF-8 with a
// byte-order mark, so the letters survive without an import dialog; CRLF
// line ends and RFC 4180 quoting. Between the cells the list separator that
// language's spreadsheets expect: ';' where the decimal mark is the comma
// (Polish, Ukrainian), ',' where it is the point (English). Durations are
// seconds with that decimal mark; dates the clock time the child saw, as
// yyyy-MM-dd HH:mm:ss in every language, which every spreadsheet reads as a
// date; the header and the words in the language.
//
// A child's name is typed by a parent, so every text cell that a spreadsheet
// would take for a formula is written with a leading apostrophe.
class CsvExport
{
public:
    // How a file is written for the spreadsheets of one language.
    class Format
    {
    public:
        // The program's languages by their codes ("pl", "uk", "en"): its
        // texts from the program's translation, its separators from how
        // that language writes numbers. Polish for an empty code.
        static Format of(const QString &language);

        QString language() const { return m_language; }
        // Between the cells: ';' or ','.
        QChar separator() const { return m_separator; }
        // In seconds: ',' or '.'.
        QChar decimalMark() const { return m_decimalMark; }
        // One of the file's texts, written in Polish with QT_TRANSLATE_NOOP
        // in the context "CsvExport", in this language.
        QString text(const char *polish) const;

    private:
        QString m_language;
        QChar m_separator = u';';
        QChar m_decimalMark = u',';
        std::shared_ptr<const QTranslator> m_texts;
    };

    // The header, one cell per column, in the file's order.
    static QStringList columns(const Format &format);

    // Writes the exercises of `child` (0: of every child) in the order they
    // were played, all or nothing: a file that cannot be finished leaves
    // whatever stood at `path` as it was. False with a sentence in the program's
    // language for the user in `errorText` when it could not be written.
    static bool write(const QSqlDatabase &journal, int child, const QString &path, const Format &format,
                      QString *errorText);

    // The name offered in the save dialog, "wyniki-Ola-2026-12-18.csv" (in
    // English "results-Ola-2026-12-18.csv"); without a name (every child, or
    // the one unnamed child) "wyniki-2026-12-18.csv".
    static QString suggestedFileName(const QString &childName, const QDate &today, const Format &format);

    // Where the save dialog opens, with `fileName` chosen: in the user's
    // documents folder, made when it is not there yet (a new account often
    // has none); in the home folder when it cannot be. Given a path to a
    // folder that does not exist, the dialog would open in the last folder
    // it showed, or in the working folder.
    static QString savePath(const QString &fileName);
    // The same for the given folders.
    static QString savePath(const QString &fileName, const QString &documents, const QString &home);

    // One cell as the file holds it: quoted where it holds the separator, a
    // quote or a line break.
    static QString quoted(const QString &cell, QChar separator);
    // Text that a spreadsheet would run as a formula, made plain text.
    static QString guarded(const QString &text);
    // Milliseconds as seconds with one decimal: 3400 -> "3,4" (or "3.4").
    static QString seconds(qint64 ms, QChar decimalMark = u',');
};
