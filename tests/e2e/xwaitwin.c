/*
 * SPDX-FileCopyrightText: 2026 The Welmora developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/*
 * xwaitwin NAME TIMEOUT_MS
 *
 * Waits for a top-level window whose title is exactly NAME to become viewable
 * and reports when that happened, without polling: it listens to the root
 * window's substructure (creation and mapping of top-level windows) and to
 * title changes of every top-level window.
 *
 * Prints "ready" on its own line once it is listening, so a caller can start
 * the program only then. On success prints "WINDOW_ID EPOCH_MICROSECONDS" (the
 * same clock as bash's $EPOCHREALTIME, without the dot) and exits 0; exits 1
 * on timeout, 2 on a usage or display error.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>

#include "xwindows.h"

static void watchTitle(Display *display, Window window)
{
    XSelectInput(display, window, PropertyChangeMask);
}

static void report(Window window)
{
    printf("0x%lx %lld\n", (unsigned long)window, epochMicroseconds());
    fflush(stdout);
}

int main(int argc, char **argv)
{
    char *end = NULL;
    long timeoutMs = argc == 3 ? strtol(argv[2], &end, 10) : -1;
    if (argc != 3 || !end || *end != '\0' || timeoutMs <= 0 || argv[1][0] == '\0') {
        fprintf(stderr, "usage: %s NAME TIMEOUT_MS\n", argv[0]);
        return 2;
    }
    const char *name = argv[1];

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xwaitwin: cannot open display '%s'\n", XDisplayName(NULL));
        return 2;
    }
    XSetErrorHandler(ignoreError);
    g_netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    g_utf8String = XInternAtom(display, "UTF8_STRING", False);

    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);

    /* Windows that existed before we listened are looked at once now. */
    Window rootReturn, parentReturn, *children = NULL;
    unsigned int childCount = 0;
    if (XQueryTree(display, root, &rootReturn, &parentReturn, &children, &childCount)) {
        for (unsigned int i = 0; i < childCount; ++i) {
            watchTitle(display, children[i]);
            if (isTheWindow(display, children[i], name)) {
                printf("ready\n");
                report(children[i]);
                return 0;
            }
        }
        if (children)
            XFree(children);
    }
    XSync(display, False);
    printf("ready\n");
    fflush(stdout);

    const long long deadline = monotonicMs() + timeoutMs;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            Window candidate = None;
            switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == root) {
                    candidate = event.xcreatewindow.window;
                    /* The title may have been set before we selected; look now. */
                    watchTitle(display, candidate);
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
                report(candidate);
                XCloseDisplay(display);
                return 0;
            }
        }

        const long long left = deadline - monotonicMs();
        if (left <= 0)
            break;
        struct pollfd connection = { ConnectionNumber(display), POLLIN, 0 };
        if (poll(&connection, 1, (int)left) < 0 && errno != EINTR)
            break;
    }

    fprintf(stderr, "xwaitwin: no viewable window named '%s' within %ld ms\n", name, timeoutMs);
    XCloseDisplay(display);
    return 1;
}
