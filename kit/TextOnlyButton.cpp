/*
 * Overrides paintButton() to call the look-and-feel's text drawing alone, skipping the background
 * step that TextButton normally runs first, and makes the outline's hover and pressed overlay
 * colours transparent too.
 */
#include "kit/TextOnlyButton.h"

#include "kit/MyColours.h"

namespace qel
{

TextOnlyButton::TextOnlyButton()
    : juce::TextButton (juce::String())
{
    setColour (MyColourIds::Button::outlineDownOverlayColourId, MyColours::transparent);
    setColour (MyColourIds::Button::outlineOverOverlayColourId, MyColours::transparent);
}

void TextOnlyButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown)
{
    getLookAndFeel().drawButtonText (g, *this, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

} // namespace qel
