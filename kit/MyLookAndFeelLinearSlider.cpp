#include "kit/MyLookAndFeel.h"

#include "kit/MyColours.h"
#include "kit/SliderGeometry.h"

namespace qel
{

int MyLookAndFeel::getSliderThumbRadius (juce::Slider& slider)
{
    return getThumbRadius (slider.isHorizontal(), slider.getWidth(), slider.getHeight());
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

    if (!isTwoValueStyle (style))
        drawLinearThumb (g, track, area, horizontal, slider);

    if (isTwoValueStyle (style) || isThreeValueStyle (style))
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
