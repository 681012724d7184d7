// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/exercise.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>

// The journal of every exercise played: one SQLite file, one row per
// exercise, the wrong sums of each in a table beside it. A journal that
// cannot be used (damaged, tables that are not those of its version, a
// newer program's) and anything in its place that this program did not
// make (another program's database, a link, a folder, a pipe) is set aside
// under a name with the date and a new one is begun: nothing that was
// there is ever written into, over or through. The SQL beyond the
// connection's set-up is plain enough for PostgreSQL too.
//
// One Journal serves one thread: the connection is that thread's.
class Journal
{
public:
    // The schema this program writes; PRAGMA user_version says which one a
    // file holds.
    static constexpr int SchemaVersion = 2;
    // The child every exercise is kept for until children are named.
    static constexpr int UnnamedChild = 1;

    explicit Journal(const QString &path);
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // A child as the journal keeps it: the first name a parent gave (empty
    // for the one child kept before any was named) and one of the
    // pictures, by number.
    static constexpr int NoPicture = -1;
    struct Child
    {
        int id = UnnamedChild;
        QString name;
        int picture = NoPicture;
        friend bool operator==(const Child &, const Child &) = default;
    };

    // The journal in the user's data folder.
    static QString defaultPath();

    // How far opening looks into the file. Its place, its header and its
    // tables are looked at always; every page after a run that did not
    // end. Pages: every page also after a clean end, which at a year of
    // play takes a second or two (for the writer's thread, not a window's).
    enum class Check { Tables, Pages };
    // Opens the file, setting it aside and beginning a new one where it
    // cannot be used; false when no journal can be written at all. What
    // went wrong is in problems().
    bool open(Check check = Check::Tables);
    bool isOpen() const;
    // Lets go of the file: a window that is not shown holds nothing open.
    void close();
    // Reads every page of the open journal now; a damaged one is set aside
    // and a new one begun. False when no usable journal is open after it.
    bool checkPages();
    // Whether the error of a query means the file is damaged (rather than
    // busy, full or read-only).
    static bool meansDamage(const QSqlError &error);
    // How an exercise ended, as the journal (and a file of waiting
    // exercises) writes it; an unknown name is the arrow's.
    static QString endingName(ExerciseEvent::Ending how);
    static ExerciseEvent::Ending endingOf(const QString &name);

    // Writes the exercises in one transaction: all of them or none. False,
    // with a problem, when they could not be written; a journal found
    // damaged meanwhile is set aside and they go into a new one.
    bool write(const QList<ExerciseRecord> &exercises, int child = UnnamedChild);

    // The children, in the order they were added; empty when the journal
    // cannot be read.
    QList<Child> children();
    bool hasChild(int child);
    // Whether the exercise is in the journal already, kept for the child:
    // exercises that waited in a file are taken in once, however often
    // their taking in was cut short.
    bool holds(const ExerciseRecord &exercise, int child);
    // The child kept first: whose the exercises are when nobody was asked.
    int firstChild();
    // The new child's id, -1 when it could not be written.
    int addChild(const QString &name, int picture);
    bool renameChild(int child, const QString &name, int picture);
    // The child's exercises go, all of them or none; removing the child
    // takes the child too. The last child is never removed.
    bool removeResults(int child);
    bool removeChild(int child);

    // With two children or more, the program asks at start who plays. The
    // journal leaves a mark beside itself for that, so that a start can
    // tell without opening it (and without loading SQL at all). The mark
    // is trusted only for the journal this program last closed: one copied
    // in, or left open by a run that did not end, is looked into.
    enum class StartAsk {
        No,      // one child, or no journal: nothing to ask
        Ask,     // the mark says two children or more: ask before the exercise
        LookInto // unknown: count the children once the exercise is shown
    };
    static StartAsk whoPlaysAtStart(const QString &journalPath);
    static bool asksWhoPlays(const QString &journalPath);
    // Sets or clears the mark by the children there are now.
    void markWhetherToAsk();
    // After the last connection closed: the journal as it is now is the
    // one the mark speaks of.
    static void noteClosed(const QString &journalPath);

    // What went wrong since the last call, one line each, in Polish-free
    // plain words for stderr.
    QStringList takeProblems();

    // Where the last journal set aside went (empty if none).
    QString setAsidePath() const { return m_setAside; }
    QString path() const { return m_path; }
    QSqlDatabase database() const;

    // The time written into the names of files set aside; tests fix it.
    void setClockForNames(std::function<QDateTime()> now) { m_now = std::move(now); }

private:
    enum class Use { Usable, Damaged, Newer, Foreign, Failed };
    Use openConnection(Check check);
    Use placeOf(const QFileInfo &file);
    Use tablesOf(int version);
    Use pagesOf();
    Use migrate();
    bool reopenAfterSettingAside(Use why, Check check);
    bool cutShort(const QFileInfo &file);
    // No error: all written.
    QSqlError insert(const QList<ExerciseRecord> &exercises, int child);
    void settle();
    bool removeInOne(int child, bool withChild);
    static QString askMarkPath(const QString &journalPath);
    static QString seenMarkPath(const QString &journalPath);
    bool setAside(const QString &why);
    void problem(const QString &line);

    QString m_path;
    QString m_connection;
    QString m_setAside;
    QStringList m_problems;
    // Counted among the journals this program has open.
    bool m_counted = false;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
};
