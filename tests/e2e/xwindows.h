/*
 * SPDX-FileCopyrightText: 2026 The Welmora developers
 * SPDX-License-Identifier: GPL-3.0-or-later
 */
/*
 * What the X helpers of the tests and benchmarks share: finding a top-level
 * window by its exact title, and the two clocks they report in. Each helper
 * is one C file; this header is included once by each.
 */
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string.h>
#include <sys/time.h>
#include <time.h>

static Atom g_netWmName;
static Atom g_utf8String;

/* Windows vanish at any time; a BadWindow about one of them is not our fault. */
static int ignoreError(Display *display, XErrorEvent *event)
{
    (void)display;
    (void)event;
    return 0;
}

static long long monotonicMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

static long long epochMicroseconds(void)
{
    struct timeval now;
    gettimeofday(&now, NULL);
    return (long long)now.tv_sec * 1000000 + now.tv_usec;
}

static int titleIs(Display *display, Window window, const char *name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = NULL;
    int same = 0;

    if (XGetWindowProperty(display, window, g_netWmName, 0, 1024, False, g_utf8String, &type,
                           &format, &count, &after, &data) == Success
        && data && type == g_utf8String && format == 8) {
        same = strlen(name) == count && memcmp(data, name, count) == 0;
        XFree(data);
        return same;
    }
    if (data)
        XFree(data);

    char *legacy = NULL;
    if (XFetchName(display, window, &legacy) && legacy) {
        same = strcmp(legacy, name) == 0;
        XFree(legacy);
    }
    return same;
}

static int isTheWindow(Display *display, Window window, const char *name)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return 0;
    return attributes.map_state == IsViewable && titleIs(display, window, name);
}

