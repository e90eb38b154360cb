#pragma once

#include "kit/PathButton.h"

namespace qel
{

/** A path button's private side, for tests: its fitted path, and the colour and stroke it draws the
    path with in a given state. Message thread. */
struct PathButtonTestAccess
{
    const juce::Path& path() const { return button.path; }

    juce::Colour pathColour (bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) const
    {
        return button.getPathColour (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    }

    juce::PathStrokeType pathStroke (bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) const
    {
        return button.getPathStroke (shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
    }

    const PathButton& button;
};

} // namespace qel
