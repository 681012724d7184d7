// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "factgrid.h"

#include "storage/csvexport.h"

#include <QPainter>
#include <QPainterPath>
#include <qdrawutil.h>

using Results::Knowledge;

namespace KnowledgeLook {

QColor fill(Knowledge knowledge)
{
    // From a palette made for colour-blind readers (Okabe and Ito): blue,
    // yellow and vermilion; the marks tell them apart in grey as well.
    switch (knowledge) {
    case Knowledge::Knows:
        return QColor(0x00, 0x72, 0xB2);
    case Knowledge::Practising:
        return QColor(0xF0, 0xE4, 0x42);
    case Knowledge::OftenWrong:
        return QColor(0xD5, 0x5E, 0x00);
    case Knowledge::NotYet:
        break;
    }
    return QColor(0xF4, 0xF4, 0xF4);
}

QString word(Knowledge knowledge)
{
    switch (knowledge) {
    case Knowledge::Knows:
        return QStringLiteral("umie");
    case Knowledge::Practising:
        return QStringLiteral("ćwiczy");
    case Knowledge::OftenWrong:
        return QStringLiteral("często źle");
    case Knowledge::NotYet:
        break;
    }
    return QStringLiteral("jeszcze nie było");
}

QString meaning(Knowledge knowledge)
{
    switch (knowledge) {
    case Knowledge::Knows:
        return QStringLiteral("Umie: w ostatnich próbach (do %1) zawsze dobrze za pierwszym razem, "
                              "a wynik wpisany zwykle w ciągu %2 s od połączenia klocków.")
            .arg(Results::LatestTries)
            .arg(Results::QuickMs / 1000);
    case Knowledge::Practising:
        return QStringLiteral("Ćwiczy: zwykle dobrze, ale wolniej niż w %1 s albo czasem po złym wyniku.")
            .arg(Results::QuickMs / 1000);
    case Knowledge::OftenWrong:
        return QStringLiteral("Często źle: w ponad połowie ostatnich prób najpierw zły wynik.");
    case Knowledge::NotYet:
        break;
    }
    return QStringLiteral("Jeszcze nie było: żadnej próby z wpisaniem wyniku.");
}

QString seconds(int ms)
{
    // As the export writes them.
    return CsvExport::seconds(ms) + QStringLiteral(" s");
}

void paint(QPainter &painter, const QRectF &rect, Knowledge knowledge)
{
    painter.save();
    // Raised, as the blocks are.
    const QColor colour = fill(knowledge);
    QPalette bevel;
    bevel.setColor(QPalette::Light, colour.lighter(150));
    bevel.setColor(QPalette::Dark, colour.darker(170));
    const QBrush brush(colour);
    qDrawShadePanel(&painter, rect.toRect(), bevel, false, 2, &brush);
    painter.setRenderHint(QPainter::Antialiasing);

    // The mark: a tick, a half-filled circle, a cross; nothing where
    // nothing was tried.
    const qreal side = std::min(rect.width(), rect.height()) * 0.5;
    const QRectF mark(rect.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const qreal line = std::max(2.0, side / 6);
    switch (knowledge) {
    case Knowledge::Knows: {
        painter.setPen(QPen(Qt::white, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        tick.moveTo(mark.left(), mark.top() + mark.height() * 0.55);
        tick.lineTo(mark.left() + mark.width() * 0.38, mark.bottom() - mark.height() * 0.1);
        tick.lineTo(mark.right(), mark.top() + mark.height() * 0.1);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
        break;
    }
    case Knowledge::Practising: {
        const QColor ink(0x20, 0x20, 0x20);
        painter.setPen(QPen(ink, line * 0.6));
        painter.setBrush(Qt::NoBrush);
        const QRectF round = mark.adjusted(line / 2, line / 2, -line / 2, -line / 2);
        painter.drawEllipse(round);
        painter.setBrush(ink);
        painter.drawPie(round, 90 * 16, 180 * 16);
        break;
    }
    case Knowledge::OftenWrong: {
        painter.setPen(QPen(QColor(0x20, 0x20, 0x20), line, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(mark.topLeft(), mark.bottomRight());
        painter.drawLine(mark.topRight(), mark.bottomLeft());
        break;
    }
    case Knowledge::NotYet:
        break;
    }
    painter.restore();
}

QString describe(const Results::Fact &fact)
{
    QString text = QStringLiteral("%1 + %2 = %3: %4.")
                       .arg(fact.first)
                       .arg(fact.second)
                       .arg(fact.first + fact.second)
                       .arg(word(fact.knowledge()));
    if (fact.tries > 0) {
        text += QStringLiteral(" Ostatnie próby: %1, dobrze za pierwszym razem: %2")
                    .arg(fact.tries)
                    .arg(fact.rightAtFirst);
        if (fact.medianMs)
            text += QStringLiteral(", mediana czasu: %1").arg(seconds(*fact.medianMs));
        text += QLatin1Char('.');
    }
    if (fact.exercises > 0)
        text += QStringLiteral(" Wszystkich ćwiczeń: %1.").arg(fact.exercises);
    return text;
}

} // namespace KnowledgeLook

FactGridModel::FactGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void FactGridModel::setGrid(const Results::Grid &grid)
{
    beginResetModel();
    m_grid = grid;
    endResetModel();
}

int FactGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.largest + 1;
}

int FactGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_grid.largest + 1;
}

QVariant FactGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const Results::Fact fact = m_grid.fact(index.row(), index.column());
    switch (role) {
    case KnowledgeRole:
        return static_cast<int>(fact.knowledge());
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return KnowledgeLook::describe(fact);
    default:
        return QVariant();
    }
}

QVariant FactGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QString::number(section);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return orientation == Qt::Vertical ? QStringLiteral("pierwszy składnik %1").arg(section)
                                           : QStringLiteral("drugi składnik %1").arg(section);
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    default:
        return QVariant();
    }
}

Qt::ItemFlags FactGridModel::flags(const QModelIndex &index) const
{
    // Chosen by the keyboard to be read, never edited.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

FactCellDelegate::FactCellDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void FactCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto knowledge = static_cast<Knowledge>(index.data(FactGridModel::KnowledgeRole).toInt());
    KnowledgeLook::paint(*painter, QRectF(option.rect).adjusted(1, 1, -1, -1), knowledge);
    if (option.state & QStyle::State_HasFocus) {
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 3));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRectF(option.rect).adjusted(1.5, 1.5, -1.5, -1.5));
        painter->restore();
    }
}

QSize FactCellDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return QSize(44, 44);
}
