#pragma once

#include "engine/FftOrder.h"

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>
#include <vector>

/** The process-wide state of the 51 group slots (0 = holding slot, 1..50 = user groups): the only
    link between instances. Held through juce::SharedResourcePointer. Every operation takes exactly
    one of the slot's three locks for the whole of its work; the fields are public for the few
    callers that work on them directly under the slot's lock. Callable from any thread; the audio
    thread may wait on these locks, whose sections are all short. */
class SharedGroupState
{
public:
    static constexpr int numGroupSlots = 51;
    static constexpr int lastGroup = numGroupSlots - 1; // GROUP and UNDERLAY run up to it
    static constexpr int numChannels = 2;

    /** What a slot holds until an instance writes its settings there; an instance that moves into
        a slot takes them from it. The FFT order is one below FFTORDER's default. */
    static constexpr int initialFftOrder = 12;
    static constexpr float initialGeneratorLevel = -12.0f;
    static_assert (FftOrder::minimum <= initialFftOrder && initialFftOrder <= FftOrder::maximum);

    // Allocates; created by the first juce::SharedResourcePointer of the process.
    SharedGroupState();

    // Any thread, the audio thread included: each takes one slot lock briefly, none allocates.
    int getMemberCount (int group) const;
    int getFftOrder (int group) const;
    float getGeneratorLevel (int group) const;
    bool isAutoOrder (int group) const;
    int getGeneratorId (int group) const;

    void setGeneratorId (int group, int instanceId);
    void setAutoOrder (int group, bool on);
    void setFftOrder (int group, int order);
    void setGeneratorLevel (int group, float levelDb);

    // Message thread (or the host's parameter thread); addMember may allocate.
    void addMember (int group, int instanceId);
    void removeMember (int group, int instanceId);
    void clearResults (int group);

    // Any thread, the audio thread included; does not allocate.
    void clearProcessOrder (int group);

    /** Analysis thread; allocates when the channel's vectors grow. Copies count values of each
        array into the channel's published results (a negative count publishes none). When
        requiredGroup is given, publishes only while it still names this group (checked under the
        results lock, so a group move that clears the results afterwards always wins). */
    bool publishResults (int group, int channel, const float* magnitudesDb, const float* phasesRad, int count,
                         const std::atomic<int>* requiredGroup = nullptr);

    std::array<juce::ReadWriteLock, numGroupSlots> settingsLocks;
    std::array<juce::ReadWriteLock, numGroupSlots> memberLocks;
    std::array<juce::ReadWriteLock, numGroupSlots> resultLocks;

    std::array<std::vector<int>, numGroupSlots> members;
    std::array<std::vector<int>, numGroupSlots> processOrder;
    std::array<int, numGroupSlots> generatorPositions{};
    std::array<std::array<std::vector<float>, numChannels>, numGroupSlots> magnitudes;
    std::array<std::array<std::vector<float>, numChannels>, numGroupSlots> phases;
    std::array<bool, numGroupSlots> autoOrder{};
    std::array<int, numGroupSlots> generatorIds{};
    std::array<int, numGroupSlots> fftOrders{};
    std::array<float, numGroupSlots> generatorLevels{};

private:
    // A group's setting under the group's settings lock; any thread.
    template <typename Value>
    Value readSetting (const std::array<Value, numGroupSlots>& settings, int group) const
    {
        const juce::ScopedReadLock lock (settingsLocks[(size_t) group]);
        return settings[(size_t) group];
    }

    template <typename Value>
    void writeSetting (std::array<Value, numGroupSlots>& settings, int group, Value value)
    {
        const juce::ScopedWriteLock lock (settingsLocks[(size_t) group]);
        settings[(size_t) group] = value;
    }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SharedGroupState)
};
