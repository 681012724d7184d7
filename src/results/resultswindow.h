// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/journal.h"

#include <QDate>
#include <QMap>
#include <QWidget>
#include <QPointer>

#include <functional>
#include <memory>

class ChildDialog;
class DaysChart;
class FactGridModel;
class JournalWriter;

namespace Ui {
class ResultsWindow;
}

// What each child knows, for parents and teachers: the facts of addition
// as a grid coloured by the child's latest tries, the last 30 days, and
// the children themselves (added, renamed, removed), with an export of
// the results for a spreadsheet and a way to remove them. Not modal: the
// exercise window goes on beside it, and what is played appears here as
// it is written.
class ResultsWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ResultsWindow(const QString &journalPath, QWidget *parent = nullptr);
    ~ResultsWindow() override;

    // The writer of the exercises being played: what it writes is shown,
    // its trouble said, and it learns of a child removed.
    void setWriter(JournalWriter *writer);

    // Reads the children and the chosen child's results again.
    void refresh();
    int shownChild() const;
    void showChild(int child);
    QList<Journal::Child> children() const { return m_children; }

    // How the window asks the user. The program's own shows dialogs; tests
    // answer in their place.
    struct Asking
    {
        // Before something is removed for good: the question, the action's
        // name and the word an adult types to go on. The text typed when the
        // action was chosen; empty: cancelled.
        std::function<QString(QWidget *, const QString &text, const QString &yes, const QString &word)> typeWord;
        // The index of the choice made; -1: none.
        std::function<int(QWidget *, const QString &text, const QStringList &choices)> choose;
        // Where to save; empty: nowhere.
        std::function<QString(QWidget *, const QString &suggested)> saveFile;
        // The dialog filled in and accepted.
        std::function<bool(ChildDialog &)> childDialog;
        // A message to read.
        std::function<void(QWidget *, const QString &text)> tell;
    };
    void setAsking(Asking asking) { m_asking = std::move(asking); }

    // The program's language as a parent chooses it: `kept` is the choice
    // kept so far (empty: the desktop's), `keep` keeps a new one and says
    // whether it could. Under an administrator's lock the choice is shown
    // and cannot be changed. Without this the window offers no choice.
    void setLanguageChoice(const QString &kept, bool locked, std::function<bool(const QString &)> keep);
    // Feedback on the screen as a parent chooses it, kept by `keep`, which
    // says whether it could; under the lock shown and not changed. Without
    // this the window offers no choice.
    void setFeedbackChoice(bool kept, bool locked, std::function<bool(bool)> keep);
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    // Files that an export must never write over besides the journal: the
    // options' files.
    void setKeptFiles(const QStringList &files) { m_keptFiles = files; }
    // The administrator's lock: the results are shown and exported, but no
    // child nor any result is added, changed or removed.
    void setLocked(bool locked);

    FactGridModel *factGrid() const { return m_grid; }
    DaysChart *daysChart() const;
    Ui::ResultsWindow &ui() { return *m_ui; }
    // The line that tells of trouble with the journal; empty if none.
    QString troubleText() const;

    // Actions of the buttons; under the lock only the export does anything.
    void addChild();
    void editChild();
    void removeChild();
    void removeResults();
    void exportResults();

signals:
    // The children as just read from the journal: after any was added,
    // renamed or removed, and whenever the window reads them again.
    void childrenRead(const QList<Journal::Child> &children);
    // Feedback on the screen was chosen on or off, and kept.
    void feedbackChosen(bool on);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool ensureOpen();
    // Asks `question` and whether the adult typed the word that removes.
    bool adultConfirms(const QString &question, const QString &yes);
    // Reads the children again and shows the same child's results, or
    // where `playing` those of the child at the exercise.
    void reload(bool playing);
    void fillChildren(int select);
    void enableButtons();
    void showResults();
    void fillLegend();
    void fitGrid();
    void fillTotals();
    void updateTrouble();
    // The child of that id among those read; none: a child with no name.
    Journal::Child child(int id) const;
    QString childName(int child) const;
    // The pictures the children have, with their names, but for `except`'s.
    QMap<int, QStringList> picturesTaken(int except) const;
    void nameChildList();
    void chooseLanguage();
    void chooseFeedback(bool on);

    std::unique_ptr<Ui::ResultsWindow> m_ui;
    FactGridModel *m_grid;
    Journal m_journal;
    QList<Journal::Child> m_children;
    QPointer<JournalWriter> m_writer;
    Asking m_asking;
    std::function<QDate()> m_today = [] { return QDate::currentDate(); };
    std::function<bool(const QString &)> m_keepLanguage;
    std::function<bool(bool)> m_keepFeedback;
    QString m_keptLanguage;
    QStringList m_keptFiles;
    bool m_locked = false;
    // The last read of the journal met damage.
    bool m_readDamage = false;
    QString m_openTrouble;
    bool m_filling = false;
};
