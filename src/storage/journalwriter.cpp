// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalwriter.h"

#include "model/exercise.h"
#include "storage/fileplace.h"
#include "storage/journal.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSet>

#include <memory>

namespace {

// Exercises waiting for the journal, as a file: one JSON object each.
const QString waitingPrefix = QStringLiteral("journal-waiting-");
const QString waitingSuffix = QStringLiteral(".json");
const QString formatKey = QStringLiteral("welmora-waiting-exercises");
constexpr int WaitingFormat = 1;

QJsonValue optionalMs(const std::optional<int> &ms)
{
    return ms ? QJsonValue(*ms) : QJsonValue(QJsonValue::Null);
}

std::optional<int> optionalMs(const QJsonValue &value)
{
    return value.isDouble() ? std::optional<int>(value.toInt()) : std::nullopt;
}

QJsonObject toJson(const ExerciseRecord &r, int child)
{
    QJsonArray wrong;
    for (const ExerciseRecord::WrongSum &w : r.wrongSums)
        wrong.append(QJsonArray { w.typed, w.ms });
    return QJsonObject {
        { QStringLiteral("child"), child },
        { QStringLiteral("started"), r.started.toString(Qt::ISODateWithMs) },
        { QStringLiteral("first"), r.firstAddend },
        { QStringLiteral("second"), r.secondAddend },
        { QStringLiteral("plus"), r.plusWord },
        { QStringLiteral("equals"), r.equalsWord },
        { QStringLiteral("blocks"), r.blockCount },
        { QStringLiteral("largest"), r.largestNumber },
        { QStringLiteral("typing"), r.typing },
        { QStringLiteral("msToFirstBlock"), optionalMs(r.msToFirstBlock) },
        { QStringLiteral("msToJoin"), optionalMs(r.msToJoin) },
        { QStringLiteral("msToRightSum"), optionalMs(r.msToRightSum) },
        { QStringLiteral("wrongSums"), wrong },
        { QStringLiteral("hint"), r.hint },
        { QStringLiteral("finished"), r.finished },
        { QStringLiteral("ending"), Journal::endingName(r.ending) },
    };
}

// An exercise as the file keeps it; none where a value is not what this
// program writes.
std::optional<std::pair<ExerciseRecord, int>> fromJson(const QJsonValue &value)
{
    const QJsonObject o = value.toObject();
    ExerciseRecord r;
    r.started = QDateTime::fromString(o.value(QStringLiteral("started")).toString(), Qt::ISODateWithMs);
    for (const char *key : { "child", "first", "second", "blocks", "largest" }) {
        if (!o.value(QLatin1String(key)).isDouble())
            return std::nullopt;
    }
    if (!r.started.isValid())
        return std::nullopt;
    r.firstAddend = o.value(QStringLiteral("first")).toInt();
    r.secondAddend = o.value(QStringLiteral("second")).toInt();
    r.plusWord = o.value(QStringLiteral("plus")).toString();
    r.equalsWord = o.value(QStringLiteral("equals")).toString();
    r.blockCount = o.value(QStringLiteral("blocks")).toInt();
    r.largestNumber = o.value(QStringLiteral("largest")).toInt();
    r.typing = o.value(QStringLiteral("typing")).toBool();
    r.msToFirstBlock = optionalMs(o.value(QStringLiteral("msToFirstBlock")));
    r.msToJoin = optionalMs(o.value(QStringLiteral("msToJoin")));
    r.msToRightSum = optionalMs(o.value(QStringLiteral("msToRightSum")));
    for (const QJsonValue &w : o.value(QStringLiteral("wrongSums")).toArray())
        r.wrongSums << ExerciseRecord::WrongSum { w.toArray().at(0).toInt(), w.toArray().at(1).toInt() };
    r.hint = o.value(QStringLiteral("hint")).toBool();
    r.finished = o.value(QStringLiteral("finished")).toBool();
    r.ending = Journal::endingOf(o.value(QStringLiteral("ending")).toString());
    return std::pair { r, o.value(QStringLiteral("child")).toInt() };
}


} // namespace

// Lives on the writer's thread; the journal's connection is made there.
class JournalWorker : public QObject
{
    Q_OBJECT

public:
    JournalWorker(const QString &path, const QStringList &places)
        : m_path(path)
        , m_places(places)
        , m_ownFile(waitingPrefix + QString::number(QRandomGenerator::global()->generate64(), 16) + waitingSuffix)
    {
    }

    void setPlaces(const QStringList &places) { m_places = places; }

    void open()
    {
        if (m_journal)
            return;
        takeInWaiting();
        m_journal = std::make_unique<Journal>(m_path);
        m_journal->open(Journal::Check::Pages);
        noteSetAside();
        if (m_journal->isOpen()) {
            emit childrenRead(m_journal->children());
            writeWaiting();
            return;
        }
        // What was handed over before waits in a file until the journal
        // can be opened.
        if (!m_waiting.isEmpty())
            keepWaitingInFile();
        report();
    }

    void record(const ExerciseRecord &exercise, int child)
    {
        m_waiting << Waiting { exercise, child };
        if (m_journal)
            writeWaiting();
        else
            open();
    }

    void checkPages()
    {
        if (!m_journal) {
            open();
            return;
        }
        m_journal->checkPages();
        noteSetAside();
        // A journal set aside takes its children with it.
        if (m_journal->isOpen())
            emit childrenRead(m_journal->children());
        report();
    }

    QList<Journal::Child> readChildren()
    {
        open();
        QList<Journal::Child> children;
        if (m_journal->isOpen()) {
            children = m_journal->children();
            m_journal->markWhetherToAsk();
        }
        report();
        return children;
    }

    // Every exercise handed over has opened the journal and been written
    // (or waits in a file, or for a disk that never had room): nothing is
    // left to do.
    void close()
    {
        if (!m_journal)
            return;
        m_journal.reset();
        Journal::noteClosed(m_path);
    }

signals:
    void problem(const QString &line);
    void written(int total);
    void waiting(bool any);
    void unkept(int count);
    void setAside(const QString &asidePath);
    void childrenRead(const QList<Journal::Child> &children);

private:
    struct Waiting
    {
        ExerciseRecord exercise;
        int child = JournalWriter::FirstChild;
        // Taken in from a file of waiting exercises: a run cut short may
        // have written it to the journal already.
        bool fromFile = false;
    };

    void writeWaiting()
    {
        if (m_waiting.isEmpty())
            return;
        // A journal that could not be opened (a full disk, a folder that
        // cannot be written) is tried again with each exercise, never more.
        if (m_journal->isOpen() || m_journal->open(Journal::Check::Pages)) {
            // Each child's exercises in one transaction, in the order
            // played; a child removed meanwhile takes its exercises along.
            const int before = m_total;
            while (!m_waiting.isEmpty()) {
                const int chosen = m_waiting.first().child;
                const int child = chosen == JournalWriter::FirstChild ? m_journal->firstChild() : chosen;
                QList<ExerciseRecord> same;
                qsizetype taken = 0;
                for (const Waiting &waiting : std::as_const(m_waiting)) {
                    if (waiting.child != chosen)
                        break;
                    ++taken;
                    if (!waiting.fromFile || !m_journal->holds(waiting.exercise, child))
                        same << waiting.exercise;
                }
                const bool gone = !m_journal->hasChild(child);
                if (!gone && !m_journal->write(same, child))
                    break;
                m_waiting.remove(0, taken);
                m_total += static_cast<int>(taken);
            }
            noteSetAside();
            if (m_total != before)
                emit written(m_total);
        }
        if (m_waiting.size() > MaxWaiting)
            m_waiting.remove(0, m_waiting.size() - MaxWaiting);
        keepWaitingInFile();
        report();
    }

    // The waiting exercises of earlier runs (and of this one's earlier
    // journal, where it waited) go first, each once.
    void takeInWaiting()
    {
        QList<Waiting> taken;
        QSet<QString> seen;
        for (const QString &folder : std::as_const(m_places)) {
            for (const QString &path : JournalWriter::waitingFilesIn(folder)) {
                QFile file(path);
                if (!FilePlace::isOwnFile(path) || !file.open(QIODevice::ReadOnly))
                    continue;
                const QJsonDocument document = QJsonDocument::fromJson(file.read(MaxFileBytes));
                file.close();
                const QJsonObject top = document.object();
                const QJsonArray exercises = top.value(QStringLiteral("exercises")).toArray();
                bool whole = top.value(formatKey).toInt() == WaitingFormat;
                QList<Waiting> these;
                for (const QJsonValue &value : exercises) {
                    const auto exercise = fromJson(value);
                    whole = whole && exercise;
                    if (!exercise)
                        break;
                    these << Waiting { exercise->first, exercise->second, true };
                }
                if (!whole) {
                    setFileAside(path);
                    continue;
                }
                for (const Waiting &w : std::as_const(these)) {
                    const QString key = QStringLiteral("%1 %2 %3 %4")
                                            .arg(w.child)
                                            .arg(w.exercise.started.toString(Qt::ISODateWithMs))
                                            .arg(w.exercise.firstAddend)
                                            .arg(w.exercise.secondAddend);
                    if (!seen.contains(key)) {
                        seen.insert(key);
                        taken << w;
                    }
                }
                m_takenFiles << path;
            }
        }
        m_waiting = taken + m_waiting;
    }

    // Keeps the waiting exercises in a file of this run's own, in the first
    // place that takes it, and then lets go of every other file they were
    // in; with none waiting, of every file.
    void keepWaitingInFile()
    {
        QString keptIn;
        if (!m_waiting.isEmpty()) {
            QJsonArray all;
            for (const Waiting &w : std::as_const(m_waiting))
                all.append(toJson(w.exercise, w.child));
            const QByteArray bytes =
                QJsonDocument(QJsonObject { { formatKey, WaitingFormat }, { QStringLiteral("exercises"), all } })
                    .toJson(QJsonDocument::Compact);
            for (const QString &folder : std::as_const(m_places)) {
                const QString path = QDir(folder).filePath(m_ownFile);
                // Never into or through what is not this program's own,
                // not even a link that leads nowhere yet.
                if (!FilePlace::mayBeMade(path))
                    continue;
                QSaveFile file(path);
                if (QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                    && file.commit()) {
                    keptIn = path;
                    break;
                }
            }
            if (keptIn.isEmpty() && !m_saidUnkept) {
                m_saidUnkept = true;
                emit problem(QStringLiteral("journal %1: exercises wait (%2), and no file could be written to"
                                            " keep them after the program closes")
                                 .arg(m_path)
                                 .arg(m_waiting.size()));
            }
            emit unkept(keptIn.isEmpty() ? static_cast<int>(m_waiting.size()) : 0);
            if (keptIn.isEmpty())
                return;
        } else {
            emit unkept(0);
        }
        QStringList gone = m_takenFiles;
        for (const QString &folder : std::as_const(m_places))
            gone << QDir(folder).filePath(m_ownFile);
        for (const QString &path : std::as_const(gone)) {
            if (path != keptIn && FilePlace::isOwnFile(path))
                QFile::remove(path);
        }
        m_takenFiles.clear();
    }

    void setFileAside(const QString &path)
    {
        // Renamed out of the files that are taken in: never read again,
        // never written over.
        const QFileInfo info(path);
        const QString aside = info.absoluteDir().filePath(
            QStringLiteral("%1-damaged-%2.txt")
                .arg(info.completeBaseName(), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"))));
        const bool moved = QDir().rename(path, aside);
        emit problem(moved ? QStringLiteral("journal %1: waiting exercises in %2 cannot be read; set aside as %3")
                                 .arg(m_path, path, aside)
                           : QStringLiteral("journal %1: waiting exercises in %2 cannot be read").arg(m_path, path));
    }

    void noteSetAside()
    {
        const QString aside = m_journal->setAsidePath();
        if (aside.isEmpty() || aside == m_saidAside)
            return;
        m_saidAside = aside;
        emit setAside(aside);
    }

    void report()
    {
        const QStringList lines = m_journal ? m_journal->takeProblems() : QStringList();
        if (m_waiting.isEmpty() == m_wasWaiting) {
            m_wasWaiting = !m_waiting.isEmpty();
            emit waiting(m_wasWaiting);
        }
        for (const QString &line : lines) {
            // The same trouble is said once, whatever exercise meets it.
            const QString kind = line.section(QLatin1Char('('), 0, 0);
            if (m_said.contains(kind))
                continue;
            m_said.insert(kind);
            emit problem(line);
        }
    }

    // A day of play, at most, waits in memory for a disk with room.
    static constexpr int MaxWaiting = 1000;
    // Far more than a day of play takes as a file.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

    QString m_path;
    QStringList m_places;
    QString m_ownFile;
    QStringList m_takenFiles;
    std::unique_ptr<Journal> m_journal;
    QList<Waiting> m_waiting;
    QSet<QString> m_said;
    QString m_saidAside;
    bool m_wasWaiting = false;
    bool m_saidUnkept = false;
    int m_total = 0;
};

JournalWriter::JournalWriter(const QString &path, QObject *parent)
    : QObject(parent)
    , m_places { QFileInfo(path).absolutePath() }
    , m_worker(new JournalWorker(path, m_places))
{
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Said as it happens, also while the last exercises are written at the
    // program's end, when no event loop would carry it any more.
    connect(m_worker, &JournalWorker::problem, this, &JournalWriter::problem, Qt::DirectConnection);
    connect(m_worker, &JournalWorker::childrenRead, this, &JournalWriter::childrenRead, Qt::DirectConnection);
    connect(m_worker, &JournalWorker::written, this, &JournalWriter::written);
    connect(m_worker, &JournalWorker::setAside, this, &JournalWriter::setAside);
    connect(m_worker, &JournalWorker::waiting, this, [this](bool any) {
        m_waiting.storeRelaxed(any ? 1 : 0);
        emit waitingChanged();
    });
    // Known at once: the window asks it as the program closes.
    connect(
        m_worker, &JournalWorker::unkept, this, [this](int count) { m_unkept.storeRelaxed(count); },
        Qt::DirectConnection);
    m_thread.setObjectName(QStringLiteral("journal"));
    m_thread.start(QThread::LowPriority);
}

JournalWriter::~JournalWriter()
{
    // What is waiting is written before the thread ends, and the connection
    // is closed on the thread that made it.
    QMetaObject::invokeMethod(m_worker, &JournalWorker::close, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void JournalWriter::setWaitingPlaces(const QStringList &folders)
{
    m_places = folders;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, folders] { worker->setPlaces(folders); },
                              Qt::QueuedConnection);
}

QStringList JournalWriter::waitingFilesIn(const QString &folder)
{
    // Matched by hand: a name filter would load the regular expressions
    // at every start.
    QStringList files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        if (name.startsWith(waitingPrefix) && name.endsWith(waitingSuffix))
            files << dir.filePath(name);
    }
    return files;
}

bool JournalWriter::anyWaitingFromBefore() const
{
    for (const QString &folder : m_places) {
        if (!waitingFilesIn(folder).isEmpty())
            return true;
    }
    return false;
}

void JournalWriter::open()
{
    QMetaObject::invokeMethod(m_worker, &JournalWorker::open, Qt::QueuedConnection);
}

void JournalWriter::record(const ExerciseRecord &exercise)
{
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, exercise, child = m_child.loadRelaxed()] { worker->record(exercise, child); },
        Qt::QueuedConnection);
}

int JournalWriter::unkept() const
{
    return m_unkept.loadRelaxed();
}

void JournalWriter::setChild(int child)
{
    m_child.storeRelaxed(child);
}

int JournalWriter::child() const
{
    return m_child.loadRelaxed();
}

bool JournalWriter::isWaiting() const
{
    return m_waiting.loadRelaxed() != 0;
}

void JournalWriter::checkPages()
{
    QMetaObject::invokeMethod(m_worker, &JournalWorker::checkPages, Qt::QueuedConnection);
}

void JournalWriter::readChildren(std::function<void(const QList<Journal::Child> &)> then)
{
    QMetaObject::invokeMethod(
        m_worker,
        // The writer outlives the worker's queue (its destructor waits for
        // it), and what is posted to it after its end is dropped.
        [worker = m_worker, self = this, then = std::move(then)] {
            const QList<Journal::Child> children = worker->readChildren();
            QMetaObject::invokeMethod(self, [then, children] { then(children); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void JournalWriter::flush()
{
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

#include "journalwriter.moc"
