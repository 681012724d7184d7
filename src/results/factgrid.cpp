// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "factgrid.h"

#include "desktop/language.h"

#include "storage/csvexport.h"

#include <QCoreApplication>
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
        //: How a fact of addition stands for the child: the child knows it.
        //: Lower case: it follows a colon in "2 + 3 = 5: umie."
        return QCoreApplication::translate("KnowledgeLook", "umie");
    case Knowledge::Practising:
        //: How a fact of addition stands for the child: the child is still practising it.
        //: Lower case: it follows a colon in "2 + 3 = 5: ćwiczy."
        return QCoreApplication::translate("KnowledgeLook", "ćwiczy");
    case Knowledge::OftenWrong:
        //: How a fact of addition stands for the child: often a wrong sum first.
        //: Lower case: it follows a colon in "2 + 3 = 5: często źle."
        return QCoreApplication::translate("KnowledgeLook", "często źle");
    case Knowledge::NotYet:
        break;
    }
    //: How a fact of addition stands for the child: it has not been tried yet.
    //: Lower case: it follows a colon in "2 + 3 = 5: jeszcze nie było."
    return QCoreApplication::translate("KnowledgeLook", "jeszcze nie było");
}

QString meaning(Knowledge knowledge)
{
    switch (knowledge) {
    case Knowledge::Knows:
        //: The legend of the results grid. %1: how many of the latest tries are judged;
        //: %2: whole seconds.
        return QCoreApplication::translate("KnowledgeLook",
                                           "Umie: w ostatnich próbach (do %1) zawsze dobrze za pierwszym razem, "
                                           "a wynik wpisany zwykle w ciągu %2 s od połączenia klocków.")
            .arg(Results::LatestTries)
            .arg(Results::QuickMs / 1000);
    case Knowledge::Practising:
        //: The legend of the results grid. %1: whole seconds.
        return QCoreApplication::translate("KnowledgeLook", "Ćwiczy: zwykle dobrze, ale wolniej niż w %1 s "
                                                            "albo czasem po złym wyniku.")
            .arg(Results::QuickMs / 1000);
    case Knowledge::OftenWrong:
        //: The legend of the results grid.
        return QCoreApplication::translate("KnowledgeLook",
                                           "Często źle: w ponad połowie ostatnich prób najpierw zły wynik.");
    case Knowledge::NotYet:
        break;
    }
    //: The legend of the results grid.
    return QCoreApplication::translate("KnowledgeLook", "Jeszcze nie było: żadnej próby z wpisaniem wyniku.");
}

QString seconds(int ms)
{
    // The number as the export writes it, with a decimal comma.
    //: A time in seconds; %1 is the number with one decimal, e.g. "2,4".
    // The export's rounding, with the decimal mark of the program's language.
    return QCoreApplication::translate("KnowledgeLook", "%1 s")
        .arg(CsvExport::seconds(ms).replace(u',', Language::locale().decimalPoint()));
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
    const QString first = QString::number(fact.first);
    const QString second = QString::number(fact.second);
    const QString sum = QString::number(fact.first + fact.second);
    const QString judged = word(fact.knowledge());
    // The latest tries are among the exercises: with tries there always
    // are exercises to count.
    if (fact.tries > 0 && fact.medianMs) {
        //: A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum;
        //: %4: how it stands ("umie", "ćwiczy", ...); %5: the latest tries; %6: of them right at
        //: the first try; %7: the median time, e.g. "2,4 s"; %8: all exercises of this sum.
        return QCoreApplication::translate("KnowledgeLook",
                                           "%1 + %2 = %3: %4. Ostatnie próby: %5, dobrze za pierwszym razem: %6, "
                                           "mediana czasu: %7. Wszystkich ćwiczeń: %8.")
            .arg(first, second, sum, judged, QString::number(fact.tries), QString::number(fact.rightAtFirst),
                 seconds(*fact.medianMs), QString::number(fact.exercises));
    }
    if (fact.tries > 0) {
        //: A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum;
        //: %4: how it stands ("umie", "ćwiczy", ...); %5: the latest tries; %6: of them right at
        //: the first try; %7: all exercises of this sum.
        return QCoreApplication::translate("KnowledgeLook",
                                           "%1 + %2 = %3: %4. Ostatnie próby: %5, dobrze za pierwszym razem: %6. "
                                           "Wszystkich ćwiczeń: %7.")
            .arg(first, second, sum, judged, QString::number(fact.tries), QString::number(fact.rightAtFirst),
                 QString::number(fact.exercises));
    }
    if (fact.exercises > 0) {
        //: A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum;
        //: %4: how it stands ("jeszcze nie było"); %5: all exercises of this sum.
        return QCoreApplication::translate("KnowledgeLook", "%1 + %2 = %3: %4. Wszystkich ćwiczeń: %5.")
            .arg(first, second, sum, judged, QString::number(fact.exercises));
    }
    //: A cell of the results grid, to a tooltip and a screen reader. %1 + %2 = %3: the sum;
    //: %4: how it stands ("jeszcze nie było").
    return QCoreApplication::translate("KnowledgeLook", "%1 + %2 = %3: %4.").arg(first, second, sum, judged);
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
        if (orientation == Qt::Vertical) {
            //: A row header of the results grid, read by screen readers: the first addend, %1.
            return tr("pierwszy składnik %1").arg(section);
        }
        //: A column header of the results grid, read by screen readers: the second addend, %1.
        return tr("drugi składnik %1").arg(section);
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
