// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal exported for a spreadsheet: every cell as played, read back by
// another program's CSV reader (Python's csv module) and opened by
// LibreOffice Calc as a user's in each of the program's languages would;
// the Polish file as it has always been; text that would run as a formula
// made plain; a failed export that leaves the old file as it was and says
// why in the program's language; the name offered in the save dialog, and
// the folder it opens in.
#include "exerciserecords.h"

#include "desktop/language.h"
#include "model/exercise.h"
#include "storage/csvexport.h"
#include "storage/journal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUrl>

#include <csignal>
#include <sys/resource.h>

namespace {

using Rows = QList<QStringList>;

ExerciseRecord record(const QDateTime &started, int first, int second, bool typing)
{
    ExerciseRecord r = exerciseOf(first, second, started);
    r.plusWord = QStringLiteral("dodać");
    r.blockCount = 6;
    r.typing = typing;
    return r;
}

QDateTime localTime(QDate day, QTime time, int offsetHours)
{
    return QDateTime(day, time, QTimeZone(offsetHours * 3600));
}

int addChild(const QSqlDatabase &db, const QString &name)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO children (name) VALUES (?)"));
    q.addBindValue(name);
    if (!q.exec())
        return -1;
    return q.lastInsertId().toInt();
}

// A journal with three children and the kinds of exercise there are, played
// in turns so that each child's rows are not next to each other.
struct PlayedJournal
{
    PlayedJournal()
        : journal(dir.filePath(QStringLiteral("journal.sqlite")))
    {
        if (!journal.open())
            return;
        const QSqlDatabase db = journal.database();
        lucja = addChild(db, QStringLiteral("Źdźbło Łucja"));
        formula = addChild(db, QStringLiteral("=1+2"));
        idle = addChild(db, QStringLiteral("Bez ćwiczeń"));

        // Just after midnight of summer time: a day later than in UTC.
        ExerciseRecord withWrongSums = record(localTime({ 2026, 3, 29 }, { 0, 30, 5 }, 2), 3, 4, true);
        withWrongSums.msToFirstBlock = 1200;
        withWrongSums.msToJoin = 3400;
        withWrongSums.msToRightSum = 7050;
        withWrongSums.wrongSums = { { 6, 4000 }, { 5, 5000 } };
        withWrongSums.finished = true;

        ExerciseRecord hintThenClosed = record(localTime({ 2026, 1, 10 }, { 17, 45, 0 }, 1), 5, 5, true);
        hintThenClosed.msToFirstBlock = 999;
        hintThenClosed.msToJoin = 61949;
        hintThenClosed.msToRightSum = 64000;
        hintThenClosed.wrongSums = { { 12, 62000 } };
        hintThenClosed.hint = true;
        hintThenClosed.finished = true;
        hintThenClosed.ending = ExerciseEvent::ByClosing;

        ExerciseRecord abandoned = record(localTime({ 2026, 3, 29 }, { 10, 0, 0 }, 2), 2, 1, true);
        abandoned.ending = ExerciseEvent::BySettings;

        ExerciseRecord notTyped = record(localTime({ 2026, 2, 1 }, { 8, 0, 0 }, 1), 1, 2, false);
        notTyped.msToFirstBlock = 0;
        notTyped.msToJoin = 3000;
        notTyped.finished = true;

        ExerciseRecord hint = record(localTime({ 2026, 3, 30 }, { 9, 15, 30 }, 2), 6, 4, false);
        hint.msToFirstBlock = 2500;
        hint.msToJoin = 12345;
        hint.hint = true;
        hint.finished = true;

        written = journal.write({ withWrongSums }, lucja) && journal.write({ hintThenClosed }, formula)
            && journal.write({ abandoned }, lucja) && journal.write({ notTyped }, Journal::UnnamedChild)
            && journal.write({ hint }, lucja);
    }

    int child(const QString &who) const
    {
        if (who == QLatin1String("lucja"))
            return lucja;
        if (who == QLatin1String("formula"))
            return formula;
        if (who == QLatin1String("unnamed"))
            return Journal::UnnamedChild;
        if (who == QLatin1String("idle"))
            return idle;
        return 0;
    }

    QTemporaryDir dir;
    Journal journal;
    int lucja = -1;
    int formula = -1;
    int idle = -1;
    bool written = false;
};

// The rows above as the file must hold them.
const QStringList withWrongSumsRow { "Źdźbło Łucja", "2026-03-29 00:30:05", "3", "4", "7", "tak", "1,2", "3,4",
                                     "7,1", "2", "6 5", "nie", "tak", "strzałką" };
const QStringList hintThenClosedRow { "'=1+2", "2026-01-10 17:45:00", "5", "5", "10", "tak", "1,0", "61,9",
                                      "64,0", "1", "12", "tak", "tak", "zamknięciem programu" };
const QStringList abandonedRow { "Źdźbło Łucja", "2026-03-29 10:00:00", "2", "1", "3", "tak", "", "", "",
                                 "0", "", "nie", "nie", "w ustawieniach" };
const QStringList notTypedRow { "bez imienia", "2026-02-01 08:00:00", "1", "2", "3", "nie", "0,0", "3,0", "",
                                "0", "", "nie", "tak", "strzałką" };
const QStringList hintRow { "Źdźbło Łucja", "2026-03-30 09:15:30", "6", "4", "10", "nie", "2,5", "12,3", "",
                            "0", "", "tak", "tak", "strzałką" };

// The file of every child of the journal above as the Polish export has
// always written it, byte for byte.
const QByteArray polishFile =
    "\xEF\xBB\xBF"
    "Dziecko;Data i godzina;Pierwszy składnik;Drugi składnik;Wynik;Wpisywanie wyniku;"
    "Sekundy do pierwszego klocka;Sekundy do połączenia;Sekundy do dobrego wyniku;"
    "Złe wyniki (ile);Złe wyniki (jakie);Podpowiedź;Ukończone;Zakończone\r\n"
    "Źdźbło Łucja;2026-03-29 00:30:05;3;4;7;tak;1,2;3,4;7,1;2;6 5;nie;tak;strzałką\r\n"
    "'=1+2;2026-01-10 17:45:00;5;5;10;tak;1,0;61,9;64,0;1;12;tak;tak;zamknięciem programu\r\n"
    "Źdźbło Łucja;2026-03-29 10:00:00;2;1;3;tak;;;;0;;nie;nie;w ustawieniach\r\n"
    "bez imienia;2026-02-01 08:00:00;1;2;3;nie;0,0;3,0;;0;;nie;tak;strzałką\r\n"
    "Źdźbło Łucja;2026-03-30 09:15:30;6;4;10;nie;2,5;12,3;;0;;tak;tak;strzałką\r\n";

// How a spreadsheet user in each of the program's languages reads the file.
struct Spoken
{
    QString language;
    QChar separator;
    QChar decimalMark;
    // LibreOffice's number for the language, which sets how it reads numbers.
    int libreOfficeLanguage = 0;
    QStringList header;
    // The Polish words of the rows above in this language.
    QMap<QString, QString> words;
    // The offered file names for Ola and for every child.
    QString fileName;
    QString everyChildFileName;
};

const QList<Spoken> &spoken()
{
    static const QList<Spoken> languages {
        { "pl", u';', u',', 1045,
          { "Dziecko", "Data i godzina", "Pierwszy składnik", "Drugi składnik", "Wynik", "Wpisywanie wyniku",
            "Sekundy do pierwszego klocka", "Sekundy do połączenia", "Sekundy do dobrego wyniku",
            "Złe wyniki (ile)", "Złe wyniki (jakie)", "Podpowiedź", "Ukończone", "Zakończone" },
          {},
          "wyniki-Ola-2026-12-18.csv", "wyniki-2026-12-18.csv" },
        { "uk", u';', u',', 1058,
          { "Дитина", "Дата і час", "Перший доданок", "Другий доданок", "Сума", "Введення відповіді",
            "Секунди до першого кубика", "Секунди до зʼєднання", "Секунди до правильної відповіді",
            "Неправильні відповіді (скільки)", "Неправильні відповіді (які)", "Підказка", "Виконано",
            "Завершено" },
          { { "tak", "так" }, { "nie", "ні" }, { "strzałką", "стрілкою" }, { "w ustawieniach", "у налаштуваннях" },
            { "zamknięciem programu", "закриттям програми" }, { "bez imienia", "без імені" } },
          "результати-Ola-2026-12-18.csv", "результати-2026-12-18.csv" },
        { "en", u',', u'.', 2057,
          { "Child", "Date and time", "First number", "Second number", "Sum", "Answer typed in",
            "Seconds to the first block", "Seconds to joining", "Seconds to the right answer",
            "Wrong answers (how many)", "Wrong answers (which)", "Hint", "Completed", "Ended" },
          { { "tak", "yes" }, { "nie", "no" }, { "strzałką", "by the arrow" }, { "w ustawieniach", "in the settings" },
            { "zamknięciem programu", "by closing the program" }, { "bez imienia", "no name" } },
          "results-Ola-2026-12-18.csv", "results-2026-12-18.csv" },
    };
    return languages;
}

// A Polish row above as a user of `language` must read it: its words, and
// its seconds with the language's decimal mark.
QStringList inLanguage(const QStringList &polishRow, const Spoken &language)
{
    static const QRegularExpression seconds(QStringLiteral("^-?\\d+,\\d$"));
    QStringList cells;
    for (QString cell : polishRow) {
        if (seconds.match(cell).hasMatch())
            cell.replace(u',', language.decimalMark);
        cells << language.words.value(cell, cell);
    }
    return cells;
}

const CsvExport::Format polish = CsvExport::Format::of(QStringLiteral("pl"));

QString program(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// Runs a program to its end; empty when it ran and said 0, else why not.
QString run(const QString &path, const QStringList &arguments, QByteArray *output = nullptr, int timeoutMs = 60000)
{
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return QStringLiteral("%1 did not end within %2 s").arg(path).arg(timeoutMs / 1000);
    }
    if (output)
        *output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed (%2): %3")
            .arg(path)
            .arg(process.exitCode())
            .arg(QString::fromUtf8(process.readAllStandardError()));
    return QString();
}

// csvcheck.py's answer for `file`; empty `why` when it came.
QJsonArray readBack(const QStringList &arguments, QString *why)
{
    const QString python = program(QStringLiteral("python3"));
    if (python.isEmpty()) {
        *why = QStringLiteral("python3 not found on PATH");
        return {};
    }
    QByteArray output;
    *why = run(python, QStringList { QStringLiteral(WELMORA_CSVCHECK) } + arguments, &output);
    return QJsonDocument::fromJson(output).array();
}

Rows csvRows(const QString &file, QString *why, QChar separator = u';')
{
    Rows rows;
    const QJsonArray read = readBack({ QStringLiteral("rows"), file, separator }, why);
    for (const QJsonValue &row : read) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file under `dir` with what it holds.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo &info : QDir(dir).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        files.insert(info.fileName(), info.isFile() ? contents(info.filePath()) : QByteArray("<folder>"));
    return files;
}

} // namespace

class TestCsvExport : public QObject
{
    Q_OBJECT

private slots:
    void everyCellComesBackAsPlayed_data();
    void everyCellComesBackAsPlayed();
    void thePolishFileIsAsItHasAlwaysBeen();
    void everyLanguageReadsItsOwnWordsAndNumbers_data();
    void everyLanguageReadsItsOwnWordsAndNumbers();
    void theFileIsUtf8WithAMarkSemicolonsAndCrLf();
    void namesComeBackAsTypedAndNeverAsFormulas_data();
    void namesComeBackAsTypedAndNeverAsFormulas();
    void handEditedValuesAreWrittenAsTheyStand_data();
    void handEditedValuesAreWrittenAsTheyStand();
    void aFailedExportLeavesTheFolderAsItWas_data();
    void aFailedExportLeavesTheFolderAsItWas();
    void aFailureIsToldInTheProgramsLanguage_data();
    void aFailureIsToldInTheProgramsLanguage();
    void libreOfficeWithTheLanguagesSettingsReadsNumbersDatesAndLetters_data();
    void libreOfficeWithTheLanguagesSettingsReadsNumbersDatesAndLetters();
    void theOfferedNameIsSafeForEveryFileSystem_data();
    void theOfferedNameIsSafeForEveryFileSystem();
    void theSaveDialogOpensInDocuments_data();
    void theSaveDialogOpensInDocuments();
    void theSaveDialogOpensInTheUsersDocuments();
};

// One row per language of the program.
void addLanguages()
{
    QTest::addColumn<Spoken>("language");
    for (const Spoken &language : spoken())
        QTest::newRow(qPrintable(language.language)) << language;
}

void TestCsvExport::everyCellComesBackAsPlayed_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("one child, in the order played") << "lucja" << Rows { withWrongSumsRow, abandonedRow, hintRow };
    QTest::newRow("every child, in the order played")
        << "all" << Rows { withWrongSumsRow, hintThenClosedRow, abandonedRow, notTypedRow, hintRow };
    QTest::newRow("the unnamed child") << "unnamed" << Rows { notTypedRow };
    QTest::newRow("a name that would be a formula") << "formula" << Rows { hintThenClosedRow };
    QTest::newRow("a child who has not played: the header alone") << "idle" << Rows {};
}

void TestCsvExport::everyCellComesBackAsPlayed()
{
    QFETCH(QString, child);
    QFETCH(Rows, rows);
    PlayedJournal played;
    QVERIFY(played.written);
    const QString path = played.dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(played.journal.database(), played.child(child), path, polish, &error),
             qPrintable(error));
    QCOMPARE(error, QString());

    QString why;
    const Rows read = csvRows(path, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY(!read.isEmpty());
    QCOMPARE(read.first(), CsvExport::columns(polish));
    QCOMPARE(read.size() - 1, rows.size());
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(read.at(i + 1), rows.at(i));
}

void TestCsvExport::thePolishFileIsAsItHasAlwaysBeen()
{
    PlayedJournal played;
    QVERIFY(played.written);
    const QString path = played.dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(played.journal.database(), 0, path, polish, &error), qPrintable(error));
    QCOMPARE(contents(path), polishFile);
}

void TestCsvExport::everyLanguageReadsItsOwnWordsAndNumbers_data()
{
    addLanguages();
}

// Read back with the language's separator: a file written with another one
// would come back a row or two cells wide.
void TestCsvExport::everyLanguageReadsItsOwnWordsAndNumbers()
{
    QFETCH(Spoken, language);
    const CsvExport::Format format = CsvExport::Format::of(language.language);
    QCOMPARE(format.separator(), language.separator);
    QCOMPARE(format.decimalMark(), language.decimalMark);
    PlayedJournal played;
    QVERIFY(played.written);
    const QString path = played.dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(played.journal.database(), 0, path, format, &error), qPrintable(error));

    QString why;
    const Rows read = csvRows(path, &why, language.separator);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const Rows expected { language.header,
                          inLanguage(withWrongSumsRow, language),
                          inLanguage(hintThenClosedRow, language),
                          inLanguage(abandonedRow, language),
                          inLanguage(notTypedRow, language),
                          inLanguage(hintRow, language) };
    QCOMPARE(read, expected);
    QCOMPARE(CsvExport::columns(format), language.header);
    // A name with the separator in it stays one cell.
    QCOMPARE(CsvExport::quoted(QStringLiteral("Ola") + language.separator + QStringLiteral("Ala"), language.separator),
             QStringLiteral("\"Ola") + language.separator + QStringLiteral("Ala\""));

    QCOMPARE(CsvExport::suggestedFileName(QStringLiteral("Ola"), QDate(2026, 12, 18), format), language.fileName);
    QCOMPARE(CsvExport::suggestedFileName(QString(), QDate(2026, 12, 18), format), language.everyChildFileName);
}

void TestCsvExport::theFileIsUtf8WithAMarkSemicolonsAndCrLf()
{
    PlayedJournal played;
    QVERIFY(played.written);
    const QString path = played.dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(played.journal.database(), 0, path, polish, &error), qPrintable(error));

    const QByteArray bytes = contents(path);
    const QByteArray mark("\xEF\xBB\xBF");
    QVERIFY(bytes.startsWith(mark));
    // The first line is the header itself: no "sep=" line, which Excel would
    // show as a cell once the mark is there.
    const QByteArray header = QStringLiteral("Dziecko;Data i godzina;Pierwszy składnik;Drugi składnik;Wynik;"
                                             "Wpisywanie wyniku;Sekundy do pierwszego klocka;"
                                             "Sekundy do połączenia;Sekundy do dobrego wyniku;"
                                             "Złe wyniki (ile);Złe wyniki (jakie);Podpowiedź;Ukończone;"
                                             "Zakończone\r\n")
                                  .toUtf8();
    QVERIFY(bytes.mid(mark.size()).startsWith(header));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes.mid(mark.size()));
    QVERIFY(!utf8.hasError());
    QVERIFY(text.contains(QStringLiteral("Źdźbło Łucja;")));
    // Every line ends in CRLF, the last one too; none of these cells holds
    // a line break.
    QCOMPARE(bytes.count('\n'), 1 + 5);
    QCOMPARE(bytes.count("\r\n"), 1 + 5);
    QVERIFY(bytes.endsWith("\r\n"));
}

void TestCsvExport::namesComeBackAsTypedAndNeverAsFormulas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");

    QTest::newRow("Polish letters") << "Zażółć Gęślą Jaźń" << "Zażółć Gęślą Jaźń";
    QTest::newRow("the separator, quoted") << "Ola; Ala" << "Ola; Ala";
    QTest::newRow("quotes, doubled") << "Zosia \"Kropka\"" << "Zosia \"Kropka\"";
    QTest::newRow("a line break, quoted") << "Ola\r\nAla" << "Ola\r\nAla";
    QTest::newRow("an apostrophe inside") << "O'Brien" << "O'Brien";
    QTest::newRow("a formula") << "=1+2" << "'=1+2";
    QTest::newRow("a formula with the separator and quotes")
        << "=HYPERLINK(\"http://x\";\"y\")" << "'=HYPERLINK(\"http://x\";\"y\")";
    QTest::newRow("plus") << "+48 600" << "'+48 600";
    QTest::newRow("minus") << "-Ola" << "'-Ola";
    QTest::newRow("at") << "@SUMA(A1)" << "'@SUMA(A1)";
    QTest::newRow("tab") << "\tOla" << "'\tOla";
    QTest::newRow("carriage return") << "\r=1" << "'\r=1";
    QTest::newRow("a formula sign later on") << "Ola=Ala" << "Ola=Ala";
    QTest::newRow("no name") << "" << "bez imienia";
}

void TestCsvExport::namesComeBackAsTypedAndNeverAsFormulas()
{
    QFETCH(QString, name);
    QFETCH(QString, cell);
    QTemporaryDir dir;
    Journal journal(dir.filePath(QStringLiteral("journal.sqlite")));
    QVERIFY(journal.open());
    const int child = addChild(journal.database(), name);
    QVERIFY(child > 0);
    ExerciseRecord r = record(localTime({ 2026, 5, 4 }, { 12, 0, 0 }, 2), 2, 3, true);
    r.msToFirstBlock = 1000;
    r.msToJoin = 2000;
    r.msToRightSum = 3000;
    r.finished = true;
    QVERIFY(journal.write({ r }, child));

    const QString path = dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(journal.database(), child, path, polish, &error), qPrintable(error));
    QString why;
    const Rows read = csvRows(path, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(read.size(), 2);
    // The name whole in its own cell, and the numbers after it as they were:
    // a number is never guarded.
    QCOMPARE(read.at(1), (QStringList { cell, "2026-05-04 12:00:00", "2", "3", "5", "tak", "1,0", "2,0", "3,0", "0",
                                        "", "nie", "tak", "strzałką" }));
}

void TestCsvExport::handEditedValuesAreWrittenAsTheyStand_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QString>("written");

    QTest::newRow("a negative time is a number") << "ms_to_join" << QVariant(-1540) << 7 << "-1,5";
    QTest::newRow("half a tenth rounds away from zero") << "ms_to_join" << QVariant(-1550) << 7 << "-1,6";
    QTest::newRow("under half a tenth below zero") << "ms_to_join" << QVariant(-40) << 7 << "0,0";
    QTest::newRow("ended as another child sat down")
        << "ended_by" << QVariant(QStringLiteral("child-change")) << 13 << "zmianą dziecka";
    QTest::newRow("an unknown ending is guarded text")
        << "ended_by" << QVariant(QStringLiteral("-nie wiem")) << 13 << "'-nie wiem";
    QTest::newRow("an unreadable date is guarded text")
        << "started_utc" << QVariant(QStringLiteral("@wczoraj")) << 1 << "'@wczoraj";
    QTest::newRow("a word for a number") << "first_addend" << QVariant(QStringLiteral("trzy")) << 2 << "trzy";
    QTest::newRow("no sum without both numbers") << "first_addend" << QVariant(QStringLiteral("trzy")) << 4 << "";
    QTest::newRow("a time that is text") << "ms_to_first_block" << QVariant(QStringLiteral("=2")) << 6 << "'=2";
}

void TestCsvExport::handEditedValuesAreWrittenAsTheyStand()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(int, cell);
    QFETCH(QString, written);
    PlayedJournal played;
    QVERIFY(played.written);
    QSqlQuery edit(played.journal.database());
    // The column is the test's own name; the value is bound.
    QVERIFY(edit.prepare(QStringLiteral("UPDATE exercises SET %1 = ? WHERE id = 1").arg(column)));
    edit.addBindValue(value);
    QVERIFY2(edit.exec(), qPrintable(edit.lastError().text()));

    const QString path = played.dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(played.journal.database(), 0, path, polish, &error), qPrintable(error));
    QString why;
    const Rows read = csvRows(path, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(read.size(), 1 + 5);
    QCOMPARE(read.at(1).at(cell), written);
    // The other rows are untouched by one bad value.
    QCOMPARE(read.at(2), hintThenClosedRow);
}

enum class Failure { MissingFolder, FileTooLarge, JournalUnreadable };

void TestCsvExport::aFailedExportLeavesTheFolderAsItWas_data()
{
    QTest::addColumn<Failure>("failure");
    // Exercises added to the journal's five.
    QTest::addColumn<int>("more");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("why");

    const QString notWritten = QStringLiteral("Nie udało się zapisać pliku „");
    QTest::newRow("a folder that does not exist") << Failure::MissingFolder << 0 << notWritten << "nie istnieje";
    QTest::newRow("a write cut short (as on a full disk)")
        << Failure::FileTooLarge << 0 << notWritten << "zapis został przerwany";
    // Larger than the file's buffer: written at once, and a piece cut short
    // is only counted short, not an error.
    QTest::newRow("a long write cut short") << Failure::FileTooLarge << 400 << notWritten << "zapis został przerwany";
    // Written in several pieces, the first of them cut short.
    QTest::newRow("a very long write cut short")
        << Failure::FileTooLarge << 2000 << notWritten << "zapis został przerwany";
    QTest::newRow("a journal that cannot be read")
        << Failure::JournalUnreadable << 0 << "Nie udało się odczytać dziennika ćwiczeń" << "wrong_sums";
}

void TestCsvExport::aFailedExportLeavesTheFolderAsItWas()
{
    QFETCH(Failure, failure);
    QFETCH(int, more);
    QFETCH(QString, said);
    QFETCH(QString, why);
    PlayedJournal played;
    QVERIFY(played.written);
    const QList<ExerciseRecord> many(more, record(localTime({ 2026, 6, 1 }, { 9, 0, 0 }, 2), 4, 5, true));
    QVERIFY(played.journal.write(many, played.lucja));
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // The file of the last export, which a failed one must not spoil.
    QString path = out.filePath(QStringLiteral("wyniki.csv"));
    QVERIFY(put(path, "Dziecko;Data i godzina\r\nOla;2026-01-01 10:00:00\r\n"));
    const QMap<QString, QByteArray> before = snapshot(out.path());

    QString error;
    bool written = true;
    switch (failure) {
    case Failure::MissingFolder:
        path = out.filePath(QStringLiteral("brak/wyniki.csv"));
        written = CsvExport::write(played.journal.database(), 0, path, polish, &error);
        break;
    case Failure::FileTooLarge: {
        // The process may not grow a file past 100 bytes: the write fails
        // halfway as on a full disk, also for root, whom a read-only folder
        // would not stop.
        rlimit old {};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        written = CsvExport::write(played.journal.database(), 0, path, polish, &error);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
        break;
    }
    case Failure::JournalUnreadable: {
        QSqlQuery drop(played.journal.database());
        QVERIFY(drop.exec(QStringLiteral("DROP TABLE wrong_sums")));
        written = CsvExport::write(played.journal.database(), 0, path, polish, &error);
        break;
    }
    }
    QVERIFY(!written);
    QVERIFY2(error.startsWith(said), qPrintable(error));
    QVERIFY2(error.contains(why), qPrintable(error));
    if (failure != Failure::JournalUnreadable)
        QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // Neither the old file spoiled nor a piece of the new one left behind.
    QCOMPARE(snapshot(out.path()), before);
}

enum class Unwritable { MissingFolder, FileForFolder, FolderAtTheName, JournalClosed };

void TestCsvExport::aFailureIsToldInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Unwritable>("failure");
    // %1: the file, %2: its folder.
    QTest::addColumn<QString>("said");

    QTest::newRow("uk: no folder") << "uk" << Unwritable::MissingFolder
                                   << "Не вдалося зберегти файл «%1»: папка «%2» не існує.";
    QTest::newRow("uk: a file for the folder")
        << "uk" << Unwritable::FileForFolder << "Не вдалося зберегти файл «%1»: «%2» не є папкою.";
    QTest::newRow("uk: a folder of that name")
        << "uk" << Unwritable::FolderAtTheName << "Не вдалося зберегти файл «%1»: під цією назвою вже є папка.";
    QTest::newRow("uk: a closed journal")
        << "uk" << Unwritable::JournalClosed << "Не вдалося прочитати журнал вправ: його не відкрито.";
    QTest::newRow("en: no folder") << "en" << Unwritable::MissingFolder
                                   << "The file “%1” could not be saved: the folder “%2” does not exist.";
    QTest::newRow("en: a file for the folder")
        << "en" << Unwritable::FileForFolder << "The file “%1” could not be saved: “%2” is not a folder.";
    QTest::newRow("en: a folder of that name")
        << "en" << Unwritable::FolderAtTheName
        << "The file “%1” could not be saved: there is already a folder with that name.";
    QTest::newRow("en: a closed journal")
        << "en" << Unwritable::JournalClosed << "The exercise log could not be read: it is not open.";
    QTest::newRow("pl: a folder of that name")
        << "pl" << Unwritable::FolderAtTheName << "Nie udało się zapisać pliku „%1”: pod tą nazwą jest już folder.";
}

void TestCsvExport::aFailureIsToldInTheProgramsLanguage()
{
    QFETCH(QString, language);
    QFETCH(Unwritable, failure);
    QFETCH(QString, said);
    PlayedJournal played;
    QVERIFY(played.written);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QString path = out.filePath(QStringLiteral("wyniki.csv"));
    QSqlDatabase journal = played.journal.database();
    switch (failure) {
    case Unwritable::MissingFolder:
        path = out.filePath(QStringLiteral("brak/wyniki.csv"));
        break;
    case Unwritable::FileForFolder:
        QVERIFY(put(out.filePath(QStringLiteral("plik")), "x"));
        path = out.filePath(QStringLiteral("plik/wyniki.csv"));
        break;
    case Unwritable::FolderAtTheName:
        QVERIFY(QDir(out.path()).mkdir(QStringLiteral("wyniki.csv")));
        break;
    case Unwritable::JournalClosed:
        journal = QSqlDatabase();
        break;
    }

    // The texts of the program as they are at its start in that language;
    // the file's own language is another matter.
    Language::install(language);
    const auto backToPolish = qScopeGuard([] { Language::install(QStringLiteral("pl")); });
    QString error;
    QVERIFY(!CsvExport::write(journal, 0, path, polish, &error));
    said.replace(QLatin1String("%1"), QDir::toNativeSeparators(path));
    said.replace(QLatin1String("%2"), QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    QCOMPARE(error, said);
}

// What this proves: LibreOffice Calc 7.4, importing the file with the
// settings of a user of the file's language (Polish, 1045, with ';' between
// cells; Ukrainian, 1058, with ';'; British English, 2057, with ','; UTF-8)
// and with formulas evaluated as they are on a double-click, finds the same
// columns and rows, the letters intact, the counts and the seconds with the
// language's decimal mark as numbers, the times as dates, the list of wrong
// sums as text, the guarded name as text and no formula anywhere.
//
// What it does not prove: what a double-click itself does. In the program
// LibreOffice shows its text import dialog, which takes the encoding from
// the byte-order mark and the language from the user's settings, but the
// separators from the user's last import; headless, without options, it
// reads the file as Windows-1252 with commas between cells (every row one
// cell, the mark and the letters garbled), so only explicit options say
// anything. Nor is Excel tested: that it splits at ';' rests on the list
// separator of the regional settings.
void TestCsvExport::libreOfficeWithTheLanguagesSettingsReadsNumbersDatesAndLetters_data()
{
    addLanguages();
}

void TestCsvExport::libreOfficeWithTheLanguagesSettingsReadsNumbersDatesAndLetters()
{
    QFETCH(Spoken, language);
    const QString soffice = program(QStringLiteral("soffice"));
    QVERIFY2(!soffice.isEmpty(), "soffice not found on PATH (Debian: libreoffice-calc-nogui)");
    PlayedJournal played;
    QVERIFY(played.written);
    const QString csv = played.dir.filePath(QStringLiteral("wyniki.csv"));
    QString error;
    QVERIFY2(CsvExport::write(played.journal.database(), 0, csv, CsvExport::Format::of(language.language), &error),
             qPrintable(error));

    // The separator (59 ';', 44 ','), 34 '"', 76 UTF-8, from line 1, no
    // column types, the language (1045 Polish), quoted cells not forced to
    // text, dates and times recognised, and (token 13) formulas evaluated:
    // the import a Calc in that language makes.
    // A profile of the test's own: the user's is never touched, and no
    // running LibreOffice takes the job over.
    const QString converted = played.dir.filePath(QStringLiteral("calc"));
    const QStringList arguments {
        QStringLiteral("-env:UserInstallation=%1").arg(QUrl::fromLocalFile(played.dir.filePath("lo")).toString()),
        QStringLiteral("--headless"),
        QStringLiteral("--norestore"),
        QStringLiteral("--infilter=Text - txt - csv (StarCalc):%1,34,76,1,,%2,false,true,,,,,true")
            .arg(language.separator.unicode())
            .arg(language.libreOfficeLanguage),
        QStringLiteral("--convert-to"),
        QStringLiteral("fods"),
        QStringLiteral("--outdir"),
        converted,
        csv,
    };
    QElapsedTimer clock;
    clock.start();
    const QString failed = run(soffice, arguments);
    const qint64 took = clock.elapsed();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    qInfo("LibreOffice converted the export in %.1f s", took / 1000.0);
    QVERIFY2(took < 20000, "LibreOffice took longer than 20 s");

    QString why;
    const QJsonArray sheet = readBack({ QStringLiteral("cells"), converted + QStringLiteral("/wyniki.fods") }, &why);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    const Rows expected { language.header,
                          inLanguage(withWrongSumsRow, language),
                          inLanguage(hintThenClosedRow, language),
                          inLanguage(abandonedRow, language),
                          inLanguage(notTypedRow, language),
                          inLanguage(hintRow, language) };
    QCOMPARE(sheet.size(), expected.size());
    const QRegularExpression number(QStringLiteral("^-?\\d+(%1\\d+)?$")
                                        .arg(QRegularExpression::escape(language.decimalMark)));
    static const QRegularExpression dateTime(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d) (\\d\\d:\\d\\d:\\d\\d)$"));
    for (int r = 0; r < expected.size(); ++r) {
        const QJsonArray row = sheet.at(r).toArray();
        const QStringList &cells = expected.at(r);
        // Trailing empty cells are not kept by the sheet.
        QVERIFY2(row.size() <= cells.size(), qPrintable(QStringLiteral("row %1 has %2 cells").arg(r).arg(row.size())));
        for (int c = 0; c < cells.size(); ++c) {
            const QJsonObject got = c < row.size() ? row.at(c).toObject() : QJsonObject();
            const QString type = got.value(QStringLiteral("type")).toString();
            const QString value = got.value(QStringLiteral("value")).toString();
            const QString text = got.value(QStringLiteral("text")).toString();
            const QString where = QStringLiteral("row %1, column %2 (%3): %4 \"%5\" %6")
                                      .arg(r)
                                      .arg(c + 1)
                                      .arg(cells.at(c), type, text, value);
            QVERIFY2(!got.value(QStringLiteral("formula")).isString(), qPrintable(where));
            const QString &cell = cells.at(c);
            if (cell.isEmpty()) {
                QVERIFY2(type.isEmpty() && text.isEmpty(), qPrintable(where));
            } else if (number.match(cell).hasMatch()) {
                QVERIFY2(type == QLatin1String("float"), qPrintable(where));
                QVERIFY2(value.toDouble() == QString(cell).replace(language.decimalMark, u'.').toDouble(),
                         qPrintable(where));
            } else if (const QRegularExpressionMatch m = dateTime.match(cell); m.hasMatch()) {
                QVERIFY2(type == QLatin1String("date"), qPrintable(where));
                QVERIFY2(value == m.captured(1) + u'T' + m.captured(2), qPrintable(where));
            } else {
                QVERIFY2(type == QLatin1String("string") && text == cell, qPrintable(where));
            }
        }
    }
}

void TestCsvExport::theOfferedNameIsSafeForEveryFileSystem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("offered");

    QTest::newRow("a plain name") << "Ola" << "wyniki-Ola-2026-12-18.csv";
    QTest::newRow("every child or the unnamed one") << "" << "wyniki-2026-12-18.csv";
    QTest::newRow("Polish letters and a space") << "Źdźbło Łucja" << "wyniki-Źdźbło Łucja-2026-12-18.csv";
    QTest::newRow("slashes") << "Ola/Ala\\Ela" << "wyniki-Ola Ala Ela-2026-12-18.csv";
    QTest::newRow("what Windows forbids") << "a:b*c?d\"e<f>g|h" << "wyniki-a b c d e f g h-2026-12-18.csv";
    QTest::newRow("nothing but forbidden characters") << "???" << "wyniki-2026-12-18.csv";
    QTest::newRow("line breaks and tabs are spaces") << "Ola\nAla\tEla" << "wyniki-Ola Ala Ela-2026-12-18.csv";
    QTest::newRow("other control characters go") << QString("O\x01la\x7f") << "wyniki-Ola-2026-12-18.csv";
    QTest::newRow("a right-to-left override goes")
        << QString("Ola\u202Evsc.exe") << "wyniki-Olavsc.exe-2026-12-18.csv";
    QTest::newRow("spaces around and between") << "  Ola   Ala  " << "wyniki-Ola Ala-2026-12-18.csv";
    QTest::newRow("a formula is fine in a name") << "=1+2" << "wyniki-=1+2-2026-12-18.csv";
    QTest::newRow("a long name is cut") << QString(100, u'a') << "wyniki-" + QString(64, u'a') + "-2026-12-18.csv";
    QTest::newRow("never between the halves of a character")
        << QString(63, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80") + "b"
        << "wyniki-" + QString(63, u'a') + "-2026-12-18.csv";
}

void TestCsvExport::theOfferedNameIsSafeForEveryFileSystem()
{
    QFETCH(QString, name);
    QFETCH(QString, offered);
    QCOMPARE(CsvExport::suggestedFileName(name, QDate(2026, 12, 18), polish), offered);
}

void TestCsvExport::theSaveDialogOpensInDocuments_data()
{
    // Folders under a temporary one: "documents" that exists, "made" and
    // "made/deeper" that do not yet, "a file" that is a file.
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("opensIn");

    QTest::newRow("documents that are there") << "documents" << "documents";
    // Given a folder that is not there, the dialog would open in the working
    // folder.
    QTest::newRow("documents not made yet") << "made" << "made";
    QTest::newRow("documents not made yet, nor their folder") << "made/deeper" << "made/deeper";
    QTest::newRow("a file where the documents should be") << "a file" << "home";
    QTest::newRow("a file above the documents") << "a file/documents" << "home";
    QTest::newRow("no documents folder known") << "" << "home";
}

void TestCsvExport::theSaveDialogOpensInDocuments()
{
    QFETCH(QString, documents);
    QFETCH(QString, opensIn);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir top(dir.path());
    QVERIFY(top.mkdir(QStringLiteral("home")));
    QVERIFY(top.mkdir(QStringLiteral("documents")));
    QVERIFY(put(top.filePath(QStringLiteral("a file")), "x"));

    const QString path = CsvExport::savePath(QStringLiteral("wyniki-Ola-2026-12-18.csv"),
                                             documents.isEmpty() ? QString() : top.filePath(documents),
                                             top.filePath(QStringLiteral("home")));
    QCOMPARE(path, top.filePath(opensIn + QStringLiteral("/wyniki-Ola-2026-12-18.csv")));
    QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
    // The parent's file is not made, only the folder.
    QVERIFY(!QFileInfo::exists(path));
}

// A new account's home folder, which has no documents folder yet.
void TestCsvExport::theSaveDialogOpensInTheUsersDocuments()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir top(dir.path());
    QVERIFY(top.mkdir(QStringLiteral("home")));
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    const auto putBack = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", QFile::encodeName(top.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(top.filePath(QStringLiteral("home/.config"))));
    QCOMPARE(CsvExport::savePath(QStringLiteral("x.csv")), top.filePath(QStringLiteral("home/Documents/x.csv")));
    QVERIFY(QFileInfo(top.filePath(QStringLiteral("home/Documents"))).isDir());
}

QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
