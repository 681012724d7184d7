// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childpicker.h"

#include "results/buttongrid.h"
#include "widgets/childpicture.h"

#include "ui_childpicker.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

#include <cmath>

namespace {

// A child's tile: the one the keyboard stands on has a thick frame in the
// highlight colour, plain to see from a step away, in every style.
class PickerButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QToolButton::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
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
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ChildPicker>())
{
    m_ui->setupUi(this);
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 2);
    big.setBold(true);
    m_ui->question->setFont(big);

    // As many in a row as make a square, at most four; the pictures as
    // large as the screen allows, up to 160 pixels.
    const int count = static_cast<int>(children.size());
    const int perRow = std::clamp(static_cast<int>(std::ceil(std::sqrt(count))), 1, 4);
    const int rows = (count + perRow - 1) / perRow;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableSize() : QSize(1024, 700);
    m_pictureSize = std::clamp(std::min((room.width() - 80) / perRow - 48, (room.height() - 160) / std::max(rows, 1) - 80),
                               48, 160);

    QFont nameFont = font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    auto *keys = new ButtonGrid(m_ui->childGrid);
    for (int k = 0; k < count; ++k) {
        const Journal::Child &child = children.at(k);
        auto *button = new PickerButton(this);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setFont(nameFont);
        button->setText(shownName(child));
        const int picture = child.picture >= 0 ? child.picture : k % ChildPicture::Count;
        button->setIcon(QIcon(ChildPicture::pixmap(picture, m_pictureSize, devicePixelRatioF())));
        button->setIconSize(QSize(m_pictureSize, m_pictureSize));
        button->setAccessibleName(shownName(child));
        //: Said by screen readers after the child's name: the child's picture, %1, e.g. "kot".
        button->setAccessibleDescription(tr("obrazek: %1").arg(ChildPicture::name(picture)));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setMinimumWidth(m_pictureSize + 24);
        m_ui->childGrid->addWidget(button, k / perRow, k % perRow);
        keys->watch(button);
        connect(button, &QToolButton::clicked, this, [this, id = child.id] {
            m_chosen = id;
            accept();
        });
        m_buttons << button;
    }
    // The frame of the child the keyboard stands on shows from the start,
    // not only once a key was pressed: Return chooses that child.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus(Qt::TabFocusReason);
    adjustSize();
}

void ChildPicker::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_buttons.isEmpty())
        m_buttons.first()->setFocus(Qt::TabFocusReason);
}

ChildPicker::~ChildPicker() = default;

QAbstractButton *ChildPicker::button(int k) const
{
    return m_buttons.value(k);
}

QString ChildPicker::shownName(const Journal::Child &child)
{
    //: In place of the name of a child who was given none: "without a name", lower case.
    return child.name.isEmpty() ? tr("bez imienia") : child.name;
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
