/*
 * Warps the X pointer over a connection of its own; without a display, moveTo does nothing.
 */
#include "RealPointer.h"

#include <X11/Xlib.h>

RealPointer::RealPointer()
    : display (XOpenDisplay (nullptr))
{
}

RealPointer::~RealPointer()
{
    if (display != nullptr)
        XCloseDisplay (static_cast<Display*> (display));
}

void RealPointer::moveTo (juce::Point<int> screenPosition)
{
    if (display == nullptr)
        return;

    auto* d = static_cast<Display*> (display);
    XWarpPointer (d, None, DefaultRootWindow (d), 0, 0, 0, 0, screenPosition.x, screenPosition.y);
    // Xlib buffers requests, so without the flush the warp could wait unsent.
    XFlush (d);
}
