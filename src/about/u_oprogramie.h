#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class TFOprogramie;
}

// The about window: what the program is for, and the maker's page.
class TFOprogramie : public QDialog
{
    Q_OBJECT

public:
    explicit TFOprogramie(QWidget *parent = nullptr);
    ~TFOprogramie() override;

    // Replaces the first line of the description.
    void setTitleLine(const QString &title);
    // Adds a line after the description.
    void appendNotice(const QString &notice);
    QStringList memoLines() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyDesignFonts();
    void showLogo();

    void Image1MouseEnter(QWidget *sender);
    void Image1MouseLeave(QWidget *sender);
    void LWebLinkMouseEnter();
    void LWebLinkMouseLeave();

    std::unique_ptr<Ui::TFOprogramie> m_ui;
};

// A web address as people write it: without its scheme and without a
// trailing slash ("https://example.org/" gives "example.org").
QString shortWebAddress(const QString &address);
