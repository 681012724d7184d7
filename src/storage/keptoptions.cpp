// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keptoptions.h"

#include <QRegularExpression>
#include <QSettings>

#include <array>
#include <optional>

namespace KeptOptions {

namespace {

using O = OptionSet;

// Indexed by O::Count, so the order must follow that enum. The array takes its size from the enum:
// an entry too many does not compile, but one too few does and leaves a null pointer at the end.
constexpr std::array<const char *, O::CountCount> countKeys = { "Blocks", "LargestNumber" };

// Indexed by O::Switch in the same way. These names are what a user's settings already hold: under
// a new name the old entry would no longer be found and would be reported as an unknown key.
constexpr std::array<const char *, O::SwitchCount> switchKeys = {
    "AllDifferent", "ShowDigits", "SoundEffect", "Zero", "TypeTheAnswer", "TryAgain", "MarkTheAnswerRed",
};

// Each group's key, by its first member.
struct GroupKey
{
    // Must be the member that O::groupFirst() gives for the group, since groupKey() looks for
    // exactly that one.
    O::Choice first;
    const char *key;
};
constexpr GroupKey groupKeys[] = {
    { O::RBLinia, "Arrangement" }, { O::RBCircle, "Shapes" },      { O::RBBlack, "Colour" },
    { O::RBOkrzyk, "Reward" },     { O::RBAddOperPlus, "PlusSign" }, { O::RBEqOperEq, "EqualsSign" },
};

// The captions of the settings window.
constexpr std::array<const char *, O::ChoiceCount> choiceTexts = {
    "Linia", "Domino", "Losowo",
    "Kółka", "Kwadraty", "Romby", "Trójkąty", "Losowe",
    "Czarny", "Zielony", "Czerwony", "Losowy",
    "okrzyk 'tryumfu'", "oklaski", "dobrze, brawo!", "bez nagrody",
    "+", "i", "dodać",
    "=", "jest", "równa się",
};

// Both ends belong to the range: read() refuses only what lies below min or above max.
struct Limits
{
    int min;
    int max;
};
// Whatever is not EPoziom gets the limits of the largest number, so a further count would need a
// case of its own here.
Limits limitsOf(O::Count which)
{
    return which == O::EPoziom ? Limits { O::MinBlockCount, O::MaxBlockCount }
                               : Limits { O::MinLargestNumber, O::MaxLargestNumber };
}

// A value as written by hand or by the program: a string, a number (the
// registry's DWORD), or in an INI file a text with a comma, which reads as
// a list of its parts.
QString textOf(const QVariant &value)
{
    // An unquoted "dobrze, brawo!" comes from an INI file as the two parts "dobrze" and "brawo!".
    // Joined with a comma and a space they are the caption again, which choiceOf() can match.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).trimmed();
    return value.toString().trimmed();
}

// The whole text has to be one decimal number that fits an int: "6" and "06" give 6, while "6
// blocks", "0x6" and an empty text give none.
std::optional<int> numberOf(const QVariant &value)
{
    bool ok = false;
    const int number = textOf(value).toInt(&ok, 10);
    return ok ? std::optional(number) : std::nullopt;
}

// None means that the text is neither, which the caller must keep apart from false. Case does not
// matter, and a number 1 or 0 arrives here as the text "1" or "0".
std::optional<bool> switchOf(const QVariant &value)
{
    const QString text = textOf(value).toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1") || text == QLatin1String("yes")
        || text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0") || text == QLatin1String("no")
        || text == QLatin1String("off"))
        return false;
    return std::nullopt;
}

// Looks only from `first` to the end of its group, so "Zielony" is found for Colour but not for
// Shapes. This needs the members of a group to stand next to each other in O::Choice.
std::optional<O::Choice> choiceOf(O::Choice first, const QVariant &value)
{
    const QString text = textOf(value);
    for (int c = first; c <= O::groupLast(first); ++c) {
        if (text.compare(QString::fromUtf8(choiceTexts[c]), Qt::CaseInsensitive) == 0)
            return O::Choice(c);
    }
    return std::nullopt;
}

// Registry keys are found whatever their case; an INI file's are not.
#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity keyCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity keyCase = Qt::CaseSensitive;
#endif

// A key or value as a line on a terminal can show it: what is no printable
// text (a damaged file's bytes) as '?', and no longer than 40 characters.
QString shown(const QString &text)
{
    QString printable = text.left(40);
    for (QChar &c : printable) {
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            c = QLatin1Char('?');
    }
    // The length of the whole text decides: 40 characters are shown as they are, 41 become the
    // first 40 and the ellipsis.
    return text.size() > 40 ? printable + QStringLiteral("…") : printable;
}

QString shown(const QVariant &value)
{
    return shown(textOf(value));
}

// Unknown keys named one by one, up to this many; a damaged file can hold
// any number of them.
constexpr int MostUnknownKeysNamed = 5;

// For messages only: names the member that stays chosen when a value for its group is refused.
QString checkedText(const O::Values &values, O::Choice first)
{
    for (int c = first; c <= O::groupLast(first); ++c) {
        if (values.choices[c])
            return QString::fromUtf8(choiceTexts[c]);
    }
    return QStringLiteral("(none)");
}

} // namespace

QString countKey(O::Count which)
{
    return QString::fromLatin1(countKeys[which]);
}

QString switchKey(O::Switch which)
{
    return QString::fromLatin1(switchKeys[which]);
}

// Takes any member of the group, not just the first.
QString groupKey(O::Choice member)
{
    const O::Choice first = O::groupFirst(member);
    for (const GroupKey &group : groupKeys) {
        if (group.first == first)
            return QString::fromLatin1(group.key);
    }
    // Q_UNREACHABLE() promises the compiler that control never gets here, so a group without a row
    // in groupKeys would be undefined behaviour, not an empty key.
    Q_UNREACHABLE();
    return {};
}

// The same table that choiceOf() searches, so a caption written is recognised when it is read
// again.
QString choiceText(O::Choice member)
{
    return QString::fromUtf8(choiceTexts[member]);
}

// Begins with a copy of `base` and puts each good value over it: counts, switches, groups, then
// the keys beside the options. The rule about the digits is checked last, because it needs the
// counts and switches together.
Reading read(QSettings &settings, const O::Values &base, const QString &where, bool acceptLock)
{
    Reading reading;
    reading.values = base;
    // Listed before the status is asked, so that an error met while listing already shows in it.
    // The list serves again below to find unknown keys.
    const QStringList keys = settings.allKeys();
    if (settings.status() == QSettings::AccessError) {
        reading.problems << cannotBeRead(where);
        return reading;
    }
    if (settings.status() == QSettings::FormatError)
        reading.problems << QStringLiteral("%1: damaged; only its well-formed keys are read").arg(where);

    // One arg() call with all four texts fills the places in a single pass; chained calls would
    // also replace a "%2" that happens to stand in a key or value from the file.
    auto problem = [&](const QString &key, const QString &why, const QString &instead) {
        reading.problems << QStringLiteral("%1: %2: %3; %4").arg(where, key, why, instead);
    };

    // Each key looked for is added whether or not the source has it; what the source holds beyond
    // these is unknown.
    QStringList known;
    for (int i = 0; i < O::CountCount; ++i) {
        const auto which = O::Count(i);
        const QString key = countKey(which);
        known << key;
        if (!settings.contains(key))
            continue;
        const QVariant value = settings.value(key);
        const std::optional<int> number = numberOf(value);
        const Limits limits = limitsOf(which);
        const QString instead = QStringLiteral("%1 stands").arg(base.counts[i]);
        if (!number) {
            problem(key, QStringLiteral("\"%1\" is no number").arg(shown(value)), instead);
        } else if (*number < limits.min || *number > limits.max) {
            problem(key, QStringLiteral("%1 is not from %2 to %3").arg(*number).arg(limits.min).arg(limits.max),
                    instead);
        } else {
            // The number is written anew, so "06" is kept as "6": keepTheRule() compares counts as
            // text.
            reading.values.counts[i] = QString::number(*number);
            ++reading.given;
        }
    }
    for (int i = 0; i < O::SwitchCount; ++i) {
        const QString key = switchKey(O::Switch(i));
        known << key;
        if (!settings.contains(key))
            continue;
        const QVariant value = settings.value(key);
        if (const std::optional<bool> on = switchOf(value)) {
            reading.values.switches[i] = *on;
            ++reading.given;
        } else {
            problem(key, QStringLiteral("\"%1\" is neither true nor false").arg(shown(value)),
                    QStringLiteral("%1 stands").arg(base.switches[i] ? "true" : "false"));
        }
    }
    for (const GroupKey &group : groupKeys) {
        const QString key = QString::fromLatin1(group.key);
        known << key;
        if (!settings.contains(key))
            continue;
        const QVariant value = settings.value(key);
        if (const std::optional<O::Choice> member = choiceOf(group.first, value)) {
            // Sets the whole group, which also clears the member that the base had chosen.
            for (int c = group.first; c <= O::groupLast(group.first); ++c)
                reading.values.choices[c] = (c == *member);
            ++reading.given;
        } else {
            QStringList allowed;
            for (int c = group.first; c <= O::groupLast(group.first); ++c)
                allowed << QString::fromUtf8(choiceTexts[c]);
            problem(key,
                    QStringLiteral("\"%1\" is none of: %2").arg(shown(value), allowed.join(QStringLiteral(" | "))),
                    QStringLiteral("%1 stands").arg(checkedText(base, group.first)));
        }
    }
    // A key beside the options that is true or false: its value, or none
    // where it is not given or neither (then named, with what happens).
    auto readSwitch = [&](const char *name, const QString &otherwise) -> std::optional<bool> {
        const QString key = QString::fromLatin1(name);
        known << key;
        if (!settings.contains(key))
            return std::nullopt;
        const QVariant value = settings.value(key);
        const std::optional<bool> on = switchOf(value);
        if (!on)
            problem(key, QStringLiteral("\"%1\" is neither true nor false").arg(shown(value)), otherwise);
        return on;
    };
    // Without acceptLock the key is not added to `known`, so a Locked entry is reported as unknown
    // and locks nothing. With it, readSwitch() gives none both for a missing key and for a
    // mistyped value; contains() tells the two apart.
    if (acceptLock) {
        // An administrator who wrote the key meant something by it: a value
        // mistyped locks rather than leaves every child free to change the
        // options.
        if (const std::optional<bool> locked = readSwitch(LockedKey, QStringLiteral("locked")); locked)
            reading.locked = *locked;
        else if (settings.contains(QString::fromLatin1(LockedKey)))
            reading.locked = true;
    }
    reading.showFeedback = readSwitch(FeedbackKey, QStringLiteral("ignored"));
    {
        const QString key = QString::fromLatin1(LanguageKey);
        known << key;
        if (settings.contains(key)) {
            const QVariant value = settings.value(key);
            // Only the language is kept, "en" for "en_GB". An empty value is no code either and is
            // reported.
            reading.language = languageCode(value.toString());
            if (reading.language.isEmpty())
                problem(key, QStringLiteral("\"%1\" is no language code").arg(shown(value)),
                        QStringLiteral("ignored"));
        }
    }
    int unknown = 0;
    for (const QString &key : keys) {
        if (known.contains(key, keyCase))
            continue;
        // Counting goes on past the limit for the summary line: with 8 unknown keys, 5 are named
        // and "3 more" follow.
        if (++unknown <= MostUnknownKeysNamed)
            problem(shown(key), QStringLiteral("unknown key"), QStringLiteral("ignored"));
    }
    if (unknown > MostUnknownKeysNamed) {
        reading.problems << QStringLiteral("%1: %2 more unknown keys; ignored")
                                .arg(where)
                                .arg(unknown - MostUnknownKeysNamed);
    }

    // The rule, kept as the settings window keeps it: what went too far
    // goes back to the base's value, the block count first.
    auto keepTheRule = [&](const QString &key, QString &value, const QString &baseValue) {
        // `value` refers into reading.values, so the second call already sees what the first put
        // back. A count equal to the base's is passed over, since putting it back would change
        // nothing: if the file repeats the base's 6 blocks, the largest number is the one to fall
        // back.
        if (O::isFeasible(reading.values) || value == baseValue)
            return;
        // Reported before the assignment, because the message quotes the count that is about to be
        // replaced.
        problem(key,
                QStringLiteral("%1 blocks do not fit numbers up to %2 with all digits different")
                    .arg(reading.values.counts[O::EPoziom], reading.values.counts[O::ENPLiczba]),
                QStringLiteral("%1 stands").arg(baseValue));
        value = baseValue;
    };
    keepTheRule(countKey(O::EPoziom), reading.values.counts[O::EPoziom], base.counts[O::EPoziom]);
    keepTheRule(countKey(O::ENPLiczba), reading.values.counts[O::ENPLiczba], base.counts[O::ENPLiczba]);
    // Both counts are the base's by now, which leaves the switch as the last to go back. `given`
    // is not lowered for anything put back here.
    if (!O::isFeasible(reading.values)) {
        problem(switchKey(O::CBNoRepeat),
                QStringLiteral("%1 blocks do not fit numbers up to %2 with all digits different")
                    .arg(reading.values.counts[O::EPoziom], reading.values.counts[O::ENPLiczba]),
                QStringLiteral("%1 stands").arg(base.switches[O::CBNoRepeat] ? "true" : "false"));
        reading.values.switches[O::CBNoRepeat] = base.switches[O::CBNoRepeat];
    }
    return reading;
}

QString cannotBeRead(const QString &where)
{
    return QStringLiteral("%1: cannot be read; the defaults stand").arg(where);
}

QString languageCode(const QString &value)
{
    // A second part such as "_GB" or "-Hant" is allowed but not captured. "english" fails, having
    // no separator after its third letter, and so does "zh_Hant_TW" with its third part.
    static const QRegularExpression code(QStringLiteral("^([A-Za-z]{2,3})(?:[_-][A-Za-z0-9]{2,4})?$"));
    const QRegularExpressionMatch match = code.match(value.trimmed());
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// setValue() returns nothing, so a caller who must know whether the options were stored has to ask
// sync() and status().
void write(QSettings &settings, const O::Values &values)
{
    // Counts are held as text but stored as numbers; a text that is no number would be stored as
    // 0.
    for (int i = 0; i < O::CountCount; ++i)
        settings.setValue(countKey(O::Count(i)), values.counts[i].toInt());
    for (int i = 0; i < O::SwitchCount; ++i)
        settings.setValue(switchKey(O::Switch(i)), values.switches[i]);
    for (const GroupKey &group : groupKeys) {
        // A group with no member chosen writes nothing and leaves an earlier value in place; with
        // several chosen, the last one stands.
        for (int c = group.first; c <= O::groupLast(group.first); ++c) {
            if (values.choices[c])
                settings.setValue(QString::fromLatin1(group.key), QString::fromUtf8(choiceTexts[c]));
        }
    }
}

} // namespace KeptOptions
