// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontreadahead.h"

#ifdef WELMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

FontReadAhead::FontReadAhead()
{
#ifdef WELMORA_HAVE_FONTCONFIG
    // fontconfig keeps one configuration for the process and makes it once,
    // whichever thread comes first; Qt takes the same one when it lists the
    // fonts. Parsing the configuration files is most of the time Qt spends
    // on fonts before the first paint.
    try {
        m_reader = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
        // No thread to be had: Qt reads it when it needs it, as it would.
    }
#endif
}

FontReadAhead::~FontReadAhead()
{
    wait();
}

void FontReadAhead::wait()
{
    if (m_reader.joinable())
        m_reader.join();
}
