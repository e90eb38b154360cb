#pragma once

#include <juce_graphics/juce_graphics.h>

/** Moves the X server's pointer through an X connection of its own, as a mouse does: the server
    then sends the motion to the windows at once. (A move through JUCE's own connection waits in
    that connection's queues until other traffic comes along.) Needs a display. Any one thread. */
class RealPointer
{
public:
    RealPointer();
    ~RealPointer();

    bool isAvailable() const noexcept { return display != nullptr; }

    /** Moves the pointer to a point of the screen, in pixels. */
    void moveTo (juce::Point<int> screenPosition);

private:
    void* display = nullptr;

    JUCE_DECLARE_NON_COPYABLE (RealPointer)
};
