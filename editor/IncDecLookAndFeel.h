#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The look of the level-range buttons: plain framed squares. Message thread only. */
class IncDecLookAndFeel : public juce::LookAndFeel_V4
{
public:
    IncDecLookAndFeel();
    ~IncDecLookAndFeel() override;

    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (IncDecLookAndFeel)
};
