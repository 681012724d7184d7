// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QMap>
#include <QStringList>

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
    // The pictures other children have, with their names: each is marked,
    // so that a parent sees two children would share one, and can still
    // be chosen.
    void setTaken(const QMap<int, QStringList> &takenBy);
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
