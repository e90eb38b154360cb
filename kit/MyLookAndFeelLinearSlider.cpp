#include "kit/MyLookAndFeel.h"

#include "kit/MyColours.h"

namespace qel
{

namespace
{
juce::Point<float> pointAt (float x, float y) noexcept
{
    return { x, y };
}

bool isTwoValue (juce::Slider::SliderStyle style) noexcept
{
    return style == juce::Slider::TwoValueHorizontal || style == juce::Slider::TwoValueVertical;
}

bool isThreeValue (juce::Slider::SliderStyle style) noexcept
{
    return style == juce::Slider::ThreeValueHorizontal || style == juce::Slider::ThreeValueVertical;
}
} // namespace

int MyLookAndFeel::getThumbRadius (bool horizontal, int width, int height) noexcept
{
    return juce::jmin (18, (int) ((float) (horizontal ? height : width) * 0.5f));
}

int MyLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    return getThumbRadius (slider.isHorizontal(), slider.getWidth(), slider.getHeight());
}

MyLookAndFeel::LinearTrack MyLookAndFeel::getLinearTrack (int x, int y, int width, int height,
                                                          float sliderPos, float minSliderPos,
                                                          float maxSliderPos, bool horizontal,
                                                          juce::Slider::SliderStyle style) noexcept
{
    const auto fx = (float) x;
    const auto fy = (float) y;
    const auto w = (float) width;
    const auto h = (float) height;
    const auto twoValue = isTwoValue (style);
    const auto threeValue = isThreeValue (style);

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

juce::Rectangle<float> MyLookAndFeel::getBarArea (int x, int y, int width, int height, float sliderPos,
                                                  bool horizontal) noexcept
{
    if (horizontal)
        return { (float) x, (float) y + 0.5f, sliderPos - (float) x, (float) height - 1.0f };

    return { (float) x + 0.5f, sliderPos, (float) width - 1.0f, (float) y + (float) height - sliderPos };
}

juce::Rectangle<int> MyLookAndFeel::getThumbShadowClip (juce::Rectangle<int> sliderBounds, int width,
                                                        int height, float trackWidth,
                                                        bool horizontal) noexcept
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

int MyLookAndFeel::getThumbShadowRadius (float trackWidth) noexcept
{
    // From the truncated track width, so that a track thinner than a pixel still casts a 1-pixel shadow.
    return juce::jmax (1, (int) (3.5f * (float) (int) trackWidth));
}

void MyLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                      float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle style,
                                      juce::Slider& slider)
{
    const auto horizontal = slider.isHorizontal();

    if (slider.isBar())
    {
        drawLinearBar (g, getBarArea (x, y, width, height, sliderPos, horizontal), slider);
        return;
    }

    const juce::Rectangle<int> area (x, y, width, height);
    const auto track =
        getLinearTrack (x, y, width, height, sliderPos, minSliderPos, maxSliderPos, horizontal, style);
    drawLinearTrack (g, track, slider);

    if (!isTwoValue (style))
        drawLinearThumb (g, track, area, horizontal, slider);

    if (isTwoValue (style) || isThreeValue (style))
        drawLinearPointers (g, area, minSliderPos, maxSliderPos, track.width, horizontal, slider);
}

void MyLookAndFeel::drawLinearBar (juce::Graphics& g, juce::Rectangle<float> bar, const juce::Slider& slider)
{
    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.fillRect (bar);

    const auto highlight = slider.findColour (MyColourIds::hostHighlightColourId);

    if (isHostHighlight (highlight))
    {
        // The frame follows the filled part, not the whole slider.
        g.setColour (highlight);
        g.drawRect (juce::Rectangle<float> (bar.getX() + 1.0f, bar.getY() + 1.0f,
                                            juce::jmax (0.0f, bar.getWidth() - 2.0f),
                                            juce::jmax (0.0f, bar.getHeight() - 2.0f)),
                    2.0f);
    }
}

void MyLookAndFeel::drawLinearTrack (juce::Graphics& g, const LinearTrack& track, const juce::Slider& slider)
{
    const juce::PathStrokeType stroke (track.width, juce::PathStrokeType::curved,
                                       juce::PathStrokeType::rounded);

    juce::Path background;
    background.startNewSubPath (track.start);
    background.lineTo (track.min);
    background.startNewSubPath (track.knob);
    background.lineTo (track.end);
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.strokePath (background, stroke);

    juce::Path value;
    value.startNewSubPath (track.min);
    value.lineTo (track.knob);
    g.setColour (slider.findColour (juce::Slider::trackColourId));
    g.strokePath (value, stroke);
}

void MyLookAndFeel::drawLinearThumb (juce::Graphics& g, const LinearTrack& track, juce::Rectangle<int> area,
                                     bool horizontal, juce::Slider& slider)
{
    const auto d = (float) getSliderThumbRadius (slider);
    const auto thumb = juce::Rectangle<float> (d, d).withCentre (track.knob);

    drawThumbShadow (g, thumb, track.width, area, horizontal, slider);

    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.fillEllipse (thumb);

    const auto highlight = slider.findColour (MyColourIds::hostHighlightColourId);

    if (isHostHighlight (highlight))
    {
        g.setColour (highlight);
        g.drawEllipse (thumb.reduced (1.0f), 3.0f);
    }
}

void MyLookAndFeel::drawThumbShadow (juce::Graphics& g, juce::Rectangle<float> thumb, float trackWidth,
                                     juce::Rectangle<int> area, bool horizontal, juce::Slider& slider)
{
    // The thumb's shadow shows only inside the track's rounded outline.
    const auto clip = getThumbShadowClip (getSliderLayout (slider).sliderBounds, area.getWidth(),
                                          area.getHeight(), trackWidth, horizontal);
    juce::Path clipShape;
    clipShape.addRoundedRectangle (clip.toFloat(), 0.5f * trackWidth);

    juce::Graphics::ScopedSaveState saved (g);
    g.reduceClipRegion (clipShape);
    juce::DropShadow (juce::Colours::black, getThumbShadowRadius (trackWidth), {})
        .drawForRectangle (g, thumb.toNearestInt());
}

void MyLookAndFeel::drawLinearPointers (juce::Graphics& g, juce::Rectangle<int> area, float minSliderPos,
                                        float maxSliderPos, float trackWidth, bool horizontal,
                                        const juce::Slider& slider)
{
    const auto tw = trackWidth;
    const auto sr = juce::jmin (tw, 0.4f * (float) (horizontal ? area.getHeight() : area.getWidth()));
    const auto diameter = 2.0f * tw;
    const auto pointerColour = slider.findColour (juce::Slider::thumbColourId);

    if (horizontal)
    {
        const auto middle = (float) area.getY() + 0.5f * (float) area.getHeight();
        drawPointer (g, minSliderPos - sr, juce::jmax (0.0f, middle - diameter), diameter, pointerColour, 2);
        drawPointer (g, maxSliderPos - tw, juce::jmin ((float) area.getBottom() - diameter, middle), diameter,
                     pointerColour, 4);
    }
    else
    {
        const auto middle = (float) area.getX() + 0.5f * (float) area.getWidth();
        drawPointer (g, juce::jmax (0.0f, middle - diameter), minSliderPos - tw, diameter, pointerColour, 1);
        drawPointer (g, juce::jmin ((float) area.getRight() - diameter, middle), maxSliderPos - sr, diameter,
                     pointerColour, 3);
    }
}

} // namespace qel
