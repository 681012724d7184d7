// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csvexport.h"

#include "storage/journal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTranslator>
#include <QVariant>

namespace {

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
        //: Why the export failed; %1: the folder.
        why = QCoreApplication::translate("CsvExport", "folder „%1” nie istnieje")
                  .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (!folder.isDir())
        //: Why the export failed; %1: a file that stands where a folder should.
        why = QCoreApplication::translate("CsvExport", "„%1” nie jest folderem")
                  .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
    else if (target.isDir())
        //: Why the export failed: the chosen name is a folder's.
        why = QCoreApplication::translate("CsvExport", "pod tą nazwą jest już folder");
    else if (file.error() == QFileDevice::ResourceError)
        //: Why the export failed.
        why = QCoreApplication::translate("CsvExport", "zabrakło miejsca na dysku");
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

// The texts of the file, in the language of its Format::text(). The header
// is what a parent reads above each column of the spreadsheet.
const char *const ColumnNames[] = {
    QT_TRANSLATE_NOOP("CsvExport", "Dziecko"),
    //: A column: when the exercise started.
    QT_TRANSLATE_NOOP("CsvExport", "Data i godzina"),
    QT_TRANSLATE_NOOP("CsvExport", "Pierwszy składnik"),
    QT_TRANSLATE_NOOP("CsvExport", "Drugi składnik"),
    //: A column: the sum of the two numbers.
    QT_TRANSLATE_NOOP("CsvExport", "Wynik"),
    //: A column: whether the child had to type the sum in (yes or no).
    QT_TRANSLATE_NOOP("CsvExport", "Wpisywanie wyniku"),
    QT_TRANSLATE_NOOP("CsvExport", "Sekundy do pierwszego klocka"),
    //: A column: seconds until the child joined the two blocks.
    QT_TRANSLATE_NOOP("CsvExport", "Sekundy do połączenia"),
    QT_TRANSLATE_NOOP("CsvExport", "Sekundy do dobrego wyniku"),
    //: A column: how many wrong sums the child typed.
    QT_TRANSLATE_NOOP("CsvExport", "Złe wyniki (ile)"),
    //: A column: the wrong sums the child typed, e.g. "6 5".
    QT_TRANSLATE_NOOP("CsvExport", "Złe wyniki (jakie)"),
    //: A column: whether the child asked for a hint (yes or no).
    QT_TRANSLATE_NOOP("CsvExport", "Podpowiedź"),
    //: A column: whether the exercise was done to the end (yes or no).
    QT_TRANSLATE_NOOP("CsvExport", "Ukończone"),
    //: A column: how the exercise was ended, e.g. "strzałką".
    QT_TRANSLATE_NOOP("CsvExport", "Zakończone"),
};
//: A cell of the spreadsheet.
const char *const Yes = QT_TRANSLATE_NOOP("CsvExport", "tak");
//: A cell of the spreadsheet.
const char *const No = QT_TRANSLATE_NOOP("CsvExport", "nie");
//: How an exercise was ended: with the arrow to the next one.
const char *const ByArrow = QT_TRANSLATE_NOOP("CsvExport", "strzałką");
//: How an exercise was ended: the settings were changed.
const char *const InSettings = QT_TRANSLATE_NOOP("CsvExport", "w ustawieniach");
//: How an exercise was ended: the program was closed.
const char *const ByClosing = QT_TRANSLATE_NOOP("CsvExport", "zamknięciem programu");
//: How an exercise was ended: another child sat down to play.
const char *const ByChildChange = QT_TRANSLATE_NOOP("CsvExport", "zmianą dziecka");
//: The child of exercises played before any child was named.
const char *const NoName = QT_TRANSLATE_NOOP("CsvExport", "bez imienia");
//: The first word of the offered file name, "wyniki-Ola-2026-12-18.csv": no slashes or colons.
const char *const FileWord = QT_TRANSLATE_NOOP("CsvExport", "wyniki");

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

QString secondsCell(const QVariant &ms, const CsvExport::Format &format)
{
    // NULL: it did not happen (no block moved, no sum to type).
    if (ms.isNull())
        return QString();
    bool ok = false;
    const qlonglong n = ms.toLongLong(&ok);
    return ok ? CsvExport::seconds(n, format.decimalMark()) : textCell(ms);
}

QString yesNoCell(const QVariant &flag, const CsvExport::Format &format)
{
    bool ok = false;
    const qlonglong n = flag.toLongLong(&ok);
    if (!ok)
        return textCell(flag);
    return format.text(n ? Yes : No);
}

QString endingCell(const QVariant &endedBy, const CsvExport::Format &format)
{
    // The journal's own names, each with its words; a name it does not
    // write stays as it is.
    const QString name = endedBy.toString();
    for (const auto &[how, words] : { std::pair { ExerciseEvent::ByArrow, ByArrow },
                                      std::pair { ExerciseEvent::BySettings, InSettings },
                                      std::pair { ExerciseEvent::ByClosing, ByClosing },
                                      std::pair { ExerciseEvent::ByChildChange, ByChildChange } }) {
        if (name == Journal::endingName(how))
            return format.text(words);
    }
    return textCell(endedBy);
}

QString childCell(const QVariant &name, const CsvExport::Format &format)
{
    const QString text = name.toString();
    return text.isEmpty() ? format.text(NoName) : CsvExport::guarded(text);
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

void appendRow(QString &out, const QStringList &cells, QChar separator)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += separator;
        out += CsvExport::quoted(cells.at(i), separator);
    }
    out += LineEnd;
}

} // namespace

CsvExport::Format CsvExport::Format::of(const QString &language)
{
    Format format;
    format.m_language = language.isEmpty() ? QStringLiteral("pl") : language;
    // A spreadsheet takes the list separator from the regional settings:
    // ',' unless the comma is the decimal mark, then ';'.
    const QString mark = QLocale(format.m_language).decimalPoint();
    format.m_decimalMark = mark.size() == 1 ? mark.front() : QChar(u'.');
    format.m_separator = format.m_decimalMark == u',' ? u';' : u',';
    // Polish is the language the texts are written in.
    if (format.m_language != QLatin1String("pl")) {
        auto texts = std::make_shared<QTranslator>();
        if (texts->load(QStringLiteral("welmora_") + format.m_language, QStringLiteral(":/i18n")))
            format.m_texts = std::move(texts);
    }
    return format;
}

QString CsvExport::Format::text(const char *polish) const
{
    const QString translated = m_texts ? m_texts->translate("CsvExport", polish) : QString();
    return translated.isEmpty() ? QString::fromUtf8(polish) : translated;
}

QStringList CsvExport::columns(const Format &format)
{
    QStringList names;
    for (const char *name : ColumnNames)
        names << format.text(name);
    return names;
}

QString CsvExport::quoted(const QString &cell, QChar separator)
{
    const bool needsQuotes = cell.contains(separator) || cell.contains(u'"') || cell.contains(u'\r')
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

QString CsvExport::seconds(qint64 ms, QChar decimalMark)
{
    // Tenths rounded half away from zero, in whole numbers: no binary
    // fraction can turn 7050 ms into "7,0".
    const bool negative = ms < 0;
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(ms) : static_cast<quint64>(ms);
    const quint64 tenths = (magnitude + 50) / 100;
    const QString text = QString::number(tenths / 10) + decimalMark + QString::number(tenths % 10);
    return negative && tenths > 0 ? QChar(u'-') + text : text;
}

bool CsvExport::write(const QSqlDatabase &journal, int child, const QString &path, const Format &format,
                      QString *errorText)
{
    auto fail = [errorText](const QString &why) {
        if (errorText)
            *errorText = why;
        return false;
    };
    if (!journal.isOpen())
        return fail(
            QCoreApplication::translate("CsvExport", "Nie udało się odczytać dziennika ćwiczeń: nie jest otwarty."));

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
    const QChar separator = format.separator();
    appendRow(out, columns(format), separator);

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
                           childCell(rows.value(1), format),
                           startedCell(rows.value(2), rows.value(3)),
                           numberCell(rows.value(4)),
                           numberCell(rows.value(5)),
                           sumCell(rows.value(4), rows.value(5)),
                           yesNoCell(rows.value(6), format),
                           secondsCell(rows.value(7), format),
                           secondsCell(rows.value(8), format),
                           secondsCell(rows.value(9), format),
                           numberCell(rows.value(10)),
                           // "5 6": one cell, in the order typed; a
                           // spreadsheet keeps two numbers with a space as text.
                           guarded(typed.join(u' ')),
                           yesNoCell(rows.value(11), format),
                           yesNoCell(rows.value(12), format),
                           endingCell(rows.value(13), format),
                       },
                  separator);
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

QString CsvExport::suggestedFileName(const QString &childName, const QDate &today, const Format &format)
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

    QStringList parts { format.text(FileWord) };
    if (!name.isEmpty())
        parts << name;
    if (today.isValid())
        parts << today.toString(QStringLiteral("yyyy-MM-dd"));
    return parts.join(u'-') + QStringLiteral(".csv");
}

QString CsvExport::savePath(const QString &fileName)
{
    return savePath(fileName, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
}

QString CsvExport::savePath(const QString &fileName, const QString &documents, const QString &home)
{
    const QString folder = !documents.isEmpty() && QDir().mkpath(documents) ? documents : home;
    return QDir(folder).filePath(fileName);
}
