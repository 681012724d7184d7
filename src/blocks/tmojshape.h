// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/shapewidget.h"

// The shape of every dot, of the paw and of the blinking placeholder. It is
// the plain shape control under the program's own name.
class TMojShape : public ShapeWidget
{
    Q_OBJECT

public:
    explicit TMojShape(QWidget *parent = nullptr)
        : ShapeWidget(parent)
    {
    }
};
