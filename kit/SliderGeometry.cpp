#include "kit/SliderGeometry.h"

namespace qel
{

namespace
{
juce::Point<float> pointAt (float x, float y) noexcept
{
    return { x, y };
}
} // namespace

bool isTwoValueStyle (juce::Slider::SliderStyle style) noexcept
{
    return style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
}

bool isThreeValueStyle (juce::Slider::SliderStyle style) noexcept
{
    return style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;
}

int getThumbRadius (bool horizontal, int width, int height) noexcept
{
    return juce::jmin (18, (int) ((float) (horizontal ? height : width) * 0.5f));
}

LinearTrack getLinearTrack (int x, int y, int width, int height, float sliderPos, float minSliderPos,
                            float maxSliderPos, bool horizontal, juce::Slider::SliderStyle style) noexcept
{
    const auto fx = (float) x;
    const auto fy = (float) y;
    const auto w = (float) width;
    const auto h = (float) height;
    const auto twoValue = isTwoValueStyle (style);
    const auto threeValue = isThreeValueStyle (style);

    LinearTrack track{};
    track.width = juce::jmin (6.0f, 0.25f * (horizontal ? h : w));
    track.start = horizontal ? pointAt (fx, fy + 0.5f * h) : pointAt (fx + 0.5f * w, fy + h);
    track.end = horizontal ? pointAt (fx + w, track.start.y) : pointAt (track.start.x, fy);

    if (twoValue || threeValue)
    {
        // As JUCE's own drawing does, these take half the extent without the origin.
        track.min = horizontal ? pointAt (minSliderPos, 0.5f * h) : pointAt (0.5f * w, minSliderPos);
        track.max = horizontal ? pointAt (maxSliderPos, 0.5f * h) : pointAt (0.5f * w, maxSliderPos);
        track.knob = threeValue ? (horizontal ? pointAt (sliderPos, 0.5f * h) : pointAt (0.5f * w, sliderPos))
                                : track.max;
    }
    else
    {
        track.min = track.start;
        track.max = horizontal ? pointAt (sliderPos, fy + 0.5f * h) : pointAt (fx + 0.5f * w, sliderPos);
        track.knob = track.max;
    }

    return track;
}

juce::Rectangle<float> getBarArea (int x, int y, int width, int height, float sliderPos,
                                   bool horizontal) noexcept
{
    if (horizontal)
        return { (float) x, (float) y + 0.5f, sliderPos - (float) x, (float) height - 1.0f };

    return { (float) x + 0.5f, sliderPos, (float) width - 1.0f, (float) y + (float) height - sliderPos };
}

juce::Rectangle<int> getThumbShadowClip (juce::Rectangle<int> sliderBounds, int width, int height,
                                         float trackWidth, bool horizontal) noexcept
{
    const auto twi = (int) trackWidth;
    const auto e = (int) (0.5f * trackWidth);

    if (horizontal)
    {
        const auto cut = (height - twi) / 2;
        auto clip = sliderBounds.withTrimmedTop (cut).withTrimmedBottom (cut);
        return clip.withX (clip.getX() - e).withWidth (juce::jmax (0, clip.getWidth() + 2 * e));
    }

    const auto cut = (width - twi) / 2;
    auto clip = sliderBounds.withTrimmedLeft (cut).withTrimmedRight (cut);
    return clip.withY (clip.getY() - e).withHeight (juce::jmax (0, clip.getHeight() + 2 * e));
}

int getThumbShadowRadius (float trackWidth) noexcept
{
    // From the truncated track width, so that a track thinner than a pixel still casts a 1-pixel shadow.
    return juce::jmax (1, (int) (3.5f * (float) (int) trackWidth));
}

float getRotaryRadius (int width, int height) noexcept
{
    return (float) juce::jmin (width / 2, height / 2) - 4.0f;
}

juce::Path getRotaryPointer (juce::Point<float> centre, float radius, float angle)
{
    juce::Path pointer;
    pointer.startNewSubPath (0.0f, -0.9f * radius);
    pointer.lineTo (0.0f, -0.5f * radius);
    pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centre));
    return pointer;
}

} // namespace qel
