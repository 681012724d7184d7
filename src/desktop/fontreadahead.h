// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <thread>

// Reads the system's font configuration on a thread of its own. Made before
// the application object, it runs while that object connects to the display
// and loads its plugins; wait() before the first window is made, and the
// first font the window asks for finds the configuration read, instead of
// reading it then on the way to the first paint. Where text is not drawn
// through fontconfig it does nothing.
//
// What the application object changes in the process's shared state
// meanwhile (it sets the locale and removes the startup notification's token
// from the environment) is kept from the reader: see fontreadahead.cpp.
class FontReadAhead
{
public:
    FontReadAhead();
    ~FontReadAhead();
    FontReadAhead(const FontReadAhead &) = delete;
    FontReadAhead &operator=(const FontReadAhead &) = delete;

    // Returns once the configuration is read; at once if it was.
    void wait();

private:
    std::thread m_reader;
};
