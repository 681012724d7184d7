// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journalwriter.h"

#include "model/exercise.h"
#include "storage/journal.h"

#include <QSet>

#include <memory>

// Lives on the writer's thread; the journal's connection is made there.
class JournalWorker : public QObject
{
    Q_OBJECT

public:
    explicit JournalWorker(const QString &path)
        : m_path(path)
    {
    }

    void open()
    {
        if (m_journal)
            return;
        m_journal = std::make_unique<Journal>(m_path);
        m_journal->open();
        report();
        if (m_journal->isOpen())
            writeWaiting();
    }

    void record(const ExerciseRecord &exercise, int child)
    {
        m_waiting << Waiting { exercise, child };
        if (m_journal)
            writeWaiting();
        else
            open();
    }

    // Every exercise handed over has opened the journal and been written
    // (or waits for a disk that never had room): nothing is left to do.
    void close() { m_journal.reset(); }

signals:
    void problem(const QString &line);
    void written(int total);
    void waiting(bool any);

private:
    void writeWaiting()
    {
        if (m_waiting.isEmpty())
            return;
        // A journal that could not be opened (a full disk, a folder that
        // cannot be written) is tried again with each exercise, never more.
        if (m_journal->isOpen() || m_journal->open()) {
            // Each child's exercises in one transaction, in the order
            // played; a child removed meanwhile takes its exercises along.
            const int before = m_total;
            while (!m_waiting.isEmpty()) {
                const int chosen = m_waiting.first().child;
                const int child = chosen == JournalWriter::FirstChild ? m_journal->firstChild() : chosen;
                QList<ExerciseRecord> same;
                for (const Waiting &waiting : std::as_const(m_waiting)) {
                    if (waiting.child != chosen)
                        break;
                    same << waiting.exercise;
                }
                const bool gone = !m_journal->hasChild(child);
                if (!gone && !m_journal->write(same, child))
                    break;
                m_waiting.remove(0, same.size());
                m_total += static_cast<int>(same.size());
            }
            if (m_total != before)
                emit written(m_total);
        }
        if (m_waiting.size() > MaxWaiting)
            m_waiting.remove(0, m_waiting.size() - MaxWaiting);
        report();
    }

    void report()
    {
        const QStringList lines = m_journal->takeProblems();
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

    QString m_path;
    std::unique_ptr<Journal> m_journal;
    struct Waiting
    {
        ExerciseRecord exercise;
        int child = JournalWriter::FirstChild;
    };
    QList<Waiting> m_waiting;
    QSet<QString> m_said;
    bool m_wasWaiting = false;
    int m_total = 0;
};

JournalWriter::JournalWriter(const QString &path, QObject *parent)
    : QObject(parent)
    , m_worker(new JournalWorker(path))
{
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // Said as it happens, also while the last exercises are written at the
    // program's end, when no event loop would carry it any more.
    connect(m_worker, &JournalWorker::problem, this, &JournalWriter::problem, Qt::DirectConnection);
    connect(m_worker, &JournalWorker::written, this, &JournalWriter::written);
    connect(m_worker, &JournalWorker::waiting, this, [this](bool any) {
        m_waiting.storeRelaxed(any ? 1 : 0);
        emit waitingChanged();
    });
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

void JournalWriter::flush()
{
    QMetaObject::invokeMethod(m_worker, [] {}, Qt::BlockingQueuedConnection);
}

#include "journalwriter.moc"
