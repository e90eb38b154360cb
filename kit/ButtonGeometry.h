#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qel
{

// Where a kit button draws its outline, highlight, text and path, from its size and state alone. The kit
// look-and-feel and the path button draw with these. Any thread; they allocate nothing.

/** 1.5 while the button is down or the mouse is over it, else 1.25. */
float getButtonOutlineThickness (bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) noexcept;

/** The button's bounds less half the outline on every side, never below zero size. */
juce::Rectangle<float> getButtonOutlineArea (int width, int height, float thickness) noexcept;

/** The bounds less 1 on every side: where the host's highlight outline runs. */
juce::Rectangle<float> getHostHighlightArea (int width, int height) noexcept;

/** Where a text button's text is fitted: insets from the height, halved towards a connected edge. */
juce::Rectangle<int> getButtonTextArea (int width, int height, bool connectedOnLeft,
                                        bool connectedOnRight) noexcept;

/** A corner is rounded only where neither of its edges is connected to another button. */
struct RoundedCorners
{
    bool topLeft, topRight, bottomLeft, bottomRight;
};

RoundedCorners getRoundedCorners (bool connectedOnLeft, bool connectedOnRight, bool connectedOnTop,
                                  bool connectedOnBottom) noexcept;

/** The area a path button fits its path into: a margin of 30 % of the shorter side, capped at 6, but
    never thinner than the stroke while below the cap. */
juce::Rectangle<float> getPathArea (int width, int height, float strokeThickness);

} // namespace qel
