#include "kit/MyLookAndFeel.h"

#include "kit/MyColours.h"

#include <cmath>

namespace qel
{

juce::Colour MyLookAndFeel::getButtonFillColour (juce::Button& button, juce::Colour backgroundColour,
                                                 bool shouldDrawButtonAsHighlighted,
                                                 bool shouldDrawButtonAsDown)
{
    auto fill = backgroundColour.withMultipliedSaturation (button.hasKeyboardFocus (true) ? 1.3f : 0.9f)
                    .withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (fill, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::backgroundDownOverlayColourId,
                             MyColourIds::Button::backgroundOverOverlayColourId);
}

juce::Colour MyLookAndFeel::withStateOverlay (juce::Colour base, const juce::Button& button,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown,
                                              int downOverlayColourId, int overOverlayColourId)
{
    if (shouldDrawButtonAsDown)
        return base.overlaidWith (button.findColour (downOverlayColourId));

    if (shouldDrawButtonAsHighlighted)
        return base.overlaidWith (button.findColour (overOverlayColourId));

    return base;
}

juce::Colour MyLookAndFeel::getButtonOutlineColour (const juce::Button& button,
                                                    bool shouldDrawButtonAsHighlighted,
                                                    bool shouldDrawButtonAsDown)
{
    const auto id = button.getToggleState() ? MyColourIds::Button::outlineOnColourId
                                            : MyColourIds::Button::outlineColourId;
    const auto outline = button.findColour (id).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (outline, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::outlineDownOverlayColourId,
                             MyColourIds::Button::outlineOverOverlayColourId);
}

juce::Colour MyLookAndFeel::getButtonTextColour (const juce::Button& button,
                                                 bool shouldDrawButtonAsHighlighted,
                                                 bool shouldDrawButtonAsDown)
{
    const auto id =
        button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
    const auto text = button.findColour (id).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (text, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::contentDownOverlayColourId,
                             MyColourIds::Button::contentOverOverlayColourId);
}

float MyLookAndFeel::getButtonOutlineThickness (bool shouldDrawButtonAsHighlighted,
                                                bool shouldDrawButtonAsDown) noexcept
{
    return shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted ? 1.5f : 1.25f;
}

juce::Rectangle<float> MyLookAndFeel::getButtonOutlineArea (int width, int height, float thickness) noexcept
{
    return { thickness * 0.5f, thickness * 0.5f, juce::jmax (0.0f, (float) width - thickness),
             juce::jmax (0.0f, (float) height - thickness) };
}

juce::Rectangle<float> MyLookAndFeel::getHostHighlightArea (int width, int height) noexcept
{
    return { 1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2) };
}

juce::Rectangle<int> MyLookAndFeel::getButtonTextArea (int width, int height, bool connectedOnLeft,
                                                       bool connectedOnRight) noexcept
{
    const auto y = juce::jmin (4, (int) std::nearbyint ((float) height * 0.3f));
    const auto c = juce::jmin (width, height) / 2;
    const auto l = c / juce::jmax (1, connectedOnLeft ? y * 2 : y);
    const auto r = c / juce::jmax (1, connectedOnRight ? y * 2 : y);
    return { l, y, juce::jmax (0, width - l - r), juce::jmax (0, height - 2 * y) };
}

MyLookAndFeel::RoundedCorners MyLookAndFeel::getRoundedCorners (bool connectedOnLeft, bool connectedOnRight,
                                                                bool connectedOnTop,
                                                                bool connectedOnBottom) noexcept
{
    return { !(connectedOnLeft || connectedOnTop), !(connectedOnRight || connectedOnTop),
             !(connectedOnLeft || connectedOnBottom), !(connectedOnRight || connectedOnBottom) };
}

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
    return juce::Font ((float) buttonHeight * 0.6f);
}

void MyLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button,
                                    bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.setFont (getTextButtonFont (button, button.getHeight()));
    g.setColour (getButtonTextColour (button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));

    const auto area = getButtonTextArea (button.getWidth(), button.getHeight(), button.isConnectedOnLeft(),
                                         button.isConnectedOnRight());

    if (area.getWidth() > 0)
        g.drawFittedText (button.getButtonText(), area, juce::Justification::centred, 2);
}

} // namespace qel
