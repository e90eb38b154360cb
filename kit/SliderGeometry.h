#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace qel
{

// Where the kit look-and-feel draws a slider's track, thumb, shadow, bar and knob, from the area JUCE
// hands it and the slider's positions alone. Any thread; they allocate nothing, getRotaryPointer aside.

/** The two-value styles, horizontal or vertical. */
bool isTwoValueStyle (juce::Slider::SliderStyle style) noexcept;

/** The three-value styles, horizontal or vertical. */
bool isThreeValueStyle (juce::Slider::SliderStyle style) noexcept;

/** Half the slider's extent across its travel, truncated, at most 18. */
int getThumbRadius (bool horizontal, int width, int height) noexcept;

/** A linear slider's track: its stroke width, its ends, the value part from min to knob (the thumb's
    centre), and max, where the two- and three-value styles put their upper pointer. */
struct LinearTrack
{
    float width;
    juce::Point<float> start, end, min, max, knob;
};

LinearTrack getLinearTrack (int x, int y, int width, int height, float sliderPos, float minSliderPos,
                            float maxSliderPos, bool horizontal, juce::Slider::SliderStyle style) noexcept;

/** A bar style's fill, from the slider's start edge (left, or bottom) to the value. */
juce::Rectangle<float> getBarArea (int x, int y, int width, int height, float sliderPos,
                                   bool horizontal) noexcept;

/** The clip that keeps the thumb's shadow inside the track's outline. */
juce::Rectangle<int> getThumbShadowClip (juce::Rectangle<int> sliderBounds, int width, int height,
                                         float trackWidth, bool horizontal) noexcept;
int getThumbShadowRadius (float trackWidth) noexcept;

/** The knob's radius: negative when the knob does not fit, and then nothing is drawn. */
float getRotaryRadius (int width, int height) noexcept;

/** The knob's pointer line at angle (radians, 0 up, clockwise) from half to nine tenths of the radius;
    allocates. */
juce::Path getRotaryPointer (juce::Point<float> centre, float radius, float angle);

} // namespace qel
