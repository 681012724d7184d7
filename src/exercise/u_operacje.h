// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "blocks/blockboard.h"
#include "model/exercise.h"
#include "model/exerciserecorder.h"
#include "model/optionset.h"
#include "model/screenscale.h"
#include "platform/platform.h"
#include "storage/journal.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class ChildBadge;
class Messenger;
class QLabel;
class TDzialanie;
class TFOprogramie;
class TFParametry;
class ResultsWindow;
class TMojShape;
class TObdzielacz;
class TSprawdzacz;
class WindowTimer;

namespace Ui {
class TFOperacje;
}

// The exercise window, the main window of the program. It fits itself to
// the screen when it is created, lays out the first exercise when first
// shown, runs each exercise's sequence on its nine timers, checks the
// typed answer and ends the program when it is closed.
class TFOperacje : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 770;
    static constexpr int DesignHeight = 608;
    static constexpr int MarkerCount = 13;
    // Between the child's picture and name and the menu's right end.
    static constexpr int BadgeMargin = 6;

    TFOperacje(const Platform &platform, OptionSet &options, QWidget *parent = nullptr);
    ~TFOperacje() override;

    // The settings and about windows, handed over before the window is
    // first shown: made already, or made by the given functions the first
    // time they are needed (the program's way: neither is needed to draw
    // the first exercise).
    void setCompanionWindows(TFParametry *settings, TFOprogramie *about);
    void setCompanionMakers(std::function<TFParametry *()> settings, std::function<TFOprogramie *()> about);
    // Each made now if it was not yet.
    TFParametry *settingsWindow();
    TFOprogramie *aboutWindow();
    // The results window, made when first asked for.
    void setResultsMaker(std::function<ResultsWindow *()> maker);
    ResultsWindow *resultsWindow();
    // "Wyniki": the results window, shown beside this one.
    void showResults();

    // Options kept from an earlier run, handed over before the window is
    // first shown: the first exercise is laid out under them, after the
    // defaults. Without them it is the program's own first exercise, of
    // four blocks whatever the options say.
    void setKeptOptions(const OptionSet::Values &values) { m_keptOptions = values; }
    // The administrator has locked the options: "Ustawienia" says so
    // through the messenger (not owned) instead of opening the window.
    void lockSettings(Messenger *messenger) { m_settingsLock = messenger; }
    // Where each exercise goes as it ends (not owned; none: nowhere).
    void setRecorder(ExerciseRecorder *recorder) { m_recorder = recorder; }
    // Asked before the window closes while exercises could not be kept
    // anywhere (a full disk): true closes all the same. The program's own
    // asks with a message box; tests answer in its place.
    void setLossQuestion(std::function<bool(QWidget *parent, int exercises)> ask) { m_askBeforeLosing = std::move(ask); }

    // The children the journal keeps. Where any has a name, the one who
    // plays (the recorder's child) is shown at the right of the menu bar;
    // a press there brings the picker. One child without
    // a name shows nothing.
    void setChildren(const QList<Journal::Child> &children);
    QList<Journal::Child> children() const { return m_children; }
    // "Zmień dziecko": the picker over this window; the child chosen plays
    // from a new exercise on.
    void changeChild();
    // `child` plays from now on. Once the window shows, the exercise on it
    // ends for the child who played it (kept, unless it was not touched)
    // and a new one is laid out.
    void playChild(int child);
    // How the picker asks: the child chosen, 0 for none. The program's own
    // shows the picker; tests answer in its place.
    using ChildPicking = std::function<int(QWidget *parent, const QList<Journal::Child> &children, int current)>;
    void setChildPicking(ChildPicking pick) { m_pickChild = std::move(pick); }
    // None until a child has a name.
    ChildBadge *childBadge() const { return m_childBadge; }

    // Feedback a child sees as well as hears: a wrong sum marked with the
    // words "Spróbuj jeszcze raz!", the praise over the exercise until the
    // next one, the hint button with its name; a screen reader says the
    // first two. Off, the window looks as it always did.
    void setVisibleFeedback(bool on);
    bool visibleFeedback() const { return m_visibleFeedback; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tests and benchmarks drive the sequence and look at its state through
    // this class, which they define; nothing in the program does.
    friend class TFOperacjeProbe;

    double ScaleX = 1.5;
    double ScaleY = 1.15;

    // Saved when the window is shown: the answer box's designed width and
    // the designed intervals of the reward and arrow timers.
    std::int32_t SavedWynikWidth = 0;
    std::uint32_t SavedNagrodaInterval = 0;
    std::uint32_t SavedPDalejInterval = 0;

    // The controls of the stored layout, by their names.
    Ui::TFOperacje &ui() { return *m_ui; }
    // Marker label of slot k, k = 1 .. 13.
    QLabel *marker(int k) const;

    WindowTimer *TimerPokazScalone;
    WindowTimer *TimerPokazBKropkuj;
    WindowTimer *TimerKropkuj;
    WindowTimer *TimerLapka;
    WindowTimer *TimerBlink;
    WindowTimer *TimerNagroda;
    WindowTimer *TimerPDalej;
    WindowTimer *TimerJeszczeRaz;
    WindowTimer *TimerRedWynik;
    std::array<WindowTimer *, 9> timers() const;

    // The current exercise, its widgets and its three model objects.
    Exercise &model() { return *m_model; }
    BlockBoard &board() { return *m_board; }
    TObdzielacz &Obdzielacz() { return *m_obdzielacz; }
    TSprawdzacz &Sprawdzacz() { return *m_sprawdzacz; }
    TDzialanie &Dzialanie() { return *m_dzialanie; }

    const Platform &platform() const { return m_platform; }
    OptionSet &options() const { return m_options; }

    // Places a window opened from this one: its frame `offset` from this
    // window's frame, then moved as little as needed to keep its frame's top
    // and sides, and its client area's first `keepVisible` pixels (all of
    // its frame, where that is the whole client area), inside the free part
    // of the screen. Where windows cannot be placed, does nothing.
    void placeCompanion(QWidget *companion, QPoint offset, int keepVisible);

    // Start and menu.
    void FormShow();
    void MenuItem1Click();
    void MenuItem3Click();

    // The exercise's sequence.
    void TimerPokazScaloneTimer();
    void TimerPokazBKropkujTimer();
    void ShowKropkuj();
    void BKropkujClick();
    void TimerKropkujTimer();
    void TimerLapkaTimer();
    void TimerBlinkTimer();
    void TimerPDalejTimer();
    void ClearExercise();
    void PDalejClick();
    void BDalejClick();

    // The answer and the reward.
    void SizeResultBox();
    void EWynikChange();
    void BWynikClick();
    void StartReward();
    void TimerRedWynikTimer();
    void TimerJeszczeRazTimer();
    void TimerNagrodaTimer();

    // The answer box's colour: red after a correct sum, else the default.
    bool answerBoxIsRed() const;

    // Each showing of the settings window fits it to the screen, places it
    // and stops the arrow's blinking; its "OK" lays out the next exercise.
    void connectSettings(TFParametry *settings);
    void placeSettings(TFParametry *settings);
    void keepAboutInItsPlace();
    void FormCreate();
    void ScaleMarkers();
    void applyDesignFonts();
    void connectHandlers();
    // What assistive technology is not shown: the menu's spacer. (The
    // position markers and the trace are hidden, and so not shown either.)
    void setUpAccessibility();
    void FormClose();
    // The title line and notice that the first showing writes into the
    // about window.
    void writeAboutTexts();
    void setProblemText(const QString &text);
    void setAnswerBoxRed(bool red);
    // What the next-exercise steps share: a fresh exercise under the
    // options as they stand.
    void layOutNextExercise();
    // The keyboard's way through a new exercise, which starts on the problem.
    void orderKeyboardFocus();
    // The playing child at the right of the menu bar.
    void showPlayingChild();
    // Where the playing child stands among the children (0 where none is
    // known).
    int playingIndex() const;
    // The arrow as a new exercise finds it: dimmed, not blinking.
    void resetArrow();
    // What feedback on the screen shows, or hides when it is off.
    void markWrongSum(bool wrong);
    void showPraise();
    void labelHintButton();
    // Keys the answer box takes: Backspace and the main keyboard's digits.
    bool EWynikKeyDown(const QKeyEvent &key) const;

    // What the exercise reports: the snap shows the answer box or button
    // at the problem text, then the merged block half a second later, and
    // the reward at once when the child need not type.
    void exerciseEvent(const ExerciseEvent &event);
    void showAnswerControl();
    void startMerge();
    // The exercise just laid out, as the model sees it.
    void beginExercise();

    std::unique_ptr<Ui::TFOperacje> m_ui;
    const Platform m_platform;
    OptionSet &m_options;
    QPointer<TFParametry> m_settings;
    QPointer<TFOprogramie> m_about;
    std::optional<OptionSet::Values> m_keptOptions;
    Messenger *m_settingsLock = nullptr;
    ExerciseRecorder *m_recorder = nullptr;
    std::function<bool(QWidget *, int)> m_askBeforeLosing;
    std::function<TFParametry *()> m_makeSettings;
    std::function<TFOprogramie *()> m_makeAbout;
    std::function<ResultsWindow *()> m_makeResults;
    QPointer<ResultsWindow> m_results;
    std::unique_ptr<Exercise> m_model;
    std::unique_ptr<BlockBoard> m_board;
    std::unique_ptr<TObdzielacz> m_obdzielacz;
    std::unique_ptr<TSprawdzacz> m_sprawdzacz;
    std::unique_ptr<TDzialanie> m_dzialanie;
    std::unique_ptr<TMojShape> m_blinkPlaceholder;
    QList<Journal::Child> m_children;
    ChildBadge *m_childBadge = nullptr;
    ChildPicking m_pickChild;
    QSize m_hintButtonSize;
    bool m_visibleFeedback = false;
    bool m_shown = false;
};
