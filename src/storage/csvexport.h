// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The journal as a file a parent opens with a double-click in a spreadsheet
// set up for Poland (LibreOffice Calc, Excel): UTF-8 with a byte-order mark,
// so the Polish letters survive without an import dialog; semicolons between
// the cells, because the decimal separator there is the comma and Excel's
// list separator is therefore ';'; CRLF line ends and RFC 4180 quoting.
// Durations are seconds with a decimal comma, dates the clock time the child
// saw, everything else in Polish words.
//
// A child's name is typed by a parent, so every text cell that a spreadsheet
// would take for a formula is written with a leading apostrophe.
class CsvExport
{
public:
    // The header, one cell per column, in the file's order.
    static QStringList columns();

    // Writes the exercises of `child` (0: of every child) in the order they
    // were played, all or nothing: a file that cannot be finished leaves
    // whatever stood at `path` as it was. False with a sentence in the program's
    // language for the user in `errorText` when it could not be written.
    static bool write(const QSqlDatabase &journal, int child, const QString &path, QString *errorText);

    // The name offered in the save dialog, "wyniki-Ola-2026-12-18.csv"; without
    // a name (every child, or the one unnamed child) "wyniki-2026-12-18.csv".
    static QString suggestedFileName(const QString &childName, const QDate &today);

    // One cell as the file holds it: quoted where it holds the separator, a
    // quote or a line break.
    static QString quoted(const QString &cell);
    // Text that a spreadsheet would run as a formula, made plain text.
    static QString guarded(const QString &text);
    // Milliseconds as seconds with one decimal after a comma: 3400 -> "3,4".
    static QString seconds(qint64 ms);
};
