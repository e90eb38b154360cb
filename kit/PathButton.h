#pragma once

#include "kit/MyColours.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

/** A button showing a stroked vector symbol fitted into it, coloured by toggle state. Message thread only;
 * may allocate. */
class PathButton : public juce::Button, public MyColourIds::PathButton
{
public:
    explicit PathButton (const juce::String& buttonName);
    ~PathButton() override;

    /** Takes SVG path data as it stands; the path is fitted to the button at the next resize only. */
    void setPath (const juce::String& svgPathData);

    /** Owners may replace the stroke after construction. */
    juce::PathStrokeType strokeType{ 1.25f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded };

protected:
    void resized() override;
    void colourChanged() override;
    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                      bool shouldDrawButtonAsDown) override;

private:
    friend struct PathButtonTestAccess;

    /** The colour and stroke the path is drawn with in the given state. */
    juce::Colour getPathColour (bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) const;
    juce::PathStrokeType getPathStroke (bool shouldDrawButtonAsHighlighted,
                                        bool shouldDrawButtonAsDown) const;

    juce::Path path;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PathButton)
};

/** A path button that flips its toggle state on every click and draws no outline. Message thread only; may
 * allocate. */
class OnOffPathButton : public PathButton
{
public:
    OnOffPathButton (const juce::String& svgPathData, juce::Colour offColour, juce::Colour onColour);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OnOffPathButton)
};

} // namespace qel
