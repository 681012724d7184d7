// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordgate.h"

#include "ui_wordgate.h"

#include <QPushButton>

WordGate::WordGate(const QString &question, const QString &yes, const QString &word, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::WordGate>())
    , m_word(word)
{
    m_ui->setupUi(this);
    m_ui->question->setText(question);
    m_ui->word->setText(word);
    QFont big = m_ui->word->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    big.setBold(true);
    m_ui->word->setFont(big);
    //: Said by screen readers for the field where the word is typed; %1: the word, e.g. "USUŃ".
    m_ui->typed->setAccessibleName(tr("Słowo do wpisania: %1").arg(word));

    m_action = m_ui->buttons->addButton(yes, QDialogButtonBox::DestructiveRole);
    m_action->setAutoDefault(false);
    m_action->setEnabled(false);
    cancelButton()->setDefault(true);
    connect(m_action, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_ui->typed, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_action->setEnabled(matches(text, m_word)); });
    m_ui->typed->setFocus();
    // As large as the wrapped question and the word in large type need,
    // the word's accents too, rather than the size it was designed at.
    adjustSize();
}

WordGate::~WordGate() = default;

QString WordGate::typed() const
{
    return m_ui->typed->text();
}

QPushButton *WordGate::cancelButton() const
{
    return m_ui->buttons->button(QDialogButtonBox::Cancel);
}

bool WordGate::matches(const QString &typed, const QString &word)
{
    const QString wanted = word.trimmed();
    return !wanted.isEmpty() && typed.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}
