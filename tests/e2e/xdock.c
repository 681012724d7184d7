// SPDX-FileCopyrightText: 2026 The Welmora developers
// SPDX-License-Identifier: GPL-3.0-or-later
/*
 * xdock HEIGHT
 *
 * A panel across the top of the screen, HEIGHT pixels high, the way a
 * desktop's task bar or dock is: a window of type _NET_WM_WINDOW_TYPE_DOCK
 * whose _NET_WM_STRUT and _NET_WM_STRUT_PARTIAL reserve the top edge, so that
 * the window manager takes it off the work area (_NET_WORKAREA).
 *
 * Prints "ready" once the window is mapped, then stays until it is killed or
 * its display goes away. Exit codes: 1 usage or no display.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv)
{
    char *end = NULL;
    const long height = argc == 2 ? strtol(argv[1], &end, 10) : 0;
    if (argc != 2 || !end || *end != '\0' || height <= 0 || height > 1000) {
        fprintf(stderr, "usage: %s HEIGHT\n", argv[0]);
        return 1;
    }

    Display *display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "xdock: cannot open display '%s'\n", XDisplayName(NULL));
        return 1;
    }
    const int screen = DefaultScreen(display);
    const int width = DisplayWidth(display, screen);

    XSetWindowAttributes attributes = { 0 };
    attributes.background_pixel = 0x3050a0;
    const Window dock = XCreateWindow(display, RootWindow(display, screen), 0, 0, (unsigned)width,
                                      (unsigned)height, 0, CopyFromParent, InputOutput,
                                      CopyFromParent, CWBackPixel, &attributes);
    XStoreName(display, dock, "xdock");

    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom typeDock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, dock, type, XA_ATOM, 32, PropModeReplace,
                    (const unsigned char *)&typeDock, 1);

    /* left, right, top, bottom, then the start and end of each edge's span. */
    long strut[12] = { 0 };
    strut[2] = height;
    strut[9] = width - 1; /* top_end_x */
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False),
                    XA_CARDINAL, 32, PropModeReplace, (const unsigned char *)strut, 12);
    XChangeProperty(display, dock, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL,
                    32, PropModeReplace, (const unsigned char *)strut, 4);

    XSizeHints *hints = XAllocSizeHints();
    hints->flags = PPosition | PSize;
    hints->x = 0;
    hints->y = 0;
    hints->width = width;
    hints->height = (int)height;
    XSetWMNormalHints(display, dock, hints);
    XFree(hints);

    XSelectInput(display, dock, StructureNotifyMask);
    XMapWindow(display, dock);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify)
            break;
    }
    printf("ready\n");
    fflush(stdout);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event); /* ends with the display (Xlib exits) */
    }
}
