// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "droprule.h"

#include "blocks/blockboard.h"
#include "blocks/placement.h"
#include "blocks/tmojpanel.h"
#include "model/exercise.h"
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
    BlockBoard &ex = block.m_board;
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
    const bool entering = checker.EntersArea(block.y(), block.inProblem());
    const bool leaving = checker.LeavesArea(block.y(), block.inProblem());

    Exercise &exercise = ex.exercise;
    const int index = block.tableIndex();
    if (entering) {
        exercise.putIntoArea(index);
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
        exercise.takeOutOfArea(index);
        --checker.InCount;
        if (checker.InCount == 0)
            checker.Beeped = false;
    }
    block.updateAccessibleName();

    if (!checker.Check(*ex.Dzialanie, exercise.valuesInArea())) {
        block.hideAllPaws();
        return;
    }

    const QList<TBlockRecord> records = blockRecords(ex);
    exercise.setAddendBlocks(ex.Dzialanie->FirstAddendBlock(records), ex.Dzialanie->SecondAddendBlock(records));
    TMojPanel *first = ex.FirstAddendPanel();
    TMojPanel *second = ex.SecondAddendPanel();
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
    // The window shows the answer control and begins the merge.
    exercise.join();
    first->BlokujHandlery();
    second->BlokujHandlery();
}

} // namespace DropRule
