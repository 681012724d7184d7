// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>

struct ExerciseRecord;

// The journal of every exercise played: one SQLite file, one row per
// exercise, the wrong sums of each in a table beside it. A journal that
// cannot be read (damaged, not a journal, a folder in its place, written by
// a newer program) is set aside under a name with the date and a new one is
// begun; nothing that was there is ever overwritten. The SQL beyond the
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

    // Opens the file, setting it aside and beginning a new one where it
    // cannot be used; false when no journal can be written at all. What
    // went wrong is in problems().
    bool open();
    bool isOpen() const;

    // Writes the exercises in one transaction: all of them or none. False,
    // with a problem, when they could not be written; a journal found
    // damaged meanwhile is set aside and they go into a new one.
    bool write(const QList<ExerciseRecord> &exercises, int child = UnnamedChild);

    // The children, in the order they were added; empty when the journal
    // cannot be read.
    QList<Child> children();
    bool hasChild(int child);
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
    // tell without opening it (and without loading SQL at all).
    static bool asksWhoPlays(const QString &journalPath);
    // Sets or clears the mark by the children there are now.
    void markWhetherToAsk();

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
    enum class Use { Usable, Damaged, Newer, Failed };
    Use openConnection();
    Use migrate();
    bool cutShort(const QFileInfo &file);
    // No error: all written.
    QSqlError insert(const QList<ExerciseRecord> &exercises, int child);
    void close();
    bool removeInOne(int child, bool withChild);
    static QString askMarkPath(const QString &journalPath);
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
