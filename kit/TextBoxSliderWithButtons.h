#pragma once

#include "kit/TextBoxSlider.h"

namespace qel
{

/** A value box followed by a "-" and a "+" button that step its value by 1 and repeat while held.
    Message thread only; never locks. */
class TextBoxSliderWithButtons : public juce::Component, private juce::Button::Listener
{
public:
    TextBoxSliderWithButtons();
    ~TextBoxSliderWithButtons() override;

    void resized() override;

    // The owner binds it to a parameter and sets its drag sensitivity.
    TextBoxSlider slider;

private:
    friend struct TextBoxSliderWithButtonsTestAccess;

    void buttonClicked (juce::Button* button) override;

    juce::TextButton plusButton, minusButton;
    double step = 1.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextBoxSliderWithButtons)
};

} // namespace qel
