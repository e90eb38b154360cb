/*
 * Lays out a value box and two stepping buttons in one row and turns each click into an
 * asynchronous value change on the slider, whose own range still limits the result.
 */
#include "kit/TextBoxSliderWithButtons.h"

namespace qel
{

TextBoxSliderWithButtons::TextBoxSliderWithButtons()
{
    plusButton.setButtonText ("+");
    minusButton.setButtonText ("-");

    // A held button repeats after 350 ms, then every 18 ms.
    for (auto* button : { &plusButton, &minusButton })
        button->setRepeatSpeed (350, 18);

    plusButton.addListener (this);
    minusButton.addListener (this);

    addAndMakeVisible (slider);
    addAndMakeVisible (plusButton);
    addAndMakeVisible (minusButton);

    // The value box speaks for the parameter; the steppers would only repeat it.
    plusButton.setAccessible (false);
    minusButton.setAccessible (false);
}

TextBoxSliderWithButtons::~TextBoxSliderWithButtons() = default;

void TextBoxSliderWithButtons::resized()
{
    auto bounds = getLocalBounds();
    const auto h = bounds.getHeight();
    // Cut from the right, so plus ends up outermost: height 20 makes each button 23 wide. When
    // space runs out, jmin gives the buttons what is left and the slider shrinks to nothing.
    plusButton.setBounds (bounds.removeFromRight (juce::jmin (bounds.getWidth(), h + 3)));
    minusButton.setBounds (bounds.removeFromRight (juce::jmin (bounds.getWidth(), h + 3)));
    slider.setBounds (bounds);
}

void TextBoxSliderWithButtons::buttonClicked (juce::Button* button)
{
    if (button == &plusButton)
        slider.setValue (slider.getValue() + step, juce::sendNotificationAsync);
    else if (button == &minusButton)
        slider.setValue (slider.getValue() - step, juce::sendNotificationAsync);
}

} // namespace qel
