// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fontreadahead.h"

#ifdef WELMORA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <locale.h>
#include <string>
#endif

#include <system_error>

namespace {

#ifdef WELMORA_HAVE_FONTCONFIG
// Qt takes the startup notification's token from the environment and removes
// it while the reader may be looking variables up, and removing a variable
// moves every later one down a place under the reader's feet. Put last
// before the reader starts, its removal moves none of the others.
void moveToTheEnd(const char *name)
{
    const char *value = std::getenv(name);
    if (!value)
        return;
    const std::string kept(value);
    ::unsetenv(name);
    ::setenv(name, kept.c_str(), 1);
}

void readConfiguration()
{
    // A locale of its own: the application object sets the process's locale
    // meanwhile, and fontconfig reads numbers by the locale's decimal point.
    const locale_t own = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (own)
        ::uselocale(own);
    // fontconfig keeps one configuration for the process and makes it once,
    // whichever thread comes first; Qt takes the same one when it lists the
    // fonts. Parsing its files is most of what Qt does for fonts before the
    // first paint.
    FcInit();
    if (own) {
        ::uselocale(LC_GLOBAL_LOCALE);
        ::freelocale(own);
    }
}
#endif

} // namespace

FontReadAhead::FontReadAhead()
{
#ifdef WELMORA_HAVE_FONTCONFIG
    moveToTheEnd("DESKTOP_STARTUP_ID");
    moveToTheEnd("XDG_ACTIVATION_TOKEN");
    try {
        m_reader = std::thread(readConfiguration);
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
