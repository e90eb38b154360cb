#include "kit/MyLookAndFeel.h"

#include "kit/MyColours.h"
#include "kit/SliderGeometry.h"

namespace qel
{

void MyLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                      float sliderPosProportional, float rotaryStartAngle,
                                      float rotaryEndAngle, juce::Slider& slider)
{
    const auto r = getRotaryRadius (width, height);

    if (r < 0.0f)
        return;

    const juce::Point<float> centre ((float) x + 0.5f * (float) width, (float) y + 0.5f * (float) height);
    const auto angle = rotaryStartAngle + sliderPosProportional * (rotaryEndAngle - rotaryStartAngle);
    const juce::Rectangle<float> knob (centre.x - r, centre.y - r, 2.0f * r, 2.0f * r);

    g.setColour (slider.findColour (juce::Slider::rotarySliderFillColourId));
    g.fillEllipse (knob);

    g.setColour (slider.findColour (juce::Slider::rotarySliderOutlineColourId));
    g.drawEllipse (knob, 1.0f);
    g.strokePath (getRotaryPointer (centre, r, angle),
                  juce::PathStrokeType (4.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));

    const auto highlight = slider.findColour (MyColourIds::hostHighlightColourId);

    if (isHostHighlight (highlight))
    {
        g.setColour (highlight);
        g.drawEllipse (knob.reduced (1.0f), 2.0f);
    }
}

} // namespace qel
