// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exercise/u_operacje.h"

// The tests' way inside the exercise window: its timers, the state of the
// exercise, its controls, and its handlers called as the events would call
// them. The window keeps all of these private.
class TFOperacjeProbe
{
public:
    // Copies the window's timer pointers once, so the window must have created its timers by now.
    // Program declares its probe after the window, so the window is built first and destroyed
    // last.
    explicit TFOperacjeProbe(TFOperacje &window)
        : w(window)
        , TimerPokazScalone(window.TimerPokazScalone)
        , TimerPokazBKropkuj(window.TimerPokazBKropkuj)
        , TimerKropkuj(window.TimerKropkuj)
        , TimerLapka(window.TimerLapka)
        , TimerBlink(window.TimerBlink)
        , TimerNagroda(window.TimerNagroda)
        , TimerPDalej(window.TimerPDalej)
        , TimerJeszczeRaz(window.TimerJeszczeRaz)
        , TimerRedWynik(window.TimerRedWynik)
    {
    }

    Ui::TFOperacje &ui() { return w.ui(); }
    QLabel *marker(int k) const { return w.marker(k); }
    std::array<WindowTimer *, 9> timers() const { return w.timers(); }

    // The board of blocks, despite the name; the Exercise object comes from model(). Both are
    // references, so what a test changes here is changed in the window itself.
    BlockBoard &exercise() { return w.board(); }
    Exercise &model() { return w.model(); }
    TObdzielacz &Obdzielacz() { return w.Obdzielacz(); }
    TSprawdzacz &Sprawdzacz() { return w.Sprawdzacz(); }
    TDzialanie &Dzialanie() { return w.Dzialanie(); }

    // Read from the window at each call, so a test sees the value of the moment, not the one at
    // construction.
    std::int32_t SavedWynikWidth() const { return w.SavedWynikWidth; }
    std::uint32_t SavedNagrodaInterval() const { return w.SavedNagrodaInterval; }
    std::uint32_t SavedPDalejInterval() const { return w.SavedPDalejInterval; }
    bool answerBoxIsRed() const { return w.answerBoxIsRed(); }

    // These run at once, without a click or a WindowTimer; Program::fire() is the way through the
    // timer itself.
    void BDalejClick() { w.BDalejClick(); }
    void PDalejClick() { w.PDalejClick(); }
    void ClearExercise() { w.ClearExercise(); }
    void SizeResultBox() { w.SizeResultBox(); }
    void beginExercise() { w.beginExercise(); }
    void TimerPokazScaloneTimer() { w.TimerPokazScaloneTimer(); }
    void TimerPokazBKropkujTimer() { w.TimerPokazBKropkujTimer(); }
    void TimerKropkujTimer() { w.TimerKropkujTimer(); }
    void TimerLapkaTimer() { w.TimerLapkaTimer(); }
    void TimerBlinkTimer() { w.TimerBlinkTimer(); }
    void TimerPDalejTimer() { w.TimerPDalejTimer(); }

private:
    TFOperacje &w;

public:
    // The pointers are const, the timers are not: a test may fire a timer but cannot aim the probe
    // at another.
    WindowTimer *const TimerPokazScalone;
    WindowTimer *const TimerPokazBKropkuj;
    WindowTimer *const TimerKropkuj;
    WindowTimer *const TimerLapka;
    WindowTimer *const TimerBlink;
    WindowTimer *const TimerNagroda;
    WindowTimer *const TimerPDalej;
    WindowTimer *const TimerJeszczeRaz;
    WindowTimer *const TimerRedWynik;
};
