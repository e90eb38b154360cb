#pragma once

#include <juce_events/juce_events.h>

#include <functional>

/** Message thread: runs the message loop until done() holds or maxMs have passed; true when done() held. */
inline bool pumpMessagesUntil (const std::function<bool()>& done, int maxMs)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;

    while (!done())
    {
        if (juce::Time::getMillisecondCounter() > end)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);
    }

    return true;
}
