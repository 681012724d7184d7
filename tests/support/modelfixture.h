// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakes.h"

#include "blocks/tmojpanel.h"
#include "blocks/blockboard.h"
#include "blocks/placement.h"
#include "model/exercise.h"
#include "model/screenscale.h"
#include "model/tdzialanie.h"
#include "model/u_obdzielacz.h"
#include "model/u_sprawdzacz.h"
#include "model/optionset.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <memory>

// The exercise model without the window: the exercise, its board of
// widgets, the three model objects and a bare client area, at 1366 x 768 (ScaleX 1.5, ScaleY 1.15).
struct ModelFixture
{
    // Places no blocks: a test calls nextExercise() for its first exercise.
    ModelFixture()
        : model(fakes.clock)
        , board(model, options, fakes.random, fakes.sound)
    {
        const ScreenScale scale = ScreenScale::forScreen(QSize(1366, 768));
        board.ScaleX = scale.x;
        board.ScaleY = scale.y;
        area.resize(1155, 680);
        board.area = &area;

        // The line and the label are placed before the model objects are made, because those take
        // the line's y and the label's x (144) in their constructors.
        lowerLine = new QWidget(&area);
        lowerLine->setGeometry(0, scaleLength(445, scale.y), 1155, 1);
        problemLabel = new QLabel(&area);
        problemLabel->move(144, 14);
        trace = new QLineEdit(&area);

        std::array<QPoint, TObdzielacz::SlotCount> markers;
        for (int k = 0; k < TObdzielacz::SlotCount; ++k)
            markers[k] = QPoint(scaleLength(designMarkers[k].x(), scale.x),
                                scaleLength(designMarkers[k].y(), scale.y));
        obdzielacz = std::make_unique<TObdzielacz>(options, fakes.random, markers);
        sprawdzacz = std::make_unique<TSprawdzacz>(lowerLine->y());
        dzialanie = std::make_unique<TDzialanie>(options, fakes.random, problemLabel->x());
        board.Obdzielacz = obdzielacz.get();
        board.Sprawdzacz = sprawdzacz.get();
        board.Dzialanie = dzialanie.get();
    }

    // Deletes the blocks while the board, the area and the model objects still exist.
    ~ModelFixture() { clearBlocks(); }

    void clearBlocks()
    {
        // An entry without a block gives a null pointer, which delete ignores.
        for (auto &block : board.Blocks)
            delete block.data();
        model.clearBlocks();
    }

    // A new exercise as the window starts one after the first.
    void nextExercise()
    {
        // The order matters: slots and used values are cleared before PlaceBlocks() lays out new
        // blocks, Build() needs the values of the placed blocks, and the setup copies the addends
        // that Build() left in places 1 and 2.
        clearBlocks();
        obdzielacz->ResetSlots();
        model.usedValues().clear();
        PlaceBlocks(board, trace);
        dzialanie->Build(blockValues(board));
        sprawdzacz->Clear();
        Exercise::Setup setup;
        setup.blockValues = blockValues(board);
        setup.firstAddend = dzialanie->Addends[1];
        setup.secondAddend = dzialanie->Addends[2];
        model.begin(setup);
    }

    TMojPanel *block(int i) const { return board.Blocks[i]; }

    // In unscaled design pixels; the constructor scales x and y by their own factors.
    static constexpr QPoint designMarkers[TObdzielacz::SlotCount] = {
        { 48, 77 },   { 240, 231 }, { 172, 159 }, { 352, 111 }, { 65, 287 },  { 384, 319 }, { 592, 255 },
        { 608, 77 },  { 568, 351 }, { 432, 191 }, { 201, 364 }, { 600, 151 }, { 8, 199 },
    };

    // Members are built in this order and destroyed in reverse: the model takes the clock from the
    // fakes, and the board takes the model, the options, the random source and the sound, so those
    // come first.
    FakePlatform fakes;
    OptionSet options;
    Exercise model;
    BlockBoard board;
    QWidget area;
    // These three are children of the area, which deletes them.
    QWidget *lowerLine = nullptr;
    QLabel *problemLabel = nullptr;
    QLineEdit *trace = nullptr;
    // Owned here; the board holds only plain pointers to these objects.
    std::unique_ptr<TObdzielacz> obdzielacz;
    std::unique_ptr<TSprawdzacz> sprawdzacz;
    std::unique_ptr<TDzialanie> dzialanie;
};
