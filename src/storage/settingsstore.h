// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/optionset.h"
#include "storage/optionkeeper.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QSettings;

// Where the options are kept between runs, and what a run starts with.
//
// The user's own options: ~/.config/Welmora/welmora.conf on Linux (an INI
// file; XDG_CONFIG_HOME moves it), HKEY_CURRENT_USER\Software\Welmora on
// Windows. An administrator's defaults for the whole computer: the first
// Welmora/welmora.conf in the folders of XDG_CONFIG_DIRS (/etc/xdg when it
// is not set), HKEY_LOCAL_MACHINE\Software\Policies\Welmora on Windows.
class SettingsStore : public OptionKeeper
{
public:
    // The platform's places.
    SettingsStore();
    // Places of the caller's choice: the user's, and the administrator's
    // (empty for none); INI files, or registry keys on Windows.
    enum class Kind { IniFiles, RegistryKeys };
    SettingsStore(const QString &userPlace, const QString &adminPlace, Kind kind = Kind::IniFiles);

    struct Start
    {
        // The options the run starts with, administrator's and user's read
        // over the program's own start values.
        OptionSet::Values values;
        // What "Wartości domyśne" gives: the administrator's values, the
        // program's own where the administrator set nothing.
        OptionSet::Values defaults;
        // Something was kept: without it every value is the program's own
        // and the run starts exactly as if there were no store.
        bool anythingKept = false;
        // The administrator keeps users from changing the options.
        bool locked = false;
        // The language chosen for the program: the user's, else the
        // administrator's (only the administrator's under the lock); empty
        // for the desktop's.
        QString language;
        // Feedback on the screen: the user's choice, else the
        // administrator's (only the administrator's under the lock); off
        // where neither chose.
        bool showFeedback = false;
        // One line for each value not taken, naming the place and the key.
        QStringList problems;
    };
    // A place that is not a file (a FIFO, a device) is not read: it is
    // named among the problems and the defaults stand.
    Start load() const;

    // Writes every option to the user's place, at once and whole: another
    // program reading meanwhile finds the old options or the new ones.
    // Nothing is written over a place that is not a file (a FIFO, a
    // device): false, as for a place that cannot be written.
    bool keep(const OptionSet::Values &values) override;
    QString userPlace() const override;
    // The files the options are read from and kept in: the user's, and the
    // administrator's where there is one. None where they are registry keys.
    QStringList files() const;

    // Keeps the user's choice of language, or forgets it (empty: the
    // desktop's language), leaving every other key as it is.
    bool keepLanguage(const QString &code);
    // Keeps the user's choice of feedback on the screen.
    bool keepFeedback(bool on);

private:
    bool writeUserPlace(const std::function<void(QSettings &)> &change);

    QString m_userFile;
    QString m_adminFile;
    bool m_native = false;
};
