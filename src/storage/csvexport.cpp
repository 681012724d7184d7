// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvexport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Polish Excel's list separator: the comma is taken by decimals.
constexpr char16_t Separator = u';';
constexpr QStringView LineEnd = u"\r\n";
// Written in large pieces: a year of play is a few megabytes at most, and
// the save file turns every piece into a system call.
constexpr qsizetype FlushAt = 64 * 1024;

QString notWritten(const QString &path, const QSaveFile &file)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    QString why;
    if (!folder.exists())
        why = QStringLiteral("folder „%1” nie istnieje").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (!folder.isDir())
        why = QStringLiteral("„%1” nie jest folderem").arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (target.isDir())
        why = QStringLiteral("pod tą nazwą jest już folder");
    else if (file.error() == QFileDevice::ResourceError)
        why = QStringLiteral("zabrakło miejsca na dysku");
    else if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::NoError)
        // A write cut short says nothing better than "Unknown error", or
        // nothing at all.
        why = QCoreApplication::translate("CsvExport", "zapis został przerwany (może zabrakło miejsca na dysku)");
    else if (file.error() == QFileDevice::PermissionsError || !folder.isWritable())
        why = QCoreApplication::translate("CsvExport", "brak uprawnień do zapisu w folderze „%1”")
                  .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else
        // The system's own words, in the user's language where it has them.
        why = file.errorString();
    //: %1: the file; %2: why, e.g. "zapis został przerwany (może zabrakło miejsca na dysku)".
    return QCoreApplication::translate("CsvExport", "Nie udało się zapisać pliku „%1”: %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

QString notRead(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    //: %1: the database's own words about what went wrong.
    return QCoreApplication::translate("CsvExport", "Nie udało się odczytać dziennika ćwiczeń (%1).")
        .arg(text.trimmed());
}

// The cells below read what the journal holds, which may have been edited by
// hand: a value that is not what the column should hold is written as the
// text it is (guarded like any text) rather than dropped or made up.

QString textCell(const QVariant &value)
{
    return CsvExport::guarded(value.toString());
}

QString numberCell(const QVariant &value)
{
    if (value.isNull())
        return QString();
    bool ok = false;
    const qlonglong n = value.toLongLong(&ok);
    return ok ? QString::number(n) : textCell(value);
}

QString secondsCell(const QVariant &ms)
{
    // NULL: it did not happen (no block moved, no sum to type).
    if (ms.isNull())
        return QString();
    bool ok = false;
    const qlonglong n = ms.toLongLong(&ok);
    return ok ? CsvExport::seconds(n) : textCell(ms);
}

QString yesNoCell(const QVariant &flag)
{
    bool ok = false;
    const qlonglong n = flag.toLongLong(&ok);
    if (!ok)
        return textCell(flag);
    return n ? QStringLiteral("tak") : QStringLiteral("nie");
}

QString endingCell(const QVariant &endedBy)
{
    const QString how = endedBy.toString();
    if (how == QLatin1String("arrow"))
        return QStringLiteral("strzałką");
    if (how == QLatin1String("settings"))
        return QStringLiteral("w ustawieniach");
    if (how == QLatin1String("closing"))
        return QStringLiteral("zamknięciem programu");
    return textCell(endedBy);
}

QString childCell(const QVariant &name)
{
    const QString text = name.toString();
    return text.isEmpty() ? QStringLiteral("bez imienia") : CsvExport::guarded(text);
}

// The clock time the child saw: the instant in UTC moved by the offset the
// computer had then, whatever zone the parent exports in.
QString startedCell(const QVariant &startedUtc, const QVariant &offset)
{
    const QDateTime utc = QDateTime::fromString(startedUtc.toString(), Qt::ISODateWithMs);
    bool ok = false;
    const int seconds = offset.toInt(&ok);
    if (!utc.isValid() || !ok)
        return textCell(startedUtc);
    return utc.toUTC().addSecs(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString sumCell(const QVariant &first, const QVariant &second)
{
    bool firstOk = false;
    bool secondOk = false;
    const qlonglong a = first.toLongLong(&firstOk);
    const qlonglong b = second.toLongLong(&secondOk);
    return firstOk && secondOk ? QString::number(a + b) : QString();
}

void appendRow(QString &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += Separator;
        out += CsvExport::quoted(cells.at(i));
    }
    out += LineEnd;
}

} // namespace

QStringList CsvExport::columns()
{
    return {
        QStringLiteral("Dziecko"),
        QStringLiteral("Data i godzina"),
        QStringLiteral("Pierwszy składnik"),
        QStringLiteral("Drugi składnik"),
        QStringLiteral("Wynik"),
        QStringLiteral("Wpisywanie wyniku"),
        QStringLiteral("Sekundy do pierwszego klocka"),
        QStringLiteral("Sekundy do połączenia"),
        QStringLiteral("Sekundy do dobrego wyniku"),
        QStringLiteral("Złe wyniki (ile)"),
        QStringLiteral("Złe wyniki (jakie)"),
        QStringLiteral("Podpowiedź"),
        QStringLiteral("Ukończone"),
        QStringLiteral("Zakończone"),
    };
}

QString CsvExport::quoted(const QString &cell)
{
    const bool needsQuotes = cell.contains(Separator) || cell.contains(u'"') || cell.contains(u'\r')
        || cell.contains(u'\n');
    if (!needsQuotes)
        return cell;
    QString out = cell;
    out.replace(u'"', QStringLiteral("\"\""));
    return QChar(u'"') + out + QChar(u'"');
}

QString CsvExport::guarded(const QString &text)
{
    // What Excel and Calc start a formula with, and the tab and carriage
    // return that some of them skip before one. The apostrophe shows; it
    // does not run.
    static constexpr QStringView formulaStarts = u"=+-@\t\r";
    if (!text.isEmpty() && formulaStarts.contains(text.front()))
        return QChar(u'\'') + text;
    return text;
}

QString CsvExport::seconds(qint64 ms)
{
    // Tenths rounded half away from zero, in whole numbers: no binary
    // fraction can turn 7050 ms into "7,0".
    const bool negative = ms < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(ms) : static_cast<quint64>(ms);
    const quint64 tenths = (magnitude + 50) / 100;
    const QString text = QString::number(tenths / 10) + u',' + QString::number(tenths % 10);
    return negative && tenths > 0 ? QChar(u'-') + text : text;
}

bool CsvExport::write(const QSqlDatabase &journal, int child, const QString &path, QString *errorText)
{
    auto fail = [errorText](const QString &why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (!journal.isOpen())
        return fail(QStringLiteral("Nie udało się odczytać dziennika ćwiczeń: nie jest otwarty."));

    const QString ofChild = child != 0 ? QStringLiteral(" WHERE e.child_id = ?") : QString();
    // An exercise whose child row is gone is still exported, as unnamed.
    const QString rowsSql = QStringLiteral("SELECT e.id, c.name, e.started_utc, e.utc_offset_s, e.first_addend,"
                                           " e.second_addend, e.typing, e.ms_to_first_block, e.ms_to_join,"
                                           " e.ms_to_right_sum, e.wrong_sum_count, e.hint, e.finished, e.ended_by"
                                           " FROM exercises e LEFT JOIN children c ON c.id = e.child_id")
        + ofChild + QStringLiteral(" ORDER BY e.id");
    const QString wrongSql = QStringLiteral("SELECT w.exercise_id, w.typed FROM wrong_sums w"
                                            " JOIN exercises e ON e.id = w.exercise_id")
        + ofChild + QStringLiteral(" ORDER BY w.exercise_id, w.position");
    QSqlQuery rows(journal);
    rows.setForwardOnly(true);
    const bool rowsReady = rows.prepare(rowsSql);
    QSqlQuery wrong(journal);
    wrong.setForwardOnly(true);
    const bool wrongReady = wrong.prepare(wrongSql);
    if (!rowsReady)
        return fail(notRead(rows.lastError()));
    if (!wrongReady)
        return fail(notRead(wrong.lastError()));
    if (child != 0) {
        rows.addBindValue(child);
        wrong.addBindValue(child);
    }
    if (!rows.exec())
        return fail(notRead(rows.lastError()));
    if (!wrong.exec())
        return fail(notRead(wrong.lastError()));

    // Nothing stands at `path` until commit(): a failure below leaves the
    // file that was there, and no piece of ours.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(notWritten(path, file));

    // The byte-order mark is what makes both spreadsheets read UTF-8 on a
    // double-click. No "sep=" line: with the mark, Excel shows it as a cell.
    QString out = QStringLiteral("\uFEFF");
    appendRow(out, columns());

    // A piece larger than the file's buffer goes to the disk at once, and
    // one cut short by a full disk is only counted short, not an error.
    auto put = [&file](const QString &text) {
        const QByteArray bytes = text.toUtf8();
        return file.write(bytes) == bytes.size();
    };

    bool wrongAhead = wrong.next();
    while (rows.next()) {
        const qlonglong id = rows.value(0).toLongLong();
        // Both walk in the exercises' order; the wrong sums of this one are
        // next, after any left by an exercise that is gone.
        QStringList typed;
        while (wrongAhead && wrong.value(0).toLongLong() < id)
            wrongAhead = wrong.next();
        while (wrongAhead && wrong.value(0).toLongLong() == id) {
            typed << wrong.value(1).toString();
            wrongAhead = wrong.next();
        }
        appendRow(out, {
                           childCell(rows.value(1)),
                           startedCell(rows.value(2), rows.value(3)),
                           numberCell(rows.value(4)),
                           numberCell(rows.value(5)),
                           sumCell(rows.value(4), rows.value(5)),
                           yesNoCell(rows.value(6)),
                           secondsCell(rows.value(7)),
                           secondsCell(rows.value(8)),
                           secondsCell(rows.value(9)),
                           numberCell(rows.value(10)),
                           // "5 6": one cell, in the order typed; a
                           // spreadsheet keeps two numbers with a space as text.
                           guarded(typed.join(u' ')),
                           yesNoCell(rows.value(11)),
                           yesNoCell(rows.value(12)),
                           endingCell(rows.value(13)),
                       });
        if (out.size() >= FlushAt) {
            if (!put(out))
                return fail(notWritten(path, file));
            out.clear();
        }
    }
    if (rows.lastError().isValid())
        return fail(notRead(rows.lastError()));
    if (wrong.lastError().isValid())
        return fail(notRead(wrong.lastError()));
    // Flushed before commit(): Qt 6.4's commit() does not look at a failure
    // of the flush it makes itself, and would put a file cut short (the
    // disk full halfway) in place of the old one.
    if (!put(out) || !file.flush()) {
        const QString why = notWritten(path, file);
        file.cancelWriting();
        return fail(why);
    }
    if (!file.commit())
        return fail(notWritten(path, file));
    return true;
}

QString CsvExport::suggestedFileName(const QString &childName, const QDate &today)
{
    // What Windows forbids in a name (and '/' everywhere) becomes a space,
    // as does a line break; other control characters go, and so do the
    // invisible formatting ones: a right-to-left override would make the
    // name read as something else.
    static constexpr QStringView forbidden = u"/\\:*?\"<>|";
    QString name;
    name.reserve(childName.size());
    for (const QChar c : childName) {
        const QChar::Category kind = c.category();
        if (forbidden.contains(c) || c.isSpace())
            name += u' ';
        else if (kind != QChar::Other_Control && kind != QChar::Other_Format)
            name += c;
    }
    name = name.simplified();
    // File systems allow 255 bytes; a long name is cut to a length that
    // leaves room, between two halves of no character.
    constexpr qsizetype longest = 64;
    if (name.size() > longest) {
        name.truncate(name.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
        name = name.simplified();
    }

    QStringList parts { QStringLiteral("wyniki") };
    if (!name.isEmpty())
        parts << name;
    if (today.isValid())
        parts << today.toString(QStringLiteral("yyyy-MM-dd"));
    return parts.join(u'-') + QStringLiteral(".csv");
}
