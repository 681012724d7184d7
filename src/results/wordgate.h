// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

class QPushButton;

namespace Ui {
class WordGate;
}

// The question before something is removed for good, which only an adult
// gets past: the action's button waits until the word shown in large
// letters is typed, which a child who cannot read yet cannot do. Cancel
// is the default, so Return or a press at random keeps everything.
class WordGate : public QDialog
{
    Q_OBJECT

public:
    WordGate(const QString &question, const QString &yes, const QString &word, QWidget *parent = nullptr);
    ~WordGate() override;

    // The text typed so far.
    QString typed() const;
    QPushButton *actionButton() const { return m_action; }
    QPushButton *cancelButton() const;
    Ui::WordGate &ui() { return *m_ui; }

    // Whether `typed` is `word`. Blanks around it and the letters' case do
    // not count: an adult who typed the word with Caps Lock on or a space
    // after it has shown they can read it, which is all the gate asks.
    static bool matches(const QString &typed, const QString &word);

private:
    std::unique_ptr<Ui::WordGate> m_ui;
    QString m_word;
    QPushButton *m_action;
};
