#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The cross-hair read-out over the graph: frequency, level and phase under the pointer. Message
    thread only; the text is rebuilt (and allocated) only on accepted pointer moves. */
class AnalyzerToolTip : public juce::Component, private juce::Timer
{
public:
    AnalyzerToolTip();
    ~AnalyzerToolTip() override;

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Stores the event's position and rebuilds the text from it. */
    void updateText (const juce::MouseEvent& e);

    /** The window writes minFreq and maxFreq; a pair without a positive, increasing scale has no
        meaningful read-out, and nothing is drawn while it holds. */
    bool hasValidFrequencyRange() const noexcept;

    int mouseY = 0;
    int mouseX = 0;
    bool isHovering = false;
    bool showPhase = false;
    bool logFreq = true;
    float minFreq = 0.0f;
    float maxFreq = 0.0f;
    float freqRatio = 0.0f;
    float minDb = 0.0f;
    float maxDb = 0.0f;
    float minPhase = -180.0f;
    float maxPhase = 180.0f;
    float perPixelRatio = 0.0f;
    juce::String text{ "--Hz, --dB, --" };

private:
    void timerCallback() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AnalyzerToolTip)
};
