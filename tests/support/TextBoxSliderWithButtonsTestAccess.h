#pragma once

#include "kit/TextBoxSliderWithButtons.h"

namespace qel
{

/** The "-" and "+" buttons of a value box with steppers, for tests. Message thread. */
struct TextBoxSliderWithButtonsTestAccess
{
    juce::TextButton& minusButton() { return composite.minusButton; }
    juce::TextButton& plusButton() { return composite.plusButton; }

    TextBoxSliderWithButtons& composite;
};

} // namespace qel
