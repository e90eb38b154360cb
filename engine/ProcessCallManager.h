#pragma once

#include <juce_events/juce_events.h>

#include <atomic>

/** Notices that the host has stopped calling the audio callback: notProcessing rises on the fourth
    consecutive 100 ms tick without a call and falls at the next call. */
class ProcessCallManager : public juce::Timer
{
public:
    // Message thread; the 100 ms timer starts at once and runs until destruction.
    ProcessCallManager();
    ~ProcessCallManager() override;

    /** Audio thread, first thing in every process call: atomics only, no lock, no allocation. */
    void markProcessCall() noexcept
    {
        processCalled.store (true);

        if (notProcessing.load())
            notProcessing.store (false);
    }

    // Message thread; no lock, no allocation.
    void timerCallback() override;

    int idleTicks = 0; // timer only
    std::atomic<bool> processCalled{ false };
    std::atomic<bool> notProcessing{ false };

    static_assert (std::atomic<bool>::is_always_lock_free);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProcessCallManager)
};
