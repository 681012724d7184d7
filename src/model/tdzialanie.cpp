// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tdzialanie.h"

#include "model/optionset.h"
#include "platform/systemservices.h"

using O = OptionSet;

TDzialanie::TDzialanie(const OptionSet &options, RandomSource &random, int problemLeft)
    : m_options(options)
    , m_random(random)
    , m_problemLeft(problemLeft)
{
}

int TDzialanie::resultOffset(const QString &plusWord, const QString &equalsWord)
{
    // Measured once on the designed font; the offsets are not rescaled.
    struct Row
    {
        const char16_t *plus;
        const char16_t *equals;
        int offset;
    };
    static constexpr Row rows[] = {
        { u"+", u"=", 116 },     { u"+", u"jest", 160 },     { u"+", u"równa się", 260 },
        { u"i", u"=", 106 },     { u"i", u"jest", 150 },     { u"i", u"równa się", 250 },
        { u"dodać", u"=", 196 }, { u"dodać", u"jest", 240 }, { u"dodać", u"równa się", 340 },
    };
    for (const Row &row : rows) {
        if (plusWord == QStringView(row.plus) && equalsWord == QStringView(row.equals))
            return row.offset;
    }
    return -1;
}

void TDzialanie::Build(const QList<int> &blockValues)
{
    const int blockCount = static_cast<int>(blockValues.size());
    QSet<int> usedEntries;
    for (int k = 1; k <= AddendCount; ++k) {
        int i;
        // The block count is at least the number of addends (the placement
        // keeps it from 2 to 13), so an unused entry is always left.
        do {
            i = m_random.below(blockCount) + 1;
        } while (usedEntries.contains(i) && usedEntries.size() < blockCount);
        usedEntries.insert(i);
        Addends[k] = static_cast<std::int16_t>(i >= 1 && i <= blockCount ? blockValues[i - 1] : 0);
    }

    Sum = 0;
    for (int k = 1; k <= AddendCount; ++k)
        Sum = static_cast<std::int16_t>(Sum + Addends[k]);

    ValueSet.clear();
    for (int k = 1; k <= AddendCount; ++k) {
        if (Addends[k] >= 0 && Addends[k] <= 100)
            ValueSet.insert(Addends[k]);
    }

    // The words of the settings window's choices, in the program's
    // language.
    const O &options = m_options;
    if (options.isChecked(O::RBAddOperPlus))
        PlusWord = QStringLiteral("+");
    if (options.isChecked(O::RBAddOperAnd))
        //: The plus word of a problem such as "3 i 4 jest": as the settings
        //: window's choice says it, and short enough to read at a glance.
        PlusWord = tr("i");
    if (options.isChecked(O::RBAddOperDodac))
        //: The plus word of a problem such as "3 dodać 4 równa się".
        PlusWord = tr("dodać");

    if (options.isChecked(O::RBEqOperEq))
        EqualsWord = QStringLiteral("=");
    if (options.isChecked(O::RBEqOperIs))
        //: The equals word of a problem such as "3 + 4 jest", before the
        //: answer box.
        EqualsWord = tr("jest");
    if (options.isChecked(O::RBEqOperRownaSie))
        //: The longer equals word of a problem such as "3 + 4 równa się".
        EqualsWord = tr("równa się");

    int offset = resultOffset(PlusWord, EqualsWord);
    if (offset < 0 && m_wordWidth) {
        // Words of another language stand where the Polish ones would, the
        // answer box as far after them as after "+" and "=".
        const QString plus = QStringLiteral("+");
        const QString equals = QStringLiteral("=");
        offset = resultOffset(plus, equals) + m_wordWidth(PlusWord) - m_wordWidth(plus)
            + m_wordWidth(EqualsWord) - m_wordWidth(equals);
    }
    ResultLeft = m_problemLeft + offset;
}

QString TDzialanie::GetText() const
{
    QString text;
    for (int k = 1; k <= AddendCount; ++k) {
        text += QString::number(Addends[k]);
        if (k != AddendCount)
            text += QLatin1Char(' ') + PlusWord + QLatin1Char(' ');
        else
            text += QLatin1Char(' ') + EqualsWord;
    }
    return text;
}

int TDzialanie::FirstAddendBlock(const QList<TBlockRecord> &blocks) const
{
    int result = 0;
    for (int i = 1; i <= blocks.size(); ++i) {
        const TBlockRecord &block = blocks[i - 1];
        if (block.inProblem && block.value == Addends[1])
            result = i;
    }
    if (Addends[1] == Addends[2]) {
        int best = 999999;
        for (int i = 1; i <= blocks.size(); ++i) {
            const TBlockRecord &block = blocks[i - 1];
            if (block.inProblem && block.left < best) {
                best = block.left;
                result = i;
            }
        }
    }
    return result;
}

int TDzialanie::SecondAddendBlock(const QList<TBlockRecord> &blocks) const
{
    const int first = FirstAddendBlock(blocks);
    int result = 0;
    for (int i = 1; i <= blocks.size(); ++i) {
        if (blocks[i - 1].inProblem && i != first)
            result = i;
    }
    return result;
}
