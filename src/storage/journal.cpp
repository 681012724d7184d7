// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal.h"

#include "model/exercise.h"
#include "storage/fileplace.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <optional>

namespace {

// SQLite's primary result codes, as the driver gives them.
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

QString described(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.trimmed();
}

// The schema, step by step: step n brings a journal from version n - 1 to
// n. A step is never changed once released; a new version adds a step.
QStringList stepStatements(int step, const QString &idColumn)
{
    switch (step) {
    case 1:
        return {
            QStringLiteral("CREATE TABLE children ("
                           " id %1,"
                           " name TEXT NOT NULL)")
                .arg(idColumn),
            QStringLiteral("INSERT INTO children (id, name) VALUES (1, '')"),
            QStringLiteral("CREATE TABLE exercises ("
                           " id %1,"
                           " child_id INTEGER NOT NULL REFERENCES children (id),"
                           " started_utc TEXT NOT NULL,"
                           " utc_offset_s INTEGER NOT NULL,"
                           " first_addend INTEGER NOT NULL,"
                           " second_addend INTEGER NOT NULL,"
                           " plus_word TEXT NOT NULL,"
                           " equals_word TEXT NOT NULL,"
                           " block_count INTEGER NOT NULL,"
                           " largest_number INTEGER NOT NULL,"
                           " typing INTEGER NOT NULL,"
                           " ms_to_first_block INTEGER,"
                           " ms_to_join INTEGER,"
                           " ms_to_right_sum INTEGER,"
                           " wrong_sum_count INTEGER NOT NULL,"
                           " hint INTEGER NOT NULL,"
                           " finished INTEGER NOT NULL,"
                           " ended_by TEXT NOT NULL)")
                .arg(idColumn),
            QStringLiteral("CREATE TABLE wrong_sums ("
                           " exercise_id INTEGER NOT NULL REFERENCES exercises (id),"
                           " position INTEGER NOT NULL,"
                           " typed INTEGER NOT NULL,"
                           " ms INTEGER NOT NULL,"
                           " PRIMARY KEY (exercise_id, position))"),
            QStringLiteral("CREATE INDEX exercises_by_child_fact ON exercises (child_id, first_addend, second_addend,"
                           " finished, wrong_sum_count, ms_to_right_sum)"),
            QStringLiteral("CREATE INDEX exercises_by_child_time ON exercises (child_id, started_utc)"),
        };
    case 2:
        // Children get a picture of their own, for those who cannot read
        // their names (none: the one child kept before names were given).
        // The results read each fact's latest tries: the index keeps a
        // fact's exercises in the order played, and counts them as well
        // as the one it replaces did.
        return {
            QStringLiteral("ALTER TABLE children ADD COLUMN picture INTEGER"),
            QStringLiteral("DROP INDEX exercises_by_child_fact"),
            QStringLiteral("CREATE INDEX exercises_by_child_fact_recent ON exercises (child_id, first_addend,"
                           " second_addend, id)"),
        };
    default:
        return {};
    }
}

// What a journal of one version holds: the columns of each table (name,
// type, whether it may be empty, its default, its place in the key), and
// the indexes that the next step of the schema drops or relies on.
struct Shape
{
    QMap<QString, QStringList> tables;
    QStringList indexes;
    friend bool operator==(const Shape &, const Shape &) = default;
};

const QStringList shapedTables { QStringLiteral("children"), QStringLiteral("exercises"),
                                 QStringLiteral("wrong_sums") };

// The file's shape, read through one query of each kind; none where it
// cannot be read.
std::optional<Shape> shapeOf(const QSqlDatabase &db, QSqlError *error)
{
    Shape shape;
    QSqlQuery query(db);
    for (const QString &table : shapedTables) {
        // The names are this program's own: nothing of the file's goes into
        // the statement.
        if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
            *error = query.lastError();
            return std::nullopt;
        }
        QStringList columns;
        while (query.next())
            columns << QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(query.value(1).toString(), query.value(2).toString().toUpper(),
                                query.value(3).toString(), query.value(4).toString(), query.value(5).toString());
        if (!columns.isEmpty())
            shape.tables.insert(table, columns);
    }
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"
                                   " AND name NOT LIKE 'sqlite_autoindex_%' ORDER BY name"))) {
        *error = query.lastError();
        return std::nullopt;
    }
    while (query.next())
        shape.indexes << query.value(0).toString();
    return shape;
}

// The shape this program gives a journal of `version`: its own steps, run
// once on a database in memory.
Shape madeShape(int version)
{
    static QMutex lock;
    static QHash<int, Shape> made;
    QMutexLocker locked(&lock);
    if (const auto found = made.constFind(version); found != made.constEnd())
        return *found;
    const QString name = QStringLiteral("welmora-journal-shape-%1").arg(version);
    Shape shape;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery query(db);
            for (int step = 1; step <= version; ++step) {
                for (const QString &statement : stepStatements(step, QStringLiteral("INTEGER PRIMARY KEY")))
                    query.exec(statement);
            }
            QSqlError error;
            shape = shapeOf(db, &error).value_or(Shape());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    made.insert(version, shape);
    return shape;
}

// The file holds every table of the version as this program makes it, and
// the indexes; a table or index of someone else's beside them is no harm.
bool hasShape(const Shape &file, const Shape &made)
{
    if (file.tables != made.tables)
        return false;
    for (const QString &index : made.indexes) {
        if (!file.indexes.contains(index))
            return false;
    }
    return true;
}

// The journals this program has open, found usable, and how many times. A
// log beside one of them is then another connection's of this program (the
// writer's, the results window's), not what a run that did not end left
// behind; and its pages may stand in that log rather than in the file.
QMutex openLock;
QHash<QString, int> openHere;

bool isOpenHere(const QString &path)
{
    QMutexLocker lock(&openLock);
    return openHere.value(QFileInfo(path).absoluteFilePath()) > 0;
}

void countOpen(const QString &path, int change)
{
    QMutexLocker lock(&openLock);
    const QString key = QFileInfo(path).absoluteFilePath();
    const int now = openHere.value(key) + change;
    if (now > 0)
        openHere.insert(key, now);
    else
        openHere.remove(key);
}

QVariant optionalMs(const std::optional<int> &ms)
{
    return ms ? QVariant(*ms) : QVariant(QMetaType(QMetaType::Int));
}

} // namespace

QString Journal::endingName(ExerciseEvent::Ending how)
{
    switch (how) {
    case ExerciseEvent::ByArrow:
        return QStringLiteral("arrow");
    case ExerciseEvent::BySettings:
        return QStringLiteral("settings");
    case ExerciseEvent::ByClosing:
        return QStringLiteral("closing");
    case ExerciseEvent::ByChildChange:
        return QStringLiteral("child-change");
    }
    return QString();
}

ExerciseEvent::Ending Journal::endingOf(const QString &name)
{
    for (const auto how : { ExerciseEvent::BySettings, ExerciseEvent::ByClosing, ExerciseEvent::ByChildChange }) {
        if (name == endingName(how))
            return how;
    }
    return ExerciseEvent::ByArrow;
}

bool Journal::meansDamage(const QSqlError &error)
{
    bool number = false;
    // Extended codes keep the primary one in their low byte.
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    return number && (code == SqliteCorrupt || code == SqliteNotADatabase);
}

Journal::Journal(const QString &path)
    : m_path(path)
{
    static QAtomicInt serial;
    m_connection = QStringLiteral("welmora-journal-%1").arg(serial.fetchAndAddRelaxed(1));
}

Journal::~Journal()
{
    close();
}

QString Journal::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/journal.sqlite");
}

QSqlDatabase Journal::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

bool Journal::isOpen() const
{
    return database().isOpen();
}

void Journal::close()
{
    if (m_counted) {
        countOpen(m_path, -1);
        m_counted = false;
    }
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Journal::open(Check check)
{
    close();
    const Use use = openConnection(check);
    if (use == Use::Usable)
        return true;
    close();
    return use != Use::Failed && reopenAfterSettingAside(use, check);
}

bool Journal::reopenAfterSettingAside(Use why, Check check)
{
    // A journal set aside is followed by a new one, which is used or not.
    const QString reason = why == Use::Newer     ? QStringLiteral("newer")
                           : why == Use::Foreign ? QStringLiteral("foreign")
                                                 : QStringLiteral("damaged");
    if (!setAside(reason))
        return false;
    if (openConnection(check) == Use::Usable)
        return true;
    close();
    return false;
}

Journal::Use Journal::placeOf(const QFileInfo &info)
{
    // Only a file this program made is written, and only where it is: a
    // link is set aside (the link, not what it leads to), and so is a
    // pipe, a device or a socket, which no journal ever was. A folder is
    // what a damaged file system leaves.
    for (const QString &part : { QString(), QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        const QFileInfo file(m_path + part);
        if (file.isSymLink()) {
            problem(QStringLiteral("journal %1: a link stands in its place").arg(file.filePath()));
            return Use::Foreign;
        }
        if (part.isEmpty() && file.isDir()) {
            problem(QStringLiteral("journal %1: a folder stands in its place").arg(m_path));
            return Use::Damaged;
        }
        if (file.exists() && !file.isFile()) {
            problem(QStringLiteral("journal %1: no file of its own stands in its place"
                                   " (a pipe, a device or a folder)")
                        .arg(file.filePath()));
            return Use::Foreign;
        }
    }
#ifndef Q_OS_WIN
    // A run on a journal that could not be written made its log and index
    // as read-only as the journal was; once the journal may be written
    // again, so may they.
    if (info.exists() && info.isWritable()) {
        for (const QString &part : { QStringLiteral("-wal"), QStringLiteral("-shm") }) {
            const QFileInfo file(m_path + part);
            if (file.exists() && !file.isWritable() && file.ownerId() == info.ownerId())
                QFile::setPermissions(file.filePath(), file.permissions() | info.permissions());
        }
    }
#else
    // A file's permissions there are not its mode bits.
    Q_UNUSED(info)
#endif
    return Use::Usable;
}

Journal::Use Journal::openConnection(Check check)
{
    const QFileInfo info(m_path);
    if (const Use place = placeOf(info); place != Use::Usable)
        return place;
    if (!QDir().mkpath(info.absolutePath())) {
        problem(QStringLiteral("journal %1: its folder cannot be made").arg(m_path));
        return Use::Failed;
    }

    // This program has it open already, and looked at it then.
    const bool seen = isOpenHere(m_path);
    // A log left beside the journal: the last program to write it did not
    // close it (it was killed, or the computer lost power).
    const bool endedUncleanly = !seen && QFileInfo(m_path + QStringLiteral("-wal")).size() > 0;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Another program writing: wait for it rather than fail.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        problem(QStringLiteral("journal %1: cannot be opened (%2)")
                    .arg(m_path, described(db.lastError())));
        return Use::Failed;
    }

    // Whose file it is, before anything is written into it: the version,
    // whether anything stands in it, and its tables, read together (another
    // program may be bringing it to the next version meanwhile).
    QSqlQuery query(db);
    auto unreadable = [&](const QSqlError &error) {
        query.finish();
        db.rollback();
        if (meansDamage(error)) {
            problem(QStringLiteral("journal %1: damaged (%2)").arg(m_path, described(error)));
            return Use::Damaged;
        }
        problem(QStringLiteral("journal %1: cannot be read (%2)").arg(m_path, described(error)));
        return Use::Failed;
    };
    if (!db.transaction())
        return unreadable(db.lastError());
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return unreadable(query.lastError());
    const int version = query.value(0).toInt();
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
        return unreadable(query.lastError());
    const int objects = query.value(0).toInt();
    QSqlError shapeError;
    const std::optional<Shape> shape = version > 0 && version <= SchemaVersion ? shapeOf(db, &shapeError) : Shape();
    if (!shape)
        return unreadable(shapeError);
    query.finish();
    db.commit();

    if (version > SchemaVersion) {
        problem(QStringLiteral("journal %1: written by a newer Welmora (schema %2, this one knows %3)")
                    .arg(m_path)
                    .arg(version)
                    .arg(SchemaVersion));
        return Use::Newer;
    }
    if (version < 0) {
        problem(QStringLiteral("journal %1: damaged (schema %2 is none that Welmora writes)").arg(m_path).arg(version));
        return Use::Damaged;
    }
    if (version == 0 && objects > 0) {
        problem(QStringLiteral("journal %1: another program's database (it holds tables, and no journal)").arg(m_path));
        return Use::Foreign;
    }
    if (version > 0 && !hasShape(*shape, madeShape(version))) {
        problem(QStringLiteral("journal %1: damaged (its tables are not those of schema %2)").arg(m_path).arg(version));
        return Use::Damaged;
    }

    // With no log beside it, before anything is written, the file must hold
    // every page its header counts.
    if (!seen && !endedUncleanly && cutShort(info))
        return Use::Damaged;

    // SQLite's own: a log beside the file that a killed program cannot
    // leave half-written, and every commit on the disk before it counts.
    // A journal whose folder forbids the log stays in its old mode.
    // It writes one exercise at a time: a small page cache does.
    for (const QString &pragma : { QStringLiteral("PRAGMA journal_mode = WAL"),
                                   QStringLiteral("PRAGMA synchronous = FULL"),
                                   QStringLiteral("PRAGMA foreign_keys = ON"),
                                   QStringLiteral("PRAGMA cache_size = -256") }) {
        if (!query.exec(pragma) && meansDamage(query.lastError())) {
            problem(QStringLiteral("journal %1: damaged (%2)").arg(m_path, described(query.lastError())));
            return Use::Damaged;
        }
        query.finish();
    }

    const Use migrated = migrate();
    if (migrated != Use::Usable)
        return migrated;

    // After a run that did not end, every page is read once: what it left
    // half-done shows here, not in the middle of a later write. After a
    // clean end that is for the writer's thread to ask: a year of play
    // takes a second or two to read, which a window must not wait for. A
    // file cut short shows in its size, and damage elsewhere when a read
    // or a write reaches it.
    if (endedUncleanly || check == Check::Pages) {
        if (const Use pages = pagesOf(); pages != Use::Usable)
            return pages;
    }
    countOpen(m_path, 1);
    m_counted = true;
    return Use::Usable;
}

Journal::Use Journal::pagesOf()
{
    QSqlQuery query(database());
    // The first fault found is enough to tell.
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)")) || !query.next()
        || query.value(0).toString() != QLatin1String("ok")) {
        const QString why = query.lastError().isValid() ? described(query.lastError()) : query.value(0).toString();
        if (!query.lastError().isValid() || meansDamage(query.lastError())) {
            problem(QStringLiteral("journal %1: damaged (%2)").arg(m_path, why));
            return Use::Damaged;
        }
        problem(QStringLiteral("journal %1: cannot be read (%2)").arg(m_path, why));
        return Use::Failed;
    }
    return Use::Usable;
}

bool Journal::checkPages()
{
    if (!isOpen())
        return open(Check::Pages);
    const Use pages = pagesOf();
    if (pages == Use::Usable)
        return true;
    if (pages == Use::Failed)
        return true;
    close();
    return reopenAfterSettingAside(pages, Check::Tables);
}

bool Journal::cutShort(const QFileInfo &file)
{
    QSqlQuery query(database());
    auto unreadable = [&] {
        if (!meansDamage(query.lastError()))
            return false;
        problem(QStringLiteral("journal %1: damaged (%2)").arg(m_path, described(query.lastError())));
        return true;
    };
    if (!query.exec(QStringLiteral("PRAGMA page_count")) || !query.next())
        return unreadable();
    const qint64 pages = query.value(0).toLongLong();
    if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
        return unreadable();
    const qint64 size = pages * query.value(0).toLongLong();
    QFileInfo now(file);
    now.refresh();
    if (size <= now.size())
        return false;
    problem(QStringLiteral("journal %1: damaged (cut short: %2 bytes of %3)").arg(m_path).arg(now.size()).arg(size));
    return true;
}

Journal::Use Journal::migrate()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return meansDamage(query.lastError()) ? Use::Damaged : Use::Failed;
    const int from = query.value(0).toInt();
    query.finish();
    if (from == SchemaVersion)
        return Use::Usable;

    const bool postgres = db.driverName() == QLatin1String("QPSQL");
    const QString idColumn = postgres ? QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                                      : QStringLiteral("INTEGER PRIMARY KEY");
    // All steps in one transaction: a journal is at one version or the next.
    // SQLite takes the write lock at once, so that of two programs opening
    // an old journal together, the second waits and then finds it done.
    const bool begun = postgres ? db.transaction() : query.exec(QStringLiteral("BEGIN IMMEDIATE"));
    if (!begun) {
        const QSqlError error = postgres ? db.lastError() : query.lastError();
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(error)));
        return meansDamage(error) ? Use::Damaged : Use::Failed;
    }
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        const QSqlError error = query.lastError();
        db.rollback();
        return meansDamage(error) ? Use::Damaged : Use::Failed;
    }
    const int now = query.value(0).toInt();
    query.finish();
    if (now == SchemaVersion) {
        db.commit();
        return Use::Usable;
    }
    for (int step = now + 1; step <= SchemaVersion; ++step) {
        for (const QString &statement : stepStatements(step, idColumn)) {
            if (!query.exec(statement)) {
                const QSqlError error = query.lastError();
                db.rollback();
                if (meansDamage(error)) {
                    problem(QStringLiteral("journal %1: damaged (%2)").arg(m_path, described(error)));
                    return Use::Damaged;
                }
                problem(QStringLiteral("journal %1: cannot be made ready (%2)")
                            .arg(m_path, described(error)));
                return Use::Failed;
            }
        }
    }
    // A pragma takes no bound value; the number is the program's own.
    if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)) || !db.commit()) {
        const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
        db.rollback();
        problem(QStringLiteral("journal %1: cannot be made ready (%2)")
                    .arg(m_path, described(error)));
        return meansDamage(error) ? Use::Damaged : Use::Failed;
    }
    return Use::Usable;
}

bool Journal::write(const QList<ExerciseRecord> &exercises, int child)
{
    if (exercises.isEmpty())
        return true;
    if (!isOpen())
        return false;
    const QSqlError error = insert(exercises, child);
    if (!error.isValid()) {
        settle();
        return true;
    }
    if (!meansDamage(error)) {
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(error)));
        return false;
    }
    // Damaged since it was opened: it goes aside, and these exercises go
    // into a new one.
    problem(QStringLiteral("journal %1: damaged (%2)").arg(m_path, described(error)));
    close();
    if (!reopenAfterSettingAside(Use::Damaged, Check::Tables))
        return false;
    const QSqlError again = insert(exercises, child);
    if (again.isValid())
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(again)));
    else
        settle();
    return !again.isValid();
}

QSqlError Journal::insert(const QList<ExerciseRecord> &exercises, int child)
{
    QSqlDatabase db = database();
    if (!db.transaction())
        return db.lastError();
    QSqlQuery row(db);
    row.prepare(QStringLiteral(
        "INSERT INTO exercises (child_id, started_utc, utc_offset_s, first_addend, second_addend,"
        " plus_word, equals_word, block_count, largest_number, typing, ms_to_first_block, ms_to_join,"
        " ms_to_right_sum, wrong_sum_count, hint, finished, ended_by)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"));
    QSqlQuery wrong(db);
    wrong.prepare(QStringLiteral("INSERT INTO wrong_sums (exercise_id, position, typed, ms) VALUES (?, ?, ?, ?)"));
    auto failed = [&db](const QSqlError &error) {
        db.rollback();
        return error;
    };
    for (const ExerciseRecord &exercise : exercises) {
        const QDateTime started = exercise.started.isValid() ? exercise.started : QDateTime::currentDateTime();
        const QVariantList values {
            child,
            started.toUTC().toString(Qt::ISODateWithMs),
            started.offsetFromUtc(),
            exercise.firstAddend,
            exercise.secondAddend,
            exercise.plusWord,
            exercise.equalsWord,
            exercise.blockCount,
            exercise.largestNumber,
            exercise.typing ? 1 : 0,
            optionalMs(exercise.msToFirstBlock),
            optionalMs(exercise.msToJoin),
            optionalMs(exercise.msToRightSum),
            static_cast<int>(exercise.wrongSums.size()),
            exercise.hint ? 1 : 0,
            exercise.finished ? 1 : 0,
            endingName(exercise.ending),
        };
        for (int i = 0; i < values.size(); ++i)
            row.bindValue(i, values.at(i));
        if (!row.exec() || !row.next())
            return failed(row.lastError());
        const qlonglong id = row.value(0).toLongLong();
        row.finish();
        for (int k = 0; k < exercise.wrongSums.size(); ++k) {
            wrong.bindValue(0, id);
            wrong.bindValue(1, k + 1);
            wrong.bindValue(2, exercise.wrongSums.at(k).typed);
            wrong.bindValue(3, exercise.wrongSums.at(k).ms);
            if (!wrong.exec())
                return failed(wrong.lastError());
        }
    }
    if (!db.commit())
        return failed(db.lastError());
    return QSqlError();
}

QList<Journal::Child> Journal::children()
{
    QList<Child> found;
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT id, name, picture FROM children ORDER BY id"))) {
        problem(QStringLiteral("journal %1: cannot be read (%2)").arg(m_path, described(query.lastError())));
        return found;
    }
    while (query.next())
        found << Child { query.value(0).toInt(), query.value(1).toString(),
                         query.value(2).isNull() ? NoPicture : query.value(2).toInt() };
    return found;
}

int Journal::addChild(const QString &name, int picture)
{
    QSqlDatabase db = database();
    // A journal where nobody was named yet keeps one unnamed child: the
    // first name given goes to it while it has played nothing, so a family
    // that names its two children has two, not three.
    const QList<Child> all = children();
    if (all.size() == 1 && all.first().name.isEmpty() && all.first().picture == NoPicture) {
        QSqlQuery played(db);
        played.prepare(QStringLiteral("SELECT count(*) FROM exercises WHERE child_id = ?"));
        played.addBindValue(all.first().id);
        if (played.exec() && played.next() && played.value(0).toInt() == 0)
            return renameChild(all.first().id, name, picture) ? all.first().id : -1;
    }
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO children (name, picture) VALUES (?, ?) RETURNING id"));
    query.addBindValue(name);
    query.addBindValue(picture);
    if (!query.exec() || !query.next()) {
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(query.lastError())));
        return -1;
    }
    const int id = query.value(0).toInt();
    query.finish();
    markWhetherToAsk();
    return id;
}

int Journal::firstChild()
{
    QSqlQuery query(database());
    if (query.exec(QStringLiteral("SELECT min(id) FROM children")) && query.next() && !query.value(0).isNull())
        return query.value(0).toInt();
    return UnnamedChild;
}

QString Journal::askMarkPath(const QString &journalPath)
{
    return QFileInfo(journalPath).absolutePath() + QStringLiteral("/ask-who-plays");
}

QString Journal::seenMarkPath(const QString &journalPath)
{
    return journalPath + QStringLiteral("-seen");
}

bool Journal::asksWhoPlays(const QString &journalPath)
{
    return QFileInfo::exists(askMarkPath(journalPath));
}

namespace {

// The journal as the file system sees it: its size and last change.
QByteArray identity(const QFileInfo &journal)
{
    return QByteArray::number(journal.size()) + ' '
        + QByteArray::number(journal.lastModified().toMSecsSinceEpoch());
}


} // namespace

Journal::StartAsk Journal::whoPlaysAtStart(const QString &journalPath)
{
    const QFileInfo journal(journalPath);
    if (!journal.exists())
        return StartAsk::No;
    if (asksWhoPlays(journalPath))
        return StartAsk::Ask;
    // Still open elsewhere, or left open by a run that did not end: its
    // children may have changed since.
    if (QFileInfo::exists(journalPath + QStringLiteral("-wal")))
        return StartAsk::LookInto;
    const QFileInfo seen(seenMarkPath(journalPath));
    QFile mark(seen.filePath());
    if (!FilePlace::isOwnFile(seen.filePath()) || seen.size() > 64 || !mark.open(QIODevice::ReadOnly))
        return StartAsk::LookInto;
    return mark.readAll().trimmed() == identity(journal) ? StartAsk::No : StartAsk::LookInto;
}

void Journal::noteClosed(const QString &journalPath)
{
    // Never through a link, not even one that leads nowhere yet.
    const QFileInfo seen(seenMarkPath(journalPath));
    if (!FilePlace::mayBeMade(seen.filePath()))
        return;
    const QFileInfo journal(journalPath);
    // Another connection still has it open: what it does next is not known.
    if (!FilePlace::isOwnFile(journalPath) || QFileInfo::exists(journalPath + QStringLiteral("-wal"))) {
        QFile::remove(seen.filePath());
        return;
    }
    QFile mark(seen.filePath());
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write(identity(journal) + '\n');
}

void Journal::markWhetherToAsk()
{
    const QString mark = askMarkPath(m_path);
    if (children().size() >= 2) {
        QFile file(mark);
        // A link there is not this program's mark, and is not written through.
        if (QFileInfo(mark).isSymLink())
            problem(QStringLiteral("journal %1: %2 is a link, not the program's own mark").arg(m_path, mark));
        else if (!file.exists() && !file.open(QIODevice::WriteOnly))
            problem(QStringLiteral("journal %1: %2 cannot be written").arg(m_path, mark));
    } else if (QFileInfo::exists(mark) && !QFile::remove(mark)) {
        problem(QStringLiteral("journal %1: %2 cannot be removed").arg(m_path, mark));
    }
}

bool Journal::renameChild(int child, const QString &name, int picture)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE children SET name = ?, picture = ? WHERE id = ?"));
    query.addBindValue(name);
    query.addBindValue(picture);
    query.addBindValue(child);
    if (!query.exec()) {
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(query.lastError())));
        return false;
    }
    return query.numRowsAffected() == 1;
}

bool Journal::removeResults(int child)
{
    return removeInOne(child, false);
}

bool Journal::removeChild(int child)
{
    // Some child is always there to keep the exercises of.
    if (children().size() < 2)
        return false;
    const bool removed = removeInOne(child, true);
    markWhetherToAsk();
    return removed;
}

bool Journal::removeInOne(int child, bool withChild)
{
    QSqlDatabase db = database();
    if (!db.transaction()) {
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(db.lastError())));
        return false;
    }
    QStringList statements {
        QStringLiteral("DELETE FROM wrong_sums WHERE exercise_id IN (SELECT id FROM exercises WHERE child_id = ?)"),
        QStringLiteral("DELETE FROM exercises WHERE child_id = ?"),
    };
    if (withChild)
        statements << QStringLiteral("DELETE FROM children WHERE id = ?");
    QSqlQuery query(db);
    for (const QString &statement : statements) {
        query.prepare(statement);
        query.addBindValue(child);
        if (!query.exec()) {
            problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(query.lastError())));
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        problem(QStringLiteral("journal %1: cannot be written (%2)").arg(m_path, described(db.lastError())));
        db.rollback();
        return false;
    }
    settle();
    return true;
}

bool Journal::holds(const ExerciseRecord &exercise, int child)
{
    const QDateTime started = exercise.started.isValid() ? exercise.started : QDateTime::currentDateTime();
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT count(*) FROM exercises WHERE child_id = ? AND started_utc = ?"
                                 " AND first_addend = ? AND second_addend = ?"));
    query.addBindValue(child);
    query.addBindValue(started.toUTC().toString(Qt::ISODateWithMs));
    query.addBindValue(exercise.firstAddend);
    query.addBindValue(exercise.secondAddend);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

void Journal::settle()
{
    // What was committed goes from the log into the file itself, as far as
    // no reader holds it back: a copy of the file alone, made while the
    // program runs, holds every exercise written so far.
    QSqlQuery query(database());
    query.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
}

bool Journal::hasChild(int child)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT count(*) FROM children WHERE id = ?"));
    query.addBindValue(child);
    return query.exec() && query.next() && query.value(0).toInt() == 1;
}

bool Journal::setAside(const QString &why)
{
    const QFileInfo info(m_path);
    const QString stamp = m_now().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString aside;
    for (int n = 0;; ++n) {
        aside = QStringLiteral("%1/%2-%3-%4%5.%6")
                    .arg(info.absolutePath(), info.completeBaseName(), why, stamp,
                         n == 0 ? QString() : QStringLiteral("-%1").arg(n), info.suffix());
        if (!QFileInfo::exists(aside))
            break;
    }
    if (!QDir().rename(m_path, aside)) {
        problem(QStringLiteral("journal %1: cannot be set aside").arg(m_path));
        return false;
    }
    // The log and index that belong to it go with it; a new journal must
    // not find them.
    for (const QString &part : { QStringLiteral("-wal"), QStringLiteral("-shm") }) {
        if (QFileInfo::exists(m_path + part) && !QDir().rename(m_path + part, aside + part))
            QFile::remove(m_path + part);
    }
    m_setAside = aside;
    problem(QStringLiteral("journal %1: set aside as %2; a new journal is begun").arg(m_path, aside));
    return true;
}

void Journal::problem(const QString &line)
{
    m_problems << line;
}

QStringList Journal::takeProblems()
{
    return std::exchange(m_problems, {});
}
