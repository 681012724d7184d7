// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childpicker.h"

#include "results/buttongrid.h"
#include "widgets/childpicture.h"

#include "ui_childpicker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The pictures as large as the room allows, up to this; and never below
// the size at which a child still knows its own picture at a glance.
constexpr int MaxPicture = 160;
constexpr int MinPicture = 48;
// Pictures at least this large are worth keeping the names in large type.
constexpr int ComfortablePicture = 72;
// Between the tile's edge and its picture and name, room for the focus
// frame; between the picture and the name.
constexpr int TilePadding = 8;
constexpr int NameGap = 4;
// A tile no wider than a picture with a long name beside: a few children
// on a large screen are not spread over it.
constexpr int MaxTileWidth = MaxPicture + 2 * TilePadding + 80;
// The sizes of a name's type against the dialog's, largest first. A name
// is shown whole, in as many as three lines: where its longest word is
// too long for a line, that name is set smaller rather than cut.
constexpr qreal NameScales[] = { 1.5, 1.3, 1.15, 1.0, 0.9, 0.8, 0.7 };
constexpr int MaxNameLines = 3;
// The window's own frame and title bar, outside the dialog.
constexpr int FrameRoom = 40;

constexpr int nameFlags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;

QFont scaled(const QFont &font, qreal scale)
{
    QFont sized = font;
    sized.setPointSizeF(font.pointSizeF() * scale);
    return sized;
}

// The height of `name` in `font` wrapped at `width`; -1 if a word does not
// fit on a line or the name takes more than MaxNameLines lines.
int nameHeight(const QString &name, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), nameFlags, name);
    if (needed.width() > width || needed.height() > MaxNameLines * metrics.lineSpacing())
        return -1;
    return needed.height();
}

// How the children stand: the grid, the size of each tile and picture,
// and each name's type.
struct Tiles
{
    int columns = 1;
    int spacing = 16;
    QSize tile;
    int picture = 0;
    int namesHeight = 0;
    QList<QFont> fonts;
    // Every name fits its tile whole.
    bool whole = false;
};

// The tiles for `names` in `room` in `columns`, the names' type from
// `scale` down.
Tiles tilesFor(const QStringList &names, const QSize &room, const QFont &font, qreal scale, int columns)
{
    Tiles tiles;
    tiles.columns = columns;
    tiles.whole = true;
    const int count = static_cast<int>(names.size());
    const int rows = std::max((count + columns - 1) / columns, 1);
    tiles.spacing = count > 12 ? 8 : 16;
    const int width = std::min(MaxTileWidth, (room.width() - (columns - 1) * tiles.spacing) / columns);
    const int height = (room.height() - (rows - 1) * tiles.spacing) / rows;
    const int textWidth = std::max(width - 2 * TilePadding, 1);
    for (const QString &name : names) {
        int nameSize = -1;
        for (const qreal step : NameScales) {
            if (step > scale)
                continue;
            tiles.fonts << scaled(font, step);
            nameSize = nameHeight(name, tiles.fonts.last(), textWidth);
            if (nameSize >= 0)
                break;
            tiles.fonts.removeLast();
        }
        if (nameSize < 0) {
            // Too long for any tile: in the smallest type, as it wraps.
            tiles.whole = false;
            tiles.fonts << scaled(font, NameScales[std::size(NameScales) - 1]);
            nameSize = QFontMetrics(tiles.fonts.last()).boundingRect(QRect(0, 0, textWidth, 100000), nameFlags, name).height();
        }
        tiles.namesHeight = std::max(tiles.namesHeight, nameSize);
    }
    tiles.picture = std::min({ MaxPicture, width - 2 * TilePadding, height - 2 * TilePadding - NameGap - tiles.namesHeight });
    tiles.tile = QSize(width, tiles.picture + 2 * TilePadding + NameGap + tiles.namesHeight);
    return tiles;
}

// The names in type as large as leaves the pictures comfortable to see;
// where no type does, the largest pictures that can be had.
Tiles arrange(const QStringList &names, const QSize &room, const QFont &font)
{
    const int count = std::max(static_cast<int>(names.size()), 1);
    const int square = static_cast<int>(std::ceil(std::sqrt(count)));
    const auto better = [square](const Tiles &one, const Tiles &other) {
        if (one.whole != other.whole)
            return one.whole;
        if (one.picture != other.picture)
            return one.picture > other.picture;
        // Of equal pictures, the grid nearest a square.
        return std::abs(one.columns - square) < std::abs(other.columns - square);
    };
    std::optional<Tiles> best;
    for (const qreal scale : NameScales) {
        std::optional<Tiles> atScale;
        for (int columns = 1; columns <= count; ++columns) {
            // A last row no emptier than need be.
            if (columns > 1 && (count + columns - 2) / (columns - 1) == (count + columns - 1) / columns)
                continue;
            Tiles tiles = tilesFor(names, room, font, scale, columns);
            if (!atScale || better(tiles, *atScale))
                atScale = std::move(tiles);
        }
        if (atScale->whole && atScale->picture >= ComfortablePicture)
            return *atScale;
        if (!best || better(*atScale, *best))
            best = std::move(atScale);
    }
    // More children than the screen holds at a size worth showing: the
    // pictures keep that size and the dialog grows past the screen.
    if (best->picture < MinPicture) {
        best->picture = MinPicture;
        best->tile = QSize(std::max(best->tile.width(), MinPicture + 2 * TilePadding),
                           MinPicture + 2 * TilePadding + NameGap + best->namesHeight);
    }
    return *best;
}

// A child's tile: the picture, and under it the name whole, in as many
// lines as it takes. The one the keyboard stands on has a thick frame in
// the highlight colour, plain to see from a step away, in every style.
class PickerButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The button's face only: the picture and name are labels within,
        // and its text is what a screen reader says.
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        option.text.clear();
        option.icon = QIcon();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        if (!hasFocus())
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Highlight), FrameWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = FrameWidth / 2.0;
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
    }

private:
    static constexpr int FrameWidth = 5;
};

} // namespace

ChildPicker::ChildPicker(const QList<Journal::Child> &children, QWidget *parent)
    : ChildPicker(children, screenRoom(parent), parent)
{
}

ChildPicker::ChildPicker(const QList<Journal::Child> &children, const QSize &room, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ChildPicker>())
{
    m_ui->setupUi(this);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    m_ui->question->setFont(big);

    // The room left for the grid inside the window's frame, its margins
    // and the question.
    const QMargins margins = m_ui->pickerLayout->contentsMargins();
    const QSize gridRoom(room.width() - FrameRoom / 2 - margins.left() - margins.right(),
                         room.height() - FrameRoom - margins.top() - margins.bottom()
                             - m_ui->question->sizeHint().height() - std::max(m_ui->pickerLayout->spacing(), 0));
    QStringList names;
    for (const Journal::Child &child : children)
        names << shownName(child);
    const Tiles tiles = arrange(names, gridRoom, font());
    m_pictureSize = tiles.picture;
    m_ui->childGrid->setHorizontalSpacing(tiles.spacing);
    m_ui->childGrid->setVerticalSpacing(tiles.spacing);

    auto *keys = new ButtonGrid(m_ui->childGrid);
    for (int k = 0; k < children.size(); ++k) {
        const Journal::Child &child = children.at(k);
        auto *button = new PickerButton(this);
        button->setText(shownName(child));
        button->setFixedSize(tiles.tile);
        button->setAccessibleName(shownName(child));
        const int picture = shownPicture(child, k);
        //: Said by screen readers after the child's name: the child's picture, %1, e.g. "kot".
        button->setAccessibleDescription(tr("obrazek: %1").arg(ChildPicture::name(picture)));
        button->setFocusPolicy(Qt::StrongFocus);

        auto *tile = new QVBoxLayout(button);
        tile->setContentsMargins(TilePadding, TilePadding, TilePadding, TilePadding);
        tile->setSpacing(NameGap);
        auto *image = new QLabel(button);
        image->setPixmap(ChildPicture::pixmap(picture, m_pictureSize, devicePixelRatioF()));
        image->setFixedSize(m_pictureSize, m_pictureSize);
        auto *name = new QLabel(shownName(child), button);
        name->setTextFormat(Qt::PlainText);
        name->setWordWrap(true);
        name->setAlignment(Qt::Alignment(nameFlags & ~Qt::TextWordWrap));
        name->setFont(tiles.fonts.value(k, font()));
        // A press on the picture or the name is a press on the tile.
        for (QLabel *label : { image, name }) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setFocusPolicy(Qt::NoFocus);
        }
        tile->addWidget(image, 0, Qt::AlignHCenter);
        tile->addWidget(name, 1);

        m_ui->childGrid->addWidget(button, k / tiles.columns, k % tiles.columns);
        keys->watch(button);
        button->setProperty("child", child.id);
        connect(button, &QToolButton::clicked, this, [this, id = child.id] {
            m_chosen = id;
            accept();
        });
        m_buttons << button;
        m_names << name;
    }
    // The frame of the child the keyboard stands on shows from the start,
    // not only once a key was pressed: Return chooses that child.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus(Qt::TabFocusReason);
    adjustSize();
}

QSize ChildPicker::screenRoom(const QWidget *parent)
{
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize(1024, 700);
}

void ChildPicker::setCurrent(int child)
{
    m_current = child;
    for (QAbstractButton *button : std::as_const(m_buttons)) {
        if (button->property("child").toInt() == child)
            button->setFocus(Qt::TabFocusReason);
    }
}

void ChildPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const auto current = std::find_if(m_buttons.cbegin(), m_buttons.cend(), [this](const QAbstractButton *button) {
        return button->property("child").toInt() == m_current;
    });
    if (current != m_buttons.cend())
        (*current)->setFocus(Qt::TabFocusReason);
    else if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus(Qt::TabFocusReason);
}

ChildPicker::~ChildPicker() = default;

QAbstractButton *ChildPicker::button(int k) const
{
    return m_buttons.value(k);
}

QLabel *ChildPicker::nameLabel(int k) const
{
    return m_names.value(k);
}

QString ChildPicker::shownName(const Journal::Child &child)
{
    //: In place of the name of a child who was given none: "without a name", lower case.
    return child.name.isEmpty() ? tr("bez imienia") : child.name;
}

int ChildPicker::shownPicture(const Journal::Child &child, int index)
{
    return child.picture >= 0 ? child.picture : index % ChildPicture::Count;
}

void ChildPicker::keyPressEvent(QKeyEvent *event)
{
    // A child pressing Escape by chance must not end the program; the
    // window's close button does.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
