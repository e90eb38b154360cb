/*
 * Supplies the look's colours in two stages. The scheme goes to the JUCE base class, which derives
 * its own defaults from it; the second stage then replaces some of those and adds the kit's IDs. A
 * control's own colour still wins over these defaults.
 */
#include "kit/MyLookAndFeel.h"

#include "kit/MyColours.h"

namespace qel
{

// Static because the constructor calls it to initialise the base class, before this object's
// members exist.
juce::LookAndFeel_V4::ColourScheme MyLookAndFeel::getKitColourScheme()
{
    // Entries are matched by position, in the order of JUCE's UIColour enum; the fourth is the
    // outline colour read back for the rotary slider below.
    return { MyColours::background,
             MyColours::panel,
             juce::Colours::white.darker (0.4f),
             juce::Colour (0xff6e6e6e),
             MyColours::text,
             MyColours::textOpaque,
             juce::Colours::white,
             MyColours::textOpaque.darker (0.4f),
             juce::Colours::black };
}

void MyLookAndFeel::setKitColourDefaults()
{
    setColour (MyColourIds::hostHighlightColourId, MyColours::transparent);

    setColour (juce::Slider::textBoxOutlineColourId, MyColours::transparent);
    setColour (juce::Slider::rotarySliderFillColourId, MyColours::textOpaque);
    setColour (juce::Slider::rotarySliderOutlineColourId,
               getCurrentColourScheme().getUIColour (ColourScheme::outline));
    // Both toggle states leave the background clear, so on and off differ only in text and
    // outline.
    setColour (juce::TextButton::buttonColourId, MyColours::transparent);
    setColour (juce::TextButton::buttonOnColourId, MyColours::transparent);
    setColour (juce::TextButton::textColourOffId, MyColours::text.darker (0.2f));
    setColour (juce::TextButton::textColourOnId, MyColours::onState);

    setColour (MyColourIds::Button::outlineColourId, MyColours::text.darker (0.2f));
    setColour (MyColourIds::Button::outlineOnColourId, MyColours::onState);
    setColour (MyColourIds::Button::contentDownOverlayColourId, juce::Colours::black.withAlpha (0.1f));
    setColour (MyColourIds::Button::contentOverOverlayColourId, juce::Colours::white.withAlpha (0.3f));
    // Transparent overlays leave the fill unchanged under the mouse or when pressed; only content
    // and outline react.
    setColour (MyColourIds::Button::backgroundDownOverlayColourId, MyColours::transparent);
    setColour (MyColourIds::Button::backgroundOverOverlayColourId, MyColours::transparent);
    setColour (MyColourIds::Button::outlineDownOverlayColourId, juce::Colours::black.withAlpha (0.1f));
    setColour (MyColourIds::Button::outlineOverOverlayColourId, juce::Colours::white.withAlpha (0.3f));

    setColour (MyColourIds::PathButton::backgroundColourId, MyColours::transparent);
    setColour (MyColourIds::PathButton::backgroundOnColourId, MyColours::transparent);
    setColour (MyColourIds::PathButton::pathColourId, MyColours::text.darker (0.2f));
    setColour (MyColourIds::PathButton::pathOnColourId, MyColours::onState);
}

} // namespace qel
