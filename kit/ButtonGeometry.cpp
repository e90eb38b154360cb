/*
 * Works out button layout from size and state alone, in the button's own coordinates, keeping
 * nothing between calls. Sizes are clamped at zero, so a tiny button yields an empty area rather
 * than a negative one.
 */
#include "kit/ButtonGeometry.h"

#include <cmath>

namespace qel
{

float getButtonOutlineThickness (bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) noexcept
{
    return shouldDrawButtonAsDown || shouldDrawButtonAsHighlighted ? 1.5f : 1.25f;
}

juce::Rectangle<float> getButtonOutlineArea (int width, int height, float thickness) noexcept
{
    // A stroke is centred on its path, so half the thickness of inset puts its outer edge exactly
    // on the button's bounds.
    return { thickness * 0.5f, thickness * 0.5f, juce::jmax (0.0f, (float) width - thickness),
             juce::jmax (0.0f, (float) height - thickness) };
}

juce::Rectangle<float> getHostHighlightArea (int width, int height) noexcept
{
    return { 1.0f, 1.0f, (float) juce::jmax (0, width - 2), (float) juce::jmax (0, height - 2) };
}

juce::Rectangle<int> getButtonTextArea (int width, int height, bool connectedOnLeft,
                                        bool connectedOnRight) noexcept
{
    const auto y = juce::jmin (4, (int) std::nearbyint ((float) height * 0.3f));
    const auto c = juce::jmin (width, height) / 2;
    // Integer division: at 100 by 24, y is 4 and c is 12, giving an inset of 3, or 1 towards a
    // connected edge. The floor of 1 prevents division by zero when y rounds to 0.
    const auto l = c / juce::jmax (1, connectedOnLeft ? y * 2 : y);
    const auto r = c / juce::jmax (1, connectedOnRight ? y * 2 : y);
    return { l, y, juce::jmax (0, width - l - r), juce::jmax (0, height - 2 * y) };
}

RoundedCorners getRoundedCorners (bool connectedOnLeft, bool connectedOnRight, bool connectedOnTop,
                                  bool connectedOnBottom) noexcept
{
    return { !(connectedOnLeft || connectedOnTop), !(connectedOnRight || connectedOnTop),
             !(connectedOnLeft || connectedOnBottom), !(connectedOnRight || connectedOnBottom) };
}

juce::Rectangle<float> getPathArea (int width, int height, float strokeThickness)
{
    const auto w = (float) width;
    const auto h = (float) height;
    const auto m0 = 0.3f * juce::jmin (w, h);
    const auto m = m0 > 6.0f ? 6.0f : juce::jmax (m0, strokeThickness);
    return { m, m, juce::jmax (0.0f, w - 2.0f * m), juce::jmax (0.0f, h - 2.0f * m) };
}

} // namespace qel
