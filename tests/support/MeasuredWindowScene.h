#pragma once

#include "editor/KolvAudioProcessorEditor.h"
#include "support/ReferenceBiquad.h"
#include "support/TwoInstanceHarness.h"

#include <memory>

/** The plug-in at work, for pictures: two instances around a known peak filter, with the window
    of the measuring instance open and SHOW PHASE on. Message thread only. */
class MeasuredWindowScene
{
public:
    static constexpr double sampleRate = 48000.0;
    static constexpr double peakHz = 1000.0;
    static constexpr double peakQ = 1.0;
    static constexpr double peakGainDb = 6.0;

    MeasuredWindowScene();
    ~MeasuredWindowScene();

    /** Runs the pair until the filter has settled and been measured, then lets the window's
        timers copy the curves. False when no curve had arrived. */
    bool measure();

    /** The window's pixels at its own size, drawn by the software renderer. */
    juce::Image snapshot();
    static juce::Image snapshotOf (juce::Component& component);

    /** Writes a PNG file, replacing any file of that name; false on failure. */
    static bool writePng (const juce::Image& image, const juce::File& file);

    KolvAudioProcessor& measuringInstance() { return harness.second(); }
    KolvAudioProcessor& generatorInstance() { return harness.first(); }
    KolvAudioProcessorEditor& window() { return *measuringWindow; }

    ReferenceBiquad filter{ ReferenceBiquad::Type::peak, sampleRate, peakHz, peakQ, peakGainDb };
    TwoInstanceHarness harness;

private:
    std::unique_ptr<KolvAudioProcessorEditor> measuringWindow;
};
