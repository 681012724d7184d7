// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "droprule.h"

#include "blocks/exercisestate.h"
#include "blocks/placement.h"
#include "blocks/tmojpanel.h"
#include "model/optionset.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"
#include "sound/soundoutput.h"

#include <QList>
#include <QScopedValueRollback>

#include <cstdlib>

namespace DropRule {

void blockDropped(TMojPanel &block)
{
    ExerciseState &ex = block.m_exercise;
    TSprawdzacz &checker = *ex.Sprawdzacz;

    // What the rule does (dimming blocks, moving the focus) must not start
    // it again inside itself.
    if (ex.DropRuleRunning)
        return;
    const QScopedValueRollback running(ex.DropRuleRunning, true);

    // A block lifted by the keys stays out of another block's drop: it goes
    // back where it was lifted from, where the rule last saw it, before the
    // rule looks at the blocks. (A mouse press on another block has put it
    // back already; this is a drag begun before the lift.)
    for (int i = 1; i <= ex.Obdzielacz->BlockCount; ++i) {
        if (TMojPanel *other = ex.Blocks[i]; other && other != &block && other->m_lifted)
            other->cancelLift();
    }

    // Both are decided on the drop's position before anything changes.
    const bool entering = checker.EntersArea(block.y(), block.InProblem);
    const bool leaving = checker.LeavesArea(block.y(), block.InProblem);

    if (entering) {
        block.InProblem = true;
        if (block.WchodziwSkladDzialania() && !checker.Beeped) {
            if (ex.options.isOn(OptionSet::CBSoundEffect)) {
                ex.sound.beep();
                checker.Beeped = true;
            }
            block.PrzesunNaWierszZadania();
        }
        ++checker.InCount;
    }
    if (leaving) {
        block.InProblem = false;
        --checker.InCount;
        if (checker.InCount == 0)
            checker.Beeped = false;
    }
    block.updateAccessibleName();

    QList<int> valuesInArea;
    for (int i = 1; i <= ex.Obdzielacz->BlockCount; ++i) {
        if (const TMojPanel *other = ex.Blocks[i]; other && other->InProblem)
            valuesInArea << other->GetValue();
    }
    if (!checker.Check(*ex.Dzialanie, valuesInArea)) {
        block.hideAllPaws();
        return;
    }

    const QList<TBlockRecord> records = blockRecords(ex);
    ex.FirstAddendPanel = ex.Blocks[ex.Dzialanie->FirstAddendBlock(records)];
    ex.SecondAddendPanel = ex.Blocks[ex.Dzialanie->SecondAddendBlock(records)];
    TMojPanel *first = ex.FirstAddendPanel;
    TMojPanel *second = ex.SecondAddendPanel;
    if (!first || !second)
        return;
    if (!first->PawShown)
        first->WystawLapke();

    // One-sided: the second block's left edge near the first one's right
    // edge, their tops near each other.
    const int dx = std::abs(first->x() + first->width() - second->x());
    const int dy = std::abs(first->y() - second->y());
    if (dx > TMojPanel::SnapTolerance || dy > TMojPanel::SnapTolerance)
        return;

    first->PrzesunNaWierszZadania();
    second->dosunDo(*first);
    DimOtherBlocks(ex);
    if (ex.host)
        ex.host->showAnswerControl();
    first->BlokujHandlery();
    second->BlokujHandlery();
    if (ex.host)
        ex.host->startMerge();
}

} // namespace DropRule
