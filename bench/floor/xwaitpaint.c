/*
 * SPDX-FileCopyrightText: 2026 The Welmora developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/*
 * xwaitpaint NAME TIMEOUT_MS QUIET_MS
 *
 * Waits for a top-level window titled exactly NAME to become viewable, then
 * for it to be painted, and reports both times. "Painted" is the last change
 * to the window's contents (a DAMAGE event from the X server) after which the
 * window stays unchanged for QUIET_MS: the first complete frame, however
 * many pieces the program draws it in. Nothing is polled: the program is
 * not disturbed by screenshots or by a poller competing for the CPU.
 *
 * Every new top-level window is watched for damage from its creation on, so
 * a paint that follows the map at once cannot be missed; only damage after
 * the map counts.
 *
 * Prints "ready" once it listens, so a caller can start the program only
 * then. On success prints "WINDOW MAP_US PAINT_US DAMAGE_EVENTS" (times in
 * epoch microseconds, the clock of bash's $EPOCHREALTIME) and exits 0; exits
 * 1 when the window does not show or is not painted within TIMEOUT_MS, 2 on a
 * usage or display error.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "xwindows.h"

#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

#define MAX_WATCHED 256

static struct {
    Window window;
    Damage damage;
} g_watched[MAX_WATCHED];
static int g_watchedCount;

/* Title changes and damage of one top-level window. */
static void watch(Display *display, Window window)
{
    XSelectInput(display, window, PropertyChangeMask);
    if (g_watchedCount < MAX_WATCHED) {
        g_watched[g_watchedCount].window = window;
        g_watched[g_watchedCount].damage = XDamageCreate(display, window, XDamageReportRawRectangles);
        ++g_watchedCount;
    }
}

int main(int argc, char **argv)
{
    char *end1 = NULL, *end2 = NULL;
    const long timeoutMs = argc == 4 ? strtol(argv[2], &end1, 10) : -1;
    const long quietMs = argc == 4 ? strtol(argv[3], &end2, 10) : -1;
    if (argc != 4 || *end1 != '\0' || *end2 != '\0' || timeoutMs <= 0 || quietMs <= 0
        || argv[1][0] == '\0') {
        fprintf(stderr, "usage: %s NAME TIMEOUT_MS QUIET_MS\n", argv[0]);
        return 2;
    }
    const char *name = argv[1];

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xwaitpaint: cannot open display '%s'\n", XDisplayName(NULL));
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "xwaitpaint: the X server has no DAMAGE extension\n");
        return 2;
    }
    int major = 1, minor = 1;
    XDamageQueryVersion(display, &major, &minor);
    XSetErrorHandler(ignoreError);
    g_netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    g_utf8String = XInternAtom(display, "UTF8_STRING", False);

    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);

    /* A window that is already there has been painted long ago: not ours. */
    Window rootReturn, parentReturn, *children = NULL;
    unsigned int childCount = 0;
    if (XQueryTree(display, root, &rootReturn, &parentReturn, &children, &childCount)) {
        for (unsigned int i = 0; i < childCount; ++i) {
            if (isTheWindow(display, children[i], name)) {
                fprintf(stderr, "xwaitpaint: a window named '%s' is already shown\n", name);
                return 2;
            }
        }
        if (children)
            XFree(children);
    }
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    const long long deadline = monotonicMs() + timeoutMs;
    Window shown = None;
    long long mapUs = 0, lastDamageUs = 0, lastDamageMs = 0;
    long damageEvents = 0;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent *damage = (const XDamageNotifyEvent *)&event;
                if (shown != None && damage->drawable == shown) {
                    lastDamageUs = epochMicroseconds();
                    lastDamageMs = monotonicMs();
                    ++damageEvents;
                }
                continue;
            }
            if (shown != None)
                continue;
            Window candidate = None;
            switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == root) {
                    candidate = event.xcreatewindow.window;
                    watch(display, candidate);
                }
                break;
            case MapNotify:
                if (event.xmap.event == root)
                    candidate = event.xmap.window;
                break;
            case PropertyNotify:
                if (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == g_netWmName)
                    candidate = event.xproperty.window;
                break;
            default:
                break;
            }
            if (candidate != None && isTheWindow(display, candidate, name)) {
                shown = candidate;
                mapUs = epochMicroseconds();
            }
        }

        const long long now = monotonicMs();
        if (shown != None && damageEvents > 0 && now - lastDamageMs >= quietMs) {
            printf("0x%lx %lld %lld %ld\n", (unsigned long)shown, mapUs, lastDamageUs, damageEvents);
            fflush(stdout);
            XCloseDisplay(display);
            return 0;
        }
        long long left = deadline - now;
        if (left <= 0)
            break;
        if (shown != None && damageEvents > 0 && lastDamageMs + quietMs - now < left)
            left = lastDamageMs + quietMs - now;
        struct pollfd connection = { ConnectionNumber(display), POLLIN, 0 };
        if (poll(&connection, 1, (int)left) < 0 && errno != EINTR)
            break;
    }

    if (shown == None)
        fprintf(stderr, "xwaitpaint: no viewable window named '%s' within %ld ms\n", name, timeoutMs);
    else
        fprintf(stderr, "xwaitpaint: window '%s' shown but not painted and then still for %ld ms within %ld ms (%ld damage events)\n",
                name, quietMs, timeoutMs, damageEvents);
    XCloseDisplay(display);
    return 1;
}
