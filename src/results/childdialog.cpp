// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childdialog.h"

#include "results/buttongrid.h"
#include "widgets/childpicture.h"

#include "ui_childdialog.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int PicturesPerRow = 6;
constexpr int PictureSize = 48;

} // namespace

ChildDialog::ChildDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ChildDialog>())
    , m_pictures(new QButtonGroup(this))
{
    m_ui->setupUi(this);
    auto *keys = new ButtonGrid(m_ui->pictureGrid);
    for (int k = 0; k < ChildPicture::Count; ++k) {
        auto *button = new QToolButton(m_ui->pictures);
        button->setCheckable(true);
        button->setIcon(QIcon(ChildPicture::pixmap(k, PictureSize, devicePixelRatioF())));
        button->setIconSize(QSize(PictureSize, PictureSize));
        button->setToolTip(ChildPicture::name(k));
        button->setAccessibleName(ChildPicture::name(k));
        button->setFocusPolicy(Qt::StrongFocus);
        m_pictures->addButton(button, k);
        m_ui->pictureGrid->addWidget(button, k / PicturesPerRow, k % PicturesPerRow);
        keys->watch(button);
    }
    connect(m_ui->name, &QLineEdit::textChanged, this, &ChildDialog::updateOk);
    connect(m_pictures, &QButtonGroup::idToggled, this, &ChildDialog::updateOk);
    connect(m_ui->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateOk();
}

ChildDialog::~ChildDialog() = default;

void ChildDialog::setChild(const QString &name, int picture)
{
    m_ui->name->setText(name);
    if (QAbstractButton *button = m_pictures->button(picture))
        button->setChecked(true);
}

QString ChildDialog::name() const
{
    return m_ui->name->text().simplified();
}

int ChildDialog::picture() const
{
    return m_pictures->checkedId();
}

QAbstractButton *ChildDialog::pictureButton(int picture) const
{
    return m_pictures->button(picture);
}

QAbstractButton *ChildDialog::okButton() const
{
    return m_ui->buttons->button(QDialogButtonBox::Ok);
}

void ChildDialog::updateOk()
{
    okButton()->setEnabled(!name().isEmpty() && picture() >= 0);
}
