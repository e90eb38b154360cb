#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// Header-only on JUCE's events module alone, so that the test host's tests, on a JUCE build of
// their own, share it.

/** Message thread: lets queued messages (asynchronous notifications, attachment updates) and timers
    run for about the given time. */
inline void pumpMessages (int milliseconds = 60)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Message thread: runs the message loop until done() holds or maxMs have passed; true when done() held. */
inline bool pumpMessagesUntil (const std::function<bool()>& done, int maxMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;

    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        pumpMessages (5);
    }

    return true;
}
