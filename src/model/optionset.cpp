// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "optionset.h"

namespace {

// Takes each value that differs from the one wanted, and tells its index.
template <typename T, std::size_t N, typename Tell>
void restore(std::array<T, N> &current, const std::array<T, N> &wanted, Tell tell)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (current[i] != wanted[i]) {
            // The element is written before it is told, so a listener that reads it back sees the
            // new value, while later elements may still hold their old ones.
            current[i] = wanted[i];
            tell(int(i));
        }
    }
}

// A group is a run of neighbouring Choice values, with both ends included.
struct Group
{
    OptionSet::Choice first;
    OptionSet::Choice last;
};

// The ranges must cover Choice without a gap or overlap and follow its order. RBSquare is 4 and so
// falls between RBCircle (3) and RBRandomShape (7).
constexpr Group groups[] = {
    { OptionSet::RBLinia, OptionSet::RBLosowo },
    { OptionSet::RBCircle, OptionSet::RBRandomShape },
    { OptionSet::RBBlack, OptionSet::RBRandomColor },
    { OptionSet::RBOkrzyk, OptionSet::RBNoAward },
    { OptionSet::RBAddOperPlus, OptionSet::RBAddOperDodac },
    { OptionSet::RBEqOperEq, OptionSet::RBEqOperRownaSie },
};

const Group &groupOf(OptionSet::Choice member)
{
    for (const Group &g : groups) {
        if (member >= g.first && member <= g.last)
            return g;
    }
    // Only a value that is no member, such as ChoiceCount, gets here, and that is undefined
    // behaviour: callers must pass a real member.
    Q_UNREACHABLE();
    return groups[0];
}

} // namespace

OptionSet::OptionSet(QObject *parent)
    : QObject(parent)
{
    // The program's own start values.
    m_counts = { QStringLiteral("4"), QStringLiteral("6") };
    m_switches[CBNoRepeat] = true;
    m_switches[CBShowCyfry] = true;
    m_switches[CBSoundEffect] = true;
    m_switches[CBZero] = true;
    m_switches[CBWpiszSam] = true;
    m_switches[CBSprJeszRaz] = true;
    m_switches[CBRedWynik] = true;
    // One member per group, written directly because nothing can be connected to the signals yet.
    for (Choice member : { RBLinia, RBCircle, RBBlack, RBOkrzyk, RBAddOperPlus, RBEqOperEq })
        m_choices[member] = true;
    // Has to come last, as it copies what was set above for applyDefaults() to use.
    m_startValues = values();
}

QString OptionSet::countText(Count which) const
{
    return m_counts.at(which);
}

int OptionSet::count(Count which) const
{
    // The text is only ever written by setCount(), so it always converts.
    bool ok = false;
    const int value = m_counts.at(which).toInt(&ok, 10);
    Q_ASSERT(ok);
    return value;
}

void OptionSet::setCount(Count which, int value)
{
    const QString text = QString::number(value);
    // Writing the value already held is silent, so a listener that writes back what it was told
    // starts no loop.
    if (m_counts.at(which) == text)
        return;
    m_counts.at(which) = text;
    emit countChanged(which);
}

bool OptionSet::isOn(Switch which) const
{
    return m_switches.at(which);
}

void OptionSet::setOn(Switch which, bool on)
{
    if (m_switches.at(which) == on)
        return;
    m_switches.at(which) = on;
    emit switchChanged(which);
}

bool OptionSet::isChecked(Choice member) const
{
    return m_choices.at(member);
}

void OptionSet::check(Choice member)
{
    const Group &g = groupOf(member);
    // Goes in enum order and tells only real changes. From RBLinia to RBDomino the old member goes
    // off first; the other way round, both are on for a moment while RBLinia is told.
    for (int c = g.first; c <= g.last; ++c) {
        const bool checked = (c == member);
        if (m_choices.at(c) != checked) {
            m_choices.at(c) = checked;
            emit choiceChanged(Choice(c));
        }
    }
}

void OptionSet::uncheck(Choice member)
{
    if (!m_choices.at(member))
        return;
    m_choices.at(member) = false;
    emit choiceChanged(member);
}

OptionSet::Choice OptionSet::groupFirst(Choice member)
{
    return groupOf(member).first;
}

OptionSet::Choice OptionSet::groupLast(Choice member)
{
    return groupOf(member).last;
}

bool OptionSet::isFeasible() const
{
    return isFeasible(values());
}

bool OptionSet::isFeasible(const Values &values)
{
    // Compared as numbers, since as text "10" would sort before "6".
    return !values.switches[CBNoRepeat]
        || values.counts[EPoziom].toInt(nullptr, 10) <= values.counts[ENPLiczba].toInt(nullptr, 10);
}

bool OptionSet::ruleLetsRaiseBlockCount() const
{
    // With a largest number of 6, 5 blocks may become 6, but 6 may not become 7.
    return !(isOn(CBNoRepeat) && count(EPoziom) + 1 > count(ENPLiczba));
}

bool OptionSet::ruleLetsLowerLargestNumber() const
{
    return !(isOn(CBNoRepeat) && count(ENPLiczba) - 1 < count(EPoziom));
}

bool OptionSet::mayTurnOnNoRepeat() const
{
    // Already on counts as allowed, whatever the counts are.
    return isOn(CBNoRepeat) || count(ENPLiczba) >= count(EPoziom);
}

void OptionSet::applyDefaults()
{
    // The reward goes back to the fanfare without looking for its file;
    // only choosing it with the mouse in the settings window checks that.
    const Values &start = m_startValues;
    // Each step is told at once, so a listener can see a mix of old and new. Going from 2 blocks
    // and largest number 3 to 4 and 6, the set briefly holds 4 and 3.
    for (int i = 0; i < CountCount; ++i)
        setCount(Count(i), start.counts[i].toInt(nullptr, 10));
    for (Switch which : { CBNoRepeat, CBShowCyfry })
        setOn(which, start.switches[which]);
    for (int i = 0; i < ChoiceCount; ++i) {
        // check() clears the rest of the group; a group with no member checked in the start values
        // keeps its present choice.
        if (start.choices[i])
            check(Choice(i));
    }
    for (Switch which : { CBSoundEffect, CBZero })
        setOn(which, start.switches[which]);
}

void OptionSet::resetToStartValues()
{
    applyDefaults();
    for (Switch which : { CBWpiszSam, CBSprJeszRaz, CBRedWynik })
        setOn(which, m_startValues.switches[which]);
}

void OptionSet::setStartValues(const Values &values)
{
    // Only stored: the current options change at the next applyDefaults() or resetToStartValues().
    m_startValues = values;
}

OptionSet::Values OptionSet::values() const
{
    return { m_counts, m_switches, m_choices };
}

void OptionSet::setValues(const Values &values)
{
    restore(m_counts, values.counts, [this](int i) { emit countChanged(Count(i)); });
    restore(m_switches, values.switches, [this](int i) { emit switchChanged(Switch(i)); });
    // Written member by member, not through check(), so a group comes back exactly as given, even
    // with none checked.
    restore(m_choices, values.choices, [this](int i) { emit choiceChanged(Choice(i)); });
}

OptionSet::Snapshot OptionSet::snapshot() const
{
    Snapshot taken;
    taken.counts = m_counts;
    // The index is a place in SnapshotSwitches, not a Switch value; putBack() must walk the same
    // table.
    for (std::size_t i = 0; i < SnapshotSwitches.size(); ++i)
        taken.switches[i] = isOn(SnapshotSwitches[i]);
    taken.choices = m_choices;
    return taken;
}

void OptionSet::putBack(const Snapshot &snapshot)
{
    // A group that had no member checked gets none again.
    for (int i = 0; i < CountCount; ++i)
        setCount(Count(i), snapshot.counts[i].toInt(nullptr, 10));
    for (std::size_t i = 0; i < SnapshotSwitches.size(); ++i)
        setOn(SnapshotSwitches[i], snapshot.switches[i]);
    for (int i = 0; i < ChoiceCount; ++i) {
        const auto member = Choice(i);
        // With RBDomino in the snapshot and RBLinia on now, RBLinia is unchecked first, then
        // RBDomino checked.
        if (snapshot.choices[i])
            check(member);
        else if (isChecked(member))
            uncheck(member);
    }
}
