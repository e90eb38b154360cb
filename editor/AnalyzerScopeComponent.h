#pragma once

#include "editor/SpectrumComponent.h"
#include "engine/AnalyzerThread.h"
#include "engine/CurveAxes.h"

#include <array>

/** The curve display: eight curves copied from the analysis thread's unit-square paths and scaled
    to the display's size. Message thread only; it never waits for the analysis thread. */
class AnalyzerScopeComponent : public juce::Component, private juce::Timer
{
public:
    static constexpr int numChannels = 2;

    explicit AnalyzerScopeComponent (KolvAnalyzer& analyzerToShow);
    ~AnalyzerScopeComponent() override;

    void resized() override;

    /** The axis the analyser's paths are drawn on. Without a valid range they have no meaningful
        scale, so every curve is emptied and stays empty until the range is valid again. */
    void setFrequencyAxis (const FrequencyAxis& axis);

    using juce::Timer::startTimer;
    using juce::Timer::stopTimer;

    std::array<SpectrumComponent, numChannels> magnitude;
    std::array<SpectrumComponent, numChannels> phase;
    std::array<SpectrumComponent, numChannels> underlayMagnitude;
    std::array<SpectrumComponent, numChannels> underlayPhase;
    KolvAnalyzer& analyzer;

    /** The curve colours, channel 0 and 1 of each kind, derived from one base colour. */
    static juce::Colour magnitudeColour (int channel);
    static juce::Colour phaseColour (int channel);
    static juce::Colour underlayMagnitudeColour (int channel);
    static juce::Colour underlayPhaseColour (int channel);

private:
    friend struct AnalyzerScopeComponentTestAccess;

    /** The copy tick: try-locks the analyser's path lock, never waits, copies only paths the
        analyser changed since the last copy and repaints only where a curve changed. */
    void timerCallback() override;

    /** Copies a channel's four curves from the analyser (under its path lock) and scales them,
        or, when not copying, only scales them anew; adds where they changed to the areas. */
    void updateChannel (int channel, bool copying, juce::RectangleList<int>& changedArea);
    void copyCurve (SpectrumComponent& curve, const juce::Path& source,
                    juce::RectangleList<int>& changedArea);

    /** Empties a channel's curves; adds where they were drawn to the areas to repaint. */
    void clearChannel (int channel, juce::RectangleList<int>& changedArea);
    void repaintAreas (const juce::RectangleList<int>& areas);

    /** Where a curve is drawn, stroke, joints and anti-aliasing included; empty when it is not. */
    static juce::Rectangle<int> drawnArea (const SpectrumComponent& curve);

    bool frequencyRangeValid = true;

    // What the curves hold: the analyser's paths of this count, for this many channels.
    bool copied = false;
    juce::uint32 copiedVersion = 0;
    int copiedChannels = 0;
    juce::Path previousPath; // a curve's path before a copy, kept for its storage

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyzerScopeComponent)
};
