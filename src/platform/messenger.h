// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The program's message boxes. A box waits for the user, so the windows
// say what they have to say through this interface: the program passes
// QtMessenger, tests a fake that records the messages.
class Messenger
{
public:
    virtual ~Messenger();

    // A message of the program: no icon, a single OK button.
    virtual void information(QWidget *parent, const QString &caption, const QString &text) = 0;
    // An error: the error icon, a single OK button and the standard caption
    // of an error message.
    virtual void error(QWidget *parent, const QString &text) = 0;
};

// Modal QMessageBox dialogs; Qt's own button text comes from the Polish
// translation installed at start.
class QtMessenger : public Messenger
{
public:
    void information(QWidget *parent, const QString &caption, const QString &text) override;
    void error(QWidget *parent, const QString &text) override;
};

// The caption every message of the program carries.
QString programMessageCaption();

// The standard caption of an error message.
QString errorCaption();
