// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/optionset.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class Messenger;
class OptionKeeper;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

namespace Ui {
class TFParametry;
}

// The settings window: the view and only editor of the option set.
//
// Every option has a control of its own, and the two never disagree: a
// change of a control is written to the option at once, and a change of an
// option, whoever made it, shows in its control.
class TFParametry : public QDialog
{
    Q_OBJECT

public:
    // Tells whether a file exists; tests stand in for the file system.
    using FileExists = std::function<bool(const QString &path)>;

    // An empty fileExists looks at the real file system; without a
    // messenger the window shows real message boxes. The messenger is not
    // owned.
    explicit TFParametry(OptionSet &options, QWidget *parent = nullptr,
                         FileExists fileExists = {}, Messenger *messenger = nullptr);
    ~TFParametry() override;

    // The settings window of a program already running, made the first time
    // it is needed, a child of the exercise window. Made at start-up, the
    // window writes its controls' designed values and the choices of its
    // creation step into the options, and the exercise window's defaults
    // write over them before anyone sees them; made later, it leaves the
    // options as they are, and shows them.
    static TFParametry *makeLater(OptionSet &options, QWidget *exercise,
                                  FileExists fileExists = {}, Messenger *messenger = nullptr);

    // "Wartości domyśne": every option back to its default, except the three
    // about answering (CBWpiszSam, CBSprJeszRaz, CBRedWynik).
    void BDomyslneClick();

    // "Anuluj zmiany": the options as they were when the window was shown.
    void BAnulujClick();
    // "OK", the only way out: the options kept for the next run, a new
    // exercise under them, then the window closes.
    void BOKClick();
    // Where OK keeps the options; none keeps nothing. Not owned.
    void setKeeper(OptionKeeper *keeper) { m_keeper = keeper; }
    // Any change of an option that "Anuluj zmiany" can take back.
    void OpcjaZmieniona();

    // The plus and minus steps of the block count and the largest number.
    void BPlusClick();
    void BMinusClick();
    void BPlus1Click();
    void BMinus1Click();
    // Asked of the option set, which owns the rule.
    bool MoznaDodacKlocek() const;
    bool MoznaZmniejszycLiczbe() const;

    // CBNoRepeat receives the focus: refuses an impossible combination.
    void CBNoRepeatEnter();
    // A mouse button released over "okrzyk 'tryumfu'": the fanfare must be
    // there to be chosen.
    void RBOkrzykMouseUp();

    // The window is left through "OK" only: Esc and close requests do
    // nothing.
    void reject() override;

    // The client area as designed.
    static constexpr int DesignWidth = 696;
    static constexpr int DesignHeight = 743;
    // The bottom of the window, from here down, holds its three buttons: it
    // stays in view when the options above it scroll.
    static constexpr int StripTop = 645;
    // Fits the window to a client area at most `height` pixels tall: as
    // designed where that fits; else the options scroll, under a strip
    // holding "OK", "Wartości domyśne" and "Anuluj zmiany" that stays in
    // view. The fonts and controls keep their designed sizes either way.
    // With `compositorMayShrink` the window also takes any smaller height a
    // compositor gives it, and lays itself out for it.
    void fitHeight(int height, bool compositorMayShrink = false);
    // The options scroll: the window was too short for them.
    bool isScrolling() const;
    // Where the bottom of "OK" lies in the client area.
    int okBottom() const;

signals:
    // Each showing, before anything else: the exercise window fits and
    // places this one by itself, and stops its blinking arrow.
    void showing();
    // "OK": the exercise window lays out a new exercise under the options as
    // they stand, before this window closes.
    void newExerciseRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    // The controls laid out for a client area `height` pixels tall.
    void layOut(int height);
    void startScrolling();
    void stopScrolling();
    void keepOptions();
    void ZapamietajUstawienia();
    void PrzywrocUstawienia();
    void say(const QString &text);
    // CBNoRepeat is off and may not be turned on under the counts as they
    // stand.
    bool noRepeatRefused() const;
    bool filterNoRepeatEvent(QEvent *event);
    bool filterOkrzykRelease(QEvent *event);

    void FormCreate();
    void applyDesignFonts();
    void applyDesignLook();
    void placeGroupMembers();
    void growChoicesToTheirTexts();
    // Tab enters every group on its checked member.
    void setUpAccessibility();
    // A number's two buttons, the words that read it ("Liczba klocków: 4"),
    // and those words given to the buttons as their description.
    std::pair<QPushButton *, QPushButton *> countButtons(const QLineEdit *edit) const;
    QString countDescription(const QLineEdit *edit) const;
    void describeCount(const QLineEdit *edit);
    void bindOptions();
    void adoptDesignValues();

    void writeCount(OptionSet::Count which);
    void writeSwitch(OptionSet::Switch which);
    void writeChoice(OptionSet::Choice member);
    void showCount(OptionSet::Count which);
    void showSwitch(OptionSet::Switch which);
    void showChoice(OptionSet::Choice member);

    std::unique_ptr<Ui::TFParametry> m_ui;
    OptionSet &m_options;
    FileExists m_fileExists;
    std::unique_ptr<Messenger> m_ownMessenger;
    Messenger *m_messenger;
    OptionKeeper *m_keeper = nullptr;
    // The options could not be kept, and the user was told so: once a run.
    bool m_toldNotKept = false;
    OptionSet::Snapshot Zapamietane;

    std::array<QLineEdit *, OptionSet::CountCount> m_countEdits {};
    std::array<QCheckBox *, OptionSet::SwitchCount> m_switchBoxes {};
    std::array<QRadioButton *, OptionSet::ChoiceCount> m_choiceButtons {};

    // Where the options scroll, while the window is too short for them.
    QScrollArea *m_scroll = nullptr;
    bool m_compositorMayShrink = false;
    int m_laidOutHeight = DesignHeight;
    // Where the strip of the three buttons begins now.
    int m_stripTop = StripTop;

    // Set while a control is being brought in line with its option, so that
    // the control's own change signal is not written back.
    bool m_showingOption = false;
    // Set while a release is handed on to RBOkrzyk ahead of the fanfare
    // check.
    bool m_deliveringRelease = false;
};
