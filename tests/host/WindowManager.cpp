/*
 * Detects a window manager by asking for the redirection it would already hold, so a BadAccess
 * refusal is the good outcome. Xlib reports errors to one process-wide handler, which passes its
 * finding back through a file-level flag.
 */
#include "WindowManager.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace testhost
{
namespace
{
bool redirectRefused = false;

int noteRefusedRedirect (Display*, XErrorEvent* event)
{
    if (event->error_code == BadAccess)
        redirectRefused = true;

    return 0;
}
} // namespace

std::string windowManagerProblem()
{
    const std::string name = std::getenv ("DISPLAY") != nullptr ? std::getenv ("DISPLAY") : "";
    auto* display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return "the X display \"" + name + "\" does not open";

    // Only one client may redirect the root window's children, and a running window manager does.
    redirectRefused = false;
    const auto previousHandler = XSetErrorHandler (noteRefusedRedirect);
    XSelectInput (display, DefaultRootWindow (display), SubstructureRedirectMask);
    // XSelectInput only queues its request, so the round trip must come before the old handler
    // returns.
    XSync (display, False);
    XSetErrorHandler (previousHandler);
    // True asks only for an existing atom and never creates it.
    const bool hasProtocolsAtom = XInternAtom (display, "WM_PROTOCOLS", True) != None;
    XCloseDisplay (display);

    if (!redirectRefused)
        return "no window manager runs on display " + name + "; the test's windows need one";

    if (!hasProtocolsAtom)
        return "the window manager on display " + name + " has not made the WM_PROTOCOLS atom yet";

    return {};
}

} // namespace testhost
