// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dayschart.h"

#include "desktop/language.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor Bars(0x56, 0xB4, 0xE9);
const QColor BarEdge(0x00, 0x72, 0xB2);
const QColor Share(0x20, 0x20, 0x20);

} // namespace

DaysChart::DaysChart(QWidget *parent)
    : QWidget(parent)
{
    //: The name of the chart of the last 30 days, said by screen readers.
    setAccessibleName(tr("Ostatnie dni"));
    setFocusPolicy(Qt::StrongFocus);
    describe();
}

void DaysChart::setDays(const Results::Days &days)
{
    m_days = days;
    describe();
    update();
}

int DaysChart::scaleTop() const
{
    int most = 0;
    for (const Results::Day &day : m_days.days)
        most = std::max(most, day.exercises);
    // 5, 10, 20, 50, 100, ...: lines at fifths of it fall on whole numbers.
    for (int base = 1; base < 100'000'000; base *= 10) {
        for (int step : { 5, 10, 20 }) {
            if (most <= step * base)
                return step * base;
        }
    }
    return most;
}

QString DaysChart::percent(int value) const
{
    //: A mark of the chart's right scale, a percentage; keep it short, the
    //: scale's width is made for "100%".
    return tr("%1%").arg(value);
}

QRectF DaysChart::plotArea() const
{
    const QFontMetrics metrics(font());
    const qreal left = metrics.horizontalAdvance(QStringLiteral("0000")) + 8;
    const qreal right = metrics.horizontalAdvance(percent(100)) + 8;
    const qreal top = metrics.height() / 2.0 + 4;
    const qreal bottom = metrics.height() + 8;
    return QRectF(rect()).adjusted(left, top, -right, -bottom);
}

QRectF DaysChart::barRect(int day) const
{
    if (day < 0 || day >= m_days.days.size())
        return QRectF();
    const QRectF area = plotArea();
    const qreal slot = area.width() / m_days.days.size();
    const qreal height = area.height() * m_days.days.at(day).exercises / scaleTop();
    return QRectF(area.left() + slot * day + slot * 0.15, area.bottom() - height, slot * 0.7, height);
}

std::optional<QPointF> DaysChart::sharePoint(int day) const
{
    if (day < 0 || day >= m_days.days.size() || m_days.days.at(day).tries == 0)
        return std::nullopt;
    const Results::Day &d = m_days.days.at(day);
    const QRectF area = plotArea();
    const qreal slot = area.width() / m_days.days.size();
    return QPointF(area.left() + slot * (day + 0.5), area.bottom() - area.height() * d.rightAtFirst / d.tries);
}

QSize DaysChart::sizeHint() const
{
    return QSize(460, 220);
}

QSize DaysChart::minimumSizeHint() const
{
    return QSize(300, 150);
}

void DaysChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = plotArea();
    const QFontMetrics metrics(font());
    const QColor text = palette().color(QPalette::WindowText);

    // Scales: exercises on the left, the share on the right, lines at fifths.
    const int top = scaleTop();
    for (int k = 0; k <= 5; ++k) {
        const qreal y = area.bottom() - area.height() * k / 5;
        painter.setPen(QPen(k == 0 ? text : palette().color(QPalette::Mid), 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(BarEdge);
        painter.drawText(QRectF(0, y - metrics.height() / 2.0, area.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(top * k / 5));
        painter.setPen(Share);
        painter.drawText(QRectF(area.right() + 6, y - metrics.height() / 2.0, width(), metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, percent(20 * k));
    }

    painter.setPen(QPen(BarEdge, 1));
    painter.setBrush(Bars);
    for (int day = 0; day < m_days.days.size(); ++day) {
        const QRectF bar = barRect(day);
        if (bar.height() > 0)
            painter.drawRect(bar);
    }

    // The share: diamonds, joined across days that follow one another.
    painter.setBrush(Share);
    std::optional<QPointF> last;
    for (int day = 0; day < m_days.days.size(); ++day) {
        const std::optional<QPointF> point = sharePoint(day);
        if (point && last) {
            painter.setPen(QPen(Share, 2));
            painter.drawLine(*last, *point);
        }
        last = point;
    }
    painter.setPen(Qt::NoPen);
    for (int day = 0; day < m_days.days.size(); ++day) {
        if (const std::optional<QPointF> p = sharePoint(day)) {
            const qreal r = 4.5;
            painter.drawPolygon(QPolygonF { *p + QPointF(0, -r), *p + QPointF(r, 0), *p + QPointF(0, r),
                                            *p + QPointF(-r, 0) });
        }
    }

    // Dates under every seventh day, counted back from today.
    painter.setPen(text);
    const qreal slot = m_days.days.isEmpty() ? 0 : area.width() / m_days.days.size();
    for (int day = static_cast<int>(m_days.days.size()) - 1; day >= 0; day -= 7) {
        const qreal x = area.left() + slot * (day + 0.5);
        const QString label = m_days.days.at(day).date.toString(QStringLiteral("d.MM"));
        painter.drawText(QRectF(x - 40, area.bottom() + 4, 80, metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                         label);
    }

    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void DaysChart::describe()
{
    // Dates as the program's language writes them.
    const QLocale locale = Language::locale();
    QStringList days;
    for (const Results::Day &day : std::as_const(m_days.days)) {
        if (day.exercises == 0)
            continue;
        const QString date = locale.toString(day.date, QStringLiteral("d MMMM"));
        if (day.tries > 0) {
            //: A day of the chart, said by screen readers: %1: the date, e.g. "18 grudnia";
            //: %2: the exercises that day; %3 of %4 tries right at the first try.
            days << tr("%1: ćwiczeń %2, dobrze za pierwszym razem %3 z %4")
                        .arg(date, QString::number(day.exercises), QString::number(day.rightAtFirst),
                             QString::number(day.tries));
        } else {
            //: A day of the chart, said by screen readers: %1: the date, e.g. "18 grudnia";
            //: %2: the exercises that day.
            days << tr("%1: ćwiczeń %2").arg(date, QString::number(day.exercises));
        }
    }
    // The days with play, one after another, make a single sentence.
    setAccessibleDescription(days.isEmpty() ? tr("W tych dniach nie było ćwiczeń.")
                                            : days.join(QStringLiteral("; ")) + QLatin1Char('.'));
}
