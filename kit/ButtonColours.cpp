/*
 * Works out the fill, outline and text colours of a button from its state at the time of the call.
 * The three getters each choose a base colour, halve its alpha if the button is disabled, and let
 * withStateOverlay add the mouse feedback with their own pair of overlay ids. Nothing is stored
 * between calls.
 */
#include "kit/ButtonColours.h"

#include "kit/MyColours.h"

namespace qel
{

juce::Colour withStateOverlay (juce::Colour base, const juce::Button& button,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown,
                               int downOverlayColourId, int overOverlayColourId)
{
    // Down is tested first because a pressed button is usually highlighted too; only one overlay
    // is applied, so the two never add up.
    if (shouldDrawButtonAsDown)
        return base.overlaidWith (button.findColour (downOverlayColourId));

    if (shouldDrawButtonAsHighlighted)
        return base.overlaidWith (button.findColour (overOverlayColourId));

    return base;
}

juce::Colour getButtonFillColour (const juce::Button& button, juce::Colour backgroundColour,
                                  bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Keyboard focus, a child's included, shows as saturation: 0.5 becomes 0.65 with focus and
    // 0.45 without. A pure grey has no saturation to scale, so focus does not change it.
    auto fill = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                    .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (fill, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::backgroundDownOverlayColourId,
                             MyColourIds::Button::backgroundOverOverlayColourId);
}

juce::Colour getButtonOutlineColour (const juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                     bool shouldDrawButtonAsDown)
{
    const auto id = button.getToggleState() ? MyColourIds::Button::outlineOnColourId
                                            : MyColourIds::Button::outlineColourId;
    // The dimming comes before the overlay, so the overlay colour keeps its own alpha even on a
    // disabled button.
    const auto outline = button.findColour (id).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (outline, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::outlineDownOverlayColourId,
                             MyColourIds::Button::outlineOverOverlayColourId);
}

juce::Colour getButtonTextColour (const juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown)
{
    // The base comes from JUCE's own TextButton ids, so a colour set on the button under those ids
    // takes effect here, while the overlays are looked up under MyColourIds.
    const auto id =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    const auto text = button.findColour (id).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (text, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::contentDownOverlayColourId,
                             MyColourIds::Button::contentOverOverlayColourId);
}

} // namespace qel
