// The whole-process start as a user sees it: the time from starting the
// program to the first picture shown on the X display.  Runs the command
// given after "--", watches the top-level windows it maps and reads their
// pixels every millisecond until one shows a pixel of the given colour (the
// colour of a graph in the project, in a band across the window's middle:
// the picture is on the screen).  Run it
// under Xvfb without a window manager:
//   xvfb-run -a build/bin/veltar_startup_probe 0000ff -- build/bin/veltar bench/data/twenty-graphs.vlt

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool ShowsColour(Display* display, Window window, unsigned long wanted) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; y += 2)
        for (int x = 0; x < image->width && !found; ++x)
            found = (XGetPixel(image, x, y) & 0xFFFFFF) == wanted;
    XDestroyImage(image);
    return found;
}

// The processor time the process has used so far (all its threads), in ms.
double ProcessorMs(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    std::FILE* file = std::fopen(path, "r");
    if (!file) return -1;
    unsigned long user = 0, system = 0;
    // Fields 14 and 15 (user and system time in clock ticks); the command name (field 2) has no blanks here.
    const int read =
        std::fscanf(file, "%*d %*s %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system);
    std::fclose(file);
    return read == 2 ? 1000.0 * double(user + system) / double(sysconf(_SC_CLK_TCK)) : -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string_view(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s RRGGBB -- PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const unsigned long wanted = std::strtoul(argv[1], nullptr, 16);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    std::vector<Window> mapped;
    int status = 0;
    while (Clock::now() - start < std::chrono::seconds(20)) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) mapped.push_back(event.xmap.window);
        }
        for (const Window window : mapped)
            if (ShowsColour(display, window, wanted)) {
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::printf("first picture after %.1f ms (the program's processor time: %.0f ms)\n", ms,
                            ProcessorMs(child));
                kill(child, SIGTERM);
                waitpid(child, &status, 0);
                return 0;
            }
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before it showed the colour\n");
            return 1;
        }
        usleep(1000);
    }
    std::fprintf(stderr, "the colour did not appear within 20 s\n");
    kill(child, SIGTERM);
    return 1;
}
