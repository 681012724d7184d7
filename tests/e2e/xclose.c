/*
 * SPDX-FileCopyrightText: 2026 The Welmora developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/*
 * xclose [--wm] WINDOW_ID
 *
 * Asks a top-level window to close the way a window manager's close button
 * does: a WM_PROTOCOLS ClientMessage carrying WM_DELETE_WINDOW. Under Xvfb
 * there is no window manager, so the end-to-end tests send it themselves.
 * With --wm the request goes to the window manager instead, as a pager or
 * task bar sends it (_NET_CLOSE_WINDOW to the root window), and the manager
 * passes it on in its own way.
 *
 * WINDOW_ID is decimal (as xdotool prints it) or hex with 0x (as xwininfo
 * prints it). Exit codes: 0 sent, 1 usage or no display, 2 the window does
 * not exist, 3 the window does not take WM_DELETE_WINDOW (a window manager
 * would have to kill its client instead, which is not what we test).
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int g_xerror;

static int recordError(Display *display, XErrorEvent *event)
{
    (void)display;
    g_xerror = event->error_code;
    return 0;
}

static int parseWindowId(const char *text, Window *out)
{
    char *end = NULL;
    errno = 0;
    unsigned long value = strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value == 0)
        return 0;
    *out = (Window)value;
    return 1;
}

static int takesDeleteWindow(Display *display, Window window, Atom deleteWindow)
{
    Atom *protocols = NULL;
    int count = 0;
    int found = 0;
    if (XGetWMProtocols(display, window, &protocols, &count)) {
        for (int i = 0; i < count; ++i)
            if (protocols[i] == deleteWindow)
                found = 1;
        XFree(protocols);
    }
    return found;
}

int main(int argc, char **argv)
{
    Window window;
    const int viaManager = argc == 3 && strcmp(argv[1], "--wm") == 0;
    if (argc != 2 + viaManager || !parseWindowId(argv[argc - 1], &window)) {
        fprintf(stderr, "usage: %s [--wm] WINDOW_ID\n", argv[0]);
        return 1;
    }

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xclose: cannot open display '%s'\n", XDisplayName(NULL));
        return 1;
    }
    XSetErrorHandler(recordError);

    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || g_xerror) {
        fprintf(stderr, "xclose: no window 0x%lx\n", (unsigned long)window);
        XCloseDisplay(display);
        return 2;
    }

    if (viaManager) {
        XEvent request = { 0 };
        request.xclient.type = ClientMessage;
        request.xclient.window = window;
        request.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
        request.xclient.format = 32;
        request.xclient.data.l[0] = CurrentTime;
        request.xclient.data.l[1] = 2; /* source: a pager, i.e. the user */
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &request);
        XSync(display, False);
        XCloseDisplay(display);
        return g_xerror ? 2 : 0;
    }

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!takesDeleteWindow(display, window, deleteWindow)) {
        fprintf(stderr, "xclose: window 0x%lx does not list WM_DELETE_WINDOW in WM_PROTOCOLS\n",
                (unsigned long)window);
        XCloseDisplay(display);
        return 3;
    }

    XEvent event = { 0 };
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = (long)deleteWindow;
    event.xclient.data.l[1] = CurrentTime;

    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);

    if (g_xerror) {
        fprintf(stderr, "xclose: X error %d while sending to 0x%lx\n", g_xerror,
                (unsigned long)window);
        return 2;
    }
    return 0;
}
