#pragma once

#include "engine/SharedGroupState.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

#include <array>
#include <atomic>
#include <memory>

/** One channel's capture: written by the audio callback, handed over to the analysis thread by
    `ready` alone (release on every write, acquire on every read). */
struct ChannelCapture
{
    static constexpr int capacity = 32768;

    std::array<float, capacity> live {};     // audio thread only
    std::array<float, capacity> snapshot {}; // written while !ready, read while ready
    int ringSize = capacity;                 // audio thread only
    int capturedSize = 0;                    // written with snapshot
    std::atomic<int> latencyOffset { 0 };    // parameter listener -> analysis thread
    std::atomic<bool> ready { false };
    int writeIndex = 0; // audio thread only
};

/** Owner of the transform object; re-creates it only when the order changes. */
struct FFTHolder
{
    void setOrder (int newOrder)
    {
        if (newOrder == order)
            return;

        order = newOrder;
        fft = std::make_unique<juce::dsp::FFT> (newOrder);
    }

    std::unique_ptr<juce::dsp::FFT> fft;
    int order = 0;
};

/** The analysis thread of one instance. */
template <int NumChannels, int MaxSize>
class AnalyzerThread : public juce::Thread
{
public:
    static constexpr int maxBins = MaxSize / 2 + 1;

    AnalyzerThread (juce::AudioProcessorValueTreeState& state, juce::SharedResourcePointer<SharedGroupState>& shared)
        : juce::Thread ("Analyzer")
        , apvts (state)
        , sharedState (shared)
    {
    }

    ~AnalyzerThread() override
    {
        notify();
        stopThread (-1);
    }

    void run() override
    {
        while (! threadShouldExit())
            wait (30);
    }

    juce::CriticalSection pathLock;
    std::atomic<bool> displayActive { false };
    std::atomic<bool> isGenerator { false };
    FFTHolder fft;
    std::array<ChannelCapture, NumChannels> captures;
    std::array<std::array<float, 2 * MaxSize>, NumChannels> fftBuffers {};
    std::array<std::array<float, maxBins>, NumChannels> magnitudes {};
    std::array<std::array<float, maxBins>, NumChannels> phases {};
    std::array<std::array<float, maxBins>, NumChannels> underlayMagnitudes {};
    std::array<std::array<float, maxBins>, NumChannels> underlayPhases {};
    std::array<juce::Path, NumChannels> magnitudePaths;
    std::array<juce::Path, NumChannels> phasePaths;
    std::array<juce::Path, NumChannels> underlayMagnitudePaths;
    std::array<juce::Path, NumChannels> underlayPhasePaths;
    std::atomic<float> sampleRate { 0.0f };
    std::atomic<int> numChannels { 0 };
    juce::AudioProcessorValueTreeState& apvts;
    juce::SharedResourcePointer<SharedGroupState>& sharedState;

    /** The owner's current group: results are published only while the owner still belongs to
        the group they were measured for. Null publishes unconditionally. */
    const std::atomic<int>* ownerGroup = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyzerThread)
};

using KolvAnalyzer = AnalyzerThread<2, 32768>;
