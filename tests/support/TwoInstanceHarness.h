#pragma once

#include "engine/KolvAudioProcessor.h"
#include "support/ReferenceBiquad.h"

#include <functional>
#include <memory>
#include <vector>

/** Two instances around a processing under test, run as a host runs a track: in every cycle the
    first instance, then the processing, then the second instance, on the caller's thread. With
    AUTO on (the default) the first instance becomes the generator from the second cycle on.
    The analysis passes also run on the caller's thread, after every cycle, so that what the group
    publishes depends on the samples alone. For pictures of a live measurement, set the measuring
    instance's analyzer.displayActive first: the passes then build its curve paths too.
    Message thread only. */
class TwoInstanceHarness
{
public:
    /** The processing under test, in place on the buffer between the two instances. */
    using Processing = std::function<void (juce::AudioBuffer<float>&)>;

    /** Creates both instances as a host does (createPluginFilter); they join groups by themselves. */
    TwoInstanceHarness();
    ~TwoInstanceHarness();

    /** prepareToPlay on both, as a host does before processing (again for a new sample rate). */
    void prepare (double sampleRate, int maxBlockSize = 8192);

    void setProcessing (Processing newProcessing) { processing = std::move (newProcessing); }

    /** One cycle of blockSize samples, then one analysis pass of each instance. */
    void runCycle (int blockSize);

    /** Cycles until at least numSamples samples went through, taking the block sizes in turn. */
    void run (int numSamples, const std::vector<int>& blockSizes);

    /** Samples enough to measure the processing once it has settled: a few periods, and at least
        settleSeconds of sound first. */
    void runUntilSettled (const std::vector<int>& blockSizes, double settleSeconds = 0.25);

    struct Curves
    {
        std::vector<float> magnitudesDb, phasesRad;
    };

    /** What the group of the given instance has published for a channel. */
    Curves published (const KolvAudioProcessor& instance, int channel) const;

    /** Sets a parameter by its value in its own range, as host automation does. */
    static void setParameter (KolvAudioProcessor& instance, const char* id, float value);

    /** A double-precision copy of the filter on each of numChannels channels. */
    static Processing biquad (const ReferenceBiquad& filter, int numChannels = 2);

    /** A pure delay of the given number of samples on every channel. */
    static Processing delay (int samples, int numChannels = 2);

    KolvAudioProcessor& first() { return *instances[0]; }
    KolvAudioProcessor& second() { return *instances[1]; }

    /** The second instance's output of the latest cycle. */
    juce::AudioBuffer<float> output;

    double sampleRate = 0.0;

private:
    static std::unique_ptr<KolvAudioProcessor> createInstance();

    std::unique_ptr<KolvAudioProcessor> instances[2];
    Processing processing;
    juce::AudioBuffer<float> buffer;
    juce::MidiBuffer midi;
};
