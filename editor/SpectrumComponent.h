#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** One stroked curve of the curve display, held in its own pixel coordinates. Message thread
    only; painting allocates only when the path changed since the last paint, and rescaling nothing
    beyond the path's own storage. */
class SpectrumComponent : public juce::Component
{
public:
    SpectrumComponent();
    ~SpectrumComponent() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Scales the path from the size it was last scaled to (1 x 1 for a fresh unit-square copy) to
        the current size. A zero width or height keeps the last good scale, so the path never
        picks up infinite or undefined coordinates. */
    void rescalePath();

    juce::Path path;
    juce::PathStrokeType strokeType{ 2.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt };
    juce::Colour colour{ 0x00000000 };
    int lastWidth = 1;
    int lastHeight = 1;

private:
    // The stroke's outline, as juce::Graphics::strokePath makes it, of this path with this stroke
    // at this physical scale: a repaint of a small area (the read-out's cross-hair moving over the
    // curve) then only fills the outline there instead of stroking the whole curve again.
    juce::Path outline;
    juce::Path outlineOf;
    juce::PathStrokeType outlineStroke{ 0.0f };
    float outlineScale = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SpectrumComponent)
};
