// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

class BrowserLauncher;
class Messenger;

namespace Ui {
class TFOprogramie;
}

// The about window: what the program is for, and the maker's page.
class TFOprogramie : public QDialog
{
    Q_OBJECT

public:
    // Without a browser launcher or a messenger the window uses the
    // desktop's own; neither is owned when given.
    explicit TFOprogramie(QWidget *parent = nullptr, BrowserLauncher *browser = nullptr,
                          Messenger *messenger = nullptr);
    ~TFOprogramie() override;

    // The picture or the link clicked: opens the maker's web page in the
    // user's browser.
    void OtworzStrone();

    // Replaces the first line of the description.
    void setTitleLine(const QString &title);
    // Adds a line after the description.
    void appendNotice(const QString &notice);
    QStringList memoLines() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyDesignFonts();
    void showLogo();

    // The hand pointer over the logo.
    void Image3MouseEnter(QWidget *sender);
    void Image3MouseLeave(QWidget *sender);
    void LWebLinkMouseEnter();
    void LWebLinkMouseLeave();

    std::unique_ptr<Ui::TFOprogramie> m_ui;
    std::unique_ptr<BrowserLauncher> m_ownBrowser;
    std::unique_ptr<Messenger> m_ownMessenger;
    BrowserLauncher *m_browser;
    Messenger *m_messenger;
};

// A web address as people write it: without its scheme and without a
// trailing slash ("https://example.org/" gives "example.org").
QString shortWebAddress(const QString &address);
