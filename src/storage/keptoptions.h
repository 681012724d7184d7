// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/optionset.h"

#include <QString>
#include <QStringList>

#include <optional>

class QSettings;

// The options as a settings file or registry key holds them: one key per
// option, in English, with the value that the settings window shows (a
// number, true or false, or the caption of the chosen member of a group).
//
//   Blocks=6
//   LargestNumber=6
//   AllDifferent=true
//   Shapes=Kwadraty
//   Reward=oklaski
//
// What is read may have been edited by hand or damaged: a bad value never
// stops anything, it falls back and is named.
namespace KeptOptions {

// The administrator's switch that keeps users from changing the options.
inline constexpr char LockedKey[] = "Locked";
// The program's language, as an ISO 639 code ("uk"); without it the
// desktop's. Not an option of the settings window: it says nothing about
// the exercises.
inline constexpr char LanguageKey[] = "Language";
// Feedback on the screen as well as in sound (a wrong sum marked, the
// praise shown): true or false, off where it is not given.
inline constexpr char FeedbackKey[] = "ShowFeedback";

// What a source of settings gave, read over the values it was read on.
struct Reading
{
    OptionSet::Values values;
    // How many options the source gave a good value for.
    int given = 0;
    // Locked=true in the source, or a Locked value that is neither true
    // nor false.
    bool locked = false;
    // The language code the source gave, empty for none.
    QString language;
    // Whether the source shows feedback on the screen; none: not given.
    std::optional<bool> showFeedback;
    // One line for each key that was not taken, or for a source that could
    // not be read: "<where>: <key>: <why>; <what stands instead>".
    QStringList problems;
};

// Reads `settings` over `base`. Each known key with a good value replaces
// the base's value; a bad one leaves the base's and is named, as is a key
// the program does not know. Where the values read break the rule that
// the block count fits the largest number (Option set), the block count
// falls back to the base's, then the largest number, then the switch for
// all-different digits, until the rule holds; `base` must keep it.
// `acceptLock` tells whether Locked is a known key of this source.
Reading read(QSettings &settings, const OptionSet::Values &base, const QString &where, bool acceptLock);

// The problem line of a source that cannot be read at all.
QString cannotBeRead(const QString &where);

// Writes every option; other keys in `settings` stay.
void write(QSettings &settings, const OptionSet::Values &values);

// Whether a language value is a code the program can take: two or three
// letters, and perhaps a region ("uk", "en_GB"); it gives the code alone.
QString languageCode(const QString &value);

// The key of each option, and the value written for it.
QString countKey(OptionSet::Count which);
QString switchKey(OptionSet::Switch which);
QString groupKey(OptionSet::Choice member);
QString choiceText(OptionSet::Choice member);

} // namespace KeptOptions
