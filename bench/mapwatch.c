/* mapwatch TITLE COMMAND [ARGS...]: starts the command and prints the
 * milliseconds until a top-level window whose name begins with TITLE is
 * mapped on the X display, then ends the command. With MAPWATCH_SETTLE_MS
 * set, it prints instead when that window was last drawn to (its final
 * image): the last damage event before the window has stayed unchanged for
 * that many milliseconds. Watching the map events
 * directly avoids the delay of polling from outside. With MAPWATCH_MIN_HEIGHT
 * set, lower windows of that name (a splash window) are not counted. A start
 * that shows no such window within MAPWATCH_TIMEOUT seconds (default 20) is
 * ended and reported as "timeout". */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

static pid_t child = -1;

static void give_up(int signal_number)
{
    (void)signal_number;
    static const char message[] = "timeout\n";
    if (write(STDOUT_FILENO, message, sizeof message - 1) < 0)
        _exit(3);
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, NULL, 0);
    }
    _exit(1);
}

static int name_matches(Display *dpy, Window w, const char *title)
{
    char *name = NULL;
    int match = 0;
    const char *min_height = getenv("MAPWATCH_MIN_HEIGHT");
    XWindowAttributes a;
    if (min_height && (!XGetWindowAttributes(dpy, w, &a) || a.height < atoi(min_height)))
        return 0;
    if (XFetchName(dpy, w, &name) && name) {
        match = strncmp(name, title, strlen(title)) == 0;
        XFree(name);
    }
    return match;
}

static int ignore_errors(Display *display, XErrorEvent *error)
{
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        fputs("usage: mapwatch TITLE COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    /* A window may be gone before its damage is watched; that is no reason to stop. */
    XSetErrorHandler(ignore_errors);
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fputs("mapwatch: no display\n", stderr);
        return 2;
    }
    const char *settle_text = getenv("MAPWATCH_SETTLE_MS");
    const int settle = settle_text ? atoi(settle_text) : 0;
    int damage_event = 0, damage_error = 0;
    if (settle > 0 && !XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fputs("mapwatch: no DAMAGE extension\n", stderr);
        return 2;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    const double start = now_ms();
    child = fork();
    if (child == 0) {
        /* The command's own output must not mix with the figure. */
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
            _exit(127);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const char *timeout = getenv("MAPWATCH_TIMEOUT");
    signal(SIGALRM, give_up);
    alarm(timeout && atoi(timeout) > 0 ? (unsigned)atoi(timeout) : 20);
    Window shown = None;
    for (;;) {
        XEvent e;
        XNextEvent(dpy, &e);
        /* Every new top-level window is watched from its creation, so that a
         * paint right after its mapping is not missed. */
        if (settle > 0 && e.type == CreateNotify)
            XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportNonEmpty);
        if (e.type == MapNotify && name_matches(dpy, e.xmap.window, argv[1])) {
            shown = e.xmap.window;
            break;
        }
    }
    double last = now_ms();
    if (settle > 0) {
        /* Damage on the shown window until it stays unchanged for settle ms. */
        struct pollfd fd = {ConnectionNumber(dpy), POLLIN, 0};
        for (;;) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (e.type == damage_event + XDamageNotify) {
                    const XDamageNotifyEvent *d = (const XDamageNotifyEvent *)&e;
                    XDamageSubtract(dpy, d->damage, None, None);
                    if (d->drawable == shown)
                        last = now_ms();
                }
            }
            const int wait = (int)(last + settle - now_ms());
            if (wait <= 0)
                break;
            poll(&fd, 1, wait);
        }
    }
    alarm(0);
    printf("%.0f\n", last - start);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(dpy);
    return 0;
}
