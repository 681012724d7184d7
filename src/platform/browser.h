// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The user's default web browser: how to find it and how to start it.
//
// The lookup gives a program and a parameter template in which "%s" stands
// for the address. The program is started with an argument list and never
// through a shell, so no address or template text can become a command.
class BrowserLauncher
{
public:
    struct Browser
    {
        QString program;
        QString paramsTemplate;
    };

    virtual ~BrowserLauncher();

    virtual Browser defaultBrowser() = 0;
    // Starts the program and returns at once, without waiting for it;
    // false when it could not be started.
    virtual bool startDetached(const QString &program, const QStringList &args) = 0;
};

// The desktop's own opener of web addresses: xdg-open on Linux and the
// BSDs, open on macOS. On Windows the program is empty: the system opens the
// address itself (ShellExecute, through QDesktopServices), and only a single
// http or https address is opened.
class QtBrowserLauncher : public BrowserLauncher
{
public:
    Browser defaultBrowser() override;
    bool startDetached(const QString &program, const QStringList &args) override;
};

// The template with the address in place: the first "%s" (case-sensitive)
// becomes the address; a template without one gets the address in front.
QString browserParams(const QString &paramsTemplate, const QString &address);
