/*
 * Gives the processor tests short helpers for driving an instance and for looking into the state
 * it shares with others. The drivers stand in for the timer, the parameter state and the host. The
 * readers take the matching lock of a group and return a copy or a count, so a test can compare
 * results without holding a lock.
 */
#pragma once

#include "support/ParameterValues.h"
#include "support/PluginInstance.h"
#include "support/ProcessorTestAccess.h"
#include "support/TwoInstanceHarness.h"

#include <memory>
#include <vector>

namespace processortest
{

/** One tick of the processor's 16 ms timer, driven directly. */
inline void tick (KolvAudioProcessor& p)
{
    KolvAudioProcessorTestAccess::tick (p);
}

/** Calls the parameter listener as the parameter state would, with any value. */
inline void notify (KolvAudioProcessor& p, const char* id, float value)
{
    // The parameter's stored value stays as it was, so the listener can be given NaN or
    // out-of-range numbers, or run ahead of the parameter.
    static_cast<juce::AudioProcessorValueTreeState::Listener&> (p).parameterChanged (id, value);
}

inline void set (KolvAudioProcessor& p, const char* id, float value)
{
    TwoInstanceHarness::setParameter (p, id, value);
}

inline float value (const KolvAudioProcessor& p, const char* id)
{
    return plainValue (p.apvts, id);
}

inline void prepare (KolvAudioProcessor& p, double rate = 48000.0, int block = 8192)
{
    // As a host does, this stores rate and block size in the JUCE base class first; prepareToPlay
    // by itself does not set what getSampleRate returns.
    p.setRateAndBufferSizeDetails (rate, block);
    p.prepareToPlay (rate, block);
}

inline void process (KolvAudioProcessor& p, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    p.processBlock (buffer, midi);
}

/** A buffer whose channel c holds c + 1 + i / 1000 at sample i: recognisable everywhere. */
inline juce::AudioBuffer<float> rampBuffer (int channels, int samples)
{
    // With 64 samples, channel 0 runs from 1 to 1.063 and channel 1 from 2 to 2.063, so swapped
    // channels are noticed and no sample is 0.
    juce::AudioBuffer<float> b (channels, samples);

    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < samples; ++i)
            b.setSample (c, i, (float) (c + 1) + (float) i / 1000.0f);

    return b;
}

// Compares exactly, without a tolerance, since it serves to show that audio was left untouched.
// Sizes come first so that no sample is read outside b.
inline bool equal (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b)
{
    if (a.getNumChannels() != b.getNumChannels() || a.getNumSamples() != b.getNumSamples())
        return false;

    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = 0; i < a.getNumSamples(); ++i)
            if (a.getSample (c, i) != b.getSample (c, i))
                return false;

    return true;
}

/** Sample positions whose value is not 0 on a channel. */
inline std::vector<int> nonZero (const juce::AudioBuffer<float>& b, int channel)
{
    std::vector<int> at;

    for (int i = 0; i < b.getNumSamples(); ++i)
        if (b.getSample (channel, i) != 0.0f)
            at.push_back (i);

    return at;
}

// The instance only gives access to the shared state, so any living one can be asked about any
// group. The copy is made before the lock is released.
inline std::vector<int> members (const KolvAudioProcessor& p, int group)
{
    auto& s = *p.sharedState;
    const juce::ScopedReadLock lock (s.memberLocks[(size_t) group]);
    return s.members[(size_t) group];
}

// The order is read under the same lock as the member list.
inline std::vector<int> processOrder (const KolvAudioProcessor& p, int group)
{
    auto& s = *p.sharedState;
    const juce::ScopedReadLock lock (s.memberLocks[(size_t) group]);
    return s.processOrder[(size_t) group];
}

// Results have their own locks. The size is the number of published bins, for example 4097 for N =
// 8192, and 0 means that nothing is published.
inline size_t publishedCount (const KolvAudioProcessor& p, int group, int channel)
{
    auto& s = *p.sharedState;
    const juce::ScopedReadLock lock (s.resultLocks[(size_t) group]);
    return s.magnitudes[(size_t) group][(size_t) channel].size();
}

/** In how many slots (0..50) the instance is registered. */
inline int membershipCount (const KolvAudioProcessor& p)
{
    // An id listed twice in one slot counts twice, so a result of 1 also rules out duplicates. The
    // slots are locked one after another, so the count is exact only while no other thread moves
    // the instance.
    int count = 0;

    for (int g = 0; g < SharedGroupState::numGroupSlots; ++g)
        for (int id : members (p, g))
            count += id == p.instanceId ? 1 : 0;

    return count;
}

} // namespace processortest
