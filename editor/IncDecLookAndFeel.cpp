/*
 * Draws button backgrounds as flat, square-cornered rectangles whose fill reflects focus, enabled,
 * hover and pressed state.
 */
#include "editor/IncDecLookAndFeel.h"

IncDecLookAndFeel::IncDecLookAndFeel() = default;

IncDecLookAndFeel::~IncDecLookAndFeel() = default;

void IncDecLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                              const juce::Colour& backgroundColour,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    auto colour = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    // Pressed wins over highlighted, as a pressed button is usually both.
    if (shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted)
        colour = colour.contrasting (shouldDrawButtonAsDown ? 0.2f : 0.05f);

    // Inset by half a pixel: a width of 20 spans 0.5 to 19.5. The lower limit keeps an empty
    // button from getting a negative size.
    const juce::Rectangle<float> bounds (0.5f, 0.5f, juce::jmax (0.0f, (float) button.getWidth() - 1.0f),
                                         juce::jmax (0.0f, (float) button.getHeight() - 1.0f));

    g.setColour (colour);
    g.fillRect (bounds);
    g.setColour (button.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (bounds, 1.0f);
}
