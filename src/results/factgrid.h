// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "storage/results.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>

class QPainter;

// How each judgement of a fact looks: a colour and a mark, so that no one
// needs to tell colours apart (the colours come from a palette made for
// colour-blind readers, and none stands on red against green); its word,
// and what it means.
namespace KnowledgeLook {
QColor fill(Results::Knowledge knowledge);
QString word(Results::Knowledge knowledge);
QString meaning(Results::Knowledge knowledge);
// The cell's colour and mark, filling `rect`.
void paint(QPainter &painter, const QRectF &rect, Results::Knowledge knowledge);
// What a cell says, to a tooltip and to a screen reader.
QString describe(const Results::Fact &fact);
// Seconds with a decimal comma: "2,4 s".
QString seconds(int ms);
} // namespace KnowledgeLook

// The facts of one child as a table: the first addend down, the second
// across, from 0 to the largest addend the child has met. A screen reader
// reads it as a table: each cell with its row and column.
class FactGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Per cell, the judgement (Results::Knowledge as int).
    static constexpr int KnowledgeRole = Qt::UserRole + 1;

    explicit FactGridModel(QObject *parent = nullptr);

    void setGrid(const Results::Grid &grid);
    const Results::Grid &grid() const { return m_grid; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    Results::Grid m_grid;
};

// Paints a cell as KnowledgeLook says, with the focus frame where the
// keyboard stands.
class FactCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FactCellDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
