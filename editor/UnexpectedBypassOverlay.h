#pragma once

#include "editor/WindowColours.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>

/** The panel shown while the host has stopped calling the audio processing: it follows the
    watchdog's flag every 33 ms. Message thread only; the flag is only read (atomically). */
class UnexpectedBypassOverlay : public juce::Component, public juce::Timer
{
public:
    explicit UnexpectedBypassOverlay (const std::atomic<bool>& notProcessing);
    ~UnexpectedBypassOverlay() override;

    void paint (juce::Graphics& g) override;
    void timerCallback() override;

    static juce::String makeMessage();

    const std::atomic<bool>& notProcessingFlag;
    juce::Colour backgroundColour{ WindowColours::background };
    juce::Colour textColour{ 0xffffffff };
    float fontHeight = 14.0f;
    juce::String message;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (UnexpectedBypassOverlay)
};
