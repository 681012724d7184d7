// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tdzialanie.h"

#include "blocks/tmojpanel.h"
#include "blocks/exercisestate.h"
#include "model/u_obdzielacz.h"
#include "platform/systemservices.h"
#include "model/optionset.h"

#include <QWidget>

using O = OptionSet;

TDzialanie::TDzialanie(ExerciseState &exercise, const QWidget *problemLabel)
    : m_exercise(exercise)
    , m_problemLabel(problemLabel)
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

void TDzialanie::Build()
{
    const int blockCount = m_exercise.Obdzielacz->BlockCount;
    QSet<int> usedEntries;
    for (int k = 1; k <= AddendCount; ++k) {
        int i;
        // The block count is at least the number of addends (the placement
        // keeps it from 2 to 13), so an unused entry is always left.
        do {
            i = m_exercise.random.below(blockCount) + 1;
        } while (usedEntries.contains(i) && usedEntries.size() < blockCount);
        usedEntries.insert(i);
        const TMojPanel *block = m_exercise.Blocks[i];
        Addends[k] = block ? block->GetValue() : 0;
    }

    Sum = 0;
    for (int k = 1; k <= AddendCount; ++k)
        Sum = static_cast<std::int16_t>(Sum + Addends[k]);

    ValueSet.clear();
    for (int k = 1; k <= AddendCount; ++k) {
        if (Addends[k] >= 0 && Addends[k] <= 100)
            ValueSet.insert(Addends[k]);
    }

    const O &options = m_exercise.options;
    if (options.isChecked(O::RBAddOperPlus))
        PlusWord = QStringLiteral("+");
    if (options.isChecked(O::RBAddOperAnd))
        PlusWord = QStringLiteral("i");
    if (options.isChecked(O::RBAddOperDodac))
        PlusWord = QStringLiteral("dodać");

    if (options.isChecked(O::RBEqOperEq))
        EqualsWord = QStringLiteral("=");
    if (options.isChecked(O::RBEqOperIs))
        EqualsWord = QStringLiteral("jest");
    if (options.isChecked(O::RBEqOperRownaSie))
        EqualsWord = QStringLiteral("równa się");

    ResultLeft = m_problemLabel->x() + resultOffset(PlusWord, EqualsWord);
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

TMojPanel *TDzialanie::FirstAddendBlock() const
{
    const auto &blocks = m_exercise.Blocks;
    const int blockCount = m_exercise.Obdzielacz->BlockCount;
    TMojPanel *result = nullptr;
    for (int i = 1; i <= blockCount; ++i) {
        TMojPanel *block = blocks[i];
        if (block && block->InProblem && block->GetValue() == Addends[1])
            result = block;
    }
    if (Addends[1] == Addends[2]) {
        int best = 999999;
        for (int i = 1; i <= blockCount; ++i) {
            TMojPanel *block = blocks[i];
            if (block && block->InProblem && block->x() < best) {
                best = block->x();
                result = block;
            }
        }
    }
    return result;
}

TMojPanel *TDzialanie::SecondAddendBlock() const
{
    const TMojPanel *first = FirstAddendBlock();
    TMojPanel *result = nullptr;
    for (int i = 1; i <= m_exercise.Obdzielacz->BlockCount; ++i) {
        TMojPanel *block = m_exercise.Blocks[i];
        if (block && block->InProblem && block != first)
            result = block;
    }
    return result;
}
