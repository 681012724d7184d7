// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childdialog.h"

#include "results/buttongrid.h"
#include "widgets/childpicture.h"

#include "ui_childdialog.h"

#include <QButtonGroup>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int PicturesPerRow = 6;
constexpr int PictureSize = 48;

// A picture another child has: paler, with a small figure of a child in
// the corner, so that it shows as taken without a word, also to a parent
// who does not see colours well.
QPixmap takenPicture(int picture, qreal devicePixelRatio)
{
    // Sized in device pixels but painted in logical ones: at a ratio of 2 it is 96 pixels wide,
    // while the coordinates below still run to 48.
    QPixmap marked(QSize(PictureSize, PictureSize) * devicePixelRatio);
    marked.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, and the picture is painted half transparent over it.
    marked.fill(Qt::transparent);
    QPainter painter(&marked);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.4);
    ChildPicture::paint(painter, QRectF(0, 0, PictureSize, PictureSize), picture);
    // Only the picture is paled; the badge has to stand out.
    painter.setOpacity(1.0);
    // Covers 28 to 47 each way, which leaves one pixel free at the corner for the outline.
    const QRectF badge(PictureSize - 20, PictureSize - 20, 19, 19);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawEllipse(badge);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF centre = badge.center();
    painter.drawEllipse(QRectF(centre.x() - 2.5, badge.top() + 3.5, 5, 5));
    // Angles are in sixteenths of a degree: this is the upper half of the ellipse, the shoulders
    // under the head.
    painter.drawChord(QRectF(centre.x() - 5.5, centre.y() + 1, 11, 10), 0, 180 * 16);
    return marked;
}

} // namespace

ChildDialog::ChildDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ChildDialog>())
    , m_pictures(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    // Owned by the grid layout, so it needs no member or delete here.
    auto *keys = new ButtonGrid(m_ui->pictureGrid);
    for (int k = 0; k < ChildPicture::Count; ++k) {
        auto *button = new QToolButton(m_ui->pictures);
        button->setCheckable(true);
        button->setIcon(QIcon(ChildPicture::pixmap(k, PictureSize, devicePixelRatioF())));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolTip(ChildPicture::name(k));
        // The buttons show an icon and no text, so a screen reader depends on this name.
        button->setAccessibleName(ChildPicture::name(k));
        button->setFocusPolicy(Qt::StrongFocus);
        // The id is the picture's number, which lets picture() and setTaken() go between the two
        // without a table. The group is exclusive by default: checking one picture unchecks the
        // last.
        m_pictures->addButton(button, k);
        // Fills the rows from the left: picture 13 stands in row 2, column 1.
        m_ui->pictureGrid->addWidget(button, k / PicturesPerRow, k % PicturesPerRow);
        keys->watch(button);
    }
    connect(m_ui->name, &QLineEdit::textChanged, this, &ChildDialog::updateOk);
    connect(m_pictures, &QButtonGroup::idToggled, this, &ChildDialog::updateOk);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Neither signal has come yet, so the OK button's first state is set by hand.
    updateOk();
}

// Defined here, where ui_childdialog.h makes Ui::ChildDialog complete, as deleting m_ui requires.
ChildDialog::~ChildDialog() = default;

void ChildDialog::setChild(const QString &name, int picture)
{
    m_ui->name->setText(name);
    // A number without a button, such as -1, leaves the choice as it was.
    if (QAbstractButton *button = m_pictures->button(picture))
        button->setChecked(true);
}

// Redraws every picture on each call, so one that is no longer taken gets its plain look back. A
// taken picture is only marked: its button stays enabled and can still be chosen.
void ChildDialog::setTaken(const QMap<int, QStringList> &takenBy)
{
    for (int k = 0; k < ChildPicture::Count; ++k) {
        QAbstractButton *button = m_pictures->button(k);
        const QStringList names = takenBy.value(k);
        if (names.isEmpty()) {
            button->setIcon(QIcon(ChildPicture::pixmap(k, PictureSize, devicePixelRatioF())));
            button->setToolTip(ChildPicture::name(k));
            button->setAccessibleDescription(QString());
            continue;
        }
        //: Of a picture another child has; %1: the child's name, or several joined by commas.
        const QString taken = tr("Ten obrazek ma już: %1").arg(names.join(QStringLiteral(", ")));
        button->setIcon(QIcon(takenPicture(k, devicePixelRatioF())));
        button->setToolTip(ChildPicture::name(k) + QLatin1Char('\n') + taken);
        button->setAccessibleDescription(taken);
    }
}

QString ChildDialog::name() const
{
    // Trims the ends and makes each run of white space one space; a name of spaces alone becomes
    // empty and so keeps OK disabled.
    return m_ui->name->text().simplified();
}

int ChildDialog::picture() const
{
    // -1 while no picture is chosen, which updateOk() relies on.
    return m_pictures->checkedId();
}

QAbstractButton *ChildDialog::pictureButton(int picture) const
{
    return m_pictures->button(picture);
}

QAbstractButton *ChildDialog::okButton() const
{
    // The form has to keep its standard Ok button, as updateOk() uses the result without a null
    // check.
    return m_ui->buttons->button(QDialogButtonBox::Ok);
}

void ChildDialog::updateOk()
{
    okButton()->setEnabled(!name().isEmpty() && picture() >= 0);
}
