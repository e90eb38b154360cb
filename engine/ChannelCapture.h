#pragma once

#include "engine/FftOrder.h"

#include <array>
#include <atomic>

/** One channel's capture: filled by the audio callback, handed to the analysis thread by `ready`. */
struct ChannelCapture
{
    static constexpr int capacity = FftOrder::maxLength;

    std::array<float, capacity> live{};     // audio thread only
    std::array<float, capacity> snapshot{}; // audio thread writes it while !ready, analysis reads while ready
    int ringSize = capacity;                // audio thread only
    int capturedSize = 0;                   // written with snapshot, under the same rule
    std::atomic<int> latencyOffset{ 0 };    // parameter listener writes, analysis thread reads; no ordering

    /** The handshake, and the only one: every read of it is an acquire load and every write a
        release store (or a read-modify-write with both), on both threads. The audio thread sets it
        after it wrote snapshot and capturedSize; the analysis thread clears it after it copied them. */
    std::atomic<bool> ready{ false };

    int writeIndex = 0; // audio thread only

    static_assert (std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
};
