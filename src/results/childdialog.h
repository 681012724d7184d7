// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <memory>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class ChildDialog;
}

// A child's first name and picture, to add a child or change one. OK
// waits for both.
class ChildDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChildDialog(QWidget *parent = nullptr);
    ~ChildDialog() override;

    void setChild(const QString &name, int picture);
    // The name as typed, without blanks around it.
    QString name() const;
    // The picture chosen; none yet: -1.
    int picture() const;

    QAbstractButton *pictureButton(int picture) const;
    QAbstractButton *okButton() const;
    Ui::ChildDialog &ui() { return *m_ui; }

private:
    void updateOk();

    std::unique_ptr<Ui::ChildDialog> m_ui;
    QButtonGroup *m_pictures;
};
