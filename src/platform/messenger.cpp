// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messenger.h"

#include <QCoreApplication>
#include <QMessageBox>

Messenger::~Messenger() = default;

QString programMessageCaption()
{
    //: The title of the program's message boxes.
    return QCoreApplication::translate("Messenger", "Welmora - Komunikat");
}

QString errorCaption()
{
    //: The title of an error message box.
    return QCoreApplication::translate("Messenger", "Błąd");
}

namespace {

void showBox(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    // The texts are the program's own, never markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void QtMessenger::information(QWidget *parent, const QString &caption, const QString &text)
{
    showBox(parent, QMessageBox::NoIcon, caption, text);
}

void QtMessenger::error(QWidget *parent, const QString &text)
{
    showBox(parent, QMessageBox::Critical, errorCaption(), text);
}
