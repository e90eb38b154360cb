#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/** An opaque software image to paint components or drawing calls into and read pixels back from, without
    a display. Message thread only. */
class ImageSampler
{
public:
    ImageSampler (int width, int height, juce::Colour backdrop);

    /** Paints the whole component, with its children, at the image's origin. */
    ImageSampler& paint (juce::Component& component);
    ImageSampler& draw (const std::function<void (juce::Graphics&)>& drawing);

    juce::Colour at (int x, int y) const { return image.getPixelAt (x, y); }

    /** Counts the pixels in the area that differ from the backdrop. */
    int countChangedPixels (juce::Rectangle<int> area) const;
    int countChangedPixels() const { return countChangedPixels (image.getBounds()); }

    const juce::Image& getImage() const noexcept { return image; }

private:
    juce::Image image;
    juce::Colour backdrop;
};

/** The component (and its children) painted over an opaque background into an image of its own size. */
juce::Image paintToImage (juce::Component& component, juce::Colour background = juce::Colours::black);

/** Whether some pixel of the image's area satisfies the predicate. */
bool anyPixel (const juce::Image& image, juce::Rectangle<int> area,
               const std::function<bool (juce::Colour)>& test);

/** Passes when every channel of actual lies within tolerance of expected. */
::testing::AssertionResult coloursNear (juce::Colour actual, juce::Colour expected, int tolerance);
