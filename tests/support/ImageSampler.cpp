/*
 * Renders components or drawing calls into an in-memory image and reads the pixels back. The image
 * starts filled with the backdrop, and successive paint and draw calls accumulate on it. Change
 * counting compares with that same backdrop, while the free functions test single colours or
 * search an image.
 */
#include "support/ImageSampler.h"

#include <cstdlib>

ImageSampler::ImageSampler (int width, int height, juce::Colour backdropColour)
    : image (juce::Image::ARGB, width, height, true, juce::SoftwareImageType())
    , backdrop (backdropColour)
{
    // Pixels are stored premultiplied, so only an opaque colour is sure to read back exactly, as
    // the comparison in countChangedPixels needs.
    jassert (backdrop.isOpaque());
    image.clear (image.getBounds(), backdrop);
}

ImageSampler& ImageSampler::paint (juce::Component& component)
{
    juce::Graphics g (image);
    // The true makes JUCE ignore the component's own alpha level, so a faded component is painted
    // at full strength.
    component.paintEntireComponent (g, true);
    return *this;
}

ImageSampler& ImageSampler::draw (const std::function<void (juce::Graphics&)>& drawing)
{
    juce::Graphics g (image);
    drawing (g);
    return *this;
}

int ImageSampler::countChangedPixels (juce::Rectangle<int> area) const
{
    int changed = 0;
    // Outside the image a pixel reads as transparent, which would count as changed.
    const auto clipped = area.getIntersection (image.getBounds());

    for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
        for (int x = clipped.getX(); x < clipped.getRight(); ++x)
            if (image.getPixelAt (x, y) != backdrop)
                ++changed;

    return changed;
}

juce::Image paintToImage (juce::Component& component, juce::Colour background)
{
    // An image needs at least one pixel each way, so an unsized component gives 1 x 1.
    const int width = juce::jmax (1, component.getWidth()), height = juce::jmax (1, component.getHeight());
    return ImageSampler (width, height, background).paint (component).getImage();
}

::testing::AssertionResult coloursNear (juce::Colour actual, juce::Colour expected, int tolerance)
{
    // The limit is inclusive: with tolerance 8, 192 matches 184 but not 183.
    const auto near = [tolerance] (juce::uint8 a, juce::uint8 b)
    { return std::abs ((int) a - (int) b) <= tolerance; };

    if (near (actual.getAlpha(), expected.getAlpha()) && near (actual.getRed(), expected.getRed()) &&
        near (actual.getGreen(), expected.getGreen()) && near (actual.getBlue(), expected.getBlue()))
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "colour 0x" << actual.toString() << " is not within " << tolerance
                                         << " per channel of 0x" << expected.toString();
}

bool anyPixel (const juce::Image& image, juce::Rectangle<int> area,
               const std::function<bool (juce::Colour)>& test)
{
    // Stops at the first match; an empty area gives false.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (test (image.getPixelAt (x, y)))
                return true;

    return false;
}
