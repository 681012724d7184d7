// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/shapewidget.h"

// The shape of every dot, of the paw and of the blinking placeholder. It is
// the plain shape control under the program's own name.
class TMojShape : public ShapeWidget
{
    Q_OBJECT
    // What assistive technology calls a shape that has no name of its own:
    // the dots; the paw is named where it is put out. Translated in this
    // class's context as it is read.
    //: A screen reader's name of a dot of a block.
    Q_CLASSINFO("AccessibleName", QT_TR_NOOP("Kropka"))

public:
    explicit TMojShape(QWidget *parent = nullptr)
        : ShapeWidget(parent)
    {
    }
};
