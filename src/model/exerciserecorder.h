// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct ExerciseRecord;

// Where an ended exercise is kept. The exercise window hands each one over
// as it ends; keeping it must not hold the child up.
class ExerciseRecorder
{
public:
    virtual ~ExerciseRecorder() = default;
    virtual void record(const ExerciseRecord &exercise) = 0;
    // Exercises handed over that nothing holds yet, not even a file to
    // take them in from later: closing the program now would lose them.
    virtual int unkept() const { return 0; }
    // Whose the exercises handed over from now on are: a child's id, or
    // FirstChild for the first child kept. An exercise is the child's who
    // played when it was handed over.
    static constexpr int FirstChild = 0;
    virtual void setChild(int child) = 0;
    virtual int child() const = 0;
};
