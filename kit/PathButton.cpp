#include "kit/PathButton.h"

#include "kit/ButtonColours.h"
#include "kit/ButtonGeometry.h"

namespace qel
{

PathButton::PathButton (const juce::String& buttonName)
    : juce::Button (buttonName)
{
}

PathButton::~PathButton() = default;

void PathButton::setPath (const juce::String& svgPathData)
{
    path = juce::Drawable::parseSVGPath (svgPathData);
}

juce::Colour PathButton::getPathColour (bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) const
{
    auto colour = findColour (getToggleState() ? pathOnColourId : pathColourId)
                      .withMultipliedAlpha (isEnabled() ? 1.0f : 0.5f);

    return withStateOverlay (colour, *this, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown,
                             MyColourIds::Button::contentDownOverlayColourId,
                             MyColourIds::Button::contentOverOverlayColourId);
}

juce::PathStrokeType PathButton::getPathStroke (bool shouldDrawButtonAsHighlighted,
                                                bool shouldDrawButtonAsDown) const
{
    // Works on a copy, so the 1.2 factor can't build up over repaints: 1.25 becomes 1.5 while
    // strokeType stays 1.25.
    auto stroke = strokeType;

    if (shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted)
        stroke.setStrokeThickness (stroke.getStrokeThickness() * 1.2f);

    return stroke;
}

void PathButton::resized()
{
    // The path is refitted from its current bounds; an empty area or path gives the identity.
    const auto area = getPathArea (getWidth(), getHeight(), strokeType.getStrokeThickness());
    // The true argument keeps the proportions, so a square path in a 90.4 by 6.4 area becomes 6.4
    // square.
    path.applyTransform (path.getTransformToScaleToFit (area, true, juce::Justification::centred));
}

void PathButton::colourChanged()
{
    repaint();
}

void PathButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                              bool shouldDrawButtonAsDown)
{
    const auto background = findColour (getToggleState() ? backgroundOnColourId : backgroundColourId);
    getLookAndFeel().drawButtonBackground (g, *this, background, shouldDrawButtonAsHighlighted,
                                           shouldDrawButtonAsDown);

    g.setColour (getPathColour (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));
    g.strokePath (path, getPathStroke (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown));
}

OnOffPathButton::OnOffPathButton (const juce::String& svgPathData, juce::Colour offColour,
                                  juce::Colour onColour)
    : PathButton (juce::String())
{
    setPath (svgPathData);
    setColour (pathColourId, offColour);
    setColour (pathOnColourId, onColour);
    // Set on the button itself, these override the look-and-feel's colours here alone; the
    // overlays are cleared too, as they could show over a transparent base.
    setColour (MyColourIds::Button::outlineColourId, MyColours::transparent);
    setColour (MyColourIds::Button::outlineOnColourId, MyColours::transparent);
    setColour (MyColourIds::Button::outlineDownOverlayColourId, MyColours::transparent);
    setColour (MyColourIds::Button::outlineOverOverlayColourId, MyColours::transparent);
    setClickingTogglesState (true);
}

} // namespace qel
