// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QPainter;
class QPixmap;
class QRectF;
class QString;

// The pictures a child is known by: a child who cannot read yet finds its
// own in the start-up picker and in the results. Each is told from the others
// by its outline alone, so colour-blind children tell them apart too, and
// each is something a four-year-old names at once.
namespace ChildPicture {

constexpr int Count = 12;

// The picture's name (nominative, lower case) in the language of the
// user interface, said by screen readers; empty for an index out of range.
QString name(int index);

// Draws the picture over the largest square centred in `rect`, antialiased;
// an index out of range draws nothing.
void paint(QPainter &painter, const QRectF &rect, int index);

// The picture on a transparent square of `size` logical pixels, sharp at
// `devicePixelRatio`; a null pixmap for a size below one pixel.
QPixmap pixmap(int index, int size, qreal devicePixelRatio = 1.0);

} // namespace ChildPicture
