/*
 * Paints a button in two steps: the background with its outline and host highlight, then the text
 * on top. Both steps ask plain functions for colours and areas, passing the button and its mouse
 * state, so nothing is remembered between paints.
 */
#include "kit/MyLookAndFeel.h"

#include "kit/ButtonColours.h"
#include "kit/ButtonGeometry.h"
#include "kit/MyColours.h"

namespace qel
{

void MyLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button,
                                          const juce::Colour& backgroundColour,
                                          bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    constexpr auto cornerSize = 4.0f;
    const auto thickness = getButtonOutlineThickness (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    const auto fill =
        getButtonFillColour (button, backgroundColour, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    const auto outline =
        getButtonOutlineColour (button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    // The inset follows the thickness, 0.625 at rest and 0.75 when down or under the mouse, so a
    // thicker outline grows inwards and isn't clipped.
    const auto bounds = getButtonOutlineArea (button.getWidth(), button.getHeight(), thickness);

    const auto left = button.isConnectedOnLeft();
    const auto right = button.isConnectedOnRight();
    const auto top = button.isConnectedOnTop();
    const auto bottom = button.isConnectedOnBottom();

    if (!(left || right || top || bottom))
    {
        g.setColour (fill);
        g.fillRoundedRectangle (bounds, cornerSize);
        g.setColour (outline);
        g.drawRoundedRectangle (bounds, cornerSize, thickness);
    }
    else
    {
        // Connected on the left only, both left corners come out square and both right ones round,
        // so the button sits flush with its neighbour.
        const auto corners = getRoundedCorners (left, right, top, bottom);
        juce::Path shape;
        shape.addRoundedRectangle (bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(),
                                   cornerSize, cornerSize, corners.topLeft, corners.topRight,
                                   corners.bottomLeft, corners.bottomRight);
        g.setColour (fill);
        g.fillPath (shape);
        g.setColour (outline);
        g.strokePath (shape, juce::PathStrokeType (thickness, juce::PathStrokeType::mitered,
                                                   juce::PathStrokeType::butt));
    }

    // Drawn last so that it covers the outline. Without a colour set on the button itself, the
    // lookup falls back to the look's transparent default and nothing is drawn.
    const auto highlight = button.findColour (MyColourIds::hostHighlightColourId);

    if (isHostHighlight (highlight))
    {
        g.setColour (highlight);
        g.drawRoundedRectangle (getHostHighlightArea (button.getWidth(), button.getHeight()), cornerSize,
                                2.0f);
    }
}

juce::Font MyLookAndFeel::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // A 30 high button gets an 18 high font; the full height counts, not the inset text area.
    return juce::Font ((float) buttonHeight * 0.6f);
}

void MyLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button,
                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (getButtonTextColour (button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));

    const auto area = getButtonTextArea (button.getWidth(), button.getHeight(), button.isConnectedOnLeft(),
                                         button.isConnectedOnRight());

    // Insets can use up a tiny button's whole width: at 2 by 2 each side takes 1, leaving nothing
    // to fit text into.
    if (area.getWidth() > 0)
        g.drawFittedText (button.getButtonText(), area, juce::Justification::centred, 2);
}

} // namespace qel
