// SPDX-FileCopyrightText: 2026 The slabpunch developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Logs the _NET_WM_WINDOW_OPACITY of every new top-level window on an X
 * display, one line per change, until killed:
 *
 *   <server ms> <window id> <opacity 0..255>     a change of the property
 *   <server ms> <window id> none                 the property deleted
 *   - <window id> unmap|destroy                  the window left the screen
 *
 * Times are the server's timestamps of the property changes, so they tell
 * when each step reached the window system, not when this logger read it.
 * It prints "ready" on standard error once it watches the root window.
 *
 *   cc -o opacity-log opacity-log.c -lX11 && DISPLAY=:n ./opacity-log
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdio.h>

static Atom opacityAtom;

static void logOpacity(Display* display, Window window, Time time)
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    if (XGetWindowProperty(display, window, opacityAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        type == XA_CARDINAL && format == 32 && count == 1) {
        /* Xlib hands 32-bit items as longs; 0xFFFFFFFF is fully opaque. */
        const unsigned long value = *(unsigned long*)data & 0xFFFFFFFFul;
        printf("%lu 0x%lx %lu\n", (unsigned long)time, (unsigned long)window,
               (value + 0x808080ul) / 0x1010101ul);
    } else {
        printf("%lu 0x%lx none\n", (unsigned long)time, (unsigned long)window);
    }
    if (data)
        XFree(data);
    fflush(stdout);
}

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "opacity-log: cannot open the display\n");
        return 2;
    }
    opacityAtom = XInternAtom(display, "_NET_WM_WINDOW_OPACITY", False);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    fprintf(stderr, "ready\n");

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case CreateNotify:
            if (event.xcreatewindow.parent == root) {
                XSelectInput(display, event.xcreatewindow.window, PropertyChangeMask);
                XSync(display, False);
            }
            break;
        case PropertyNotify:
            if (event.xproperty.atom == opacityAtom)
                logOpacity(display, event.xproperty.window, event.xproperty.time);
            break;
        case UnmapNotify:
            if (event.xunmap.event == root) {
                printf("- 0x%lx unmap\n", (unsigned long)event.xunmap.window);
                fflush(stdout);
            }
            break;
        case DestroyNotify:
            if (event.xdestroywindow.event == root) {
                printf("- 0x%lx destroy\n", (unsigned long)event.xdestroywindow.window);
                fflush(stdout);
            }
            break;
        default: break;
        }
    }
}
