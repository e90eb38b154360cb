#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

// The colours a kit button draws with in a given state, from the button's colour IDs, toggle state,
// enablement and focus. The kit look-and-feel and the path button draw with these. Message thread; they
// allocate nothing.

/** base with the button's down overlay while it is down, else its over overlay while the mouse is over
    it; the overlay colour is looked up only then. */
juce::Colour withStateOverlay (juce::Colour base, const juce::Button& button,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown,
                               int downOverlayColourId, int overOverlayColourId);

juce::Colour getButtonFillColour (const juce::Button& button, juce::Colour backgroundColour,
                                  bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown);
juce::Colour getButtonOutlineColour (const juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                     bool shouldDrawButtonAsDown);
juce::Colour getButtonTextColour (const juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown);

} // namespace qel
