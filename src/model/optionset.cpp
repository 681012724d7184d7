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
            current[i] = wanted[i];
            tell(int(i));
        }
    }
}

struct Group
{
    OptionSet::Choice first;
    OptionSet::Choice last;
};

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
    Q_UNREACHABLE();
    return groups[0];
}

} // namespace

OptionSet::OptionSet(QObject *parent)
    : QObject(parent)
{
    resetToStartValues();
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
    return !isOn(CBNoRepeat) || count(EPoziom) <= count(ENPLiczba);
}

void OptionSet::applyDefaults()
{
    // The reward goes back to the fanfare without looking for its file;
    // only choosing it with the mouse in the settings window checks that.
    setCount(EPoziom, 4);
    setCount(ENPLiczba, 6);
    setOn(CBNoRepeat, true);
    setOn(CBShowCyfry, true);
    check(RBLinia);
    check(RBCircle);
    check(RBBlack);
    check(RBOkrzyk);
    check(RBAddOperPlus);
    check(RBEqOperEq);
    setOn(CBSoundEffect, true);
    setOn(CBZero, true);
}

void OptionSet::resetToStartValues()
{
    applyDefaults();
    setOn(CBWpiszSam, true);
    setOn(CBSprJeszRaz, true);
    setOn(CBRedWynik, true);
}

OptionSet::Values OptionSet::values() const
{
    return { m_counts, m_switches, m_choices };
}

void OptionSet::setValues(const Values &values)
{
    restore(m_counts, values.counts, [this](int i) { emit countChanged(Count(i)); });
    restore(m_switches, values.switches, [this](int i) { emit switchChanged(Switch(i)); });
    restore(m_choices, values.choices, [this](int i) { emit choiceChanged(Choice(i)); });
}
