// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exerciserecorder.h"

#include <QAtomicInt>
#include <QObject>
#include <QString>
#include <QThread>

class JournalWorker;

// Keeps ended exercises in the journal on a thread of its own, so that a
// slow disk never holds up the child. The journal opens when asked to, or
// with the first exercise handed over: a run in which nobody plays loads
// nothing of SQL. An exercise that cannot be written
// (a full disk, a read-only folder) waits for the next one and is written
// with it; what went wrong is said once per kind of trouble, never in a
// loop. Deleting the writer writes what is waiting first.
class JournalWriter : public QObject, public ExerciseRecorder
{
    Q_OBJECT

public:
    explicit JournalWriter(const QString &path, QObject *parent = nullptr);
    ~JournalWriter() override;

    // Opens the journal on the writer's thread now (once), rather than with
    // the first exercise.
    void open();
    void record(const ExerciseRecord &exercise) override;
    // Whose exercises the next ones are (a child of the journal's); a child
    // removed before they are written takes them along. Until a child is
    // chosen they are the first child's.
    static constexpr int FirstChild = 0;
    void setChild(int child);
    int child() const;

    // Waits until everything handed over so far was written or failed.
    void flush();

    // Exercises wait unwritten (a full disk, a journal that cannot be
    // opened): a parent is told so.
    bool isWaiting() const;

signals:
    // One line of trouble, for stderr (and later for the results window).
    // Emitted on the writer's thread.
    void problem(const QString &line);
    // The exercises handed over so far, this many in all, are in the
    // journal.
    void written(int total);
    // isWaiting() changed.
    void waitingChanged();

private:
    QThread m_thread;
    JournalWorker *m_worker = nullptr;
    QAtomicInt m_child = FirstChild;
    QAtomicInt m_waiting = 0;
};
