// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exerciserecorder.h"
#include "storage/journal.h"

#include <QAtomicInt>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>

class JournalWorker;

// Keeps ended exercises in the journal on a thread of its own, so that a
// slow disk never holds up the child. The journal opens when asked to, or
// with the first exercise handed over: a run in which nobody plays loads
// nothing of SQL. Opening it reads every page once, on this thread: damage
// found is set aside before anything is written into it.
//
// An exercise that cannot be written (a full disk, a read-only folder)
// waits for the next one and is written with it; meanwhile the waiting
// ones are also kept in a small file (beside the journal, or in the next
// place that can be written), so that neither closing the program nor a
// kill loses them: the next run that opens the journal takes them in.
// What went wrong is said once per kind of trouble, never in a loop.
// Deleting the writer writes what is waiting first.
class JournalWriter : public QObject, public ExerciseRecorder
{
    Q_OBJECT

public:
    explicit JournalWriter(const QString &path, QObject *parent = nullptr);
    ~JournalWriter() override;

    // The folders where waiting exercises are kept, in the order tried; by
    // default the journal's own alone. Set before the first exercise.
    void setWaitingPlaces(const QStringList &folders);
    QStringList waitingPlaces() const { return m_places; }
    // The files of waiting exercises in a folder: each run writes one of
    // its own, so that two programs never write over each other's.
    static QStringList waitingFilesIn(const QString &folder);
    // Exercises of an earlier run wait in one of the places.
    bool anyWaitingFromBefore() const;

    // Opens the journal on the writer's thread now (once), rather than with
    // the first exercise.
    void open();
    void record(const ExerciseRecord &exercise) override;
    // Exercises that neither the journal nor any waiting place holds.
    int unkept() const override;
    // Whose exercises the next ones are (a child of the journal's); a child
    // removed before they are written takes them along. Until a child is
    // chosen they are the first child's.
    void setChild(int child) override;
    int child() const override;

    // Reads every page of the journal again (a reader met damage): a
    // damaged one is set aside.
    void checkPages();
    // The children, read on the writer's thread (opening the journal), to
    // `then` on this object's thread; with two or more the start asks from
    // now on.
    void readChildren(std::function<void(const QList<Journal::Child> &)> then);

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
    // The journal could not be used and went aside under this name; a new
    // one is begun in its place.
    void setAside(const QString &asidePath);
    // The children, as the journal holds them once the writer has opened
    // it (or begun a new one after setting it aside). Emitted on the
    // writer's thread.
    void childrenRead(const QList<Journal::Child> &children);

private:
    QThread m_thread;
    QStringList m_places;
    JournalWorker *m_worker = nullptr;
    QAtomicInt m_child = FirstChild;
    QAtomicInt m_waiting = 0;
    QAtomicInt m_unkept = 0;
};
